// Control charts: subgroups, centre lines and control limits.
#include "analyses/regelkaart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analyses/uitslagmelding.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "core/vars.h"

namespace {

// Expected range d2 and its standard deviation d3 of n independent
// standard normal values, n = 2..25, as published in the ASTM manual on the
// presentation of data and control-chart analysis and reprinted in
// Montgomery, Introduction to Statistical Quality Control, Appendix VI.
constexpr ext tabeld2[] = {1.128L, 1.693L, 2.059L, 2.326L, 2.534L, 2.704L, 2.847L, 2.970L,
                           3.078L, 3.173L, 3.258L, 3.336L, 3.407L, 3.472L, 3.532L, 3.588L,
                           3.640L, 3.689L, 3.735L, 3.778L, 3.819L, 3.858L, 3.895L, 3.931L};
constexpr ext tabeld3[] = {0.853L, 0.888L, 0.880L, 0.864L, 0.848L, 0.833L, 0.820L, 0.808L,
                           0.797L, 0.787L, 0.778L, 0.770L, 0.763L, 0.756L, 0.750L, 0.744L,
                           0.739L, 0.734L, 0.729L, 0.724L, 0.720L, 0.716L, 0.712L, 0.708L};
// Both tables need one entry for each size from 2 to 25, so 24; the lookups index them with n -
// kleinstesubgroep and rely on this.
static_assert(std::size(tabeld2) == grootstesubgroep - kleinstesubgroep + 1);
static_assert(std::size(tabeld3) == std::size(tabeld2));

// A margin of a twentieth of the range around limits beyond it.
constexpr ext kaartmarge = 0.05L;
// The X chart shows at least the mean plus or minus this many standard deviations.
constexpr ext kaartbreedte = 5;

// Statistics and order of the filled subgroups.
txkaart& rondxkaartaf(txkaart& k)
{
    const size_t aantal = k.subgroepen.size();
    // With no variables chosen every included record would give a subgroup without measurements,
    // and the mean below would divide zero by zero.
    if (aantal < 3 || k.n < 1)
        return uitslagmelding(k, kaartteweinigtekst, false);
    ext sommen = 0, kwadraten = 0, bereiken = 0, totaal = 0;
    for (auto& s : k.subgroepen)
        s.gemiddelde = s.som / s.aantal;
    // Deviations from the first mean keep the digits of the spread.
    const ext basis = k.subgroepen.front().gemiddelde;
    // Subgroup means 10, 12 and 14 give deviations 0, 2 and 4, so sommen is 6 and kwadraten 20.
    // The shift leaves the spread unchanged; totaal adds the unshifted means for the centre line.
    for (const auto& s : k.subgroepen) {
        const ext d = s.gemiddelde - basis;
        totaal += s.gemiddelde;
        sommen += d;
        kwadraten += d * d;
        bereiken += s.bereik();
    }
    const int32_t m = static_cast<int32_t>(aantal);
    k.gemiddeldbereik = bereiken / m;
    k.gemiddelde = totaal / m;
    const ext sd = berekensd(m, sommen, kwadraten);
    k.sdgemiddelden = bruikbaar(sd) ? sd : 0;
    // Equal subgroup means give no spread and thus no chart; an unusable result was set to 0 above
    // and ends here too.
    if (!(k.sdgemiddelden > 0))
        return uitslagmelding(k, kaartvariantietekst, false);
    // Stable, so subgroups with the same order value stay in record order. xmin and xmax are read
    // from the two ends and need the sort done first.
    std::stable_sort(k.subgroepen.begin(), k.subgroepen.end(),
                     [](const tscpobject& a, const tscpobject& b) { return a.volgorde < b.volgorde; });
    k.xmin = k.subgroepen.front().volgorde;
    k.xmax = k.subgroepen.back().volgorde;
    k.berekend = true;
    return k;
}

// The starting extremes of 1e100 and -1e100 make the first measurement both minimum and maximum,
// so a single measurement has range 0.
void voegmetingtoe(tscpobject& s, ext v)
{
    ++s.aantal;
    s.som += v;
    s.minimum = std::min(s.minimum, v);
    s.maximum = std::max(s.maximum, v);
}

// Ranges beyond the limits get a margin; `ymin` first, `ymax` with the new `ymin`.
void kaartruimte(tkaartgrenzen& g)
{
    // For an axis from 0 to 10 and limits -2 and 12, ymin becomes -2 - 0.05 * 10 = -2.5 and ymax
    // then 12 + 0.05 * 12.5 = 12.625.
    if (g.ymin > g.ondergrens)
        g.ymin = g.ondergrens - kaartmarge * (g.ymax - g.ymin);
    if (g.ymax < g.bovengrens)
        g.ymax = g.bovengrens + kaartmarge * (g.ymax - g.ymin);
}

// The subgroup `s` with one measurement per element of `reeks`, taken by
// `meet`, onto the chart; left off when any measurement is missing.
template <class Reeks, class Meet>
void voegsubgroeptoe(txkaart& k, tscpobject s, const Reeks& reeks, Meet meet)
{
    for (const auto& e : reeks) {
        ext x = 0;
        // The subgroup is a copy, so one left half filled here vanishes without touching the
        // chart.
        if (!meet(e, x))
            return;
        voegmetingtoe(s, x);
    }
    k.subgroepen.push_back(s);
}

} // namespace

