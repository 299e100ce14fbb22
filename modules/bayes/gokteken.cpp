/*
 * Draws the game's pictures on bitmaps: the urns with balls, the frequency bars, the normal curves
 * and the growing sample with its box plots. Each picture starts from a white bitmap, fixes a
 * linear mapping from values to pixels and draws axes and data with it. Drawing a sample also
 * writes that mapping into the game's beeld, which the animation uses to place the falling ball,
 * so the sample has to be drawn before those positions fit. The value range returned by the curve
 * picture is passed on to the normal sample, which keeps the two comparable.
 */
#include "modules/bayes/gokteken.h"

#include <algorithm>
#include <cmath>

#include "core/dichtheid.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "core/verdeling.h"
#include "modules/bayes/bayesverdeling.h"
#include "modules/gedeeld/stippen.h"

namespace {

void gok_wit(TBitmap& b, int w, int h)
{
    // The bitmap is resized only when the size differs, and a picture without width or height
    // still gets one pixel.
    if (b.Width() != w || b.Height() != h)
        b.SetSize(std::max(w, 1), std::max(h, 1));
    TCanvas& c = b.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
    c.FillRect({0, 0, w, h});
}

// x is the middle of the text and y its top. The clear brush keeps the letters from painting a box
// over what lies beneath; afterwards the brush is solid again, which later fills count on.
void gok_tekstmidden(TCanvas& c, int x, int y, const std::string& t)
{
    c.Brush.Style = bsClear;
    c.TextOut(x - c.TextWidth(t) / 2, y, t);
    c.Brush.Style = bsSolid;
}

void gok_cirkel(TCanvas& c, int x, int y, int r, TColor vulling)
{
    c.Brush = {vulling, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
    // The box is 2r + 1 wide, so the centre pixel really is the middle: r = 4 spans 9 pixels.
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

// The value axis of the number page for [minimum, maximum] of both lists.
struct gok_bakas {
    // First tick, distance between ticks and last tick, all in values.
    ext eerste = 0, stap = 1, eind = 1;
    // Pixels: the vertical axis stands at vx, the base line runs from vx to lijnrechts, and the
    // values lie between x1 and x2 within it.
    int vx = 0, x1 = 0, x2 = 0, lijnrechts = 0, boven = 0, onder = 0;
    // x = schaal * value + verschuiving.
    ext schaal = 1, verschuiving = 0;
};

// Uses the common range of both lists, so pictures of either list line up. That range only makes
// sense once the lists are parsed and hold a number.
gok_bakas gok_maakbakas(TCanvas& c, int w, int h, const tgok& gok)
{
    gok_bakas a;
    const int th = c.TextHeight("h");
    ext eerste = 0, tweede = 1;
    int aantal = 1;
    bepaalasindeling(gok.decimalen, eerste, tweede, gok.minimum, gok.maximum, aantal);
    a.eerste = eerste;
    a.stap = tweede - eerste;
    // gok_tekenbakas divides by the step, so a zero, negative or infinite one is replaced.
    if (!(a.stap > 0) || !std::isfinite(a.stap))
        a.stap = 1;
    // With first tick 0, step 1 and 7 steps the end is 7; when the largest value is 6, the trim
    // below brings it back to 6.
    a.eind = eerste + aantal * a.stap;
    // No empty step at the end.
    if (a.eind - a.stap >= gok.maximum && a.eind - a.stap > eerste)
        a.eind -= a.stap;
    a.vx = c.TextWidth("wwwwww");
    a.x1 = a.vx + 3 * th;
    // In a very narrow picture the right side still stays one pixel past the left.
    a.x2 = std::max(a.x1 + 1, w - a.vx - 3 * th);
    a.lijnrechts = std::max(a.vx + 1, w - a.vx);
    a.boven = th;
    a.onder = std::max(a.boven + 1, h - 2 * th);
    const ext r = a.eind - a.eerste;
    // Ticks 1 to 6 between x 100 and 600 give scale 100 and shift 0, so 3 lands at x 300. An empty
    // range gives scale 0 and puts everything at x1.
    a.schaal = r > 0 ? (a.x2 - a.x1) / r : 0;
    a.verschuiving = a.x1 - a.schaal * a.eerste;
    return a;
}

void gok_tekenbakas(TCanvas& c, const gok_bakas& a, int decimalen)
{
    const int th = c.TextHeight("h");
    c.Pen = {clBlack, 1, psSolid};
    c.MoveTo(a.vx, a.onder);
    c.LineTo(a.lijnrechts, a.onder);
    // At most 200 steps are drawn, so an extreme range cannot flood the picture with ticks.
    const int stappen = std::clamp(begrensint((a.eind - a.eerste) / a.stap), 0, 200);
    for (int i = 0; i <= stappen; ++i) {
        // Multiplied out from the first tick each time, so rounding errors do not add up along the
        // axis.
        const ext v = a.eerste + i * a.stap;
        const int x = begrensint(a.schaal * v + a.verschuiving);
        c.MoveTo(x, a.onder);
        c.LineTo(x, a.onder + th / 2);
        gok_tekstmidden(c, x, a.onder + th / 2, getalkort(decimalen, v));
    }
}

// A vertical axis from 0 to `maximum` at x = vx between boven and onder.
void gok_tekentelas(TCanvas& c, t_assen& assen, int vx, int x2, int boven, int onder, ext maximum, bool raster,
                    ext stap = 0)
{
    assen.canvas = &c;
    t_as& y = assen.yas;
    y.horizontaal = false;
    y.gelijkeverdeling = true;
    y.minimum = 0;
    y.maximum = maximum;
    y.x1 = y.x2 = vx;
    y.y1 = boven;
    y.y2 = onder;
    // A given step fixes the ticks; without one the axis chooses its own.
    if (stap > 0) {
        y.eerstestreep = 0;
        y.stap = stap;
    } else {
        y.bepaalschaal(c, false);
    }
    // Ticks at whole steps from 0, however the range ends.
    y.gelijkeverdeling = false;
    // Set again because choosing a scale may have moved the ends, and the bars are measured
    // against this maximum.
    y.minimum = 0;
    y.maximum = maximum;
    assen.xas.horizontaal = true;
    assen.xas.x1 = vx;
    assen.xas.x2 = x2;
    assen.xas.y1 = assen.xas.y2 = onder;
    assen.plotbreedte = x2 - vx;
    // The caller's font is put back after the axis is drawn, because later labels are measured and
    // drawn with it.
    const TFont f = c.Font;
    y.teken(c, true, true, "");
    c.Font = f;
    if (raster)
        assen.tekenraster();
}

// A box plot across the value axis: box, median, whiskers and caps,
// `links`..`rechts` wide around `midden`, in `kleur`.
void gok_boxverticaal(TCanvas& c, int x, const tvijfgetallen& v, ext stap, ext basis, TColor kleur, int richting)
{
    // A value that none of the 100 samples contains gets no box.
    if (!(v.maximum > 0))
        return;
    auto y = [&](ext n) { return begrensint(stap * n + basis); };
    // The box lies beside x, so two boxes can flank one bar. At x = 200 richting -1 gives 175 to
    // 185 with the whiskers at 180, richting 1 gives 215 to 225. On the left the two ends come in
    // reverse order, hence the min and max below.
    const int bx1 = x + richting * 15, bx2 = x + richting * 25, mx = x + richting * 20;
    const int cx1 = x + richting * 17, cx2 = x + richting * 23;
    c.Pen = {kleur, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    // Pixels grow downward and stap is negative, so the third quartile is the top edge.
    c.Rectangle(std::min(bx1, bx2), y(v.kwartiel3), std::max(bx1, bx2) + 1, y(v.kwartiel1) + 1);
    c.MoveTo(std::min(bx1, bx2), y(v.mediaan));
    c.LineTo(std::max(bx1, bx2) + 1, y(v.mediaan));
    c.MoveTo(mx, y(v.kwartiel3));
    c.LineTo(mx, y(v.maximum));
    c.MoveTo(mx, y(v.kwartiel1));
    c.LineTo(mx, y(v.minimum));
    for (ext e : {v.minimum, v.maximum}) {
        c.MoveTo(std::min(cx1, cx2), y(e));
        c.LineTo(std::max(cx1, cx2) + 1, y(e));
    }
    c.Pen = {clBlack, 1, psSolid};
}

// Lies along the value axis, 5 pixels to either side of ymidden. Unlike the vertical one it has no
// test for a positive maximum, since means on the normal page may be zero or negative.
void gok_boxhorizontaal(TCanvas& c, int ymidden, const tvijfgetallen& v, ext schaal, ext verschuiving, TColor kleur)
{
    auto x = [&](ext w) { return begrensint(schaal * w + verschuiving); };
    c.Pen = {kleur, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    c.Rectangle(x(v.kwartiel1), ymidden - 5, x(v.kwartiel3) + 1, ymidden + 6);
    c.MoveTo(x(v.mediaan), ymidden - 5);
    c.LineTo(x(v.mediaan), ymidden + 6);
    c.MoveTo(x(v.kwartiel1), ymidden);
    c.LineTo(x(v.minimum), ymidden);
    c.MoveTo(x(v.kwartiel3), ymidden);
    c.LineTo(x(v.maximum), ymidden);
    for (ext e : {v.minimum, v.maximum}) {
        c.MoveTo(x(e), ymidden - 3);
        c.LineTo(x(e), ymidden + 4);
    }
    c.Pen = {clBlack, 1, psSolid};
}

// A mean marker: a filled triangle with its apex on the base line.
void gok_gemiddelde(TCanvas& c, ext waarde, int basislijn, ext schaal, ext verschuiving, TColor kleur)
{
    // 1e100 counts as no value, and an infinite or undefined mean has no place on the axis.
    if (waarde == 1e100L || !std::isfinite(waarde))
        return;
    const int th = c.TextHeight("h");
    const int x = begrensint(schaal * waarde + verschuiving);
    c.Pen = {kleur, 1, psSolid};
    c.Brush = {kleur, bsSolid};
    c.Polygon({QPoint(x, basislijn), QPoint(x - th / 3, basislijn + th * 2 / 3), QPoint(x + th / 3, basislijn + th * 2 / 3)});
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
}

void gok_staaf(TCanvas& c, int x, int van, int tot, TColor kleur, int breedte = 3)
{
    // A bar is one thick line. The pen goes back to thin black for whatever is drawn next.
    c.Pen = {kleur, breedte, psSolid};
    c.MoveTo(x, van);
    c.LineTo(x, tot);
    c.Pen = {clBlack, 1, psSolid};
}

} // namespace

// Lays out both urns at once, so switching between them keeps each arrangement. The caller must
// set balstraal first, as the box for the centres depends on it.
void gokrandomposities(tgokurnen& u, const tgok& gok, int w, int h)
{
    // The centres stay a radius and 5 pixels inside the walls. For 400 by 300 and radius 10 the
    // box starts at (35, 45) and measures 330 by 210.
    u.vaklinks = w / 20 + 5 + u.balstraal;
    u.vakboven = h / 10 + 5 + u.balstraal;
    u.vakbreedte = std::max(1, 19 * w / 20 - 5 - u.balstraal - u.vaklinks);
    u.vakhoogte = std::max(1, 9 * h / 10 - 5 - u.balstraal - u.vakboven);
    auto plaats = [&](tpositionarray& ballen, std::vector<int32_t>& volgorde, size_t n) {
        ballen = maakposities(n);
        volgorde.resize(n);
        for (size_t i = 0; i < n; ++i)
            volgorde[i] = static_cast<int32_t>(i);
        // volgorde links ball i to a word, so the words lie in the urn in mixed order instead of
        // as typed.
        for (size_t i = 0; i < n; ++i)
            std::swap(volgorde[i], volgorde[trekgeheel(static_cast<uint32_t>(n))]);
        // Only x is drawn at random; stapelposities is given the box and the radius to place the
        // heights.
        for (auto& b : ballen)
            b->xpos = u.vaklinks + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(u.vakbreedte)));
        stapelposities(u.vakboven + u.vakhoogte, u.vakhoogte, 0, static_cast<int32_t>(n) - 1, ballen, u.balstraal);
    };
    plaats(u.ballen1, u.volgorde1, gok.teksten1.size());
    plaats(u.ballen2, u.volgorde2, gok.teksten2.size());
    // Remembered so that tekengokurn can tell when the layout no longer fits.
    u.breedte = w;
    u.hoogte = h;
}

// False when a list does not parse, and the bitmap is then left as it was. The layout in u
// survives between calls, so redrawing does not shuffle the balls.
bool tekengokurn(TBitmap& b, int w, int h, tgok& gok, tgokurnen& u, bool lijst1, bool nieuw)
{
    if (!gok.leeslijsten())
        return false;
    gok_wit(b, w, h);
    TCanvas& c = b.Canvas();
    // The radius is the full width of the widest word in either list, at least 10, so every word
    // fits and the balls of both urns are equally large.
    int straal = 10;
    for (const auto* t : {&gok.teksten1, &gok.teksten2})
        for (const auto& woord : *t)
            straal = std::max(straal, c.TextWidth(woord));
    // A new size, radius or number of balls makes the old positions useless, even when the caller
    // asked for no new layout.
    const bool anders = u.breedte != w || u.hoogte != h || u.balstraal != straal ||
                        u.ballen1.size() != gok.teksten1.size() || u.ballen2.size() != gok.teksten2.size();
    u.balstraal = straal;
    if (nieuw || anders)
        gokrandomposities(u, gok, w, h);
    const TColor kleur = lijst1 ? gokkleur1 : gokkleur2;
    c.Pen = {kleur, 5, psSolid};
    c.Polyline({QPoint(w / 20, h / 10), QPoint(w / 20, 9 * h / 10), QPoint(19 * w / 20, 9 * h / 10),
                QPoint(19 * w / 20, h / 10), QPoint(w / 20, h / 10)});
    const auto& ballen = lijst1 ? u.ballen1 : u.ballen2;
    const auto& volgorde = lijst1 ? u.volgorde1 : u.volgorde2;
    const auto& teksten = lijst1 ? gok.teksten1 : gok.teksten2;
    const int th = c.TextHeight("h");
    for (size_t i = 0; i < ballen.size(); ++i) {
        const auto& bal = *ballen[i];
        gok_cirkel(c, bal.xpos, bal.ypos, u.balstraal, clWhite);
        // The index is checked before use, so a ball without a matching word stays blank.
        const size_t k = static_cast<size_t>(volgorde[i]);
        if (k < teksten.size())
            gok_tekstmidden(c, bal.xpos, bal.ypos - th / 2, teksten[k]);
    }
    c.Pen = {clBlack, 1, psSolid};
    return true;
}

// False without a drawing when a list does not parse or holds no number. The table is built
// afresh, since it gives both the bars and their common height.
bool tekengokbakhistogram(TBitmap& b, int w, int h, tgok& gok, bool lijst1)
{
    if (!gok.leeslijsten() || !gok.speelbaar())
        return false;
    gok.maaktabel();
    gok_wit(b, w, h);
    TCanvas& c = b.Canvas();
    const gok_bakas a = gok_maakbakas(c, w, h, gok);
    ext eerste = 0, tweede = 1;
    int aantal = 1;
    // The scale comes from the highest frequency of both lists, so the two histograms can be
    // compared by eye.
    bepaalasindeling(3, eerste, tweede, 0, gok.maxfractie, aantal);
    ext top = eerste + aantal * (tweede - eerste);
    // Keeps the division by the axis height away from zero.
    if (!(top > 0))
        top = 1;
    t_assen assen;
    gok_tekentelas(c, assen, a.vx, a.lijnrechts, a.boven, a.onder, top, true, tweede - eerste);
    gok_tekenbakas(c, a, gok.decimalen);
    const TColor kleur = lijst1 ? gokkleur1 : gokkleur2;
    const auto& aantallen = lijst1 ? gok.aantallen1 : gok.aantallen2;
    const int32_t n = lijst1 ? gok.aantal1 : gok.aantal2;
    const ext ymax = assen.yas.maximum > 0 ? assen.yas.maximum : top;
    for (size_t i = 0; i < gok.uniekewaarden.size(); ++i) {
        if (aantallen[i] <= 0 || n <= 0)
            continue;
        const int x = begrensint(a.schaal * gok.uniekewaarden[i] + a.verschuiving);
        const ext f = static_cast<ext>(aantallen[i]) / n;
        // On an axis up to 0.2 a frequency of 1/6 reaches five sixths of the height.
        gok_staaf(c, x, a.onder, begrensint(a.onder - f / ymax * (a.onder - a.boven)), kleur);
    }
    return true;
}

void tekengokproportieurn(TBitmap& b, int w, int h, ext p, TColor kleur, bool ballen)
{
    // The picture with balls sets its own size and background, so nothing is prepared for it here.
    if (ballen) {
        tekenballenvaas(0, "", b, p, std::max(w, 1), std::max(h, 1), clWhite, clBlack, kleur, true);
        return;
    }
    gok_wit(b, w, h);
    TCanvas& c = b.Canvas();
    const int th = c.TextHeight("h");
    const int onder = h - 3 * th, boven = th;
    const int x0 = 5 * th, x1 = std::max(x0 + 1, w - 5 * th);
    t_assen assen;
    assen.canvas = &c;
    t_as& y = assen.yas;
    y.minimum = 0;
    y.maximum = 1;
    // The ticks are set by hand, at 0.5 and 1, since a proportion always has the same range.
    y.gelijkeverdeling = false;
    y.eerstestreep = 0.5L;
    y.stap = 0.5L;
    y.aantalstrepen = 2;
    y.x1 = y.x2 = x0 - 2 * th;
    y.y1 = boven;
    y.y2 = onder;
    assen.xas.horizontaal = true;
    assen.xas.x1 = x0 - 2 * th;
    assen.xas.x2 = x1 + 2 * th;
    assen.xas.y1 = assen.xas.y2 = onder;
    const TFont f = c.Font;
    y.teken(c, true, true, "");
    c.Font = f;
    assen.tekenraster();
    c.Pen = {clBlack, 1, psSolid};
    c.MoveTo(x0 - 2 * th, onder);
    c.LineTo(x1 + 2 * th, onder);
    for (auto [x, t, o] : {std::tuple{x0, "0", "(Wit)"}, std::tuple{x1, "1", "(Zwart)"}}) {
        c.MoveTo(x, onder);
        c.LineTo(x, onder + th / 2);
        gok_tekstmidden(c, x, onder + th / 2, t);
        gok_tekstmidden(c, x, onder + th / 2 + th, o);
    }
    // White gets 1 - p and black p. With p = 0.6 between y 20 and 220, the white bar ends at y 140
    // and the black one at y 100.
    gok_staaf(c, x0, onder, begrensint(onder - (1 - p) * (onder - boven)), kleur);
    gok_staaf(c, x1, onder, begrensint(onder - p * (onder - boven)), kleur);
}

namespace {

// The horizontal scale both normal pictures share, laid out for width w.
tgokkrommeas gok_krommeschaal(TCanvas& c, int w, const tgok& gok)
{
    const int th = c.TextHeight("h");
    t_as x;
    x.horizontaal = true;
    // Three sigmas to either side of both means. Both ends are compared, because the wider curve
    // can stick out on either side. The default settings give 5 to 35 and 10 to 40, together 5 to
    // 40.
    x.minimum = std::min(gok.mu1 - 3 * gok.sigma1, gok.mu2 - 3 * gok.sigma2);
    x.maximum = std::max(gok.mu1 + 3 * gok.sigma1, gok.mu2 + 3 * gok.sigma2);
    x.x1 = 7 * th;
    x.x2 = std::max(x.x1 + 1, w - 7 * th);
    x.bepaalschaal(c, false);
    // Read back after bepaalschaal, which may have adjusted the ends.
    return {x.minimum, x.maximum, x.x1, x.x2};
}

void gok_mapping(const tgokkrommeas& k, ext& schaal, ext& verschuiving)
{
    const ext r = k.maximum - k.minimum;
    // An empty range gives scale 0, so all values fall on x1 and nothing is divided by zero.
    schaal = r > 0 ? (k.x2 - k.x1) / r : 0;
    verschuiving = k.x1 - schaal * k.minimum;
}

// The horizontal value axis of the normal page, drawn at row `rij`.
void gok_tekenkrommexas(TCanvas& c, t_assen& assen, const tgokkrommeas& k, int rij)
{
    assen.canvas = &c;
    t_as& x = assen.xas;
    x.horizontaal = true;
    x.minimum = k.minimum;
    x.maximum = k.maximum;
    x.x1 = k.x1;
    x.x2 = k.x2;
    x.y1 = x.y2 = rij;
    x.bepaalschaal(c, false);
    // bepaalschaal is needed for the ticks but may move the ends; putting them back keeps the axis
    // in step with gok_mapping.
    x.minimum = k.minimum;
    x.maximum = k.maximum;
    const TFont f = c.Font;
    x.teken(c, true, true, "");
    c.Font = f;
}

} // namespace

// Needs positive sigmas. The returned scale belongs to this width; the sample picture takes over
// only its value range.
tgokkrommeas tekengokkrommen(TBitmap& b, int w, int h, const tgok& gok)
{
    gok_wit(b, w, h);
    TCanvas& c = b.Canvas();
    const int th = c.TextHeight("h");
    const tgokkrommeas k = gok_krommeschaal(c, w, gok);
    t_assen assen;
    const int onder = std::max(2 * th + 1, h - 3 * th);
    gok_tekenkrommexas(c, assen, k, onder);
    t_as& y = assen.yas;
    y.minimum = 0;
    // A normal density peaks at about 0.3989 / sigma, so 0.4 / sigma just clears it: sigma 5 gives
    // 0.08 over a peak of 0.0798. The narrower curve sets the height.
    y.maximum = std::max(0.4L / gok.sigma1, 0.4L / gok.sigma2);
    y.x1 = y.x2 = k.x1;
    y.y1 = 2 * th;
    y.y2 = onder;
    y.bepaalschaal(c, false);
    const TFont f = c.Font;
    y.teken(c, true, true, "");
    c.Font = f;
    for (int i = 0; i < 2; ++i) {
        const tverdeling v = bayesverdeling(verdelingNormaal, i == 0 ? gok.mu1 : gok.mu2, i == 0 ? gok.sigma1 : gok.sigma2);
        c.Pen.Width = 2;
        tekenkromme(assen, v, i == 0 ? gokkleur1 : gokkleur2);
        c.Pen.Width = 1;
    }
    ext schaal = 0, verschuiving = 0;
    gok_mapping(k, schaal, verschuiving);
    gok_gemiddelde(c, gok.mu1, onder, schaal, verschuiving, gokkleur1);
    gok_gemiddelde(c, gok.mu2, onder, schaal, verschuiving, gokkleur2);
    return k;
}

// One of 81 equal classes, or -1 outside the range. The start itself is outside and the end
// inside: for 0 to 81, 0 gives -1, 0.5 gives 0, 1 gives 1 and 81 gives 80.
int gokklasse(ext waarde, ext start, ext eind)
{
    // Written so that an undefined value also fails, and an empty range is refused before the
    // division.
    if (!(waarde > start) || waarde > eind || !(eind > start))
        return -1;
    const ext breedte = (eind - start) / 81;
    return std::min(80, static_cast<int>(std::floor((waarde - start) / breedte)));
}

namespace {

// Draws stacked balls up to 50 values and bars above that. It leaves its mapping in s.beeld, where
// animatiestap finds the height of each pile.
void gok_samplebak(TCanvas& c, int w, int h, tgokspel& s, int32_t getoond, bool boxplots)
{
    tgok& gok = s.gok;
    if (!gok.leeslijsten() || !gok.speelbaar())
        return;
    // During a game the drawn records, the counts and the simulated rows hold indexes into the
    // table, so it must stay as it was when the game started.
    if (!s.spelbezig)
        gok.maaktabel();
    const gok_bakas a = gok_maakbakas(c, w, h, gok);
    s.beeld.schaal = a.schaal;
    s.beeld.verschuiving = a.verschuiving;
    s.beeld.asboven = a.boven;
    s.beeld.asonder = a.onder;
    const int th = c.TextHeight("h");
    // While a batch falls the style is that of the whole batch, so the
    // picture does not switch halfway.
    const bool staven = (s.animeert ? s.aantalgetrokken() : getoond) > 50;
    const auto& tellingen = s.getoondeaantallen;
    t_assen assen;
    s.beeld.staven = staven;
    if (!staven) {
        s.beeld.stap = -8;
        // Half a ball above the axis, so the lowest one rests on it. With the axis at y 300, three
        // balls lie at 296, 288 and 280.
        s.beeld.basis = a.onder - 4;
        c.Pen = {clBlack, 1, psSolid};
        c.MoveTo(a.vx, a.onder);
        c.LineTo(a.vx, a.boven);
        gok_tekenbakas(c, a, gok.decimalen);
        for (size_t i = 0; i < tellingen.size() && i < gok.uniekewaarden.size(); ++i) {
            const int32_t n = tellingen[i];
            if (n <= 0)
                continue;
            const int x = begrensint(a.schaal * gok.uniekewaarden[i] + a.verschuiving);
            for (int32_t j = 0; j < n; ++j)
                gok_cirkel(c, x, begrensint(s.beeld.basis + j * s.beeld.stap), 4, clSilver);
            gok_tekstmidden(c, x, begrensint(s.beeld.basis + n * s.beeld.stap) - th, std::to_string(n));
        }
        return;
    }
    // The height must hold the simulated counts as well, or the box plots would run off the top.
    const int32_t maximum = tgokspel::asmaximum(s.grootstetelling());
    gok_tekentelas(c, assen, a.vx, a.lijnrechts, a.boven, a.onder, maximum, false);
    gok_tekenbakas(c, a, gok.decimalen);
    const ext top = assen.yas.maximum > 0 ? assen.yas.maximum : maximum;
    // Negative, because more means higher: 200 pixels for 100 counts give -2 per count.
    s.beeld.stap = -(a.onder - a.boven) / top;
    s.beeld.basis = a.onder;
    for (size_t i = 0; i < gok.uniekewaarden.size(); ++i) {
        const int x = begrensint(a.schaal * gok.uniekewaarden[i] + a.verschuiving);
        // Values without a count yet are drawn as zero.
        const int32_t n = i < tellingen.size() ? tellingen[i] : 0;
        const int ytop = begrensint(s.beeld.basis + n * s.beeld.stap);
        gok_staaf(c, x, a.onder, ytop, clSilver);
        if (getoond > 0)
            gok_tekstmidden(c, x, ytop - th - 2, std::to_string(n));
        if (boxplots) {
            // List 1 stands to the left of the bar and list 2 to the right.
            gok_boxverticaal(c, x, gok.vijfgetallen(true, static_cast<int>(i)), s.beeld.stap, s.beeld.basis,
                             gokkleur1, -1);
            gok_boxverticaal(c, x, gok.vijfgetallen(false, static_cast<int>(i)), s.beeld.stap, s.beeld.basis,
                             gokkleur2, 1);
        }
    }
}

// Two piles or bars, white at 0 and black at 1, on an axis of proportions.
void gok_sampleproportie(TCanvas& c, int w, int h, tgokspel& s, int32_t getoond, bool boxplots)
{
    const int th = c.TextHeight("h");
    // Twenty text heights of margin where the picture is wide enough.
    const int marge = std::min(20 * th, w / 4);
    const int x0 = marge, x1 = std::max(x0 + 1, w - marge);
    const int onder = std::max(3 * th, h - 5 * th), boven = 2 * th;
    // The value 0 maps to x0 and 1 to x1, which is all a drawn record needs here.
    s.beeld.schaal = x1 - x0;
    s.beeld.verschuiving = x0;
    s.beeld.asboven = boven;
    s.beeld.asonder = onder;
    c.Pen = {clBlack, 1, psSolid};
    c.MoveTo(x0, onder);
    c.LineTo(x1, onder);
    for (int i = 0; i <= 10; ++i) {
        const int x = begrensint(x0 + (x1 - x0) * i / 10.0L);
        c.MoveTo(x, onder);
        c.LineTo(x, onder + th / 2);
        gok_tekstmidden(c, x, onder + th / 2, getalkort(1, i / 10.0L));
    }
    gok_tekstmidden(c, x0, onder + 2 * th, "(Wit)");
    gok_tekstmidden(c, x1, onder + 2 * th, "(Zwart)");
    const int32_t zwart = s.aantalzwartgetoond;
    // getoond comes from the caller, so the difference is kept from going negative.
    const int32_t wit = std::max(0, getoond - zwart);
    s.beeld.staven = getoond > 50;
    if (getoond <= 50) {
        s.beeld.stap = -8;
        s.beeld.basis = onder - 4;
        for (auto [x, n] : {std::pair{x1, zwart}, std::pair{x0, wit}}) {
            for (int32_t j = 0; j < n; ++j)
                gok_cirkel(c, x, begrensint(s.beeld.basis + j * s.beeld.stap), 4, clWhite);
            if (n > 0)
                gok_tekstmidden(c, x, begrensint(s.beeld.basis + n * s.beeld.stap) - th,
                                std::to_string(n));
        }
        return;
    }
    t_assen assen;
    // simas comes from the simulated counts. Before the first draw it is 0, hence the minimum of
    // 1.
    gok_tekentelas(c, assen, marge * 12 / 20, x1, boven, onder, std::max(s.simas, 1), false);
    const ext top = assen.yas.maximum > 0 ? assen.yas.maximum : std::max(s.simas, 1);
    s.beeld.stap = -(onder - boven) / top;
    s.beeld.basis = onder;
    for (auto [x, n] : {std::pair{x1, zwart}, std::pair{x0, wit}}) {
        const int ytop = begrensint(s.beeld.basis + n * s.beeld.stap);
        gok_staaf(c, x, onder, ytop, clSilver);
        gok_tekstmidden(c, x, ytop - th - 2, std::to_string(n));
    }
    // Simulated samples already contain the whole batch, so they only compare with the bars once
    // all drawn values are shown.
    if (boxplots && getoond == s.aantalgetrokken()) {
        for (int d = 0; d < 2; ++d) {
            const tvijfgetallen v = s.gok.vijfgetallensim(d == 0);
            const TColor kleur = d == 0 ? gokkleur1 : gokkleur2;
            const int richting = d == 0 ? -1 : 1;
            gok_boxverticaal(c, x1, v, s.beeld.stap, s.beeld.basis, kleur, richting);
            const ext n = getoond;
            // White counts are n minus black, which turns the order round: for n = 100, black 50,
            // 57, 60, 63, 70 becomes white 30, 37, 40, 43, 50.
            const tvijfgetallen wv{n - v.maximum, n - v.kwartiel3, n - v.mediaan, n - v.kwartiel1, n - v.minimum};
            gok_boxverticaal(c, x0, wv, s.beeld.stap, s.beeld.basis, kleur, richting);
        }
    }
}

// Up to 500 values appear as stacked dots, above that as a histogram of 81 classes, both over the
// value range of the curves.
void gok_samplenormaal(TCanvas& c, int w, int h, tgokspel& s, int32_t getoond, bool boxplots,
                       const tgokkrommeas& krommen)
{
    const int th = c.TextHeight("h");
    // The curves' value range over this picture's own width.
    tgokkrommeas k = krommen;
    k.x1 = 7 * th;
    k.x2 = std::max(k.x1 + 1, w - 7 * th);
    const int onder = std::max(3 * th, h - 6 * th), boven = 2 * th;
    ext schaal = 0, verschuiving = 0;
    gok_mapping(k, schaal, verschuiving);
    s.beeld.schaal = schaal;
    s.beeld.verschuiving = verschuiving;
    s.beeld.asboven = boven;
    s.beeld.asonder = onder;
    t_assen assen;
    gok_tekenkrommexas(c, assen, k, onder);
    gok_gemiddelde(c, s.gok.mu1, onder, schaal, verschuiving, gokkleur1);
    gok_gemiddelde(c, s.gok.mu2, onder, schaal, verschuiving, gokkleur2);
    // som covers all drawn values, so it is divided by their number and not by getoond.
    if (s.aantalgetrokken() > 0 && getoond > 0)
        gok_gemiddelde(c, s.som / s.aantalgetrokken(), onder, schaal, verschuiving, clSilver);
    const int32_t n = std::min(getoond, s.aantalgetrokken());
    // During a fall the whole batch decides the style, as on the number page.
    s.beeld.staven = (s.animeert ? s.aantalgetrokken() : getoond) > 500;
    if (!s.beeld.staven) {
        // The positions were stored when the values were drawn. After a change of size
        // plaatsopnieuw must renew them from the new mapping.
        for (int32_t i = 0; i < n; ++i)
            gok_cirkel(c, s.getrokken[i]->xpos, s.getrokken[i]->ypos, 4, clSilver);
    } else {
        // The number of classes must equal the 81 in gokklasse.
        std::array<int32_t, 81> klassen{};
        for (int32_t i = 0; i < n; ++i) {
            const int kl = gokklasse(s.getrokken[i]->waarde, k.minimum, k.maximum);
            // Values beyond the axis are left out of the histogram.
            if (kl >= 0)
                ++klassen[kl];
        }
        // At least 25, so the heights below never divide by zero.
        const int32_t m = tgokspel::asmaximum(*std::max_element(klassen.begin(), klassen.end()));
        gok_tekentelas(c, assen, k.x1, k.x2, boven, onder, m, false);
        const ext top = assen.yas.maximum > 0 ? assen.yas.maximum : m;
        const ext breedte = (k.maximum - k.minimum) / 81;
        c.Pen = {clBlack, 1, psSolid};
        c.Brush = {clSilver, bsSolid};
        for (int i = 0; i < 81; ++i) {
            if (klassen[i] <= 0)
                continue;
            // Neighbouring bars share an edge, because both compute it from the same class
            // boundary.
            const int l = begrensint(schaal * (k.minimum + i * breedte) + verschuiving);
            const int r = begrensint(schaal * (k.minimum + (i + 1) * breedte) + verschuiving);
            c.Rectangle(l, begrensint(onder - klassen[i] / top * (onder - boven)), r + 1, onder + 1);
        }
        c.Brush = {clWhite, bsSolid};
    }
    if (boxplots && s.aantalgetrokken() > 0) {
        const int y0 = onder + 2 * th + 20;
        const ext d = s.aantalgetrokken();
        for (int i = 0; i < 2; ++i) {
            tvijfgetallen v = s.gok.vijfgetallensim(i == 0);
            // simwaarde holds sums, so dividing by the sample size gives means: 20 draws adding up
            // to 410 become 20.5. The divisor is positive, so the order of the five numbers stays.
            for (ext* e : {&v.minimum, &v.kwartiel1, &v.mediaan, &v.kwartiel3, &v.maximum})
                *e /= d;
            // The boxes lie 40 pixels apart below the axis, distribution 1 on top.
            gok_boxhorizontaal(c, i == 0 ? y0 - 20 : y0 + 20, v, schaal, verschuiving, i == 0 ? gokkleur1 : gokkleur2);
        }
    }
}

} // namespace

// Only the normal page uses k. Each page sets beeld again, so call this after a change of size or
// kind and before the next animation step.
void tekengoksample(TBitmap& b, int w, int h, tgokspel& s, int32_t getoond, bool boxplots, const tgokkrommeas& k)
{
    gok_wit(b, w, h);
    TCanvas& c = b.Canvas();
    switch (s.soort) {
    case gokbak:
        gok_samplebak(c, w, h, s, getoond, boxplots);
        break;
    case gokproportie:
        gok_sampleproportie(c, w, h, s, getoond, boxplots);
        break;
    case goknormaal:
        gok_samplenormaal(c, w, h, s, getoond, boxplots, k);
        break;
    }
    // The pages leave different pens and brushes behind; the caller gets the same pair each time.
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
}

// Radius 4, the same as the balls in the piles, so a ball keeps its size when it lands.
void tekengokbal(TCanvas& c, int32_t x, int32_t y)
{
    gok_cirkel(c, x, y, 4, clSilver);
    c.Brush = {clWhite, bsSolid};
}
