/*
 * Builds a population of green and red units, draws samples from it and judges each by an interval
 * for p and a test against p0. treksample needs a built population and passes its count through
 * verwerkwaarde to berekenwaarde, which relies on the limits that grenzentrouwbepalen prepared.
 * Critical values live in the shared document, while tables, outcomes and running totals live in
 * the model. The chart functions at the end turn counts into ranges, classes and colours.
 */
#include "modules/sampling/janeemodel.h"

#include <algorithm>
#include <cmath>

#include "core/quantiles.h"
#include "core/specfun.h"
#include "core/toeval.h"
#include "core/vars.h"

namespace {

// Under the default rounding mode halves go to the even neighbour: 5 units at p = 0.5 give 2.5 and
// so 2 green ones.
int32_t propafronden(ext x) { return static_cast<int32_t>(std::rint(x)); }

} // namespace

// ---- Population ----

void tproppopulatie::bouw(int32_t N, ext p, int32_t clustering, int32_t kolommen)
{
    N = std::max(N, 0);
    kolommen = std::max(kolommen, 1);
    groen.assign(static_cast<size_t>(N), 0);
    gekozen.assign(static_cast<size_t>(N), 0);
    gemarkeerd_.clear();
    aantalgroen = aantalrood = 0;
    // The exact number of green units to end with. For an empty population it is 0, so the
    // correcting loop below never asks for a random index.
    const int32_t doel = std::clamp(propafronden(N * p), 0, N);
    int64_t teller = 0;
    if (clustering <= 0) {
        for (auto& g : groen) {
            g = p > trekuniform() ? 1 : 0;
            teller += g;
        }
    } else if (clustering >= propmaxclustering) {
        std::fill(groen.begin(), groen.begin() + doel, uint8_t(1));
        teller = doel;
    } else {
        const ext k = 0.1L * clustering;
        // Blocks alternate between chances a and b, whose mean must stay p. When one leaves 0..1
        // the other is adjusted: p = 0.1 with k = 0.3 gives b = -0.2, which acts as 0, and a
        // becomes 0.2. Both cannot happen at once, as k is at most 0.4.
        ext a = p + k, b = p - k;
        if (b < 0)
            a = 2 * p;
        if (a > 1)
            b = 2 * p - 1;
        // Row by row, so the block of a unit costs no division by the width.
        uint8_t* g = groen.data();
        for (int32_t rij = 0, i = 0; i < N; ++rij) {
            for (int32_t kolom = 0; kolom < kolommen && i < N; kolom += 15) {
                const ext kans = (rij / 10 + kolom / 15) % 2 ? a : b;
                // Index just past this block's part of the row. With 40 columns, the block at
                // column 30 is cut to 10 units; `tot` also stops at N in an unfinished last row.
                const int32_t eind = std::min({kolom + 15, kolommen}) - kolom + i;
                for (const int32_t tot = std::min(eind, N); i < tot; ++i) {
                    g[i] = kans > trekuniform() ? 1 : 0;
                    teller += g[i];
                }
            }
        }
    }
    // Flip random units of the colour in excess until the count is exact.
    while (teller != doel) {
        // Picks that already have the wanted colour are skipped, so the loop repeats until enough
        // units have been flipped.
        const size_t i = trekgeheel(static_cast<uint32_t>(N));
        if (teller > doel && groen[i]) {
            groen[i] = 0;
            --teller;
        } else if (teller < doel && !groen[i]) {
            groen[i] = 1;
            ++teller;
        }
    }
}

// Marks and gemarkeerd_ must be emptied together, since trekeenheid lists a unit only when its
// mark is 0. With 1000 units, up to 124 marks are cleared one by one; from 125 on the whole array
// is filled.
void tproppopulatie::wissteekproef()
{
    // A sample of a large population marks few units: clear only those.
    if (gemarkeerd_.size() * 8 < gekozen.size())
        for (int32_t i : gemarkeerd_)
            gekozen[static_cast<size_t>(i)] = 0;
    else
        std::fill(gekozen.begin(), gekozen.end(), uint8_t(0));
    gemarkeerd_.clear();
    aantalgroen = aantalrood = 0;
}

// ---- Binomial tails ----