std::optional<ext> factord2(int32_t n)
{
    if (n < kleinstesubgroep || n > grootstesubgroep)
        return std::nullopt;
    // Size 5 reads entry 3, which is 2.326.
    return tabeld2[n - kleinstesubgroep];
}

std::optional<ext> factord3(int32_t n)
{
    if (n < kleinstesubgroep || n > grootstesubgroep)
        return std::nullopt;
    return tabeld3[n - kleinstesubgroep];
}

txkaart maakxkaart(const tsetup& d, const tvariabele* volgorde, const std::vector<tvariabele*>& variabelen)
{
    txkaart k;
    k.n = static_cast<int32_t>(variabelen.size());
    // The chart takes the largest number of decimals among its variables. A null variable is
    // passed over here, but makes every subgroup below incomplete, so that the chart ends with too
    // few observations.
    for (const tvariabele* v : variabelen)
        if (v)
            k.decimalen = std::max(k.decimalen, v->geefdecimalen());
    const auto& records = d.personen->items();
    k.subgroepen.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const tpersoon* p = records[i].get();
        if (!p->meetellen)
            continue;
        tscpobject s;
        // The position in the full list, counted from 1: excluded records keep their number and
        // leave a gap on the axis.
        s.volgorde = static_cast<ext>(i) + 1;
        // An order variable replaces the record number in s.volgorde; a record without a value for
        // it has no place on the chart and is dropped.
        if (volgorde && !d.geefgetal(*volgorde, p, s.volgorde))
            continue;
        voegsubgroeptoe(k, s, variabelen, [&](const tvariabele* v, ext& x) { return v && d.geefgetal(*v, p, x); });
    }
    return rondxkaartaf(k);
}

txkaart maakxkaart(const std::vector<ext>& volgorde, const std::vector<std::vector<ext>>& waarden)
{
    txkaart k;
    // The first row sets the subgroup size; rows of another length are left out below, as are
    // order values or rows without a counterpart.
    k.n = waarden.empty() ? 0 : static_cast<int32_t>(waarden.front().size());
    for (size_t i = 0; i < waarden.size() && i < volgorde.size(); ++i) {
        if (!bruikbaar(volgorde[i]) || static_cast<int32_t>(waarden[i].size()) != k.n)
            continue;
        tscpobject s;
        s.volgorde = volgorde[i];
        voegsubgroeptoe(k, s, waarden[i], [](ext w, ext& x) {
            x = w;
            return bruikbaar(w);
        });
    }
    return rondxkaartaf(k);
}

tkaartgrenzen txkaart::xgrenzen(ext centrum, ext sd, ext alfa) const
{
    // z is negative for the small alfa of the charts, hence the plus in the lower limit and the
    // minus in the upper. With alfa 0.001, z is about -3.09, and centre 50 with sd 2 gives about
    // 43.82 and 56.18.
    const ext z = ZET(alfa);
    tkaartgrenzen g;
    g.centrum = centrum;
    g.ondergrens = centrum + z * sd;
    g.bovengrens = centrum - z * sd;
    // The computed mean and spread, not the typed ones.
    g.ymin = gemiddelde - kaartbreedte * sdgemiddelden;
    g.ymax = gemiddelde + kaartbreedte * sdgemiddelden;
    // A typed centre or spread can put the limits outside the five standard deviations; the axis
    // is then stretched to show them.
    kaartruimte(g);
    return g;
}

