/*
 * Draws pie charts on a canvas in two stages, planning and painting. plantaart takes the title,
 * the legend and room for the marks off a cell, and what is left fixes the centre and radii;
 * tekentaart paints from that plan. For several pies of equal size, zetgemeenschappelijkestraal
 * plans them all first and stores the smallest radii in their series, which tekentaart then
 * follows. tekentaartgrafiek runs that sequence for a whole chart. Text is measured with the font
 * the canvas has at that moment, so the font is set before each measurement.
 */
#include "charts/taarttekenen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "charts/taart.h"
#include "core/tekenhulp.h"

namespace {

constexpr double taartgraad = 3.14159265358979323846 / 180.0;
constexpr int taartmarge = 5;
constexpr TColor taartmerkkleur = 0xE1FFFF;  // the pale yellow of hints, BGR

struct taartmerkmaat {
    int breedte = 0, hoogte = 0;
};

// The returned function keeps a reference to the canvas, so it must not outlive it. It measures
// with the font set when it is called, not when it is made.
ttekstmaat canvasmaat(TCanvas& canvas)
{
    return [&canvas](const std::string& t) { return std::pair{canvas.TextWidth(t), canvas.TextHeight(t)}; };
}

taartmerkmaat meettaartmerken(TCanvas& canvas, const tgrafiek& g, int reeks)
{
    taartmerkmaat m;
    const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(reeks)];
    if (!r.merkenzichtbaar)
        return m;
    canvas.Font = g.legenda.font;
    // The centre and radii are not known yet, so zeros go in. Only the size of the boxes is read,
    // and that follows from the text, not from the position.
    for (const ttaartmerk& k : taartmerken(g, reeks, taartsectoren(r), 0, 0, 0, 0, canvasmaat(canvas))) {
        m.breedte = std::max(m.breedte, k.vak.Width());
        m.hoogte = std::max(m.hoogte, k.vak.Height());
    }
    return m;
}

// Returns indices into punten rather than the points, because colours and legend texts are looked
// up by index. A point with value 0 that is not empty is listed here, although it gets no slice.
std::vector<int> taartlegendapunten(const tgrafiekreeks& r)
{
    std::vector<int> p;
    for (int i = 0; i < static_cast<int>(r.punten.size()); ++i)
        if (!r.punten[static_cast<size_t>(i)].leeg)
            p.push_back(i);
    return p;
}

int taartregelhoogte(TCanvas& canvas) { return canvas.TextHeight("Hg") + 3; }

// The empty rectangle for a series without legend entries has width 0, which is what the callers
// test before they draw the legend or give up room for it.
TRect plantaartlegenda(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& cel)
{
    if (taartlegendapunten(g.reeksen[static_cast<size_t>(reeks)]).empty())
        return {};
    canvas.Font = g.legenda.font;
    return taartlegendavak(g, reeks, cel, taartregelhoogte(canvas), canvasmaat(canvas));
}

void tekentaartlegendakader(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& vak)
{
    if (vak.Width() <= 0 || vak.Height() <= 0)
        return;
    const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(reeks)];
    canvas.Font = g.legenda.font;
    canvas.Pen = TPen{clBlack, 1, psSolid};
    canvas.Brush = TBrush{g.legenda.kleur, bsSolid};
    canvas.Rectangle(vak);
    canvas.SetClipRect(vak);
    const int regel = taartregelhoogte(canvas);
    // The colour block is as high as the text, the line without its 3 pixels of spacing. With a
    // line of 18 the block is 15 and the text starts 25 pixels from the left edge of the box.
    const int blok = regel - 3;
    int y = vak.Top + 4;
    for (int p : taartlegendapunten(r)) {
        // taartlegendavak may have capped the height of the box; entries that no longer fit as a
        // whole are left out.
        if (y + regel > vak.Bottom)
            break;
        canvas.Brush = TBrush{r.puntkleur(p), bsSolid};
        canvas.Rectangle(vak.Left + 5, y + 1, vak.Left + 5 + blok, y + 1 + blok);
        canvas.Brush.Style = bsClear;
        std::string t;
        tekstinpassen(g.legendatekst(reeks, p), canvas, vak.Right - (vak.Left + 10 + blok) - 3, t);
        canvas.TextOut(vak.Left + 10 + blok, y, t);
        y += regel;
    }
    canvas.ResetClip();
}