ext propbinomonder(int32_t n, int32_t k, ext p0)
{
    if (k < 0)
        return 0;
    if (k >= n)
        return 1;
    // betai gives P(X >= k + 1) here, hence the complement. The early returns keep both beta
    // parameters positive: k = n would make the second one 0.
    return std::clamp<ext>(1 - betai(p0, ext(k) + 1, ext(n) - k), 0, 1);
}

ext propbinomboven(int32_t n, int32_t k, ext p0)
{
    if (k <= 0)
        return 1;
    if (k > n)
        return 0;
    return std::clamp<ext>(betai(p0, ext(k), ext(n) - k + 1), 0, 1);
}

ext propzwaarde(int32_t k, int32_t n, ext p0, ext f)
{
    const ext noemer = std::sqrt(p0 * (1 - p0) * f / n);
    // The spread is 0 when p0 is 0 or 1 or when f is 0; the negated test also catches NaN.
    // Otherwise 110 green of 200 against 0.5 with f = 1 gives 0.05 / 0.03536, about 1.41.
    if (!(noemer > 0))
        return ontbrekend;
    return (ext(k) / n - p0) / noemer;
}

// ---- Model ----

bool tpropmodel::kanstarten(std::string& fout) const
{
    if (N() < 1) {
        fout = "De populatie heeft geen eenheden: kies een omvang van minstens 1";
        return false;
    }
    // Without this check trekeenheid would search forever for a free unit once the whole
    // population had been drawn.
    if (!metterugleggen() && n() > N()) {
        fout = "Niet genoeg waarnemingen in groep";
        return false;
    }
    return true;
}

void tpropmodel::maakschoon()
{
    waarden.clear();
    populatie.wissteekproef();
    aantalsamples = aantalcorrect = aantalnietverworpen = 0;
    somaantal = 0;
    somkwadraten = 0;
    // The extremes start reversed, so the first sample sets both of them.
    minaantal = n();
    maxaantal = 0;
}

ext tpropmodel::eindigefactor() const
{
    if (metterugleggen() || N() == 0)
        return 1;
    if (N() == 1)
        return 0;
    // For N = 1000 and n = 200 this is 800 / 999, about 0.80. The floor at 0 covers a sample
    // larger than the population, which would otherwise put a negative number under a square root.
    return std::max<ext>(ext(N() - n()) / (N() - 1), 0);
}

void tpropmodel::maakhyperkansen()
{
    const int32_t nn = n(), NN = N();
    hyperonder.assign(static_cast<size_t>(nn) + 1, 0);
    hyperboven.assign(static_cast<size_t>(nn) + 1, 0);
    // The table depends on n, N and p0, and grenzentrouwbepalen rebuilds it only while this flag
    // is false. Clear the flag when one of those three changes.
    hyperkansenklaar = true;
    // No table when samples without replacement cannot be drawn.
    if (NN < nn || NN < 1)
        return;
    const int32_t M0 = std::clamp(propafronden(NN * doc->nulhypothese), 0, NN);
    std::vector<ext> term(static_cast<size_t>(nn) + 1);
    for (int32_t k = 0; k <= nn; ++k)
        term[static_cast<size_t>(k)] = hyperkans(NN, M0, nn, k);
    // Each tail summed from its own end, so the small tails keep their digits.
    ext som = 0;
    // The cap applies to the stored value only; `som` itself runs on uncapped.
    for (int32_t k = 0; k <= nn; ++k)
        hyperonder[static_cast<size_t>(k)] = std::min<ext>(som += term[static_cast<size_t>(k)], 1);
    som = 0;
    for (int32_t k = nn; k >= 0; --k)
        hyperboven[static_cast<size_t>(k)] = std::min<ext>(som += term[static_cast<size_t>(k)], 1);
}

