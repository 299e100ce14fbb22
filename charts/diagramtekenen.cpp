// Painting the laid-out diagram picture, the highlight of the point under
// the mouse and finding that point.
#include <algorithm>
#include <cstdlib>

#include "charts/diagrambeeld.h"
#include "charts/diagrammaat.h"
#include "core/numbertext.h"
#include "platform/fonts.h"

namespace {

constexpr int diagramcirkelstraal = 5;       // radius of a point's circle
constexpr int64_t diagramzoekgrens = 200;  // squared distance of the mouse read-out
constexpr int diagrammarkeerpen = 2;

// With d = 5 both marks span ya + 2 to ya + 20; the median's circle runs from ya + 7 to ya + 17,
// centred on its line.
void diagramtekenmarkering(TCanvas& c, const tdiagrammarkering& m, int d)
{
    c.Pen.Width = diagrammarkeerpen;
    if (m.mediaan) {
        c.Pen.Color = clBlue;
        c.MoveTo(m.x, m.ya + 2);
        c.LineTo(m.x, m.ya + 4 * d);
        c.Ellipse(m.x - d, m.ya + d + 2, m.x + d, m.ya + 3 * d + 2);
    } else {
        c.Pen.Color = clLime;
        c.Polygon({{m.x, m.ya + 2}, {m.x + d, m.ya + 4 * d}, {m.x - d, m.ya + 4 * d}});
    }
    c.Pen = {clBlack, 1, psSolid};
}

} // namespace

// Paints back to front: axes, bars, bands, bar labels, lines, legend, name, curve and markers.
// Each step may cover the earlier ones, so the order decides what stays visible.
void tekendiagram(TCanvas& c, const tdiagrambeeld& b)
{
    c.Font = b.font;
    c.Font.Color = clBlack;
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {b.achtergrond, bsSolid};
    c.FillRect({0, 0, b.breedte, b.hoogte});
    if (!b.titel.empty()) {
        // The large font has to be set before the width is measured, or the title would be centred
        // by the wrong width: 200 wide in a picture of 600 starts at x = 200.
        c.Font = grootfont();
        c.TextOut((b.breedte - c.TextWidth(b.titel)) / 2, 0, b.titel);
        c.Font = b.font;
    }
    if (!b.buitenklassen.tekst.empty())
        c.TextOut(b.buitenklassen.x, b.buitenklassen.y, b.buitenklassen.tekst);
    for (const tdiagramcel& cel : b.cellen) {
        c.Brush = {b.achtergrond, bsSolid};
        b.yas.teken(c, cel.dx, cel.dy, b.xas.xeind + cel.dx, b.ylabels);
        b.xas.teken(c, cel.dx, cel.dy, true);
    }
    for (const tdiagramrechthoek& r : b.staven) {
        c.Brush = {r.kleur, bsSolid};
        c.Rectangle(r.x1, r.y1, r.x2, r.y2);
    }
    for (const tdiagramband& band : b.banden) {
        c.Brush = {band.kleur, bsSolid};
        c.Polygon(band.hoeken);
    }
    for (const tdiagramtekst& t : b.staaflabels) {
        c.Brush = {t.achtergrond, bsSolid};
        c.TextOut(t.x, t.y, t.tekst);
    }
    for (const tdiagramlijn& l : b.lijnen) {
        c.Pen.Color = l.kleur;
        c.Polyline(l.punten);
        for (size_t i = 0; i < l.cirkels.size(); ++i) {
            const QPoint& p = l.cirkels[i];
            // A circle without a colour of its own takes the colour of its line.
            c.Brush = {i < l.cirkelkleuren.size() ? l.cirkelkleuren[i] : l.kleur, bsSolid};
            c.Ellipse(p.x() - diagramcirkelstraal, p.y() - diagramcirkelstraal, p.x() + diagramcirkelstraal, p.y() + diagramcirkelstraal);
        }
        // The rectangles of the legend and the normal curve are outlined with this pen, so it goes
        // back to black.
        c.Pen.Color = clBlack;
    }
    for (const tdiagramrechthoek& r : b.kleurvlakken) {
        c.Brush = {r.kleur, bsSolid};
        c.Rectangle(r.x1, r.y1, r.x2, r.y2);
    }
    for (const tdiagramtekst& t : b.groepteksten) {
        c.Brush = {t.achtergrond, bsSolid};
        c.TextOut(t.x, t.y, t.tekst);
    }
    c.Brush = {b.achtergrond, bsSolid};
    if (!b.naam.tekst.empty()) {
        c.Font.Size = b.naamgrootte;
        c.TextOut(b.naam.x, b.naam.y, b.naam.tekst);
        c.Font = b.font;
        // The comment is painted only beneath a name, and after the font is back from the name's
        // larger size.
        if (!b.commentaar.tekst.empty())
            c.TextOut(b.commentaar.x, b.commentaar.y, b.commentaar.tekst);
    }
    c.Polyline(b.normaalkromme);
    for (const tdiagrammarkering& m : b.markeringen)
        diagramtekenmarkering(c, m, b.markeringsgrootte);
    c.Brush = {b.achtergrond, bsSolid};
}

