/*
 * Computes the three lines through a set of points and draws them in a plane of coordinates
 * centred on the origin. calculatelijn gives the coefficients, the equation functions turn them
 * into text, and tvlak converts between coordinates and pixels. tvlak::zetafmeting has to run
 * before a conversion, since it sets the scales, and berekenkwadraten also needs the pixels
 * already stored in the points. The axes are laid out as data by berekenvlakassen and then painted
 * by tekenassen, while lines are cut in real numbers before they become pixels.
 */
#include "modules/regression/regressielijnen.h"
#include "modules/regression/kwadratensommen.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/tekenhulp.h"

namespace {

// Below this the product of the two spreads counts as no spread at all.
constexpr ext kleinstespreiding = 1e-20L;
// More ticks than this on one side would touch one another.
constexpr int32_t meestestreepjes = 50;
// A line is cut this far outside the paint box, so its rounded ends lie
// just past the edge and the band clip of `tekenlijnbinnen` finishes it.
constexpr ext lijnmarge = 2;

bool eindig(ext x) { return std::isfinite(x); }

} // namespace

tregressielijnen calculatelijn(std::span<const tpunt> punten)
{
    tregressielijnen l;
    const int32_t n = static_cast<int32_t>(punten.size());
    l.n = n;
    tkwadratensommen s;
    bool spreidingx = false, spreidingy = false;
    // Spread is tested by exact comparison with the first point, so equal coordinates count as no
    // spread whatever rounding does to the sums. An empty span never reaches front().
    for (const tpunt& p : punten) {
        s.tel(p.x, p.y);
        spreidingx = spreidingx || p.x != punten.front().x;
        spreidingy = spreidingy || p.y != punten.front().y;
    }
    // Stored before the first return, so gemx() and gemy() work even when there is no line.
    l.somx = s.sx;
    l.somy = s.sy;
    if (n < 2 || !spreidingx || !spreidingy)
        return l;
    const ext kx = s.kxx(n), ky = s.kyy(n), kxy = s.kxy(n);
    const ext noemer = kx * ky;
    // Each divisor is tested itself: two spreads that rounding made
    // negative would give a positive product.
    if (!(noemer > kleinstespreiding) || !(kx > 0) || !(ky > 0) || kxy == 0)
        return l;
    l.r = kxy / std::sqrt(noemer);
    l.b = kxy / kx;
    l.a = s.sy / n - l.b * s.sx / n;
    // The slope of x on y is kxy / ky; d is its reciprocal because the line is drawn with y
    // vertical. With b = 0.5 and d = 2, r squared is b / d = 0.25 and the central slope is the
    // root of b * d, 1.
    l.d = ky / kxy;
    l.c = s.sy / n - l.d * s.sx / n;
    l.bc = std::sqrt(ky / kx);
    // The root has lost the sign, so the central line takes that of b, which r and d share.
    if (l.b < 0)
        l.bc = -l.bc;
    l.ac = s.sy / n - l.bc * s.sx / n;
    // d is tested once more because ky / kxy can underflow to 0, and vergelijkingxopy divides by
    // it.
    l.ok = eindig(l.r) && eindig(l.a) && eindig(l.b) && eindig(l.c) && eindig(l.d) && eindig(l.ac) &&
           eindig(l.bc) && l.d != 0;
    return l;
}

std::string getalminspatie(int decimalen, ext x)
{
    std::string t = vastetekst(decimalen, x);
    const size_t min = t.find('-');
    if (min != std::string::npos)
        t.insert(min + 1, " ");
    return t;
}

std::string vergelijkingyopx(ext helling, ext constante)
{
    const std::string h = getalminspatie(4, helling);
    // The pattern carries the constant's sign, so the other branch negates the value: -1.2 gives
    // "- 1.2000" and not "+ -1.2000".
    if (constante >= 0)
        return "y = " + h + " x + " + vastetekst(4, constante);
    return "y = " + h + " x - " + vastetekst(4, -constante);
}