// Zero when there is nothing to show, so that the caller reserves no strip. Two lines of 15 pixels
// take 34: the extra 4 hold the 2 pixels above the first line and 2 below the last.
int taarttitelhoogte(TCanvas& canvas, const tgrafiektekst& t)
{
    if (!t.zichtbaar || t.regels.empty())
        return 0;
    canvas.Font = t.font;
    return static_cast<int>(t.regels.size()) * canvas.TextHeight("Hg") + 4;
}

void tekentaarttekst(TCanvas& canvas, const tgrafiektekst& t, const TRect& vak)
{
    if (!t.zichtbaar || t.regels.empty() || vak.Height() <= 0)
        return;
    canvas.Font = t.font;
    canvas.Brush.Style = bsClear;
    const int h = canvas.TextHeight("Hg");
    int y = vak.Top + 2;
    for (const std::string& regel : t.regels) {
        const int w = canvas.TextWidth(regel);
        // A line wider than the strip gets a negative offset and sticks out on both sides; it is
        // not shortened.
        canvas.TextOut(vak.Left + (vak.Width() - w) / 2, y, regel);
        y += h;
    }
}

void tekentaartmerken(TCanvas& canvas, const tgrafiek& g, int reeks, int mx, int my, int rx, int ry,
                      const std::vector<ttaartsector>& sectoren)
{
    const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(reeks)];
    if (!r.merkenzichtbaar)
        return;
    canvas.Font = g.legenda.font;
    for (const ttaartmerk& m : taartmerken(g, reeks, sectoren, mx, my, rx, ry, canvasmaat(canvas))) {
        canvas.Pen = TPen{r.pijlkleur, 1, psSolid};
        canvas.MoveTo(m.x1, m.y1);
        canvas.LineTo(m.x2, m.y2);
        canvas.Pen = TPen{clBlack, 1, psSolid};
        canvas.Brush = TBrush{taartmerkkleur, bsSolid};
        canvas.Rectangle(m.vak);
        canvas.Brush.Style = bsClear;
        // The offsets of 3 and 2 are half of the 6 and 4 that taartmerken adds to the text size,
        // which centres the text in its box.
        canvas.TextOut(m.vak.Left + 3, m.vak.Top + 2, m.tekst);
    }
}

} // namespace

// Angles are in degrees, counter-clockwise from 3 o'clock. start is the lower angle of a slice and
// hoek its size, so the slices follow each other clockwise while each one runs counter-clockwise
// from its start. Values 1 and 3 give a slice from 0 to 90 and then one from -270 to 0. Empty
// points and values of 0 or less get no slice, so punt keeps the original index for colour and
// text.
std::vector<ttaartsector> taartsectoren(const tgrafiekreeks& r)
{
    std::vector<ttaartsector> uit;
    const ext som = r.positievesom();
    if (!(som > 0))
        return uit;
    double hoek = 90;  // 12 o'clock
    for (int i = 0; i < static_cast<int>(r.punten.size()); ++i) {
        const tgrafiekpunt& p = r.punten[static_cast<size_t>(i)];
        if (p.leeg || !(p.waarde > 0))
            continue;
        const double deel = static_cast<double>(p.waarde / som) * 360.0;
        // Clockwise: each slice starts where the previous one ended.
        uit.push_back({i, hoek - deel, deel});
        hoek -= deel;
    }
    return uit;
}

// Places a mark at the middle of each slice, with a pointer from the rim to 10 pixels outside it.
// For a slice from 0 to 90 and radii of 100 the middle is 45 degrees: the pointer runs from 71 to
// 78 pixels right of and above the centre. The sine is subtracted because y grows downwards on the
// canvas. A slice without mark text is skipped.
std::vector<ttaartmerk> taartmerken(const tgrafiek& g, int reeks, const std::vector<ttaartsector>& sectoren, int mx,
                                    int my, int rx, int ry, const ttekstmaat& maat)
{
    std::vector<ttaartmerk> uit;
    if (!g.reeksen[static_cast<size_t>(reeks)].merkenzichtbaar)
        return uit;
    for (const ttaartsector& s : sectoren) {
        ttaartmerk m;
        m.punt = s.punt;
        m.tekst = g.merktekst(reeks, s.punt);
        if (m.tekst.empty())
            continue;
        const double midden = (s.start + s.hoek / 2) * taartgraad;
        const double c = std::cos(midden), sn = std::sin(midden);
        m.x1 = mx + static_cast<int>(std::lround(rx * c));
        m.y1 = my - static_cast<int>(std::lround(ry * sn));
        m.x2 = mx + static_cast<int>(std::lround((rx + 10) * c));
        m.y2 = my - static_cast<int>(std::lround((ry + 10) * sn));
        const auto [tw, th] = maat(m.tekst);
        const int w = tw + 6;
        const int h = th + 4;
        // The box extends away from the pie: to the right of the pointer's end on the right half,
        // to the left of it on the left half. Vertically it is centred on that end.
        const int lx = c >= 0 ? m.x2 : m.x2 - w;
        const int ly = m.y2 - h / 2;
        m.vak = {lx, ly, lx + w, ly + h};
        // Thin slices side by side: a mark that would cover one already
        // placed is left out, so that each mark shown can be read.
        const auto over = [&m](const ttaartmerk& a) {
            // Boxes that only share an edge do not count as overlapping. On an overlap the mark
            // placed first stays, which is the one of the earlier slice.
            return a.vak.Left < m.vak.Right && m.vak.Left < a.vak.Right && a.vak.Top < m.vak.Bottom &&
                   m.vak.Top < a.vak.Bottom;
        };
        if (std::any_of(uit.begin(), uit.end(), over))
            continue;
        uit.push_back(std::move(m));
    }
    return uit;
}

