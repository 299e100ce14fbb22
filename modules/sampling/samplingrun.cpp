// The run of the sampling-distribution window.
#include "modules/sampling/samplingrun.h"

#include <algorithm>
#include <cmath>

namespace {

bool runheeftsleutel(ext v) { return bruikbaar(v); }

} // namespace

// The order must match tsamplingstatistiek, since a name's index is the statistic's number.
const std::vector<std::string>& statistieknamen()
{
    // "Standdaarddeviatie" is how the list has always spelled it.
    static const std::vector<std::string> namen = {
        "Gemiddelde", "Standdaarddeviatie", "Variantie", "Mediaan",  "Kwartielafstand",
        "Minimum",    "Maximum",            "Scheefheid", "Kurtosis",
    };
    return namen;
}

// The test page goes before the shape, and the shape before the statistic: for the yes/no shape
// `toets` and `statistiek` are ignored.
ext sleutelvan(const tuitkomst& u, const tstatistiekkeuze& k)
{
    if (k.toetspagina) {
        if (k.vorm == vormproporties)
            return u.ztoetswaarde;
        switch (k.toets) {
        case 1:
            return u.ttoetswaarde;
        case 2:
            return u.chitoetswaarde;
        default:
            return u.ztoetswaarde;
        }
    }
    if (k.vorm == vormproporties)
        return k.proportieofaantal == 0 ? u.gemiddelde : static_cast<ext>(u.somafgerond);
    switch (k.statistiek) {
    case statsd:
        return u.standaardafwijking;
    case statvariantie:
        // A missing SD is passed on as missing instead of being squared into an ordinary-looking
        // number.
        return bruikbaar(u.standaardafwijking) ? u.standaardafwijking * u.standaardafwijking : ontbrekend;
    case statmediaan:
        return u.mediaan;
    case statkwartielafstand:
        return u.kwartiel3 - u.kwartiel1;
    case statminimum:
        return u.minimum;
    case statmaximum:
        return u.maximum;
    case statscheefheid:
        return u.scheefheid;
    case statkurtosis:
        return u.kurtosis;
    default:
        return u.gemiddelde;
    }
}

bool eigenas(const tstatistiekkeuze& k, bool inzoomen)
{
    if (inzoomen)
        return true;
    // The yes/no shape is settled before the statistic is looked at, because sleutelvan ignores
    // `statistiek` there too.
    if (k.vorm == vormproporties)
        return false;
    return k.statistiek == statsd || k.statistiek == statvariantie || k.statistiek == statkwartielafstand ||
           k.statistiek == statkurtosis;
}

void berekentoetswaarden(tuitkomst& u, int32_t n, int32_t vorm, const ttoetsparameters& t)
{
    const ext m = u.gemiddelde, s = u.standaardafwijking;
    const ext wn = std::sqrt(static_cast<ext>(std::max(n, 1)));
    if (vorm == vormproporties) {
        // A p0 of 0 or 1 has no spread to divide by: no z, the run goes on.
        const ext noemer = std::sqrt(t.p0 * (1 - t.p0) / std::max(n, 1));
        u.ztoetswaarde = noemer > 0 ? (m - t.p0) / noemer : ontbrekend;
        return;
    }
    u.ztoetswaarde = t.sigmaz > 0 ? (m - t.mu0z) / (t.sigmaz / wn) : 0;
    if (!bruikbaar(s)) {
        // One observation has no SD, so no t or chi-square either.
        u.ttoetswaarde = ontbrekend;
        u.chitoetswaarde = ontbrekend;
        return;
    }
    // Below this SD the division would blow up, so t gets a fixed value instead. A mean equal to
    // mu0t falls on the -6 side.
    if (s > 1e-10L)
        u.ttoetswaarde = (m - t.mu0t) / (s / wn);
    else
        u.ttoetswaarde = m > t.mu0t ? 6 : -6;
    // With n = 10, s = 2 and sigma0 = 3 this gives 9 * 4 / 9 = 4.
    u.chitoetswaarde = t.sigma0chi != 0 ? (n - 1) * s * s / (t.sigma0chi * t.sigma0chi) : ontbrekend;
}