std::string vergelijkingxopy(ext c, ext d)
{
    // Solving y = c + d x for x gives x = y / d - c / d, so c = 1 and d = 2 read "x = 0.5000 y -
    // 0.5000". A quotient that is not finite also gives the empty text.
    if (d == 0 || !eindig(c / d))
        return "";
    const std::string h = getalminspatie(4, 1 / d);
    const ext cd = c / d;
    if (cd > 0)
        return "x = " + h + " y - " + vastetekst(4, cd);
    return "x = " + h + " y + " + vastetekst(4, -cd);
}

void tvlak::zetafmeting(int32_t pixelbreedte, int32_t pixelhoogte)
{
    w = std::max<int32_t>(0, pixelbreedte);
    h = std::max<int32_t>(0, pixelhoogte);
    // sy is negative because pixel rows grow downwards and y grows upwards. With breedte 6 on 600
    // pixels sx is 100, and x = -3, 0 and 3 fall on 0, 300 and 600. A side without extent gets
    // scale 0, which wereldx and wereldy test before dividing.
    sx = breedte > 0 ? w / breedte : 0;
    sy = hoogte > 0 ? -h / hoogte : 0;
    ox = w / ext(2);
    oy = h / ext(2);
}

int32_t tvlak::pixelx(ext x) const { return begrensint(x * sx + ox); }
int32_t tvlak::pixely(ext y) const { return begrensint(y * sy + oy); }
ext tvlak::wereldx(int32_t px) const { return sx != 0 ? px / sx - breedte / 2 : 0; }
ext tvlak::wereldy(int32_t py) const { return sy != 0 ? py / sy + hoogte / 2 : 0; }

tpunt tvlak::puntop(int32_t px, int32_t py) const
{
    tpunt p;
    p.pixelx = px;
    p.pixely = py;
    p.x = wereldx(px);
    p.y = wereldy(py);
    return p;
}

void tvlak::plaats(tpunt& p) const
{
    p.pixelx = pixelx(p.x);
    p.pixely = pixely(p.y);
}

ext berekenkwadraten(std::span<tpunt> punten, const tvlak& vlak, ext helling, ext constante)
{
    ext som = 0;
    for (tpunt& p : punten) {
        // The vertical residual in coordinates, positive above the line; the sum therefore does
        // not depend on the size of the paint box.
        const ext e = p.y - helling * p.x - constante;
        som += e * e;
        const int32_t dx = begrensint(vlak.sx * e);
        // Above a rising line the free side is on the left; below it dx is negative, so the same
        // subtraction goes right. For other slopes the sides swap. The figure is a true square
        // only while sx and -sy are equal.
        p.hoekx = helling > 0 ? p.pixelx - dx : p.pixelx + dx;
        p.hoeky = p.pixely - begrensint(vlak.sy * e);
    }
    return som;
}

int32_t puntstraal(TCanvas& canvas) { return canvas.TextHeight("K") / 3; }

int32_t hoogstestreepje(ext eenheid, int32_t half)
{
    if (!(eenheid > 0) || half <= 0)
        return 0;
    int32_t k = 0;
    // The bound is strict: at 100 pixels a unit and half = 300, k stops at 2, as a third tick
    // would stand on the edge.
    while (k < meestestreepjes && (k + 1) * eenheid < half)
        ++k;
    return k;
}

namespace {

// The smallest of 1, 2, 5, 10, 20, 50 ... units whose distance, at `eenheid`
// pixels a unit, holds `ruimte(step)` pixels.
template <class Ruimte>
int64_t vlakstap(ext eenheid, Ruimte ruimte)
{
    int64_t stap = 1;
    // At 8 pixels a unit with 30 needed, steps 1 and 2 give 8 and 16 pixels and step 5 gives 40,
    // so 5 is returned. When no step fits, the last one tried is returned, so the search also ends
    // at scale 0.
    for (int64_t macht = 1; macht <= 100000000000000; macht *= 10)
        for (const int64_t m : {1, 2, 5}) {
            stap = m * macht;
            if (stap * eenheid >= ruimte(stap))
                return stap;
        }
    return stap;
}

bool vlakvrij(const TRect& r, const std::vector<TRect>& bezet, int32_t w, int32_t h)
{
    if (r.Left < 0 || r.Top < 0 || r.Right > w || r.Bottom > h)
        return false;
    for (const TRect& b : bezet)
        if (r.Left < b.Right && b.Left < r.Right && r.Top < b.Bottom && b.Top < r.Bottom)
            return false;
    return true;
}

} // namespace

