/*
 * Turns the shown variable's class division and the data set into counts per class and per
 * subgroup, and from these works out how high the axes must reach. maakuitvoer fills the columns,
 * and bepaalschaal later reads them without touching the data again. The normal curve also needs
 * maakstatistiek, which fills the statistics blocks, and pasbedieningaan, which sets the control
 * state that toontnormaal and toontmarkeringen consult. After a change of the split, volgsplitsing
 * has to run before pasbedieningaan, because the controls depend on the arrangement. The object
 * holds all shared state, so a picture is consistent when these steps have run on the same data
 * and split.
 */
#include "charts/diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/diagrammaat.h"
#include "charts/histassen.h"
#include "core/indeling.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

constexpr int32_t diagrammaxschaal = 2147483600;  // the highest count axis, a multiple of 50
// The square root of 2 pi, the factor in the peak of a normal density: 1 / (sd * sqrt(2 pi)).
constexpr ext diagramwortel2pi = 2.50662827463100050241576528481104525L;

bool diagramisgetal(const tvariabele* v) { return v && (v->soort == soortgeheel || v->soort == soortreal); }

bool diagramiscategorisch(const tvariabele* v)
{
    return v && (v->soort == soortmultipunt || v->soort == soortcategorie);
}

// Count, standard deviation (as the profile chooses) and mean of the first
// group, when a normal curve can be drawn from them.
bool diagramnormaalparameters(const tdiagram& d, ext& n, ext& s, ext& m)
{
    // The statistics list is empty until maakstatistiek has run, and a group's block may be null;
    // both mean that there is no curve.
    if (d.groepstatistieken.empty() || !d.groepstatistieken.front().blok)
        return false;
    const tbesstat& b = *d.groepstatistieken.front().blok;
    n = b.aantal;
    s = b.sdkeuze;
    m = b.gemiddelde;
    // The three outputs are already filled when this gives false, so a caller must not use them
    // then. A deviation of 0 is refused because the peak divides by it.
    return b.aantal > 0 && bruikbaar(s) && s > 0 && bruikbaar(m);
}

// The numbers of values counted and of those left out because they lie
// outside every class: a numeric variable counts each value once, so what
// the columns miss of the values present lies outside.
void diagramteluitklassen(tdiagram& d, const tsetup& setup)
{
    // Reset before the type test, so a variable that is not numeric leaves no numbers of an
    // earlier one behind.
    d.geteldewaarden = d.buitenklassen = 0;
    const tvariabele* v = d.variabele();
    if (!diagramisgetal(v))
        return;
    const bool split = setup.gesplitst && setup.splitsing1;
    const bool twee = split && setup.heeftsplitsing2();
    int64_t aanwezig = 0;
    ext x = 0;
    for (const auto& p : setup.personen->items()) {
        if (!p->meetellen)
            continue;
        // A record without a subgroup gets no column. Counting it as present would wrongly report
        // its value as lying outside the classes.
        if (split && (p->groep1 == ontbrekendint || (twee && p->groep2 == ontbrekendint)))
            continue;
        if (setup.geefgetal(*v, p.get(), x))
            ++aanwezig;
    }
    int64_t geteld = 0;
    for (const auto& k : d.frekwenties.items())
        for (int i = 0; i < k->aantal; ++i)
            geteld += k->frek[size_t(i)];
    d.geteldewaarden = aanwezig;
    // With 116 values present and 42 found in the columns, 74 lie outside. The columns must
    // therefore have been counted before this function runs.
    d.buitenklassen = std::max<int64_t>(0, aanwezig - geteld);
}

} // namespace

int32_t rondaantalschaal(int64_t f)
{
    // The integer division plus one always gives a step above the count: 29 gives 30, 30 gives 50,
    // 79 and 80 both give 100. Even 0 gives 5, so later divisions by the axis top are never by
    // zero.
    f = std::max<int64_t>(0, f);
    int64_t r;
    if (f < 30)
        r = (f / 5 + 1) * 5;
    else if (f < 80)
        r = (f / 25 + 1) * 25;
    else
        r = (f / 50 + 1) * 50;
    return static_cast<int32_t>(std::min<int64_t>(r, diagrammaxschaal));
}

ext rondprocentschaal(ext p)
{
    // Written as a negation so that NaN, for which each comparison is false, also ends up at 5.
    if (!(p >= 0))
        return 5;
    if (p < 30)
        return (truncl(p / 5) + 1) * 5;
    if (p < 80)
        return (truncl(p / 25) + 1) * 25;
    if (p <= 100)
        return 100;
    // Only a normal curve reaches above 100 %; its peak still fits.
    return std::min((truncl(p / 50) + 1) * 50, ext(diagrammaxschaal));
}

void pasklassenregeltoe(tindeling& indeling, const tvariabele& variabele)
{
    // A start that is already filled in means the division has been set up, and its number of
    // classes is left alone.
    if (!indeling.vast || indeling.vast->start != ontbrekend)
        return;
    const int32_t n = variabele.aantalwaarden;
    // 4 values give 2 classes, 20 give 6, and 21 give 10.
    indeling.vast->klassen = static_cast<int16_t>(n <= 20 ? std::max(n / 3, 2) : 10);
}