void tsamplingrun::wis()
{
    voorraad.clear();
    uitkomsten.leeg();
    volgnummer = 0;
    wachtrij = 0;
    // It points into the stock just cleared, so it has to go along with it.
    huidigesample = nullptr;
    // The bounds start the wrong way round, so the first usable key replaces both. The settings of
    // the run stay as they are.
    minwaarde = ontbrekend;
    maxwaarde = -ontbrekend;
}

// The population, grid, choice and test parameters must be set beforehand, since the first stock
// is drawn and keyed here.
void tsamplingrun::begin(int32_t n)
{
    wis();
    omvang = n;
    // The counts also start reversed, 0 as highest and n as lowest, so the first yes/no sample
    // sets both.
    maxaantal = 0;
    minaantal = n;
    opvoorraad(samplingbeginvoorraad);
}

void tsamplingrun::bijextremen(ext v)
{
    if (!runheeftsleutel(v))
        return;
    maxwaarde = std::max(maxwaarde, v);
    minwaarde = std::min(minwaarde, v);
}

void tsamplingrun::opvoorraad(int32_t n, int32_t kaaltot)
{
    const size_t bewaard = static_cast<size_t>(samplingbewaard);
    // Adding on the left avoids an unsigned wrap when the stock is smaller than the number kept.
    // With 30 samples, 0 to 15 lose their observations and the last 14 keep them.
    for (size_t i = 0; i + bewaard < voorraad.size(); ++i)
        voorraad[i]->waarden.clear();
    voorraad.reserve(voorraad.size() + static_cast<size_t>(std::max(n, 0)));
    for (int32_t k = 0; k < n; ++k) {
        auto u = std::make_unique<tuitkomst>();
        // Sized from the run's own sample size: the document may say otherwise.
        const bool kaal = static_cast<int32_t>(voorraad.size()) < kaaltot;
        if (!kaal)
            u->waarden = maakposities(static_cast<size_t>(omvang));
        // The work list keeps its items from sample to sample.
        steekproef_.items.resize(static_cast<size_t>(omvang));
        for (int32_t i = 0; i < omvang; ++i) {
            const ext x = trekwaarneming(populatie, rooster);
            if (!kaal)
                u->waarden[static_cast<size_t>(i)]->waarde = x;
            auto& item = steekproef_.items[static_cast<size_t>(i)];
            if (!item)
                item = std::make_unique<tmysort>(x);
            else
                item->waarde = x;
        }
        // Only the work list is sorted; the sample's own observations keep the order in which they
        // were drawn, which the falling animation follows.
        steekproef_.sorteer();
        steekproef_.berekenkentallen();
        kopieerkentallen(steekproef_.kentallen, *u);
        // Needs the mean and SD just copied, and must come before sleutelvan, which may pick a
        // test value as the key.
        berekentoetswaarden(*u, omvang, populatie.vorm, toets);
        if (populatie.vorm == vormproporties) {
            maxaantal = std::max(maxaantal, u->somafgerond);
            minaantal = std::min(minaantal, u->somafgerond);
        }
        u->waarde = sleutelvan(*u, keuze);
        // Samples not yet shown count as well, so the range already has room for them.
        bijextremen(u->waarde);
        voorraad.push_back(std::move(u));
    }
}