tvlakassen berekenvlakassen(TCanvas& canvas, const tvlak& vlak, int32_t straal)
{
    tvlakassen a;
    const int32_t cx = vlak.w / 2, cy = vlak.h / 2;
    const int32_t th = canvas.TextHeight("0"), tussen = canvas.TextWidth("0");
    a.xletterx = vlak.w - 2 * canvas.TextWidth("x");
    a.xlettery = cy - straal - canvas.TextHeight("x");
    a.yletterx = cx + straal;
    a.ylettery = 0;
    // Both letters claim their place first, so a number that would cover one of them is left out.
    std::vector<TRect> bezet = {
        {a.xletterx, a.xlettery, a.xletterx + canvas.TextWidth("x"), a.xlettery + canvas.TextHeight("x")},
        {a.yletterx, a.ylettery, a.yletterx + canvas.TextWidth("y"), a.ylettery + canvas.TextHeight("y")}};
    // Places are granted in order of the calls: the x axis from left to right, then the y axis
    // from the bottom up. A refused number keeps its tick and reserves nothing.
    const auto label = [&](tvlakstreep& s, int32_t x, int32_t y, const std::string& t) {
        const TRect r{x, y, x + canvas.TextWidth(t), y + canvas.TextHeight(t)};
        s.tekst = t;
        s.labelx = x;
        s.labely = y;
        s.metlabel = vlakvrij(r, bezet, vlak.w, vlak.h);
        if (s.metlabel)
            bezet.push_back(r);
    };
    // Ticks at whole coordinates, each axis on its own scale.
    const ext eenheidx = vlak.sx, eenheidy = -vlak.sy;
    // The room is measured on the leftmost number, which has the minus sign and the largest size,
    // plus one digit's width as a gap. It is measured again for each step because the numbers
    // change with it.
    const int64_t stapx = vlakstap(eenheidx, [&](int64_t stap) {
        return canvas.TextWidth(std::to_string(-hoogstestreepje(stap * eenheidx, cx) * stap)) + tussen;
    });
    const int32_t kx = hoogstestreepje(stapx * eenheidx, cx);
    for (int32_t k = -kx; k <= kx; ++k) {
        tvlakstreep s;
        s.x1 = s.x2 = cx + begrensint(k * stapx * eenheidx);
        s.y1 = cy + straal;
        s.y2 = cy - straal;
        if (k != 0) {
            const std::string t = std::to_string(k * stapx);
            label(s, s.x1 - canvas.TextWidth(t) / 2, cy + straal, t);
        }
        a.strepen.push_back(std::move(s));
    }
    const int64_t stapy = vlakstap(eenheidy, [&](int64_t) { return th + 1; });
    const int32_t ky = hoogstestreepje(stapy * eenheidy, cy);
    for (int32_t k = -ky; k <= ky; ++k) {
        tvlakstreep s;
        s.y1 = s.y2 = cy - begrensint(k * stapy * eenheidy);
        s.x1 = cx + straal;
        s.x2 = cx - straal;
        if (k != 0) {
            const std::string t = std::to_string(k * stapy);
            label(s, cx - straal - canvas.TextWidth(t), s.y1 - canvas.TextHeight(t) / 2, t);
        }
        a.strepen.push_back(std::move(s));
    }
    return a;
}

