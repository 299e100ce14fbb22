#include "core/quantiles.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// The chi-square and F quantiles need their incomplete functions to the
// full 80-bit precision and for degrees of freedom up to 1e5 and beyond,
// where gser, gcf and betacf stop at their fixed step bounds. These follow
// Numerical Recipes, 2nd ed. (Press et al., 1992): the series 6.2.5 and the
// continued fraction 6.2.7 of the incomplete gamma function, and the
// continued fraction 6.4.5 of the incomplete beta function, both fractions
// evaluated by the modified Lentz method (5.2). Their step counts grow like
// the square root of the shape parameters; the bound only stops a runaway.
constexpr ext staarttolerantie = 1e-18L;
constexpr int staartstappen = 1000000;
constexpr ext lentzklein = 1e-4000L;

// One step of the modified Lentz method for the term a / (b + ...): the
// running d and c updated, kept off zero; their product, the factor the
// fraction's value takes this step.
ext lentzstap(ext a, ext b, ext& c, ext& d)
{
    d = a * d + b;
    if (std::fabs(d) < lentzklein)
        d = lentzklein;
    c = b + a / c;
    if (std::fabs(c) < lentzklein)
        c = lentzklein;
    d = 1 / d;
    return d * c;
}

// Both tails, each computed where it is the smaller one so neither loses
// digits to a subtraction from 1, and the derivative of the lower tail with
// respect to the logarithm of the variable: the density times the variable.
struct tstaarten {
    ext onder, boven, logdichtheid;
};

// P(a, x) and Q(a, x) = 1 - P(a, x); logdichtheid = x^a e^-x / Γ(a).
tstaarten gammastaarten(ext a, ext x)
{
    if (x <= 0)
        return {0, 1, 0};
    const ext voor = std::exp(a * std::log(x) - x - gammln(a));
    if (x < a + 1) {
        ext ap = a, term = 1 / a, som = term;
        for (int n = 1; n <= staartstappen; ++n) {
            ap += 1;
            term *= x / ap;
            som += term;
            if (std::fabs(term) < std::fabs(som) * staarttolerantie) {
                const ext onder = som * voor;
                return {onder, 1 - onder, voor};
            }
        }
    } else {
        ext b = x + 1 - a, c = 1 / lentzklein, d = 1 / b, h = d;
        for (int i = 1; i <= staartstappen; ++i) {
            const ext an = -i * (i - a);
            b += 2;
            const ext stap = lentzstap(an, b, c, d);
            h *= stap;
            if (std::fabs(stap - 1) < staarttolerantie) {
                const ext boven = voor * h;
                return {1 - boven, boven, voor};
            }
        }
    }
    throw NumeriekeFout("Error: onvolledige gammafunctie convergeert niet.");
}

// The continued fraction of I_x(a, b) without its prefactor.
ext betabreuk(ext x, ext a, ext b)
{
    const ext qab = a + b, qap = a + 1, qam = a - 1;
    ext c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < lentzklein)
        d = lentzklein;
    d = 1 / d;
    ext h = d;
    for (int m = 1; m <= staartstappen; ++m) {
        const ext em = m, m2 = 2 * em;
        h *= lentzstap(em * (b - em) * x / ((qam + m2) * (a + m2)), 1, c, d);
        const ext stap = lentzstap(-(a + em) * (qab + em) * x / ((a + m2) * (qap + m2)), 1, c, d);
        h *= stap;
        if (std::fabs(stap - 1) < staarttolerantie)
            return h;
    }
    throw NumeriekeFout("Error: onvolledige betafunctie convergeert niet.");
}

// I_x(a, b) and 1 - I_x(a, b), with y = 1 - x given apart so that x near 1
// keeps its digits; logdichtheid = x^a y^b / B(a, b).
tstaarten betastaarten(ext x, ext y, ext a, ext b)
{
    if (x <= 0)
        return {0, 1, 0};
    if (y <= 0)
        return {1, 0, 0};
    const ext voor = std::exp(gammln(a + b) - gammln(a) - gammln(b) + a * std::log(x) + b * std::log(y));
    if (x < (a + 1) / (a + b + 2)) {
        const ext onder = voor * betabreuk(x, a, b) / a;
        return {onder, 1 - onder, voor};
    }
    const ext boven = voor * betabreuk(y, b, a) / b;
    return {1 - boven, boven, voor};
}

// A step below this (relative to |t| beyond 1) ends the iteration: x is
// then known to about 1e-15 of itself, well inside what the tails carry.
constexpr ext oplntolerantie = 1e-15L;
constexpr int oplnstappen = 500;