// The box stands against the right side of the cell, centred in its height, and takes at most half
// the width. With lines of 18, a widest text of 60 and 4 entries it is 60 + 15 + 16 = 91 wide and
// 4 * 18 + 8 = 80 high; in a cell of 400 by 300 at the origin it is (304, 110, 395, 190). maat has
// to measure with the legend font.
TRect taartlegendavak(const tgrafiek& g, int reeks, const TRect& cel, int regel, const ttekstmaat& maat)
{
    const std::vector<int> punten = taartlegendapunten(g.reeksen[static_cast<size_t>(reeks)]);
    if (punten.empty())
        return {};
    int breed = 0;
    for (int p : punten)
        breed = std::max(breed, maat(g.legendatekst(reeks, p)).first);
    const int blok = regel - 3;
    const int w = std::min(breed + blok + 16, std::max(0, cel.Width() / 2));
    const int h = std::min(static_cast<int>(punten.size()) * regel + 8, std::max(0, cel.Height() - 2 * taartmarge));
    const int x = cel.Right - taartmarge - w;
    const int y = cel.Top + std::max(0, (cel.Height() - h) / 2);
    return {x, y, x + w, y + h};
}

// Divides the cell in a fixed order: margin, title, legend, marks, and the pie gets the rest. The
// radii are computed last because each earlier part makes the space smaller. The legend is placed
// in the whole cell, so the title does not shift it down.
ttaartplan plantaart(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& cel, bool mettitel, bool metlegenda)
{
    ttaartplan p;
    TRect vak{cel.Left + taartmarge, cel.Top + taartmarge, cel.Right - taartmarge, cel.Bottom - taartmarge};
    if (mettitel) {
        const int h = taarttitelhoogte(canvas, g.titel);
        if (h > 0) {
            p.titel = {vak.Left, vak.Top, vak.Right, vak.Top + h};
            vak.Top += h;
        }
    }
    if (metlegenda && g.legenda.zichtbaar) {
        p.legenda = plantaartlegenda(canvas, g, reeks, cel);
        if (p.legenda.Width() > 0)
            vak.Right = p.legenda.Left - taartmarge;
    }
    const taartmerkmaat m = meettaartmerken(canvas, g, reeks);
    // The 12 is the pointer's 10 pixels plus 2 spare. The full width of a mark is needed beside
    // the pie, but only half its height above and below, because the box is centred on the
    // pointer's end. In a cell of 300 by 200 without title or legend, marks of 60 by 20 leave
    // radii of 145 - 72 = 73 and 95 - 22 = 73.
    const int mw = m.breedte > 0 ? m.breedte + 12 : 0;
    const int mh = m.hoogte > 0 ? m.hoogte / 2 + 12 : 0;
    p.mx = vak.Left + vak.Width() / 2;
    p.my = vak.Top + vak.Height() / 2;
    p.rx = std::max(0, vak.Width() / 2 - mw);
    p.ry = std::max(0, vak.Height() / 2 - mh);
    // A round pie takes the smaller radius both ways; otherwise it becomes an ellipse that fills
    // the space.
    if (g.reeksen[static_cast<size_t>(reeks)].rond)
        p.rx = p.ry = std::min(p.rx, p.ry);
    return p;
}