std::string keuzepunttekst(const tdiagrambeeld& b, const tpositie& p)
{
    // A fraction of 0.256 is shown as 25.6 with a percent sign.
    if (b.procenten)
        return vastetekst(1, 100 * p.waarde) + " %";
    return vastetekst(0, p.waarde);
}

void tekenkeuzepunt(TCanvas& c, const tdiagrambeeld& b, int index)
{
    if (!b.keuzepuntmogelijk || index < 0 || size_t(index) >= b.posities.size())
        return;
    const tpositie& p = b.posities[size_t(index)];
    const TFont font = c.Font;
    const TBrush penseel = c.Brush;
    c.Font = b.font;
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clYellow, bsSolid};
    // The box is 50 wide and 25 high and ends 5 above the point, just where the point's circle
    // begins.
    c.Rectangle(p.x - 25, p.y - 30, p.x + 25, p.y - 5);
    const std::string t = keuzepunttekst(b, p);
    c.TextOut(p.x - c.TextWidth(t) / 2, p.y - 25, t);
    c.Font = font;
    c.Brush = penseel;
}

QRect keuzepuntgebied(const tdiagrambeeld& b, tdiagrammaat& maat, int index)
{
    if (!b.keuzepuntmogelijk || index < 0 || size_t(index) >= b.posities.size())
        return {};
    const tpositie& p = b.posities[size_t(index)];
    // The caller's `maat` keeps this font afterwards.
    maat.font = b.font;
    const std::string t = keuzepunttekst(b, p);
    // Follows the box and text position of `tekenkeuzepunt`, so the two must change together. A
    // text 61 wide starts 30 left of the point and reaches 31 right of it; the extra 1 covers that
    // odd pixel.
    const int half = std::max(25, maat.breedte(t) / 2 + 1);
    const int boven = std::min(p.y - 30, p.y - 25);
    const int onder = std::max(p.y - 5, p.y - 25 + maat.hoogte());
    return QRect(QPoint(p.x - half, boven), QPoint(p.x + half, onder));
}

int zoekpositie(const tdiagrambeeld& b, int32_t x, int32_t y)
{
    int beste = -1;
    int64_t afstand = diagramzoekgrens;
    for (size_t i = 0; i < b.posities.size(); ++i) {
        // Widening before subtracting keeps far-apart coordinates from overflowing.
        const int64_t dx = int64_t(b.posities[i].x) - x, dy = int64_t(b.posities[i].y) - y;
        const int64_t d2 = dx * dx + dy * dy;
        // A point 14 pixels straight to the side gives 196 and is found; 10 across and 10 down
        // gives exactly 200 and is not.
        if (d2 < afstand) {
            afstand = d2;
            beste = int(i);
        }
    }
    return beste;
}

bool tekenhist(TCanvas& c, const tdiagram& d, int32_t breedte, int32_t hoogte, TColor achtergrond, int gekozen,
               tdiagrambeeld* uit)
{
    try {
        tcanvasmaat maat(c);
        tdiagrambeeld b = maakdiagrambeeld(d, maat, breedte, hoogte, achtergrond);
        tekendiagram(c, b);
        tekenkeuzepunt(c, b, gekozen);
        // Moved out last, because painting and the highlight still read it; after an exception the
        // caller's picture is unchanged, though the canvas may be partly painted.
        if (uit)
            *uit = std::move(b);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