// Solves F(e^t) = p for t, F a distribution function given as its tails at
// e^t: Newton steps on t = ln x, whose derivative `logdichtheid` the tails
// bring along, kept inside a bracket that halves whenever a step would
// leave it or the density vanishes (Numerical Recipes, 2nd ed., rtsafe,
// 9.4). On the logarithm one scale serves quantiles from 1e-20 to 1e20. The
// tail on the side of p is matched, so p near 1 keeps its digits.
template <class Staarten>
ext kwantielopln(ext t0, ext p, Staarten staarten, const char* naam)
{
    const bool rechts = p > 0.5L;
    const ext doel = rechts ? 1 - p : p;
    // Rising in t on either side: below the root negative, above positive.
    auto g = [&](ext t, ext& afgeleide) {
        const tstaarten s = staarten(t);
        afgeleide = s.logdichtheid;
        return rechts ? doel - s.boven : s.onder - doel;
    };
    // The largest |ln x| whose x and 1/x stay finite 80-bit reals.
    constexpr ext grens = 11000;
    ext afgeleide = 0;
    ext lo = t0, hi = t0;
    ext glo = g(t0, afgeleide), ghi = glo;
    for (ext stap = 1; glo > 0; stap *= 2) {
        hi = lo;
        ghi = glo;
        lo = std::max(t0 - stap, -grens);
        glo = g(lo, afgeleide);
        if (glo > 0 && lo <= -grens)
            throw NumeriekeFout(std::string("Error: ") + naam + " buiten het bereik.");
    }
    for (ext stap = 1; ghi < 0; stap *= 2) {
        lo = hi;
        glo = ghi;
        hi = std::min(t0 + stap, grens);
        ghi = g(hi, afgeleide);
        if (ghi < 0 && hi >= grens)
            throw NumeriekeFout(std::string("Error: ") + naam + " buiten het bereik.");
    }
    if (glo == 0)
        return std::exp(lo);
    if (ghi == 0)
        return std::exp(hi);
    ext t = (lo + hi) / 2;
    ext gt = g(t, afgeleide);
    for (int n = 0; n < oplnstappen; ++n) {
        if (gt == 0)
            return std::exp(t);
        if (gt < 0)
            lo = t;
        else
            hi = t;
        ext volgende = afgeleide > 0 ? t - gt / afgeleide : lo;
        if (!(volgende > lo && volgende < hi))
            volgende = (lo + hi) / 2;
        const ext verschil = std::fabs(volgende - t);
        t = volgende;
        const ext tolerantie = oplntolerantie * std::max(ext{1}, std::fabs(t));
        if (verschil <= tolerantie || hi - lo <= tolerantie)
            return std::exp(t);
        gt = g(t, afgeleide);
    }
    throw NumeriekeFout(std::string("Error: ") + naam + " convergeert niet.");
}

void vrijheidsgradencontrole(ext df, const char* naam)
{
    if (!(df > 0) || !std::isfinite(df))
        throw NumeriekeFout(std::string("Error: vrijheidsgraden van ") + naam + " niet positief.");
}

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

// Chi-square quantile: P(χ²_df <= x) = P(df / 2, x / 2), the regularised
// incomplete gamma function, inverted on ln x by kwantielopln from the mean.
ext chikwantiel(ext df, ext p)
{
    if (!binnen01(p))
        throw NumeriekeFout("Error: argument chikwantiel() niet in <0,1>.");
    vrijheidsgradencontrole(df, "chikwantiel()");
    const ext a = df / 2;
    return kwantielopln(std::log(df), p, [a](ext t) { return gammastaarten(a, std::exp(t) / 2); }, "chikwantiel()");
}

// F quantile: P(F <= f) = I_x(d1 / 2, d2 / 2) with x = d1 f / (d1 f + d2),
// the regularised incomplete beta function, inverted on ln f by
// kwantielopln from f = 1; 1 - x is formed from f itself, so the far right
// tail keeps its digits.
ext fkwantiel(ext d1, ext d2, ext p)
{
    if (!binnen01(p))
        throw NumeriekeFout("Error: argument fkwantiel() niet in <0,1>.");
    vrijheidsgradencontrole(d1, "fkwantiel()");
    vrijheidsgradencontrole(d2, "fkwantiel()");
    return kwantielopln(0, p, [d1, d2](ext t) {
        const ext f = std::exp(t);
        const ext noemer = d1 * f + d2;
        return betastaarten(d1 * f / noemer, d2 / noemer, d1 / 2, d2 / 2);
    }, "fkwantiel()");
}

// Smallest k with P(X >= k) <= alpha for X ~ binomial(n, p), by bisection
// over 0..n on the upper tail I_p(k, n - k + 1); n + 1 when no k rejects. A
// tail equal to alpha (within binomgelijktolerantie) rejects.
int32_t binomkwantiel(int32_t n, ext& staart, ext p, ext alpha)
{
    const ext nn = n;
    auto boven = [&](int64_t k) -> ext {
        return k == 0 ? 1 : betai(p, static_cast<ext>(k), nn - static_cast<ext>(k) + 1);
    };
    auto binnen = [&](ext t) { return vergelijkstaart(t, alpha) <= 0; };
    int64_t lo = 0, hi = n;
    while (hi - 1 > lo) {
        const int64_t mid = (lo + hi) / 2;
        if (binnen(boven(mid)))
            hi = mid;
        else
            lo = mid;
    }
    staart = boven(lo);
    if (binnen(staart))
        return checkedInt32(lo);
    staart = boven(lo + 1);
    if (binnen(staart))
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
