/*
 * Draws a set of probability distributions on one pair of axes and supplies what goes with that
 * picture: table cells, the next colour, the check of a set and the texts of the axis dialog.
 * tekenverdelingenset settles the visible range and height, has t_assen scale both axes and stores
 * the resulting pixel mapping in a tverdelingenuitslag. The drawing helpers work through px and py
 * of that record, so the mapping must be complete before the first distribution is drawn. A first
 * tick, tick distance or top equal to ontbrekend leaves that choice to the drawing and appears in
 * the dialog as an empty field.
 */
#include "modules/distributions/verdelingenset.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "modules/distributions/binomiaal.h"
#include "modules/distributions/tekenbegin.h"
#include "core/specfun.h"

namespace {

constexpr int vslabelruimte = 40;     // beyond the widest label of the vertical axis
constexpr int vsstipstraal = 4;
constexpr int vsexponentstappen = 50;
constexpr int vskrommestappen = 200;
constexpr ext vsophoging = 1.1L;      // room above the highest density
const char* const vsasrandtekst = "1000";

// Infinities, NaN and the missing-value sentinel are caught in one test, so callers can treat
// whatever passes as an ordinary number.
bool vsontbreekt(ext v) { return !std::isfinite(v) || v >= ontbrekend; }

// Whole values k whose bar k - 0.5 .. k + 0.5 lies partly inside the range.
void vszichtbaar(const tverdelingenuitslag& u, int64_t& lo, int64_t& hi)
{
    // Clamping to the int32_t range keeps the conversion to int64_t defined for a huge axis range
    // and lets the height functions narrow k to int32_t without loss.
    constexpr ext grens = ext(std::numeric_limits<int32_t>::max());
    // A bar that merely touches the edge does not count: xvan 2.5 gives floor(2.0) + 1 = 3,
    // because bar 2 ends at 2.5, while xvan 2.4 gives 2. The upper end mirrors this: xtot 2.5
    // gives ceil(3.0) - 1 = 2.
    lo = int64_t(std::clamp(floorl(u.xvan - 0.5L) + 1, -grens, grens));
    hi = int64_t(std::clamp(ceill(u.xtot + 0.5L) - 1, -grens, grens));
}

// x as a whole number within lo..hi.
int64_t vsbinnen(ext x, int64_t lo, int64_t hi)
{
    // The comparison is made in ext before converting, so a value far outside lo..hi never reaches
    // the cast.
    return x <= ext(lo) ? lo : x >= ext(hi) ? hi : int64_t(x);
}

// One bar, or one stick with a disc, for the whole value k. The canvas keeps the last pen and a
// clear brush, so the next shape is not filled by accident.
void vsstaaf(TCanvas& c, const tverdelingenuitslag& u, int64_t k, ext hoogte, TColor kleur, bool gevuld,
             bool balken)
{
    if (!(k + 0.5L > u.xvan && k - 0.5L < u.xtot))
        return;
    if (!std::isfinite(hoogte))
        hoogte = 0;
    // Bars at the edge of the range are cut to it. Neighbours share a column, since the right side
    // of k and the left side of k + 1 are both px(k + 0.5).
    const int l = u.px(std::max(k - 0.5L, u.xvan));
    const int r = u.px(std::min(k + 0.5L, u.xtot));
    const int top = u.py(hoogte);
    if (balken) {
        if (gevuld) {
            c.Pen = {clBlack, 1, psSolid};
            c.Brush = {kleur, bsSolid};
            c.Rectangle(l, top, r + 1, u.onder + 1);
            c.Brush = {kleur, bsClear};
        } else {
            // The outline has three sides; the horizontal axis serves as its base.
            c.Pen = {kleur, 1, psSolid};
            c.MoveTo(l, u.onder);
            c.LineTo(l, top);
            c.LineTo(r, top);
            c.LineTo(r, u.onder);
        }
    } else {
        // For a bar that is only partly in range, k itself can lie outside: with xvan 2.2, value 2
        // falls left of the frame. The caller's clip rectangle cuts that stick off.
        const int m = u.px(ext(k));
        c.Pen = {kleur, 1, psSolid};
        c.MoveTo(m, u.onder);
        c.LineTo(m, top);
        c.Brush = {kleur, bsSolid};
        c.Ellipse(m - vsstipstraal, top - vsstipstraal, m + vsstipstraal + 1, top + vsstipstraal + 1);
        c.Brush = {kleur, bsClear};
    }
}

// A density as a polyline of `stappen` equal steps from a to b.
void vskromme(TCanvas& c, const tverdelingenuitslag& u, const tverdeling& v, ext a, ext b, int stappen)
{
    std::vector<QPoint> punten;
    punten.reserve(size_t(stappen) + 1);
    for (int i = 0; i <= stappen; ++i) {
        const ext x = a + (b - a) * i / stappen;
        ext d = v.dichtheid(x);
        // Where it does not exist (a pole at 0) the curve leaves the top.
        if (vsontbreekt(d))
            d = 2 * u.ymax;
        // A replaced density of 2 * ymax lands one full frame height above the top, where the clip
        // rectangle hides it while the polyline stays connected.
        punten.emplace_back(u.px(x), u.py(d));
    }
    c.Polyline(punten);
}

// Draws one distribution in its own colour. The discrete kinds go through staven with their
// possible values cut to the visible ones, and the other kinds are drawn as curves. Parameters
// that give no usable density make a case break early and draw nothing.
void vstekenverdeling(TCanvas& c, tverdelingenuitslag& u, const tverdeling& v, t_assen& assen,
                      const tverdelingenbeeld& beeld)
{
    const TColor kleur = TColor(v.kleur);
    c.Brush = {kleur, bsClear};
    c.Pen = {kleur, 1, psSolid};
    const bool gevuld = v.gevuld != 0;
    int64_t lo = 0, hi = 0;
    vszichtbaar(u, lo, hi);
    long bezocht = 0;
    // Bars lo..hi; where several share a pixel column only the one nearest
    // the mode is drawn, the highest there, as every kind here has one top.
    // So a loop never visits more bars than the axis has pixels.
    const auto staven = [&](int64_t van, int64_t tot, ext modus, auto hoogte) {
        for (int64_t k = van; k <= tot;) {
            int64_t eind = k;
            // Below one pixel per value, k is widened to a run k..eind. With xschaal 0.5 and xnul
            // 0, k = 10 sits at pixel 5, rest is 0.5 / 0.5 = 1 and the run is 10..11, so the loop
            // goes on at 12.
            if (u.xschaal < 1) {
                // What is left of k's pixel column, in values; where rounding
                // has eaten it, a whole column.
                const ext rest = (u.px(ext(k)) + 0.5L - (u.xnul + u.xschaal * k)) / u.xschaal;
                const ext kolomeind = k + (rest > 0 ? rest : 1 / u.xschaal);
                eind = std::isfinite(kolomeind) ? vsbinnen(floorl(kolomeind), k, tot) : tot;
            }
            // Clamping the mode into the run picks its right end when the run lies before the mode
            // and its left end when it lies after. A mode that is not finite falls back on the
            // first value.
            const int64_t m = std::isfinite(modus) ? vsbinnen(floorl(modus), k, eind) : k;
            vsstaaf(c, u, m, hoogte(m), kleur, gevuld, beeld.balken);
            ++bezocht;
            // Because eind is at least k, the loop advances on every pass, also when rounding
            // leaves no rest of a column.
            k = eind + 1;
        }
    };
    switch (v.soort) {
    case verdelingNormaal:
        assen.tekendichtheid(false, kleur, v.reeel1, v.reeel2, false);
        break;
    case verdelingBinomiaal: {
        const int32_t n = v.geheel1;
        const ext p = v.reeel1;
        // The height is the difference of two neighbouring tail probabilities. The mode is the
        // whole part of (n + 1) * p: n = 10 and p = 0.3 give 3.3, so bar 3 is the highest.
        staven(std::max<int64_t>(0, lo), std::min<int64_t>(n, hi), (n + 1) * p, [&](int64_t k) {
            return binomboven(n, p, int32_t(k)) - binomboven(n, p, int32_t(k + 1));
        });
        break;
    }
    case verdelingHypergeometrisch: {
        // The whole part of (D + 1)(n + 1) / (N + 2) is the mode: N = 50, D = 10 and n = 5 give 66
        // / 52, so 1. The values end at the smaller of D and n, since no sample can hold more hits
        // than either.
        const ext modus = ext(v.geheel2 + 1) * (v.geheel3 + 1) / (ext(v.geheel1) + 2);
        staven(std::max<int64_t>(0, lo), std::min<int64_t>({v.geheel2, v.geheel3, hi}), modus,
               [&](int64_t k) { return hyperkans(v.geheel1, v.geheel2, v.geheel3, int32_t(k)); });
        break;
    }
    case verdelingGeometrisch: {
        const ext p = v.reeel1;
        // Counting starts at the first trial, and the heights fall from there, so the mode is 1.
        // With p = 0.25, k = 3 gets 0.25 * 0.75^2, about 0.14. There is no largest value; the
        // visible range ends the loop.
        staven(std::max<int64_t>(1, lo), hi, 1, [&](int64_t k) { return p * macht(1 - p, ext(k - 1)); });
        break;
    }
    case verdelingPoisson: {
        const ext l = v.reeel1;
        // Written as a negated comparison so that NaN is refused as well.
        if (!(l >= 0) || !std::isfinite(l))
            break;
        staven(std::max<int64_t>(0, lo), hi, l, [&](int64_t k) { return v.dichtheid(ext(k)); });
        break;
    }
    case verdelingExponentieel: {
        const ext m = v.reeel1;
        if (!(u.xtot > 0) || !(m > 0))
            break;
        // The density jumps from 0 to 1 / m at x = 0, so a range that starts below 0 gets a
        // vertical line there: m = 2 gives one up to 0.5. The curve itself starts at 0 or at xvan,
        // whichever is larger.
        if (u.xvan < 0) {
            c.MoveTo(u.px(0), u.onder);
            c.LineTo(u.px(0), u.py(1 / m));
        }
        vskromme(c, u, v, std::max(u.xvan, ext(0)), u.xtot, vsexponentstappen);
        break;
    }
    case verdelingT:
    case verdelingChikwadraat:
    case verdelingF:
        vskromme(c, u, v, u.xvan, u.xtot, vskrommestappen);
        break;
    default:
        break;
    }
    u.staven += bezocht;
}

} // namespace