std::optional<tkaartgrenzen> txkaart::rgrenzen(ext bereik, ext alfa) const
{
    const auto d2 = factord2(n), d3 = factord3(n);
    if (!d2 || !d3)
        return std::nullopt;
    const ext z = ZET(alfa);
    // The mean range over d2 estimates sigma, and d3 times sigma is the standard deviation of a
    // range, so both limits are multiples of the mean range. For n = 5 and z = -3.09 the ratio d3
    // / d2 is about 0.371: the lower factor would be -0.15 and becomes 0, the upper is about 2.15.
    const ext onder = std::max<ext>(0, 1 + z * *d3 / *d2);
    const ext boven = 1 - z * *d3 / *d2;
    tkaartgrenzen g;
    g.centrum = bereik;
    g.ondergrens = onder * bereik;
    g.bovengrens = boven * bereik;
    const ext w = g.bovengrens - g.ondergrens;
    g.ymin = g.ondergrens - kaartmarge * w;
    // A range cannot be negative, so the margin below a lower limit near 0 is cut off.
    if (g.ymin <= 0)
        g.ymin = 0;
    g.ymax = g.bovengrens + kaartmarge * w;
    return g;
}

std::string kaartwaardetekst(int32_t decimalen, ext x) { return vastetekst(std::max(0, decimalen) + 2, x); }

std::string kaartlabel(const char* naam, ext x, int decimalen) { return std::string(naam) + " = " + vastetekst(decimalen, x); }

// ---- p and c charts ----

bool controleerpkaartvariabele(tsetup& d, tvariabele& v, bool ckaart, int32_t aantalgeinspecteerd,
                               std::string& melding)
{
    // The extremes are determined first because the tests below judge the whole variable by its
    // largest and smallest value.
    d.bepaalextremen(v);
    const bool getal = v.soort == soortgeheel || v.soort == soortreal;
    const ext m = v.geefmax(), kleinste = v.geefmin();
    // The smallest value is rounded as telling does it, so -0.4 still passes as 0. The upper bound
    // keeps the counts within int32_t.
    bool goed = getal && m >= 1 && m <= 2147483647.0L && std::nearbyint(kleinste) >= 0;
    // Only a proportion needs the number inspected.
    if (goed && !ckaart)
        goed = aantalgeinspecteerd > m;
    if (!goed)
        melding = pkaartvariabeletekst;
    return goed;
}

bool controleerpkaartstandaard(bool ckaart, ext standaard, std::string& melding)
{
    const bool goed = bruikbaar(standaard) && standaard >= 0 && (ckaart || standaard <= 1);
    if (!goed)
        melding = ckaart ? cstandaardtekst : pstandaardtekst;
    return goed;
}

namespace {
tpkaart& rondpkaartaf(tpkaart& k)
{
    if (k.waarden.empty())
        return uitslagmelding(k, kaartteweinigtekst, false);
    // Counts may each come close to the int32_t maximum, so their sum needs 64 bits.
    int64_t som = 0;
    for (const int32_t w : k.waarden) {
        som += w;
        k.minimum = std::min(k.minimum, w);
        k.maximum = std::max(k.maximum, w);
    }
    k.cgemiddelde = static_cast<ext>(som) / static_cast<ext>(k.waarden.size());
    // Without a number inspected there is no proportion, but the mean count still serves a c
    // chart. Counts 2, 3 and 4 with 50 inspected give 3 and 0.06.
    k.pgemiddelde = k.aantalgeinspecteerd > 0 ? k.cgemiddelde / k.aantalgeinspecteerd : ontbrekend;
    k.berekend = true;
    return k;
}

// A count rounded half to even, or false when it is no count.
bool telling(ext x, int32_t& w)
{
    const ext r = std::nearbyint(x);
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    // The bound also keeps the cast below in range; 2.5 becomes 2 and 3.5 becomes 4.
    if (!(r >= 0 && r <= 2147483647.0L))
        return false;
    w = static_cast<int32_t>(r);
    return true;
}
} // namespace