void tpropmodel::grenzentrouwbepalen()
{
    tprop& d = *doc;
    const int32_t nn = n();
    d.zbetrouwbaarheid = ZET(1 - (1 - d.betrouwbaarheid) / 2);
    exactegrenzen(nn, d.betrouwbaarheid, std::min(nn, 20), exactondergrens, exactbovengrens);

    // A two-sided test splits the level: 0.05 leaves 0.025 for each tail.
    const ext a = alternatief == propgelijk ? d.alfa / 2 : d.alfa;
    const bool links = alternatief != propkleinerdan, rechts = alternatief != propgroterdan;
    // These starting values lie outside the possible outcomes, so a side that is not tested never
    // rejects.
    d.kritiekonder = -1;
    d.kritiekboven = nn + 1;
    d.zkritiekonder = -ontbrekend;
    d.zkritiekboven = ontbrekend;
    if (!metterugleggen() && !hyperkansenklaar)
        maakhyperkansen();
    ext staart = 0;
    if (links) {
        if (metterugleggen()) {
            // The lower limit is found by mirroring: red units are binomial with 1 - p0, and a
            // critical red count of 9 in a sample of 10 means a critical green count of 1.
            d.kritiekonder = nn - binomkwantiel(nn, staart, 1 - d.nulhypothese, a);
        } else {
            // The largest count whose lower tail is at most the level.
            for (int32_t k = 0; k <= nn && hyperonder[static_cast<size_t>(k)] <= a; ++k)
                d.kritiekonder = k;
        }
        d.zkritiekonder = ZET(a);
    }
    if (rechts) {
        if (metterugleggen()) {
            d.kritiekboven = binomkwantiel(nn, staart, d.nulhypothese, a);
        } else {
            // The smallest count whose upper tail is at most the level.
            for (int32_t k = nn; k >= 0 && hyperboven[static_cast<size_t>(k)] <= a; --k)
                d.kritiekboven = k;
        }
        d.zkritiekboven = -ZET(a);
    }
}

void tpropmodel::berekenwaarde(tpropwaarde& w)
{
    const tprop& d = *doc;
    const int32_t nn = n(), k = w.aantalgroen;
    const ext f = eindigefactor();
    const ext ph = w.proportie;
    if (nn <= 20) {
        // The exact bounds are indexed by the green count and must have been filled by
        // grenzentrouwbepalen for the present n.
        w.ondergrens = exactondergrens[static_cast<size_t>(k)];
        w.bovengrens = exactbovengrens[static_cast<size_t>(k)];
    } else {
        // With 40 green of 100, f = 1 and z = 1.96, s is about 0.049 and the interval runs from
        // 0.304 to 0.496, so it misses p = 0.3.
        const ext s = std::sqrt(ph * (1 - ph) * f / nn);
        w.ondergrens = ph - d.zbetrouwbaarheid * s;
        w.bovengrens = ph + d.zbetrouwbaarheid * s;
    }
    w.zwaarde = propzwaarde(k, nn, d.nulhypothese, f);
    w.bevatp = w.ondergrens <= d.proportie && d.proportie <= w.bovengrens;
    if (d.toets == 0) {
        // Both critical counts belong to the rejection region, hence the strict comparisons.
        w.nietverworpen = d.kritiekonder < k && k < d.kritiekboven;
        w.pwaarde = binomiaalpwaarde(k);
    } else if (w.zwaarde == ontbrekend) {
        // Without spread the sample proportion either is p0 or refutes it.
        const bool anders = alternatief == propgroterdan   ? ph < d.nulhypothese
                            : alternatief == propkleinerdan ? ph > d.nulhypothese
                                                            : ph != d.nulhypothese;
        w.nietverworpen = !anders;
        w.pwaarde = anders ? 0 : 1;
    } else {
        const ext z = w.zwaarde;
        w.nietverworpen = d.zkritiekonder < z && z < d.zkritiekboven;
        w.pwaarde = alternatief == propgroterdan    ? normverdeling(z)
                    : alternatief == propkleinerdan ? normoverschrijding(z)
                                                    : normtweezijdig(z);
    }
    // Doubling a tail can exceed 1: n = 2, k = 1 and p0 = 0.5 give 2 * 0.75 = 1.5.
    w.pwaarde = std::min<ext>(w.pwaarde, 1);
    if (w.bevatp)
        ++aantalcorrect;
    if (w.nietverworpen)
        ++aantalnietverworpen;
}