tsamplingstap tsamplingrun::toonuitvoer(bool snel, bool bezig)
{
    tsamplingstap r;
    if (wachtrij <= 0)
        return r;
    int32_t m = wachtrij;
    // Emptied at once: steps that the stock cannot serve after a stop are dropped, not kept for
    // later.
    wachtrij = 0;
    if (beschikbaar() < m) {
        r.aangevuld = true;
        // Samples this pass shows before its last get no observations.
        while (bezig && beschikbaar() < m)
            opvoorraad(std::max(voorraadaantal, 1), volgnummer + m - 1);
    }
    // After Stop nothing is drawn: show what is left in stock, if anything.
    m = std::min(m, beschikbaar());
    if (m <= 0)
        return r;
    for (int32_t i = 0; i < m; ++i) {
        tuitkomst& u = *voorraad[static_cast<size_t>(volgnummer + i)];
        // The last sample is left out, because whether it is visible at once depends on `snel`
        // below.
        if (i < m - 1)
            u.zichtbaar = true;
        // The choice may have changed since the sample was drawn.
        const ext v = sleutelvan(u, keuze);
        u.waarde = v;
        // A missing statistic has no place in the distribution.
        if (runheeftsleutel(v)) {
            uitkomsten.voegsorteertoe(v);
            bijextremen(v);
        }
    }
    if (!snel) {
        // Copied before the new figures are computed, so the copy predates this step; the fast
        // branch below copies afterwards. With a single key there is no earlier state to compare
        // with.
        uitkomsten.kopieeruitkomst();
        uitkomsten.vorigekentallen.geldig = uitkomsten.Count() > 1;
    }
    uitkomsten.berekenkentallen();
    if (snel) {
        uitkomsten.kopieeruitkomst();
        uitkomsten.vorigekentallen.geldig = true;
    }
    volgnummer += m;
    // The previous sample may still be hidden if its animation was cut short, so it is made
    // visible before the next takes its place.
    if (huidigesample)
        huidigesample->zichtbaar = true;
    huidigesample = voorraad[static_cast<size_t>(volgnummer - 1)].get();
    // At normal speed the sample and its observations stay hidden for the animation to reveal.
    huidigesample->zichtbaar = snel;
    for (auto& w : huidigesample->waarden)
        w->zichtbaar = snel;
    r.getoond = m;
    return r;
}

// The stored test values are reused, so after a change of hypothesis herbereken has to run first.
void tsamplingrun::herkey()
{
    if (!voorraad.empty()) {
        minwaarde = ontbrekend;
        maxwaarde = -ontbrekend;
    }
    zetsleutels();
}

void tsamplingrun::toetsherkey(ext onder, ext boven, bool herbereken)
{
    // The choice stays on the test page afterwards, so samples drawn later are keyed by their test
    // value too.
    keuze.toetspagina = true;
    minwaarde = onder;
    maxwaarde = boven;
    zetsleutels(herbereken);
}

// Changes only the test values; the keys and the sorted list stay old until herkey or toetsherkey
// follows.
void tsamplingrun::herbereken()
{
    for (auto& u : voorraad)
        berekentoetswaarden(*u, omvang, populatie.vorm, toets);
}

void tsamplingrun::zetsleutels(bool herbereken)
{
    // The keys are sorted as plain numbers and written back into the items
    // the list already has: a new hypothesis re-keys 100000 samples at once.
    std::vector<ext> sleutels;
    sleutels.reserve(static_cast<size_t>(std::max(volgnummer, 0)));
    for (size_t i = 0; i < voorraad.size(); ++i) {
        tuitkomst& u = *voorraad[i];
        if (herbereken)
            berekentoetswaarden(u, omvang, populatie.vorm, toets);
        u.waarde = sleutelvan(u, keuze);
        bijextremen(u.waarde);
        // Samples still in stock widen the extremes above but enter the distribution only when
        // toonuitvoer shows them.
        if (static_cast<int32_t>(i) < volgnummer && runheeftsleutel(u.waarde))
            sleutels.push_back(u.waarde);
    }
    std::sort(sleutels.begin(), sleutels.end());
    auto& items = uitkomsten.items;
    // Shrinking drops surplus items and growing adds null ones, which the loop fills. The list
    // must end up ascending, because toonuitvoer inserts later keys in sorted order.
    items.resize(sleutels.size());
    for (size_t j = 0; j < sleutels.size(); ++j) {
        if (!items[j])
            items[j] = std::make_unique<tmysort>();
        items[j]->waarde = sleutels[j];
    }
    uitkomsten.berekenkentallen();
    // Copied after the figures, so nothing of the former statistic remains as the previous state.
    uitkomsten.kopieeruitkomst();
    uitkomsten.vorigekentallen.geldig = uitkomsten.Count() > 1;
}