namespace {
// The chart of the values chosen, each of which must be a count.
tpkaart pkaartvantellingen(const std::vector<ext>& tellingen, int32_t aantalgeinspecteerd, int32_t xmax)
{
    tpkaart k;
    k.aantalgeinspecteerd = aantalgeinspecteerd;
    k.xmax = xmax;
    for (const ext x : tellingen) {
        int32_t w = 0;
        // One value that is no count refuses the whole chart, whereas the callers leave missing
        // values out beforehand.
        if (!telling(x, w))
            return uitslagmelding(k, pkaartvariabeletekst, false);
        k.waarden.push_back(w);
    }
    return rondpkaartaf(k);
}
} // namespace

tpkaart maakpkaart(const tsetup& d, const tvariabele& v, int32_t aantalgeinspecteerd)
{
    std::vector<ext> tellingen;
    for (const auto& p : d.personen->items()) {
        ext x = 0;
        if (p->meetellen && d.geefgetal(v, p.get(), x))
            tellingen.push_back(x);
    }
    // xmax counts all records, also excluded ones and those without a value, so it can exceed the
    // number of points.
    return pkaartvantellingen(tellingen, aantalgeinspecteerd, d.personen->Count());
}

tpkaart maakpkaart(const std::vector<ext>& waarden, int32_t aantalgeinspecteerd, int32_t aantalrecords)
{
    std::vector<ext> tellingen;
    for (const ext x : waarden)
        if (bruikbaar(x))
            tellingen.push_back(x);
    return pkaartvantellingen(tellingen, aantalgeinspecteerd,
                              aantalrecords >= 0 ? aantalrecords : static_cast<int32_t>(waarden.size()));
}

std::optional<tkaartgrenzen> tpkaart::grenzen(bool ckaart, ext standaard, ext alfa, std::string* reden) const
{
    std::string melding;
    if (!ckaart && aantalgeinspecteerd < 1)
        melding = pkaartvariabeletekst;
    else
        controleerpkaartstandaard(ckaart, standaard, melding);
    // An empty text is the sign that the standard passed: controleerpkaartstandaard writes to it
    // only when it refuses.
    if (!melding.empty()) {
        if (reden)
            *reden = melding;
        return std::nullopt;
    }
    const ext z = ZET(alfa);
    tkaartgrenzen g;
    g.centrum = standaard;
    if (ckaart) {
        // The variance of a Poisson count equals its mean. A standard of 9 gives s = 3, and with z
        // = -3.09 limits of about -0.27, raised to 0 below, and 18.27.
        const ext s = std::sqrt(standaard);
        g.ondergrens = standaard + z * s;
        g.bovengrens = standaard - z * s;
        g.ymin = minimum;
        g.ymax = maximum;
    } else {
        // Taken as ext so that the divisions of the integer minimum and maximum below keep their
        // fractions.
        const ext n = aantalgeinspecteerd;
        // The binomial standard deviation of a proportion: 0.1 with 100 inspected gives 0.03.
        const ext s = std::sqrt(standaard * (1 - standaard) / n);
        g.ondergrens = standaard + z * s;
        g.bovengrens = standaard - z * s;
        g.ymin = minimum / n;
        g.ymax = maximum / n;
    }
    // Raised to 0 before kaartruimte runs, which would otherwise stretch the axis towards a
    // negative limit.
    if (g.ondergrens < 0)
        g.ondergrens = 0;
    kaartruimte(g);
    // The margin can still push the axis below 0, where neither counts nor proportions exist.
    if (g.ymin < 0)
        g.ymin = 0;
    if (!ckaart && g.ymax > 1)
        g.ymax = 1;
    return g;
}

ext tpkaart::punt(bool ckaart, size_t j) const
{
    // An index past the last sample throws std::out_of_range. The count is widened to ext first,
    // so the proportion is no integer division.
    const ext w = waarden.at(j);
    return ckaart ? w : w / aantalgeinspecteerd;
}