int tverdelingenuitslag::px(ext x) const { return begrensint(xnul + xschaal * x); }
// yschaal is negative, so a larger y gives a smaller row, counted up from the axis at onder.
int tverdelingenuitslag::py(ext y) const { return begrensint(onder + yschaal * y); }

// Returns the first reason found, the bounds before the distributions. The comparisons are negated
// where possible so that NaN fails too, and ontbrekend passes for the tick distance and the top
// because the drawing fills those in.
std::string verdelingensetweigering(const tfunctielijst& set)
{
    const tverdelinggrenzen& g = verdelinggrenzen;
    if (!(set.xmin < set.xmax))
        return "\"x van\" moet kleiner zijn dan \"x tot\"";
    if (set.stap != ontbrekend && !(set.stap > 0))
        return "de afstand van de strepen moet groter zijn dan 0";
    // The vertical axis is scaled by its top.
    if (set.ymax != ontbrekend && !(set.ymax > 0 && std::isfinite(set.ymax)))
        return "het maximum van de verticale as moet groter zijn dan 0";
    const auto buiten = [](int32_t w, int32_t van, int32_t tot) { return w < van || w > tot; };
    const auto tussen = [](const std::string& wat, int32_t van, int32_t tot, const char* moet = " moet") {
        return wat + moet + " tussen " + std::to_string(van) + " en " + std::to_string(tot) + " liggen";
    };
    for (int i = 0; i < set.Count(); ++i) {
        const tverdeling& v = *set[i];
        // Distributions are numbered from 1 in the message, though the list counts from 0.
        const std::string wie = "verdeling " + std::to_string(i + 1) + ": ";
        switch (v.soort) {
        case verdelingBinomiaal:
            if (buiten(v.geheel1, 1, g.binomiaalmax))
                return wie + tussen("het aantal n", 1, g.binomiaalmax);
            break;
        case verdelingHypergeometrisch:
            if (buiten(v.geheel1, 0, g.populatiemax))
                return wie + tussen("de populatie N", 0, g.populatiemax);
            if (buiten(v.geheel2, g.deelgroepmin, g.deelgroepmax))
                return wie + tussen("de deelgroep D", g.deelgroepmin, g.deelgroepmax);
            if (buiten(v.geheel3, 0, g.steekproefmax))
                return wie + tussen("de steekproef n", 0, g.steekproefmax);
            break;
        case verdelingT:
        case verdelingChikwadraat:
            if (buiten(v.geheel1, 1, g.vrijheidsgradenmax))
                return wie + tussen("het aantal vrijheidsgraden", 1, g.vrijheidsgradenmax);
            break;
        case verdelingF:
            if (buiten(v.geheel1, 1, g.fvrijheidsgradenmax) || buiten(v.geheel2, 1, g.fvrijheidsgradenmax))
                return wie + tussen("de vrijheidsgraden", 1, g.fvrijheidsgradenmax, " moeten");
            break;
        // The real parameters of these kinds are not limited here. vstekenverdeling skips a
        // Poisson whose mean is negative or not finite and an exponential whose mean is not above
        // 0.
        case verdelingNormaal:
        case verdelingGeometrisch:
        case verdelingPoisson:
        case verdelingExponentieel:
            break;
        default:
            return wie + "onbekende soort " + std::to_string(v.soort);
        }
    }
    return {};
}