ext tpropmodel::binomiaalpwaarde(int32_t k)
{
    const int32_t nn = n();
    const ext p0 = doc->nulhypothese;
    // The samples of a run share a few hundred counts: each tail is computed once.
    if (pcache_.size() != static_cast<size_t>(nn) + 1 || pcachep0_ != p0 || pcachealternatief_ != alternatief) {
        // -1 marks a count not yet computed, as a probability is never negative. The whole cache
        // is dropped when n, p0 or the form of the hypothesis changes.
        pcache_.assign(static_cast<size_t>(nn) + 1, -1);
        pcachep0_ = p0;
        pcachealternatief_ = alternatief;
    }
    // A reference into the cache, so assigning p below also stores the result.
    ext& p = pcache_[static_cast<size_t>(k)];
    if (p >= 0)
        return p;
    switch (alternatief) {
    case propgroterdan:
        p = propbinomonder(nn, k, p0);
        break;
    case propkleinerdan:
        p = propbinomboven(nn, k, p0);
        break;
    default: {
        // Doubles the upper tail when it is under one half, otherwise the lower tail.
        const ext q = propbinomboven(nn, k, p0);
        p = q < 0.5L ? 2 * q : 2 * propbinomonder(nn, k, p0);
    }
    }
    return p;
}

tpropwaarde& tpropmodel::verwerkwaarde(int32_t aantalgroen)
{
    auto w = std::make_unique<tpropwaarde>();
    w->aantalgroen = aantalgroen;
    w->waarde = aantalgroen;
    w->proportie = ext(aantalgroen) / n();
    minaantal = std::min(minaantal, aantalgroen);
    maxaantal = std::max(maxaantal, aantalgroen);
    ++aantalsamples;
    somaantal += aantalgroen;
    somkwadraten += ext(aantalgroen) * aantalgroen;
    berekenwaarde(*w);
    waarden.push_back(std::move(w));
    // The outcome is held by pointer, so this reference stays valid while the vector grows, until
    // maakschoon empties it.
    return *waarden.back();
}

tpropwaarde& tpropmodel::treksample()
{
    populatie.wissteekproef();
    const bool met = metterugleggen();
    // Each draw counts, so with replacement a unit drawn twice adds two to the totals although it
    // is marked once.
    for (int32_t i = 0, nn = n(); i < nn; ++i)
        populatie.trekeenheid(met);
    return verwerkwaarde(populatie.aantalgroen);
}

void tpropmodel::recalculate()
{
    grenzentrouwbepalen();
    // berekenwaarde adds to these two, so they must restart at 0. Sums and extremes depend only on
    // the counts and stay as they are.
    aantalcorrect = aantalnietverworpen = 0;
    for (auto& w : waarden)
        berekenwaarde(*w);
}

void tpropmodel::kentallen(ext& gemiddelde, ext& sd) const
{
    gemiddelde = sd = ontbrekend;
    if (aantalsamples < 1)
        return;
    const ext t = aantalsamples;
    const ext gem = ext(somaantal) / t;
    const ext schaal = doc->kental == 0 ? 1 : ext(1) / n();
    gemiddelde = gem * schaal;
    // Counts 4 and 6 have mean 5 and squares summing to 52, so the variance is (52 - 50) / 1 = 2.
    // The floor at 0 stops rounding from giving the root a negative argument when all counts are
    // equal.
    if (aantalsamples > 1)
        sd = std::sqrt(std::max<ext>((somkwadraten - t * gem * gem) / (t - 1), 0)) * schaal;
}

// ---- Chart rules ----

int32_t proplabelstap(int32_t c)
{
    return c < 20 ? 1 : c < 75 ? 5 : c < 150 ? 10 : c < 300 ? 20 : c < 600 ? 50 : c < 1200 ? 100 : 200;
}

