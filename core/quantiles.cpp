#include "core/quantiles.h"

#include <algorithm>
#include <cmath>

#include "core/specfun.h"
#include "core/vars.h"

namespace {

constexpr ext kwantieltolerantie = 1e-10L;
// Half-width of the bracket around ZET1: its absolute error bound.
constexpr ext zetBand = 0.00045L;
// Regula falsi from that bracket needs a handful of steps; this bound only
// stops a runaway loop.
constexpr int zetStappen = 10000;

bool binnen01(ext p) { return p > 0 && p < 1; }

} // namespace

// Rational approximation of the normal quantile, Abramowitz and Stegun
// 26.2.23 (absolute error below 4.5e-4).
ext ZET1(ext p)
{
    if (!binnen01(p))
        throw NumeriekeFout(":argument ZET1() niet in <0,1>.");
    if (p == 0.5L)
        return 0;
    const ext q = p < 0.5L ? p : 1 - p;
    const ext t = std::sqrt(-2 * std::log(q));
    const ext z = t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                          (1 + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t);
    return p < 0.5L ? -z : z;
}

// Normal quantile: regula falsi on normverdeling inside the error band of
// ZET1, until two estimates agree within 1e-10. Where the distribution
// function is flat over the bracket (beyond five standard deviations) the
// starting value stands.
ext ZET(ext p)
{
    if (!binnen01(p))
        throw NumeriekeFout("Error: argument ZET() niet in <0,1>.");
    if (p == 0.5L)
        return 0;
    const ext z0 = ZET1(p);
    ext lo = z0 - zetBand, hi = z0 + zetBand;
    ext flo = normverdeling(lo), fhi = normverdeling(hi);
    ext schatting = z0;
    for (int stap = 0; stap < zetStappen; ++stap) {
        if (flo == fhi)
            return schatting;
        const ext vorige = schatting;
        const ext c = lo + (p - flo) * (hi - lo) / (fhi - flo);
        const ext fc = normverdeling(c);
        if (fc <= p) {
            lo = c;
            flo = fc;
        } else {
            hi = c;
            fhi = fc;
        }
        schatting = c;
        if (!verschillend(vorige, schatting, kwantieltolerantie))
            return schatting;
    }
    throw NumeriekeFout("Error: ZET() convergeert niet.");
}

// x with P(X > x) = p for X ~ beta(a, b): closed forms for four shapes,
// otherwise bisection on [0, 1] until two midpoints agree within 1e-10.
ext Be(ext p, ext a, ext b)
{
    if (!binnen01(p))
        throw NumeriekeFout("Error: argument Be() niet in <0,1>.");
    if (a == 0.5L && b == 0.5L)
        return (std::sin(pi_ext * (0.5L - p)) + 1) / 2;
    if (a == 1 && b == 1)
        return 1 - p;
    if (a == 1 && b == 2)
        return 1 - std::sqrt(p);
    if (a == 2 && b == 1)
        return std::sqrt(1 - p);
    ext lo = 0, hi = 1, mid = -1, vorige;
    do {
        vorige = mid;
        mid = (lo + hi) / 2;
        const ext t = 1 - betai(mid, a, b);
        if (p <= t)
            lo = mid;
        else
            hi = mid;
    } while (verschillend(vorige, mid, kwantieltolerantie));
    return mid;
}

// t with P(T > t) = p, through the beta distribution of df / (df + T^2).
ext tkwantiel(int32_t df, ext p)
{
    if (p == 0.5L)
        return 0;
    const ext q = p < 0.5L ? 2 * p : 2 * (1 - p);
    const ext v = df;
    const ext x = Be(1 - q, v / 2, 0.5L);
    const ext t = checkedSqrt(checkedDiv(v * (1 - x), x));
    return p < 0.5L ? t : -t;
}

// Smallest k with P(X >= k) <= alpha for X ~ binomial(n, p), by bisection
// over 0..n on the upper tail I_p(k, n - k + 1); n + 1 when no k rejects.
int32_t binomkwantiel(int32_t n, ext& staart, ext p, ext alpha)
{
    const ext nn = n;
    auto boven = [&](int64_t k) -> ext {
        return k == 0 ? 1 : betai(p, static_cast<ext>(k), nn - static_cast<ext>(k) + 1);
    };
    int64_t lo = 0, hi = n;
    while (hi - 1 > lo) {
        const int64_t mid = (lo + hi) / 2;
        if (alpha > boven(mid))
            hi = mid;
        else
            lo = mid;
    }
    staart = boven(lo);
    if (alpha >= staart)
        return checkedInt32(lo);
    staart = boven(lo + 1);
    if (alpha >= staart)
        return checkedInt32(lo + 1);
    const int32_t k = checkedInt32(lo + 2);
    staart = 0;
    return k;
}

// Upper end of a binomial chart's axis: the next multiple of 5 above n for
// small n, else mean-side plus two standard deviations rounded up to a
// multiple of 25, 50 or 100.
int32_t binomasmaximum(int32_t n, ext p)
{
    if (n < 30)
        return (n / 5 + 1) * 5;
    const ext nn = n;
    const ext m = std::rint(nn * std::max(p, 1 - p) + 2 * checkedSqrt(nn * p * (1 - p)));
    // Beyond the 32-bit range the result overflows below in any case.
    const int64_t mi = m > INT32_MAX ? int64_t(INT32_MAX) + 1 : static_cast<int64_t>(m);
    int64_t r;
    if (mi < 80)
        r = (mi / 25 + 1) * 25;
    else if (mi < 200)
        r = (mi / 50 + 1) * 50;
    else
        r = (mi / 100 + 1) * 100;
    return checkedInt32(r);
}