std::string verdelingensetmelding(const tfunctielijst& set, const std::string& naam)
{
    const std::string reden = verdelingensetweigering(set);
    return reden.empty() ? reden : "Het bestand " + naam + " is niet gelezen: " + reden;
}

TColor verdelingvolgendekleur(const tfunctielijst& set, TColor huidig)
{
    const int n = set.Count();
    // From here the colours repeat by count: with the 13 entries, a set of 13 gets entry 0 and a
    // set of 25 gets entry 12.
    if (n >= int(groepkleuren.size()))
        return groepkleuren[size_t(n) % groepkleuren.size()];
    // The search stops before the last entry, so that one is reached only through the count above.
    for (size_t i = 0; i + 1 < groepkleuren.size(); ++i) {
        bool gebruikt = false;
        for (int j = 0; j < n && !gebruikt; ++j)
            gebruikt = TColor(set[j]->kleur) == groepkleuren[i];
        if (!gebruikt)
            return groepkleuren[i];
    }
    return huidig;
}

tverdelingenuitslag tekenverdelingenset(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tfunctielijst& set,
                                        const tverdelingenbeeld& beeld)
{
    tverdelingenuitslag u;
    begintekening(c, assen, beeld.achtergrond);
    t_as& x = assen.xas;
    t_as& y = assen.yas;

    // Drawing writes the range into the axes, so this default applies to axes still at 0 to 0. A
    // set emptied later keeps its own xmin and xmax.
    if (set.Count() == 0 && x.minimum == 0 && x.maximum == 0) {
        u.xvan = -3;
        u.xtot = 3;
        u.ymax = 1;
    } else {
        u.xvan = set.xmin;
        u.xtot = set.xmax;
        // A range that is empty, reversed or of infinite width becomes one unit wide, which keeps
        // a zero out of the division for xschaal.
        if (!(u.xtot > u.xvan) || !std::isfinite(u.xtot - u.xvan))
            u.xtot = u.xvan + 1;
        // Without a fixed top, the highest density inside the range decides: 0.4 gives 0.44. A
        // distribution whose maximum fails or is missing does not take part, and if none counts
        // the top is 1.1.
        if (set.ymax == ontbrekend) {
            ext hoogst = 0;
            for (int i = 0; i < set.Count(); ++i) {
                ext ymin = 0, ymax = 0;
                try {
                    (*set[i]).maxdichtheidtussen(u.xvan, u.xtot, ymin, ymax);
                } catch (const std::exception&) {
                    ymax = 0;
                }
                if (!vsontbreekt(ymax))
                    hoogst = std::max(hoogst, ymax);
            }
            u.ymax = vsophoging * (hoogst > 0 ? hoogst : 1);
        } else {
            u.ymax = set.ymax;
        }
    }

    const int h = beeld.regelhoogte;
    assen.regelhoogte = y.regelhoogte = x.regelhoogte = h;
    y.horizontaal = false;
    x.horizontaal = true;
    y.gelijkeverdeling = x.gelijkeverdeling = true;
    y.minimum = 0;
    y.maximum = u.ymax;
    y.y1 = grafiekboven;
    y.y2 = std::max(y.y1 + 1, hoogte - grafieklabelregels * h);
    y.bepaalschaal(c, false);
    y.gelijkeverdeling = false;
    // The vertical axis comes first because the width of its labels decides where the horizontal
    // axis starts. It is measured at column 0 and then moved to the widest label plus a margin.
    y.x1 = y.x2 = 0;
    y.x1 = y.x2 = y.berekenindeling(c, true).breedstelabel + vslabelruimte;
    x.minimum = u.xvan;
    x.maximum = u.xtot;
    x.x1 = y.x1;
    x.x2 = std::max(x.x1 + 1, breedte - c.TextWidth(vsasrandtekst));
    x.y1 = x.y2 = y.y2;
    assen.bepaalschaal(false);
    // Readable ticks from the scales, unless the set says where they go.
    x.gelijkeverdeling = y.gelijkeverdeling = false;
    if (set.eerstestreep != ontbrekend || set.stap != ontbrekend) {
        const ext eerste = set.eerstestreep != ontbrekend ? set.eerstestreep : u.xvan;
        // A missing distance is derived from the tick count that the scaling above just chose, so
        // this must follow bepaalschaal.
        const ext afstand = set.stap != ontbrekend ? set.stap : (u.xtot - u.xvan) / std::max(1, x.aantalstrepen);
        // The count includes the first tick: from 0 to 10 with distance 2 it is 5 + 1 = 6. A first
        // tick far beyond xtot gives a negative count, which the clamp turns into 0, and at most
        // 1000 ticks remain.
        const ext aantal = nearbyintl((u.xtot - eerste) / afstand) + 1;
        if (afstand > 0 && std::isfinite(aantal)) {
            x.gelijkeverdeling = false;
            x.eerstestreep = eerste;
            x.stap = afstand;
            x.aantalstrepen = int32_t(std::clamp(aantal, ext(0), ext(1000)));
        }
    }
    y.teken(c, true, true, "");
    x.teken(c, true, true, "");

    u.links = x.x1;
    u.rechts = x.x2;
    u.boven = y.y1;
    u.onder = y.y2;
    u.xschaal = (x.x2 - x.x1) / (u.xtot - u.xvan);
    // xnul is the column of x = 0, even when that lies outside the frame. A range of -3 to 3 over
    // 600 pixels from column 60 gives xschaal 100 and xnul 360.
    u.xnul = x.x1 - u.xschaal * u.xvan;
    u.yschaal = -ext(y.y2 - y.y1) / u.ymax;
    c.Pen = {clBlack, 1, psSolid};
    assen.tekenkader();

    // Later distributions over earlier ones, inside the frame.
    c.SetClipRect({u.links, u.boven, u.rechts + 1, u.onder + 1});
    for (int i = 0; i < set.Count(); ++i) {
        // The try is inside the loop, so a failure costs one distribution and the later ones are
        // still drawn.
        try {
            vstekenverdeling(c, u, *set[i], assen, beeld);
        } catch (const std::exception&) {
            // A distribution the special functions cannot draw is left out.
        }
    }
    c.ResetClip();
    c.Pen = {clBlack, 1, psSolid};
    c.Brush = {beeld.achtergrond, bsSolid};
    // Bars are painted down over the baseline, so it is drawn again after the clip is lifted.
    c.MoveTo(u.links, u.onder);
    c.LineTo(u.rechts, u.onder);
    return u;
}

