/*
 * Carries out and draws a z test for a mean: the critical bounds, the exceedance probability with
 * its sentence, and the normal curve with shaded tails. tekenzgrafiek ties the parts together. It
 * takes a range from zbereik, lays out the axes, shades by zgrenzen or by the observed mean, and
 * returns bounds, verdict and probability in a tzuitslag. Below the mean's axis it adds a z axis
 * on the same pixel columns, labelled through zaslabels.
 */
#include "modules/distributions/ztoets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/specfun.h"
#include "core/tekenhulp.h"
#include "modules/distributions/asstrepen.h"
#include "platform/fonts.h"

namespace {

constexpr ext ztoetsbreedte = 4;       // standard errors either side of mu0
constexpr int ztoetstitel = 20;
constexpr int ztoetszastitel = 10;
constexpr int ztoetsstreep = 5;
constexpr int ztoetsmaxlabels = 1000;
const char* const ztoetsasruimte = "10000";
const char* const ztoetsxtitel = "{\\bar X}";

// The space after \sub ends that control word, and the brace closes the subscript so that `wat`
// stands on the normal line again.
std::string ztoetsgem(const char* wat) { return std::string("X{\\sub ") + gemsubschrift + "} " + wat; }

} // namespace

ext zniveau(ext alfa) { return std::clamp(alfa, zminalfa, zmaxalfa); }

// The range stays symmetric about mu0 when it has to grow. With mu0 = 100 and se = 2 it is 92 to
// 108; an observed mean of 111 makes it 89 to 111.
void zbereik(ext mu0, ext se, ext xgem, ext& onder, ext& boven)
{
    onder = mu0 - ztoetsbreedte * se;
    boven = mu0 + ztoetsbreedte * se;
    if (xgem < onder) {
        onder = xgem;
        boven = 2 * mu0 - xgem;
    } else if (xgem > boven) {
        onder = 2 * mu0 - xgem;
        boven = xgem;
    }
}

tzgrenzen zgrenzen(ext mu0, ext se, ext alfa, int zijde)
{
    tzgrenzen g;
    switch (zijde) {
    case zijdelinks: g.links = mu0 + ZET(alfa) * se; break;
    case zijderechts: g.rechts = mu0 - ZET(alfa) * se; break;
    default: {
        const ext z = -ZET(alfa / 2);
        g.links = mu0 - z * se;
        g.rechts = mu0 + z * se;
    }
    }
    return g;
}

bool zverworpen(const tzgrenzen& g, int zijde, ext xgem)
{
    return continuverworpen(g.links, g.rechts, zijde, xgem);
}

tzoverschrijding zoverschrijding(ext mu0, ext se, ext xgem, int zijde, const std::string& xtekst)
{
    tzoverschrijding o;
    const std::string begin = overschrijdingsbegin;
    switch (zijde) {
    case zijdelinks:
        // normoverschrijding is the upper tail, so the difference is turned round to get the lower
        // one. For mu0 = 100, se = 2 and a mean of 97 the argument is 1.5 and p is about 0.0668.
        o.p = normoverschrijding((mu0 - xgem) / se);
        o.tekst = begin + " P( {\\bar X} < " + xtekst + ") = " + vastetekst(4, o.p);
        o.uitgewerkt = begin + " P( " + ztoetsgem("< ") + xtekst + ") = " + vastetekst(4, o.p);
        break;
    case zijderechts:
        o.p = 1 - normoverschrijding((mu0 - xgem) / se);
        o.tekst = begin + " P( {\\bar X} > " + xtekst + ") = " + vastetekst(4, o.p);
        o.uitgewerkt = begin + " P( " + ztoetsgem("> ") + xtekst + ") = " + vastetekst(4, o.p);
        break;
    default: {
        // Both tails are equally far from mu0: a mean of 97 against 100 gives d = 3, the bounds
        // 97.00 and 103.00, and p = 2 * 0.0668, about 0.1336.
        const ext d = fabsl(xgem - mu0);
        o.p = 2 * normoverschrijding(fabsl(mu0 - xgem) / se);
        const std::string a = vastetekst(2, mu0 - d), b = vastetekst(2, mu0 + d), p = vastetekst(4, o.p);
        o.tekst = begin + " P( {\\bar X} < " + a + ") + P( {\\bar X} > " + b + ") = " + p;
        o.uitgewerkt = begin + " P( " + ztoetsgem("< ") + a + ") + P(" + ztoetsgem("> ") + b + ") = " + p;
    }
    }
    return o;
}

std::vector<tzlabel> zaslabels(ext zmin, ext zmax, int links, int rechts)
{
    std::vector<tzlabel> labels;
    if (!std::isfinite(zmin) || !std::isfinite(zmax) || !(zmax > zmin))
        return labels;
    const ext k = truncl(zmax);
    // The step grows with the range to keep the labels few: zmax 12 gives step 3, and zmax 47
    // gives truncl(9.4) = 9, with labels from -45 to 45.
    const ext stap = k < 10 ? 1 : k < 20 ? 3 : truncl(k / 5);
    // Only the multiples of the step, so a far mean does not visit every number.
    ext v = ceill(truncl(zmin) / stap) * stap;
    for (int i = 0; i < ztoetsmaxlabels && v <= k; ++i, v += stap) {
        const int kolom = begrensint(links + (v - zmin) / (zmax - zmin) * (rechts - links));
        // Labels on the frame's own edges are dropped, so a range of exactly -4 to 4 shows -3 to
        // 3.
        if (kolom > links && kolom < rechts)
            labels.push_back({v, kolom});
    }
    return labels;
}