// ---- tdiagram ----

tdiagram::tdiagram() : lettertype(diagramfont()) {}
tdiagram::~tdiagram() = default;

tvariabele* tdiagram::variabele() const { return indeling ? indeling->variabele : nullptr; }

bool tdiagram::maakuitvoer(tsetup& setup)
{
    // The old result goes first, so a return without a variable leaves no columns of an earlier
    // one.
    frekwenties.Clear();
    totaal.reset();
    groepnamen.clear();
    tvariabele* v = variabele();
    if (!v)
        return false;
    try {
        indeling->maaktitels();
        indeling->maakgrenzen();
        const int32_t klassen = static_cast<int32_t>(std::min<size_t>(indeling->titels.size(), maxklassen - 1));
        // The columns get one cell more than there are titles; the cap of maxklassen - 1 on the
        // titles keeps this sum within maxklassen.
        const int32_t n = klassen + 1;
        if (setup.gesplitst && setup.splitsing1) {
            // Multiplied in 64 bits, since the product of two class counts may not fit in 32.
            const int64_t groepen = int64_t(setup.splitsklassen1()) * setup.splitsklassen2();
            for (int64_t g = 0; g < groepen; ++g) {
                // Column and name are added together, so index g means the same subgroup in both
                // lists.
                frekwenties.Add(std::make_unique<tfrekcolumn>(n));
                std::string naam;
                setup.geefgroepnaamveelgraf(static_cast<int>(g), naam);
                groepnamen.push_back(std::move(naam));
            }
            totaal = std::make_unique<tfrekcolumn>(n);
        } else {
            frekwenties.Add(std::make_unique<tfrekcolumn>(n));
            groepnamen.push_back(v->naam);
        }
        if (frekwenties.Count() == 0)
            return false;
        indeling->maakgrenzen();
        setup.telfrequenties(frekwenties, *indeling);
        // Totals follow the counting, because percentages and cumulative scales read k->totaal.
        for (const auto& k : frekwenties.items())
            k->teltotaal();
        if (totaal)
            frekwenties.maaktotaal(*totaal);
        diagramteluitklassen(*this, setup);
    } catch (const std::exception&) {
        // A stale split or a damaged division: nothing to show rather than a wrong picture.
        frekwenties.Clear();
        totaal.reset();
        groepnamen.clear();
        geteldewaarden = buitenklassen = 0;
        return false;
    }
    return true;
}

std::string tdiagram::buitenklassentekst() const
{
    if (buitenklassen <= 0)
        return {};
    return std::to_string(buitenklassen) + " van de " + std::to_string(geteldewaarden) +
           (buitenklassen == 1 ? " waarden ligt buiten de klassen" : " waarden liggen buiten de klassen");
}

void tdiagram::maakstatistiek(tsetup& setup)
{
    groepstatistieken.clear();
    statlijst.clear();
    tvariabele* v = variabele();
    if (!v)
        return;
    ext lo = 0, hi = 0;
    setup.maakbesstatlijst(groepstatistieken, {v}, v, lo, hi, statlijst);
}

void tdiagram::volgsplitsing(const tsetup& setup)
{
    // A split that is already shown side by side or stacked keeps its arrangement.
    if (!setup.gesplitst)
        gesplitst = diagramenkel;
    else if (gesplitst == diagramenkel)
        gesplitst = diagramrooster;
}

void tdiagram::pasbedieningaan(const tsetup& setup, const tinstelobject& profiel)
{
    tdiagrambediening& b = bediening;
    const tvariabele* v = variabele();
    const bool categorisch = diagramiscategorisch(v);
    const bool split = setup.gesplitst;
    if (split) {
        b.normaalzichtbaar = b.normaalbeschikbaar = false;
        b.normpapierzichtbaar = false;
        b.normpapierbeschikbaar = false;
    } else {
        b.normaalzichtbaar = profiel.selbol_hist_normaal;
        b.normaalbeschikbaar = !categorisch;
        b.normpapierzichtbaar = true;
        b.normpapierbeschikbaar = !categorisch;
    }
    // Markers need an axis that belongs to one group, so a split data set offers them in the grid
    // alone.
    b.markeringenzichtbaar = !(split && gesplitst != diagramrooster) && !(v && v->soort == soortcategorie);
    // Clearing the switch here keeps a hidden or disabled check box from still affecting the
    // picture.
    if (!(b.normaalzichtbaar && b.normaalbeschikbaar))
        normaal = false;
    b.cumulatiefzichtbaar = profiel.selbol_hist_cumulatief;
    if (!b.cumulatiefzichtbaar)
        cumulatief = false;
    if (!profiel.selbol_hist_normaliteit)
        b.normpapierzichtbaar = false;
    b.menucaption = staaf ? "Staafdiagram" : "Lijndiagram";
    if (zetcaption)
        b.caption = b.menucaption + " | " + setup.geefcaption();
    // Evaluated after cumulatief may have been cleared above, so the order matters.
    b.zorovuzebeschikbaar = !cumulatief && !procenten && (!split || gesplitst == diagramnaastelkaar);
    b.indelingbeschikbaar = !categorisch;
    b.staafknoppenzichtbaar = split && staaf;
    b.lijnknoppenzichtbaar = split && !staaf;
}

