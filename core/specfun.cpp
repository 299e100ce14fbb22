#include "core/specfun.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/base/errors.h"
#include "core/vars.h"

namespace {

const char* const tekstDeling = "Deling door nul";
const char* const tekstOngeldig = "Ongeldige rekenbewerking";
const char* const tekstOverloop = "Getal te groot (overloop)";

constexpr ext tolerantie = 1e-10L;
constexpr int betaStappen = 500;
constexpr int gammaStappen = 100;
// The normal fractions have no step limit of their own; they converge in a
// few hundred steps, this bound only stops a runaway loop.
constexpr int breukStappen = 100000;

constexpr ext lnpi = 1.14472988584940017414342735135305871L;
constexpr ext lnwortel2pi = 0.918938533204672741780329736405617640L;
// Largest x whose (x - 0.5) ln x stays below the largest extended real.
constexpr ext maxlgm = 1e4928L;
// ln of the largest extended real: exp beyond it overflows.
constexpr ext maxlog = 11356.5234062941439L;

// Cephes double-precision log-gamma coefficient sets (Moshier, lgam.c):
// A for Stirling's series, B/C the rational form on [2, 3].
constexpr ext cephesA[] = {8.11614167470508450300E-4L, -5.95061904284301438324E-4L,
                           7.93650340457716943945E-4L, -2.77777777730099687205E-3L,
                           8.33333333333331927722E-2L};
constexpr ext cephesB[] = {-1.37825152569120859100E3L, -3.88016315134637840924E4L,
                           -3.31612992738871184744E5L, -1.16237097492762307383E6L,
                           -1.72173700820839662146E6L, -8.53555664245765465627E5L};
constexpr ext cephesC[] = {-3.51815701436523470549E2L, -1.70642106651881159223E4L,
                           -2.20528590553854454839E5L, -1.13933444367982507207E6L,
                           -2.53252307177582951285E6L, -2.01889141433532773231E6L};

template <size_t N>
ext polevl(ext x, const ext (&c)[N])
{
    ext s = c[0];
    for (size_t i = 1; i < N; ++i)
        s = s * x + c[i];
    return s;
}

// Same, with an implied leading coefficient 1.
template <size_t N>
ext p1evl(ext x, const ext (&c)[N])
{
    ext s = x + c[0];
    for (size_t i = 1; i < N; ++i)
        s = s * x + c[i];
    return s;
}

// Continued fraction a1/(b1 + a2/(b2 + ...)) evaluated forward by the
// three-term recurrences; term(j, a, b) gives the j-th partial numerator and
// denominator. Stops when two successive estimates agree within 1e-10.
template <class Term>
ext kettingbreuk(Term term)
{
    // Rescaling by a power of two leaves every ratio P/Q bit for bit the same.
    constexpr ext groot = 0x1p1000L;
    constexpr ext schaal = 0x1p-1000L;
    ext pVoor = 1, p = 0, qVoor = 0, q = 1; // P_-1, P_0, Q_-1, Q_0
    ext schatting = 0;
    for (int j = 1; j <= breukStappen; ++j) {
        ext a, b;
        term(j, a, b);
        const ext pNieuw = b * p + a * pVoor;
        const ext qNieuw = b * q + a * qVoor;
        pVoor = p;
        p = pNieuw;
        qVoor = q;
        q = qNieuw;
        if (std::fabs(p) > groot || std::fabs(q) > groot) {
            pVoor *= schaal;
            p *= schaal;
            qVoor *= schaal;
            q *= schaal;
        }
        if (q != 0) {
            const ext vorige = schatting;
            schatting = p / q;
            if (!verschillend(vorige, schatting, tolerantie))
                return schatting;
        }
    }
    throw NumeriekeFout("Error: kettingbreuk van de normale verdeling convergeert niet.");
}

// Log-term of the hypergeometric probability of i, summands in the
// documented order.
ext hyperterm(int64_t N, int64_t A, int64_t B, int64_t i)
{
    auto lf = [](int64_t x) { return lnfaculteit(static_cast<ext>(x)); };
    return lf(B) - lf(i) - lf(B - i) + lf(N - B) - lf(A - i) - lf(N - B - A + i) - lf(N) + lf(A) +
           lf(N - A);
}

// A hypergeometric term whose logarithm is below this counts as 0.
constexpr ext hyperOndergrens = -88;

} // namespace

ext checkedFinite(ext x)
{
    if (std::isnan(x))
        throw OverflowError(tekstOngeldig);
    if (std::isinf(x))
        throw OverflowError(tekstOverloop);
    return x;
}

int32_t checkedInt32(int64_t k)
{
    if (k > INT32_MAX || k < INT32_MIN)
        throw OverflowError(tekstOverloop);
    return static_cast<int32_t>(k);
}