tzuitslag tekenzgrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tzbeeld& b)
{
    tzuitslag u;
    const int regel = begintoetsbeeld(c, assen, b.achtergrond);
    assen.krommefactor = 1;
    t_as& y = assen.yas;
    t_as& x = assen.xas;

    const int basis = zetdichtheidsas(c, y, b.se, hoogte, regel);

    // The mean's axis, symmetric about mu0 and holding the observed mean.
    ext onder = 0, boven = 0;
    zbereik(b.mu0, b.se, b.xgem, onder, boven);
    x.horizontaal = true;
    legstrepen(x, aantaldecimalen(boven - onder), onder, boven, false);
    x.x1 = y.x1;
    x.x2 = breedte - c.TextWidth(ztoetsasruimte);
    x.y1 = x.y2 = basis;
    const ext lo = x.minimum, hi = x.maximum;
    // Checked after legstrepen, since the axis may have other bounds than were asked for. Throwing
    // here comes before the axes are drawn and before the divisions by hi - lo.
    if (!(hi > lo) || !bruikbaar(lo) || !bruikbaar(hi) || b.xgem < lo || b.xgem > hi || x.x2 <= x.x1)
        throw NumeriekeFout(toetsnietgelukt);

    y.teken(c, false, true, "");
    x.teken(c, false, true, "");
    int eind = 0;
    tekensymbooltekst(x.x2 + ztoetstitel, basis - c.TextHeight("h") / 2, c, eind, ztoetsxtitel);
    u.schaal = tpixelschaal::van(x);
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    assen.tekendichtheid(false, clBlack, b.mu0, b.se, false);
    assen.tekenkader();

    // The curve's row at a value and at a column.
    const ext hoog = ext(y.y1 - basis) / (y.maximum * sqrtl(2 * std::numbers::pi_v<ext>) * b.se);
    const auto rijvan = [&](ext v) {
        const ext d = (v - b.mu0) / b.se;
        return begrensint(basis + hoog * expl(-d * d / 2));
    };
    const auto kolomrij = [&](int k) { return rijvan(u.schaal.waarde(k)); };
    const auto kolom = [&](ext v) { return std::clamp(int(begrensint(x.x1 + (v - lo) / (hi - lo) * (x.x2 - x.x1))), x.x1, x.x2); };
    c.MoveTo(x.x1, basis);
    c.LineTo(x.x1, rijvan(lo));
    c.MoveTo(x.x2, basis);
    c.LineTo(x.x2, rijvan(hi));

    u.grenzen = zgrenzen(b.mu0, b.se, b.alfa, b.zijde);
    if (b.kleuring == kleuroverschrijding) {
        const int c1 = kolom(b.xgem);
        // The second tail starts at the mirror image of the observed mean: 103 against mu0 = 100
        // gives 97. In the other cases both columns are the same.
        const int c2 = b.zijde == zijdetwee && b.tweekleuren ? kolom(2 * b.mu0 - b.xgem) : c1;
        kleurstaarten(c, overschrijdingsstaarten(b.zijde, b.tweekleuren, b.xgem < b.mu0), c1, c2, x.x1, x.x2,
                      basis, kolomrij);
    } else {
        // A bound that is missing or lies outside the visible range has no area to shade. A
        // two-sided test can pass both this test and the next.
        if (u.grenzen.links != ontbrekend && u.grenzen.links > lo) {
            const int cl = kolom(u.grenzen.links);
            kleurstaart(c, krommevlak(x.x1, cl, cl, x.x1, basis, kolomrij), cl, x.x1, basis);
        }
        if (u.grenzen.rechts != ontbrekend && u.grenzen.rechts < hi) {
            const int cr = kolom(u.grenzen.rechts);
            kleurstaart(c, krommevlak(cr, x.x2 - 1, x.x2, cr, basis, kolomrij), cr, x.x2, basis);
        }
    }
    u.sleeppositie = treknormaallijn(c, assen, b.xgem);
    u.verworpen = zverworpen(u.grenzen, b.zijde, b.xgem);
    u.overschrijding = zoverschrijding(b.mu0, b.se, b.xgem, b.zijde, b.xtekst);

    // The z axis under the mean's axis, on the same pixels.
    const int zy = basis + 2 * y.regelhoogte;
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {clWhite, bsSolid};
    c.MoveTo(x.x1, zy);
    c.LineTo(x.x2, zy);
    c.TextOut(x.x2 + ztoetszastitel, zy - c.TextHeight("h") / 2, "z");
    // A label that would touch the last one drawn is left out (long z values
    // of a tiny standard error), its tick kept.
    int vorigrechts = std::numeric_limits<int>::min();
    // Dividing the mean axis's own bounds by se puts z = 2 exactly below mu0 + 2 * se.
    for (const tzlabel& l : zaslabels((lo - b.mu0) / b.se, (hi - b.mu0) / b.se, x.x1, x.x2)) {
        c.MoveTo(l.kolom, zy);
        c.LineTo(l.kolom, zy - ztoetsstreep);
        const std::string t = algemenetekst(l.waarde);
        const int links = l.kolom - c.TextWidth(t) / 2;
        if (links <= vorigrechts)
            continue;
        c.TextOut(links, zy + y.regelhoogte / 2, t);
        // The width of a space is added so that two labels never run together; the smallest int as
        // start value lets the first label through.
        vorigrechts = links + c.TextWidth(t) + c.TextWidth(" ");
    }
    c.Brush = {b.achtergrond, bsSolid};
    return u;
}
