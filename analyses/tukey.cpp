// Tukey-Kramer: q = |mean_i - mean_j| / sqrt(MSW / 2 (1 / n_i + 1 / n_j)),
// referred to the studentized range of the number of groups with data and
// the error degrees of freedom (Kramer, Biometrics 12, 1956).
#include "analyses/tukey.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>

#include "core/base/draden.h"
#include "core/specfun.h"
#include "core/studrange.h"
#include "core/vars.h"

int64_t paarindex(int32_t i, int32_t j, int32_t k)
{
    const int64_t I = i, J = j, K = k;
    return I * (2 * K - I - 1) / 2 + (J - I - 1);
}

// The longest homogeneous run from each start; a run is maximal exactly when
// it reaches further than the run from the start before it, since a run
// inside a homogeneous run is homogeneous too, so the ends never fall.
std::vector<std::pair<int32_t, int32_t>> homogeneruns(int32_t g,
                                                      const std::function<bool(int32_t, int32_t)>& verschillen)
{
    std::vector<std::pair<int32_t, int32_t>> runs;
    int32_t eind = -1;
    for (int32_t a = 0; a < g; ++a) {
        int32_t b = std::max(a, eind);
        for (bool verder = true; verder && b + 1 < g;) {
            for (int32_t p = a; p <= b && verder; ++p)
                verder = !verschillen(p, b + 1);
            if (verder)
                ++b;
        }
        if (b > eind)
            runs.emplace_back(a, b);
        eind = b;
    }
    return runs;
}

namespace {

void bepaaldeelverzamelingen(tposthocuitslag& u, int32_t k, int32_t gevuld)
{
    u.deelverzamelingen.assign(static_cast<size_t>(k), {});
    const auto runs = homogeneruns(gevuld, [&](int32_t p, int32_t q) {
        const int32_t a = u.volgorde[static_cast<size_t>(p)], b = u.volgorde[static_cast<size_t>(q)];
        return !(u.paren[static_cast<size_t>(paarindex(std::min(a, b), std::max(a, b), k))].kans > posthocalfa);
    });
    for (size_t s = 0; s < runs.size(); ++s)
        for (int32_t p = runs[s].first; p <= runs[s].second; ++p)
            u.deelverzamelingen[static_cast<size_t>(p)].push_back(static_cast<int32_t>(s));
    u.aantaldeelverzamelingen = static_cast<int32_t>(runs.size());
}

} // namespace

tposthocuitslag berekenposthoc(const std::vector<std::string>& namen, const std::vector<int32_t>& aantallen,
                               const std::vector<ext>& gemiddelden, ext msbinnen, int32_t dfbinnen)
{
    tposthocuitslag u;
    const auto k = static_cast<int32_t>(aantallen.size());
    auto naam = [&](int32_t i) { return static_cast<size_t>(i) < namen.size() ? namen[static_cast<size_t>(i)] : std::string(); };
    auto gevuld = [&](int32_t i) { return aantallen[static_cast<size_t>(i)] > 0; };
    const auto metdata = static_cast<int32_t>(std::count_if(aantallen.begin(), aantallen.end(), [](int32_t n) { return n > 0; }));

    u.paren.reserve(static_cast<size_t>(k) * static_cast<size_t>(std::max(0, k - 1)) / 2);
    for (int32_t i = 0; i + 1 < k; ++i)
        for (int32_t j = i + 1; j < k; ++j) {
            tposthocpaar p;
            p.naam = naam(i) + " - " + naam(j);
            p.groep1 = i;
            p.groep2 = j;
            u.paren.push_back(std::move(p));
        }
    u.volgorde.resize(static_cast<size_t>(k));
    std::iota(u.volgorde.begin(), u.volgorde.end(), 0);
    // Stable, so equal means keep their class order; empty groups (missing mean) go last.
    std::stable_sort(u.volgorde.begin(), u.volgorde.end(), [&](int32_t a, int32_t b) {
        if (gevuld(a) != gevuld(b))
            return gevuld(a);
        return gevuld(a) && gemiddelden[static_cast<size_t>(a)] < gemiddelden[static_cast<size_t>(b)];
    });
    u.deelverzamelingen.assign(static_cast<size_t>(k), {});
    if (metdata < 2 || dfbinnen < 1 || !(msbinnen > 0) || !bruikbaar(msbinnen))
        return u;

    // Every pair's probability is an integral of its own, the costly part:
    // they are spread over the processors.
    try {
        verdeelwerk(u.paren.size(), true, [&](size_t n) {
            tposthocpaar& p = u.paren[n];
            if (!gevuld(p.groep1) || !gevuld(p.groep2))
                return;
            const size_t i = static_cast<size_t>(p.groep1), j = static_cast<size_t>(p.groep2);
            p.verschil = checkedFinite(gemiddelden[i] - gemiddelden[j]);
            const ext se = checkedSqrt(msbinnen / 2 * (1.0L / aantallen[i] + 1.0L / aantallen[j]));
            const ext q = checkedDiv(fabsl(p.verschil), se);
            p.kans = tukeykans(q, dfbinnen, metdata);
            p.berekend = true;
        });
    } catch (const std::runtime_error&) {
        for (tposthocpaar& p : u.paren)
            p = tposthocpaar{p.naam, p.groep1, p.groep2};
        return u;
    }
    bepaaldeelverzamelingen(u, k, metdata);
    u.geldig = true;
    return u;
}
