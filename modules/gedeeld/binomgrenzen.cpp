/*
 * Turns binomial tail probabilities into confidence bounds for a proportion. For the exact bounds,
 * the table filler asks the bisection for a p per count, and the bisection evaluates the
 * distribution function at each midpoint. The Wilson interval is a closed formula that needs
 * neither.
 */
#include "modules/gedeeld/binomgrenzen.h"

#include <algorithm>
#include <cmath>

namespace {

// log of C(n, i) p^i (1 - p)^(n - i), 0 < p < 1.
ext logterm(int32_t n, int32_t i, ext lp, ext lq)
{
    return std::lgamma(ext(n) + 1) - std::lgamma(ext(i) + 1) - std::lgamma(ext(n - i) + 1) + i * lp + (n - i) * lq;
}

} // namespace

ext binomcumulatief(int32_t n, int32_t j, ext p)
{
    if (j < 0)
        return 0;
    if (j >= n)
        return 1;
    // Both ends of p return before the logarithms below, which need 0 < p < 1. The negated tests
    // also stop a NaN here.
    if (!(p > 0))
        return 1;
    if (!(p < 1))
        return 0;
    const ext lp = std::log(p), lq = std::log1p(-p);
    ext som = 0;
    // Sums the shorter tail: for n = 10, j = 8 takes only i = 9 and 10 and subtracts them from 1.
    // The clamps absorb rounding.
    if (j <= n / 2) {
        for (int32_t i = 0; i <= j; ++i)
            som += std::exp(logterm(n, i, lp, lq));
        return std::min<ext>(som, 1);
    }
    for (int32_t i = j + 1; i <= n; ++i)
        som += std::exp(logterm(n, i, lp, lq));
    return std::max<ext>(1 - som, 0);
}

ext zoekgrens(int32_t n, int32_t j, ext doel)
{
    ext lo = 0, hi = 1, mid = 0.5L;
    for (int stap = 0; stap < maxhalveringen; ++stap) {
        mid = (lo + hi) / 2;
        const ext f = binomcumulatief(n, j, mid);
        // The distribution function falls as p rises.
        if (doel > f)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(f - doel) < grenstolerantie)
            break;
    }
    return mid;
}

void exactegrenzen(int32_t n, ext c, int32_t tot, tgrenstabel& onder, tgrenstabel& boven)
{
    onder.fill(0);
    boven.fill(0);
    const ext halfalfa = (1 - c) / 2;
    const int32_t laatste = std::min<int32_t>({tot, n, exactegrenzenaantal - 1});
    for (int32_t k = 0; k <= laatste; ++k) {
        // With c = 0.95 the lower target is 0.975 and the upper 0.025. The ends k = 0 and k = n
        // have no root to search for.
        onder[static_cast<size_t>(k)] = k == 0 ? 0 : zoekgrens(n, k - 1, 1 - halfalfa);
        boven[static_cast<size_t>(k)] = k == n ? 1 : zoekgrens(n, k, halfalfa);
    }
}

void wilsoninterval(ext m, int32_t n, ext z, ext& links, ext& rechts)
{
    const ext nn = n, z2 = z * z;
    const ext h = z * std::sqrt(m * (1 - m) / nn + z2 / (4 * nn * nn));
    links = (m + z2 / (2 * nn) - h) / (1 + z2 / nn);
    rechts = (m + z2 / (2 * nn) + h) / (1 + z2 / nn);
}