ext checkedDiv(ext a, ext b)
{
    if (b == 0)
        throw OverflowError(tekstDeling);
    return checkedFinite(a / b);
}

ext checkedLog(ext x)
{
    if (x == 0)
        throw OverflowError(tekstDeling);
    if (!(x > 0))
        throw OverflowError(tekstOngeldig);
    return checkedFinite(std::log(x));
}

ext checkedExp(ext x)
{
    if (std::isnan(x))
        throw OverflowError(tekstOngeldig);
    if (x > maxlog)
        throw OverflowError(tekstOverloop);
    return std::exp(x);
}

ext checkedSqrt(ext x)
{
    if (!(x >= 0))
        throw OverflowError(tekstOngeldig);
    return checkedFinite(std::sqrt(x));
}

bool verschillend(ext x, ext y, ext eps)
{
    if (x * y > 0) {
        const ext ax = std::fabs(x), ay = std::fabs(y);
        return std::max(ax, ay) / std::min(ax, ay) - 1 > eps;
    }
    return std::fabs(x - y) > eps;
}

int32_t kleinste(int32_t i, int32_t j) { return i < j ? i : j; }

// x^y as exp(y ln x); 0 for x <= 0.
ext macht(ext x, ext y)
{
    if (x <= 0)
        return 0;
    return checkedExp(y * checkedLog(x));
}

// ln |Gamma(x)|: Cephes lgam (Moshier), reflection below -34, reduction to
// [2, 3] below 13, Stirling's series above. Poles and arguments beyond the
// extended range give the missing value.
ext gammln(ext x)
{
    if (!std::isfinite(x))
        return ontbrekend;
    if (x <= 0 && std::fabs(x - std::trunc(x)) < 1e-20L)
        return ontbrekend;
    if (x < -34) {
        const ext q = -x;
        const ext w = gammln(q);
        ext p = std::floor(q);
        ext z = q - p;
        if (z > 0.5L) {
            p += 1;
            z = p - q;
        }
        z = q * std::sin(pi_ext * z);
        return lnpi - std::log(z) - w;
    }
    if (x < 13) {
        ext z = 1, u = x;
        while (u >= 3) {
            u -= 1;
            z *= u;
        }
        while (u < 2) {
            z /= u;
            u += 1;
        }
        z = std::fabs(z);
        if (u == 2)
            return std::log(z);
        const ext t = u - 2;
        return std::log(z) + t * polevl(t, cephesB) / p1evl(t, cephesC);
    }
    if (x > maxlgm)
        return ontbrekend;
    ext q = (x - 0.5L) * std::log(x) - x + lnwortel2pi;
    if (x > 1e8L)
        return q;
    const ext p = 1 / (x * x);
    if (x >= 1000)
        q += ((7.9365079365079365079365e-4L * p - 2.7777777777777777777778e-3L) * p +
              0.0833333333333333333333L) /
             x;
    else
        q += polevl(p, cephesA) / x;
    return q;
}

ext lnfaculteit(ext x)
{
    if (x <= 1)
        return 0;
    return gammln(x + 1);
}

// Standard normal density, cut to 0 beyond five standard deviations so that
// every tail built on it is exactly 0 or 1 there.
ext normdichtheid(ext x)
{
    if (x < -5 || x > 5)
        return 0;
    return checkedFinite(std::exp(-x * x / 2) / std::sqrt(2.0L) / std::sqrt(pi_ext));
}

// P(Z > x). |x| <= 3: continued fraction of the integral from 0 to |x|
// divided by the density; 3 < |x| <= 13: continued fraction of Mills' ratio;
// beyond 13 the tail is 0 or 1.
ext normoverschrijding(ext x)
{
    if (std::isnan(x))
        throw OverflowError(tekstOngeldig);
    const ext ax = std::fabs(x);
    if (ax > 13)
        return x >= 0 ? 0 : 1;
    if (x == 0)
        return 0.5L;
    if (ax <= 3) {
        const ext x2 = x * x;
        const ext s = kettingbreuk([&](int j, ext& a, ext& b) {
            a = j == 1 ? ax : (j % 2 == 0 ? -(j - 1) * x2 : (j - 1) * x2);
            b = 2 * j - 1;
        });
        const ext d = normdichtheid(ax) * s;
        return x > 0 ? 0.5L - d : 0.5L + d;
    }
    const ext r = kettingbreuk([&](int j, ext& a, ext& b) {
        a = j == 1 ? 1 : j - 1;
        b = ax;
    });
    const ext d = normdichtheid(ax) * r;
    return x > 0 ? d : 1 - d;
}

ext normverdeling(ext x) { return 1 - normoverschrijding(x); }

ext normtweezijdig(ext x)
{
    const ext q = normoverschrijding(x);
    return q > 0.5L ? 2 * (1 - q) : 2 * q;
}