std::string verdelingenkop(int kolom, const std::string& xtekst)
{
    switch (kolom) {
    case 0: return "Verdeling";
    case 1: return "P( X <= " + xtekst + ")";
    case 2: return "Gemiddelde";
    case 3: return "Stand.Afw.";
    default: return "";
    }
}

// "--" marks a value that is missing or does not exist, including the probability when the typed x
// is no number. An exception or an unknown column gives an empty cell.
std::string verdelingencel(const tverdeling& v, int kolom, bool xgoed, ext x, int decimalen)
{
    try {
        ext w = ontbrekend;
        switch (kolom) {
        case 0: return v.formuletekst();
        case 1: w = xgoed ? v.verdelingsfunctie(x) : ontbrekend; break;
        case 2: w = v.verwachting(); break;
        case 3: w = v.standaardafwijking(); break;
        default: return "";
        }
        return vsontbreekt(w) ? "--" : vastetekst(std::clamp(decimalen, 0, 18), w);
    } catch (const std::exception&) {
        return "";
    }
}

std::unique_ptr<tfunctielijst>& startverdelingenset()
{
    // Made on the first call and null until someone stores a set. The reference lets the taker
    // move the set out, which leaves null behind.
    static std::unique_ptr<tfunctielijst> set;
    return set;
}