void tekenassen(TCanvas& canvas, const tvlak& vlak, int32_t straal)
{
    const int32_t cx = vlak.w / 2, cy = vlak.h / 2;
    canvas.MoveTo(0, cy);
    canvas.LineTo(vlak.w, cy);
    canvas.MoveTo(cx, 0);
    canvas.LineTo(cx, vlak.h);
    const tvlakassen a = berekenvlakassen(canvas, vlak, straal);
    for (const tvlakstreep& s : a.strepen) {
        canvas.MoveTo(s.x1, s.y1);
        canvas.LineTo(s.x2, s.y2);
        if (s.metlabel)
            canvas.TextOut(s.labelx, s.labely, s.tekst);
    }
    canvas.TextOut(a.xletterx, a.xlettery, "x");
    canvas.TextOut(a.yletterx, a.ylettery, "y");
}

void tekenlijnoverhetvlak(TCanvas& canvas, const tvlak& vlak, ext helling, ext constante)
{
    if (!vlak.bruikbaar() || !eindig(helling) || !eindig(constante))
        return;
    const ext x1 = -vlak.breedte / 2, x2 = vlak.breedte / 2;
    tekenafgesnedenlijn(canvas, x1 * vlak.sx + vlak.ox, (constante + helling * x1) * vlak.sy + vlak.oy,
                        x2 * vlak.sx + vlak.ox, (constante + helling * x2) * vlak.sy + vlak.oy, 0, vlak.h);
}

void tekenafgesnedenlijn(TCanvas& canvas, ext px1, ext py1, ext px2, ext py2, int32_t boven, int32_t onder)
{
    int32_t e[4];
    if (afgesnedeneinden(px1, py1, px2, py2, boven, onder, e))
        tekenlijnbinnen(e[0], e[1], e[2], e[3], boven, onder, canvas);
}

bool afgesnedeneinden(ext px1, ext py1, ext px2, ext py2, int32_t boven, int32_t onder, int32_t einden[4])
{
    if (!eindig(px1) || !eindig(py1) || !eindig(px2) || !eindig(py2))
        return false;
    const ext bovenrij = boven - lijnmarge, onderrij = onder + lijnmarge;
    // Besides skipping what cannot be seen, this keeps snij from dividing by 0: an end beyond a
    // limit now has its partner on or past that limit, so py1 and py2 differ.
    if ((py1 < bovenrij && py2 < bovenrij) || (py1 > onderrij && py2 > onderrij))
        return false;
    // Cut in real numbers, where a nearly vertical line has no overflow.
    auto snij = [&](ext& px, ext& py, ext rij) {
        // Works from the original ends, so the first cut does not affect the second. With boven 0
        // and onder 100, the segment (0, -100) to (10, 300) is cut at rows -2 and 102, at x = 2.45
        // and 5.05.
        px = px1 + (rij - py1) * (px2 - px1) / (py2 - py1);
        py = rij;
    };
    ext ax = px1, ay = py1, bx = px2, by = py2;
    if (ay < bovenrij)
        snij(ax, ay, bovenrij);
    else if (ay > onderrij)
        snij(ax, ay, onderrij);
    if (by < bovenrij)
        snij(bx, by, bovenrij);
    else if (by > onderrij)
        snij(bx, by, onderrij);
    einden[0] = begrensint(ax);
    einden[1] = begrensint(ay);
    einden[2] = begrensint(bx);
    einden[3] = begrensint(by);
    return true;
}

void tekenschijf(TCanvas& canvas, int32_t px, int32_t py, int32_t straal, TColor kleur)
{
    // The brush keeps this colour afterwards, so a caller sets its own again.
    canvas.Brush.Color = kleur;
    canvas.Brush.Style = bsSolid;
    canvas.Ellipse(px - straal, py + straal, px + straal, py - straal);
}

void tekenkwadraten(TCanvas& canvas, std::span<const tpunt> punten)
{
    canvas.Brush.Color = clAqua;
    canvas.Brush.Style = bsSolid;
    for (const tpunt& p : punten)
        canvas.Rectangle(p.pixelx, p.pixely, p.hoekx, p.hoeky);
    canvas.Brush.Color = clWhite;
}