ext tweezijdig(ext p) { return p >= 0.5L ? 2 * (1 - p) : 2 * p; }

// Continued fraction of the incomplete beta function (Numerical Recipes,
// 1st ed., betacf), at most 500 steps.
ext betacf(ext x, ext a, ext b)
{
    ext am = 1, bm = 1, az = 1;
    const ext qab = a + b, qap = a + 1, qam = a - 1;
    ext bz = 1 - checkedDiv(qab * x, qap);
    for (int m = 1; m <= betaStappen; ++m) {
        const ext em = m, tem = 2 * em;
        ext d = checkedDiv(em * (b - em) * x, (qam + tem) * (a + tem));
        const ext ap = az + d * am;
        const ext bp = bz + d * bm;
        d = checkedDiv(-(a + em) * (qab + em) * x, (a + tem) * (qap + tem));
        const ext app = ap + d * az;
        const ext bpp = bp + d * bz;
        const ext aold = az;
        am = checkedDiv(ap, bpp);
        bm = checkedDiv(bp, bpp);
        az = checkedDiv(app, bpp);
        bz = 1;
        if (std::fabs(az - aold) < tolerantie * std::fabs(az))
            return az;
    }
    throw NumeriekeFout("Error: a of b te groot, of itmax te klein in betacf.");
}

// Regularised incomplete beta I_x(a, b) (Numerical Recipes, 1st ed., betai).
ext betai(ext x, ext a, ext b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (b <= 0)
        return 0;
    const ext bt = checkedExp(gammln(a + b) - gammln(a) - gammln(b) + a * checkedLog(x) +
                              b * checkedLog(1 - x));
    if (x < checkedDiv(a + 1, a + b + 2))
        return checkedDiv(bt * betacf(x, a, b), a);
    return 1 - checkedDiv(bt * betacf(1 - x, b, a), b);
}

ext betadichtheid(ext x, ext a, ext b)
{
    if (!(x > 0 && x < 1 && a >= 0 && b >= 0))
        return 0;
    return checkedExp(gammln(a + b) - gammln(a) - gammln(b) + (a - 1) * std::log(x) +
                      (b - 1) * std::log(1 - x));
}

// Series for P(a, x) (Numerical Recipes, 1st ed., gser), at most 100 terms.
ext gser(ext a, ext x)
{
    ext ap = a;
    ext del = checkedDiv(1, a);
    ext sum = del;
    for (int n = 1; n <= gammaStappen; ++n) {
        ap += 1;
        del = checkedDiv(del * x, ap);
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * tolerantie)
            return checkedFinite(sum * checkedExp(a * checkedLog(x) - x - gammln(a)));
    }
    throw NumeriekeFout("error in gser: a te groot, itmax te klein");
}

// Continued fraction for Q(a, x) (Numerical Recipes, 1st ed., gcf), at most
// 100 steps.
ext gcf(ext a, ext x)
{
    ext gold = 0, a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
    for (int n = 1; n <= gammaStappen; ++n) {
        const ext an = n;
        const ext ana = an - a;
        a0 = (a1 + a0 * ana) * fac;
        b0 = (b1 + b0 * ana) * fac;
        const ext anf = an * fac;
        a1 = x * a0 + anf * a1;
        b1 = x * b0 + anf * b1;
        if (a1 != 0) {
            fac = checkedDiv(1, a1);
            const ext g = b1 * fac;
            if (std::fabs(checkedDiv(g - gold, g)) < tolerantie)
                return checkedFinite(checkedExp(a * checkedLog(x) - x - gammln(a)) * g);
            gold = g;
        }
    }
    throw NumeriekeFout("error in gcf - a te groot, itmax te klein");
}

ext gammp(ext x, ext a)
{
    if (a <= 0 || x <= 0)
        return 0;
    if (x >= a + 1)
        return 1 - gcf(a, x);
    return gser(a, x);
}

ext gammq(ext x, ext a)
{
    if (a <= 0)
        return 0;
    if (x <= 0)
        return 1;
    if (x >= a + 1)
        return gcf(a, x);
    return 1 - gser(a, x);
}

ext gammaverdeling(ext x, ext a, ext c) { return gammp(x * c, a); }

ext gammaoverschrijding(ext x, ext a, ext c) { return gammq(x * c, a); }

ext tkans(int32_t df, ext t)
{
    const ext v = df;
    const ext r = betai(checkedDiv(v, v + t * t), v / 2, 0.5L) / 2;
    return t >= 0 ? r : 1 - r;
}

ext fkans(int32_t d1, int32_t d2, ext f)
{
    const ext v1 = d1, v2 = d2;
    return betai(checkedDiv(v2, v2 + v1 * f), v2 / 2, v1 / 2);
}

ext chikans(int32_t df, ext x) { return gammaoverschrijding(x, static_cast<ext>(df) / 2, 0.5L); }