void tekentaart(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& cel, bool mettitel, bool metlegenda)
{
    if (reeks < 0 || reeks >= static_cast<int>(g.reeksen.size()) || cel.Width() <= 0 || cel.Height() <= 0)
        return;
    const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(reeks)];
    const ttaartplan p = plantaart(canvas, g, reeks, cel, mettitel, metlegenda);
    if (p.titel.Height() > 0)
        tekentaarttekst(canvas, g.titel, p.titel);
    if (p.legenda.Width() > 0)
        tekentaartlegendakader(canvas, g, reeks, p.legenda);
    // A radius of 0 in the series means that none was set, and the planned one is used. A set
    // radius is cut back to what fits this cell, but not below 1.
    int rx = r.straalx > 0 ? std::min(r.straalx, std::max(p.rx, 1)) : p.rx;
    int ry = r.straaly > 0 ? std::min(r.straaly, std::max(p.ry, 1)) : p.ry;
    const std::vector<ttaartsector> sectoren = taartsectoren(r);
    // Comes before the radius check, so the message also appears in a cell too small for a pie.
    if (sectoren.empty()) {
        canvas.Font = g.legenda.font;
        canvas.Brush.Style = bsClear;
        const std::string t = "Geen waarden om te tonen";
        canvas.TextOut(p.mx - canvas.TextWidth(t) / 2, p.my - canvas.TextHeight(t) / 2, t);
        return;
    }
    if (rx < 1 || ry < 1)
        return;
    const bool glad = canvas.Antialias;
    canvas.Antialias = true;
    canvas.Pen = TPen{clBlack, 1, psSolid};
    for (const ttaartsector& s : sectoren) {
        std::vector<QPoint> punten{QPoint(p.mx, p.my)};
        // Steps of at most 2 degrees make the arc look smooth: a slice of 5 degrees gets 3 steps,
        // a full circle 180. The minimum of 2 keeps a very thin slice a closed shape with the
        // centre as its tip.
        const int stappen = std::max(2, static_cast<int>(std::ceil(s.hoek / 2.0)));
        for (int k = 0; k <= stappen; ++k) {
            const double a = (s.start + s.hoek * k / stappen) * taartgraad;
            punten.emplace_back(p.mx + static_cast<int>(std::lround(rx * std::cos(a))),
                                p.my - static_cast<int>(std::lround(ry * std::sin(a))));
        }
        canvas.Brush = TBrush{r.puntkleur(s.punt), bsSolid};
        canvas.Polygon(punten);
    }
    canvas.Antialias = glad;
    // Drawn after the last slice, so that no slice covers a mark, and with the radii actually used
    // rather than the planned ones.
    tekentaartmerken(canvas, g, reeks, p.mx, p.my, rx, ry, sectoren);
}

// Gives the charts the largest radii that fit in every cell, so that their pies can be compared by
// size. Each chart is planned on its first series, but the result goes to all of its series. Run
// it before tekentaart and again when cells, titles or marks change. The pointers must not be
// null.
void zetgemeenschappelijkestraal(TCanvas& canvas, std::vector<tgrafiek*>& grafieken, const std::vector<TRect>& cellen)
{
    // -1 means that no chart has been planned yet; 0 is a possible outcome of plantaart and cannot
    // serve for that.
    int rx = -1, ry = -1;
    bool rond = false;
    for (size_t i = 0; i < grafieken.size() && i < cellen.size(); ++i) {
        tgrafiek& g = *grafieken[i];
        if (g.reeksen.empty())
            continue;
        const bool titel = g.titel.zichtbaar;
        const ttaartplan p = plantaart(canvas, g, 0, cellen[i], titel, true);
        rx = rx < 0 ? p.rx : std::min(rx, p.rx);
        ry = ry < 0 ? p.ry : std::min(ry, p.ry);
        rond = rond || g.reeksen.front().rond;
    }
    if (rx < 0)
        return;
    // One round pie makes all of them round, since a shared ellipse would distort it.
    if (rond)
        rx = ry = std::min(rx, ry);
    for (tgrafiek* g : grafieken)
        for (tgrafiekreeks& r : g->reeksen) {
            // At least 1, because tekentaart reads 0 as no radius set and would fall back to the
            // plan of each cell.
            r.straalx = std::max(1, rx);
            r.straaly = std::max(1, ry);
        }
}