std::unique_ptr<tfunctielijst> leesverdelingenset(MemoryStream& s, const std::string& naam, std::string& fout)
{
    auto set = tfunctielijst::leesdocument(s, naam, fout);
    if (!set)
        return nullptr;
    // On success this also empties fout, so the message and a null result go together.
    fout = verdelingensetmelding(*set, naam);
    if (!fout.empty())
        return nullptr;
    return set;
}

namespace {

std::string vsveldtekst(ext w) { return w == ontbrekend ? std::string() : algemenetekst(w); }

// An empty field is the missing value when it may be.
bool vsleesveld(const std::string& tekst, bool leegmag, ext& w)
{
    std::string t = tekst;
    // A field of nothing but blanks has no such position; npos then erases the whole text, and the
    // field counts as empty.
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    if (t.empty()) {
        // The sentinel is written even when an empty field is refused, so w is meaningful only
        // after a true result.
        w = ontbrekend;
        return leegmag;
    }
    std::string melding;
    return leesgetal(t, w, melding) && std::isfinite(w);
}

} // namespace

tasvelden asveldenvan(const tfunctielijst& set)
{
    // The values follow the member order of tasvelden, not the order in which the dialog checks
    // them. The lower vertical bound is the fixed text "0", as the drawing starts that axis at 0.
    return {algemenetekst(set.xmin), algemenetekst(set.xmax), vsveldtekst(set.eerstestreep),
            vsveldtekst(set.stap),   "0",                     vsveldtekst(set.ymax)};
}