ext poissonkans(int32_t k, ext lambda)
{
    const ext kk = k;
    return checkedExp(kk * checkedLog(lambda) - lambda - lnfaculteit(kk));
}

// P(X >= k); every count is at least 0.
ext poissonstaartexact(int32_t k, ext lambda)
{
    if (k <= 0)
        return 1;
    return gammaverdeling(2 * lambda, k, 0.5L);
}

// Wilson-Hilferty approximation of P(X >= k) through chi-square with 2k
// degrees of freedom.
ext poissonstaartbenadering(int32_t k, ext lambda)
{
    const ext kk = k;
    return normoverschrijding(3 * checkedSqrt(kk) *
                              (1 - checkedDiv(1, 9 * kk) - macht(checkedDiv(lambda, kk), 1.0L / 3)));
}

ext poissonstaart(int32_t k, ext lambda)
{
    if (k <= 0 || static_cast<ext>(k) * lambda <= 1000)
        return poissonstaartexact(k, lambda);
    return poissonstaartbenadering(k, lambda);
}

// P(X = k) for binomial(n, p) as the difference of two upper tails
// P(X >= k) = I_p(k, n - k + 1). Below the mean both upper tails are close
// to 1 and their difference drowns in rounding, so there the difference of
// the lower tails P(X <= k) = I_(1-p)(n - k, k + 1) is taken instead. An
// error inside gives the missing value.
ext binomkans(int32_t n, int32_t k, ext p)
{
    if (k < 0)
        return 0;
    try {
        const ext nn = n, kk = k;
        ext r;
        if (k < n && kk < nn * p) {
            const ext q = 1 - p;
            r = betai(q, nn - kk, kk + 1);
            if (k > 0)
                r -= betai(q, nn - kk + 1, kk);
        } else if (k == 0)
            r = 1 - betai(p, 1, nn);
        else if (k < n)
            r = betai(p, kk, nn - kk + 1) - betai(p, kk + 1, nn - kk);
        else
            r = betai(p, kk, nn - kk + 1);
        // The difference of two tails near 1 may round just below 0.
        return std::max<ext>(checkedFinite(r), 0);
    } catch (const std::exception&) {
        return ontbrekend;
    }
}

int vergelijkstaart(ext staart, ext niveau)
{
    if (std::fabs(staart - niveau) <= binomgelijktolerantie * std::max(std::fabs(staart), std::fabs(niveau)))
        return 0;
    return staart < niveau ? -1 : 1;
}

// P(a <= X <= b) for binomial(n, p) as P(X <= b) + P(X >= a) - 1. Bounds
// outside 0..n are clamped and an empty range gives 0.
ext binomtussen(int32_t a, int32_t b, int32_t n, ext p)
{
    a = std::max(a, 0);
    b = std::min(b, n);
    if (a > b)
        return 0;
    const ext nn = n, aa = a, bb = b;
    const ext l = b == n ? 1 : 1 - betai(p, bb + 1, nn - bb);
    const ext u = a == 0 ? 1 : betai(p, aa, nn - aa + 1);
    return std::clamp<ext>(l + u - 1, 0, 1);
}

ext hyperkans(int32_t N, int32_t A, int32_t B, int32_t k)
{
    const int64_t laag = std::max<int64_t>(0, int64_t(A) + B - N);
    const int64_t hoog = std::min(A, B);
    if (k < laag || k > hoog)
        return 0;
    return std::min<ext>(checkedExp(hyperterm(N, A, B, k)), 1);
}

// P(X >= k): the sum of the terms from k up. Terms whose log is below -88
// count as 0; the terms rise up to the mode and fall after it, so such
// terms before the mode are skipped by bisection and the sum stops at the
// first one after it.
ext hypercumulatief(int32_t N, int32_t A, int32_t B, int32_t k)
{
    if (k > B)
        return 0;
    if (int64_t(A) - k > int64_t(N) - B)
        return 1;
    const int64_t hoog = kleinste(A, B);
    const int64_t modus = (int64_t(A) + 1) * (int64_t(B) + 1) / (int64_t(N) + 2);
    int64_t i = std::max<int32_t>(k, 0);
    if (i < modus && hyperterm(N, A, B, i) < hyperOndergrens) {
        int64_t onder = i, boven = modus; // term(onder) too small, term(boven) not
        while (boven - onder > 1) {
            const int64_t m = onder + (boven - onder) / 2;
            if (hyperterm(N, A, B, m) < hyperOndergrens)
                onder = m;
            else
                boven = m;
        }
        i = boven;
    }
    ext som = 0;
    for (; i <= hoog; ++i) {
        const ext t = hyperterm(N, A, B, i);
        if (t >= hyperOndergrens)
            som += std::exp(t);
        else if (i > modus)
            break;
    }
    return std::min<ext>(checkedFinite(som), 1);
}