int32_t snelstappen(int64_t vorigems, int64_t nums)
{
    const int64_t tienden = static_cast<int64_t>(std::nearbyint(static_cast<double>(nums - vorigems) / 100.0));
    // A gap of 260 ms rounds to 3 tenths and gives 4 samples. A clock that ran back gives 1, a
    // long pause 11.
    return 1 + static_cast<int32_t>(std::clamp<int64_t>(tienden, 0, 10));
}

int32_t samplingstappen(bool snel, int64_t nums, int64_t& vorigems)
{
    if (!snel)
        return 1;
    const int32_t n = snelstappen(vorigems, nums);
    // Only fast ticks move the time, so the first one after a slow stretch measures the whole gap
    // and relies on the cap.
    vorigems = nums;
    return n;
}

int32_t samplinganimatieinterval(int32_t omvang)
{
    // Each observation takes ten steps, hence the 10 * n below: 5 observations give 20 ms, 50 give
    // 4 ms and 100 give 3 ms.
    const double n = std::max(omvang, 1);
    if (n < 10)
        return std::max(1, static_cast<int32_t>(std::nearbyint(1000.0 / (10 * n))));
    if (n < 100)
        return std::max(1, static_cast<int32_t>(std::nearbyint(2000.0 / (10 * n))));
    return std::max(1, static_cast<int32_t>(std::nearbyint(3000.0 / (10 * n))));
}

void tvalanimatie::beginfase1(int32_t omvang, int64_t nu, tpositionarray& waarden)
{
    n = omvang;
    stap = 0;
    start = nu;
    for (auto& w : waarden)
        w->zichtbaar = false;
}

bool tvalanimatie::fase1(int64_t nu, const tpositionarray& waarden)
{
    // n observations take 3 seconds: a step is 300/n ms.
    const double verstreken = static_cast<double>(nu - start) * n / 300.0;
    // At least one step, so ticks closer together than a step still move on. With n = 10 a step is
    // 30 ms, and a tick after 90 ms makes 3.
    int64_t k = std::max<int64_t>(1, static_cast<int64_t>(std::nearbyint(std::min(verstreken, 1e9))));
    start = nu;
    // Keeps the last tick from running past 10 * n, the end of the phase.
    k = std::min<int64_t>(k, 10LL * n - stap);
    const int64_t tot = std::min<int64_t>((stap + k) / 10, static_cast<int64_t>(waarden.size()));
    // An observation appears once its ten steps are over: from step 8, 15 more reach 23 and show
    // the first two. The list's size is a limit too, as it may hold fewer than n.
    for (int64_t i = std::max<int64_t>(stap / 10, 1); i <= tot; ++i)
        waarden[static_cast<size_t>(i - 1)]->zichtbaar = true;
    stap += static_cast<int32_t>(std::max<int64_t>(k, 0));
    if (stap < 10 * n)
        return false;
    for (auto& w : waarden)
        w->zichtbaar = true;
    return true;
}

int32_t tvalanimatie::valrij1(int32_t stap, int32_t top, int32_t doel)
{
    // Two steps at the top, then down to its place by the tenth.
    const int32_t s = stap % 10;
    if (s < 2)
        return top;
    // Step 2 is one eighth of the way and step 9 the whole of it: from 20 to 100 the rows are 30
    // at step 2, 60 at step 5 and 100 at step 9.
    return top + (doel - top) * (s - 1) / 8;
}

int32_t tvalanimatie::valrij2(int32_t t, int32_t top, int32_t doel)
{
    if (t < 5)
        return top;
    // A weighted mean, all `top` at tick 5 and all `doel` at tick 20. From 20 to 110, tick 10
    // gives (200 + 550) / 15 = 50.
    return ((20 - t) * top + (t - 5) * doel) / 15;
}