// Returning a pointer to member lets the caller find the matching input box without comparing
// texts.
const std::string tasvelden::* asveldweigering(const tasvelden& v)
{
    ext xvan = 0, xtot = 0, w = 0, afstand = 0;
    if (!vsleesveld(v.xvan, false, xvan))
        return &tasvelden::xvan;
    if (!vsleesveld(v.xtot, false, xtot) || !(xtot > xvan))
        return &tasvelden::xtot;
    if (!vsleesveld(v.yvan, true, w))
        return &tasvelden::yvan;
    if (!vsleesveld(v.ytot, true, w))
        return &tasvelden::ytot;
    if (!vsleesveld(v.eerste, true, w))
        return &tasvelden::eerste;
    if (!vsleesveld(v.afstand, true, afstand) || (afstand != ontbrekend && !(afstand > 0)))
        return &tasvelden::afstand;
    return nullptr;
}

bool zetasvelden(const tasvelden& v, tfunctielijst& set)
{
    // All fields are checked before the first write, so a refusal leaves the set as it was and the
    // reads below can ignore their results. yvan is checked but not stored, because the set has no
    // bound for it.
    if (asveldweigering(v))
        return false;
    vsleesveld(v.xvan, false, set.xmin);
    vsleesveld(v.xtot, false, set.xmax);
    vsleesveld(v.ytot, true, set.ymax);
    vsleesveld(v.eerste, true, set.eerstestreep);
    vsleesveld(v.afstand, true, set.stap);
    return true;
}