// Paints the background, then takes the title from the top, the footer from the bottom and the
// legend from the right; the visible pies share what remains in a grid. Other kinds of series are
// ignored, and without pies only background, title and footer appear.
void tekentaartgrafiek(TCanvas& canvas, const tgrafiek& g, const TRect& gebied)
{
    canvas.Pen = TPen{clBlack, 1, psSolid};
    canvas.Brush = TBrush{g.kleur, bsSolid};
    canvas.FillRect(gebied);
    TRect vak = gebied;
    const int th = taarttitelhoogte(canvas, g.titel);
    tekentaarttekst(canvas, g.titel, {vak.Left, vak.Top + 3, vak.Right, vak.Top + 3 + th});
    vak.Top += th + 3;
    const int vh = taarttitelhoogte(canvas, g.voet);
    tekentaarttekst(canvas, g.voet, {vak.Left, vak.Bottom - vh - 3, vak.Right, vak.Bottom - 3});
    vak.Bottom -= vh + 3;
    std::vector<int> taarten;
    for (int i = 0; i < static_cast<int>(g.reeksen.size()); ++i)
        if (g.reeksen[static_cast<size_t>(i)].soort == tgrafieksoort::taart && g.reeksen[static_cast<size_t>(i)].zichtbaar)
            taarten.push_back(i);
    if (taarten.empty())
        return;
    // One legend serves the whole chart, with the entries of the first pie; the separate charts
    // below therefore have theirs switched off.
    if (g.legenda.zichtbaar) {
        const TRect l = plantaartlegenda(canvas, g, taarten.front(), vak);
        if (l.Width() > 0) {
            tekentaartlegendakader(canvas, g, taarten.front(), l);
            vak.Right = l.Left - taartmarge;
        }
    }
    const int n = static_cast<int>(taarten.size());
    const ttaartrooster rooster = berekentaartrooster(n, vak.Width(), vak.Height(), 0, 0);
    // Each pie in a chart of its own, titled by its series when there are several.
    std::vector<tgrafiek> delen(static_cast<size_t>(n));
    // These pointers into delen stay valid because it has its full size from the start; adding
    // charts one at a time could move the earlier ones.
    std::vector<tgrafiek*> wijzers;
    std::vector<TRect> cellen;
    for (int i = 0; i < n; ++i) {
        tgrafiek& d = delen[static_cast<size_t>(i)];
        d.legenda = g.legenda;
        d.legenda.zichtbaar = false;
        d.reeksen = {g.reeksen[static_cast<size_t>(taarten[static_cast<size_t>(i)])]};
        d.reeksen.front().straalx = d.reeksen.front().straaly = 0;
        d.titel.font = g.legenda.font;
        d.titel.font.Style = fsBold;
        d.titel.zichtbaar = n > 1;
        d.titel.regels = {d.reeksen.front().titel};
        // The grid counts from (0, 0), so the cell is shifted to the space left over on the
        // canvas.
        TRect c = rooster.cel(i);
        c.Left += vak.Left;
        c.Right += vak.Left;
        c.Top += vak.Top;
        c.Bottom += vak.Top;
        cellen.push_back(c);
        wijzers.push_back(&d);
    }
    zetgemeenschappelijkestraal(canvas, wijzers, cellen);
    for (int i = 0; i < n; ++i)
        tekentaart(canvas, delen[static_cast<size_t>(i)], 0, cellen[static_cast<size_t>(i)], n > 1, false);
}

// Draws a separate legend with a black shadow at the right and bottom, in the font the canvas
// already has. A row is the block plus 3 pixels, and two rows on top of the classes leave room for
// the name and the edges. With blocks of 16 and 3 classes the box is 5 * 19 = 95 high and the
// shadow 8 thick, so the drawing needs 103 pixels in height.
void tekentaartlegenda(TCanvas& canvas, int breedte, int blokgrootte, const std::string& naam,
                       const std::vector<std::string>& klassen)
{
    const int b = std::max(1, blokgrootte);
    const int s = b + 3;
    const int h = (static_cast<int>(klassen.size()) + 2) * s;
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.Pen = TPen{clBlack, 1, psSolid};
    canvas.Rectangle(0, 0, breedte - b / 2, h);
    canvas.Brush = TBrush{clBlack, bsSolid};
    canvas.FillRect({breedte - b / 2, b / 2, breedte, b / 2 + h});
    canvas.FillRect({b / 2, h, breedte, h + b / 2});
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.TextOut(10, s / 2, naam);
    // The first class starts one block below the name: with blocks of 16 the name is at 9 and the
    // classes at 25, 44 and 63.
    int y = s / 2 + b;
    for (size_t k = 0; k < klassen.size(); ++k) {
        canvas.Brush = TBrush{grafiekkleur(static_cast<int>(k)), bsSolid};
        canvas.FillRect({11, y + 1, 10 + b - 1, y + b - 1});
        canvas.Brush = TBrush{clWhite, bsSolid};
        canvas.TextOut(10 + s, y, klassen[k]);
        y += s;
    }
}