bool tdiagram::toontnormaal() const
{
    return normaal && bediening.normaalzichtbaar && bediening.normaalbeschikbaar && gesplitst == diagramenkel &&
           diagramisgetal(variabele());
}

bool tdiagram::toontmarkeringen() const
{
    return bediening.markeringenzichtbaar && (gesplitst == diagramenkel || gesplitst == diagramrooster);
}

ext tdiagram::klassebreedte(int k) const
{
    // Class k needs the boundaries k and k + 1. With boundaries 0, 10 and 25, class 1 is 15 wide
    // and class 2 gives 0.
    if (!indeling || k < 0 || size_t(k) + 1 >= indeling->grenzen.size())
        return 0;
    const ext w = indeling->grenzen[size_t(k) + 1] - indeling->grenzen[size_t(k)];
    return bruikbaar(w) && w > 0 ? w : 0;
}

tdiagramschaal tdiagram::bepaalschaal() const
{
    tdiagramschaal s;
    int64_t maxf = 0;
    ext maxp = 0;
    const bool gestapeld = gesplitst == diagramgestapeld;
    const tfrekcolumn* som = totaal ? totaal.get() : (frekwenties.Count() > 0 ? frekwenties.Items(0) : nullptr);
    if (!gestapeld) {
        for (const auto& k : frekwenties.items()) {
            // A cumulative column ends at its total, so that total and the share 1 are its maxima
            // without a look at the classes.
            if (cumulatief) {
                maxf = std::max<int64_t>(maxf, k->totaal);
                maxp = 1;
                continue;
            }
            for (int32_t i = 0; i < k->aantal; ++i) {
                const int32_t f = k->frek[size_t(i)];
                maxf = std::max<int64_t>(maxf, f);
                if (k->totaal > 0)
                    maxp = std::max(maxp, ext(f) / k->totaal);
            }
        }
    } else {
        // A stack is as high as the sum of its groups, so the class sums set the scale here and
        // not the single columns.
        maxp = 1;
        if (som) {
            if (cumulatief)
                maxf = som->totaal;
            else
                for (int32_t i = 0; i < som->aantal; ++i)
                    maxf = std::max<int64_t>(maxf, som->frek[size_t(i)]);
        }
    }
    maxp *= 100;

    // Densities of a free division, for which the frequency axis is not used.
    const bool vrij = indeling && isvrijeindeling(*indeling) && !cumulatief;
    ext dmax = 0;
    if (vrij) {
        auto meet = [&](const tfrekcolumn& k, bool procent) {
            for (int32_t i = 0; i < k.aantal; ++i) {
                // Density is the count per unit of width: 12 records in a class 4 wide give 3, and
                // as a share of 48 records 0.0625.
                const ext w = klassebreedte(i);
                if (w <= 0)
                    continue;
                ext dichtheid = k.frek[size_t(i)] / w;
                if (procent) {
                    if (k.totaal <= 0)
                        continue;
                    dichtheid /= k.totaal;
                }
                dmax = std::max(dmax, dichtheid);
            }
        };
        if (gestapeld) {
            if (som)
                meet(*som, false);
        } else {
            for (const auto& k : frekwenties.items())
                meet(*k, procenten);
        }
    }

    // Room for the normal curve: its peak raises every scale it would pass.
    ext n = 0, sd = 0, m = 0;
    if (toontnormaal() && !cumulatief && diagramnormaalparameters(*this, n, sd, m)) {
        const ext w = klassebreedte(0);
        const int32_t t = frekwenties.Count() > 0 ? frekwenties.Items(0)->totaal : 0;
        if (w > 0) {
            // The highest expected count in a class of width w. With n = 100, w = 5 and sd = 10 it
            // is about 19.95; bars up to 15 would end the axis at 20, but the curve raises it to
            // 25.
            const ext piek = n * w / (sd * diagramwortel2pi);
            if (std::isfinite(piek) && maxf < piek)
                maxf = static_cast<int64_t>(std::min(nearbyintl(piek + 0.5L), ext(diagrammaxschaal)));
            if (procenten && t > 0 && std::isfinite(piek))
                maxp = std::max(maxp, 100 * piek / t);
        }
        if (vrij) {
            // On a density axis the class width drops out, as the classes differ in width.
            ext piek = n / (sd * diagramwortel2pi);
            if (procenten)
                piek = t > 0 ? piek / t : 0;
            if (std::isfinite(piek))
                dmax = std::max(dmax, piek);
        }
    }

    s.maxfrequentie = static_cast<int32_t>(std::min<int64_t>(maxf, std::numeric_limits<int32_t>::max()));
    s.maxprocent = rondprocentschaal(maxp);
    s.ymax = rondaantalschaal(maxf);
    // The fallback of 1 keeps the division by this maximum defined when no class has a density.
    s.dichtheidmax = dmax > 0 && std::isfinite(dmax) ? dmax : 1;
    return s;
}