tpropklassen propklassen(int32_t lo, int32_t hi, bool opstap)
{
    tpropklassen k;
    k.lo = lo;
    k.hi = std::max(hi, lo);
    const int32_t d = k.hi - k.lo;
    if (d >= 100) {
        k.breedte = 2;
        // A range of 0..1000 ends at width 10, where 1000 / 10 no longer exceeds 100; aantal then
        // becomes 101.
        while (ext(d) / k.breedte > 100)
            ++k.breedte;
    }
    k.aantal = propafronden(ext(d) / k.breedte) + 1;
    k.stap = proplabelstap(k.aantal);
    if (opstap) {
        // For 23..60 there are 38 classes and a step of 5, so the start drops to 20 and the number
        // of classes grows to 41. The step is not chosen again. The small addition keeps a
        // quotient from landing just under a whole number.
        k.lo = static_cast<int32_t>((k.lo + 1e-6L) / k.stap) * k.stap;
        k.aantal = propafronden(ext(k.hi - k.lo) / k.breedte) + 1;
    }
    return k;
}

namespace {

void propdriesigma(int32_t n, ext p, int32_t& lo, int32_t& hi)
{
    // For n = 200 and p = 0.5 the deviation is 7.07, which gives 78..122: the lower end is cut
    // down and the upper end goes one past the cut value.
    const ext sd = std::sqrt(n * p * (1 - p));
    lo = std::max<int32_t>(0, static_cast<int32_t>(std::trunc(n * p - 3 * sd)));
    hi = std::min<int32_t>(n, static_cast<int32_t>(std::trunc(n * p + 3 * sd)) + 1);
}

} // namespace

void propverdelingbereik(int32_t n, ext p, bool inzoomen, int32_t aantalsamples, int32_t minaantal,
                         int32_t maxaantal, int32_t& lo, int32_t& hi)
{
    if (!inzoomen) {
        lo = 0;
        hi = n;
    } else if (aantalsamples < 100) {
        // Below 100 samples the observed extremes are not used; the theoretical range stands in
        // for them.
        propdriesigma(n, p, lo, hi);
    } else {
        lo = minaantal;
        hi = maxaantal;
    }
}

void prophypobereik(int32_t n, ext p0, ext p, int32_t aantalsamples, int32_t minaantal, int32_t maxaantal,
                    int32_t& lo, int32_t& hi)
{
    // The range around p0 is the starting point and is only ever widened, so it stays in view
    // however far p lies from it.
    propdriesigma(n, p0, lo, hi);
    if (aantalsamples < 100) {
        int32_t l2, h2;
        propdriesigma(n, p, l2, h2);
        lo = std::min(lo, l2);
        hi = std::max(hi, h2);
    } else {
        lo = std::min(lo, minaantal);
        hi = std::max(hi, maxaantal);
    }
}

int32_t propmaxfrequentie(int32_t m)
{
    // The result always lies above m: 24 gives 25, but 25 already gives 50, and 80 gives 100.
    return m < 80 ? (m / 25 + 1) * 25 : (m / 50 + 1) * 50;
}

tpropkleur propklassekleur(int32_t a, int32_t b, int32_t kritiekonder, int32_t kritiekboven, bool toonkritiek)
{
    if (!toonkritiek)
        return tpropkleur::aanvaard;
    if (b <= kritiekonder)
        return tpropkleur::kritiek;
    // The class a..b holds both rejecting and accepted counts. With critical counts 4 and 12,
    // class 3..5 is `grens`, 5..11 `aanvaard`, 10..12 `grens` again and 12..13 `kritiek`.
    if (a <= kritiekonder)
        return tpropkleur::grens;
    if (b < kritiekboven)
        return tpropkleur::aanvaard;
    if (a < kritiekboven)
        return tpropkleur::grens;
    return tpropkleur::kritiek;
}

ext propnulkans(const tpropmodel& m, int32_t a, int32_t b)
{
    const int32_t n = m.n();
    a = std::max(a, 0);
    b = std::min(b, n);
    if (a > b)
        return 0;
    if (m.metterugleggen())
        return binomtussen(a, b, n, m.doc->nulhypothese);
    // Gives 0 while the table does not fit the present n, which also keeps the indexes below
    // within bounds.
    if (m.hyperonder.size() != static_cast<size_t>(n) + 1)
        return 0;
    // P(a <= X <= b) is the lower tail at b minus the one at a - 1; for a = 0 there is nothing to
    // subtract and no entry to read.
    const ext onder = a < 1 ? 0 : m.hyperonder[static_cast<size_t>(a) - 1];
    return std::max<ext>(m.hyperonder[static_cast<size_t>(b)] - onder, 0);
}
