#include "formula/trekkingen.h"

#include <cmath>
#include <numbers>

#include "core/base/errors.h"
#include "core/specfun.h"
#include "core/toeval.h"
#include "core/vars.h"

namespace {
constexpr ext grootsteint = 2147483647.0L;
// Up to these parameters the draws count uniform numbers one by one, as the
// program always did; beyond them a rejection method of constant cost takes
// over, so a large mean or number of trials never stalls a data sheet.
constexpr ext poissontelgrens = 1000;
constexpr ext binomiaaltelgrens = 100000;

const char* const teverreik = "trekking buiten het bereik van een geheel getal";

int32_t naarint32(ext k)
{
    if (!(k >= -grootsteint && k <= grootsteint))
        throw OverflowError(teverreik);
    return static_cast<int32_t>(k);
}

// Poisson draw by counting exponential waiting times of rate m within one
// unit of time (the waiting times summed in 64-bit reals).
int32_t poissontellen(ext m)
{
    const double r = static_cast<double>(1 / m);
    double s = 0;
    int32_t k = 0;
    do {
        const ext u = trekuniform();
        // ln 0 is -infinity: that waiting time never ends.
        s = u > 0 ? static_cast<double>(s - std::log(u) * static_cast<ext>(r)) : HUGE_VAL;
        ++k;
    } while (s <= 1);
    return k - 1;
}

// The pair both transformed-rejection methods start from: u uniform on
// (-1/2, 1/2), v uniform on (0, 1) and us = 1/2 - |u|; a pair with us = 0 is
// drawn again.
struct tptrspaar {
    ext u, v, us;
};

tptrspaar trekptrspaar()
{
    for (;;) {
        const ext u = trekuniform() - 0.5L;
        const ext v = trekuniform();
        const ext us = 0.5L - std::fabs(u);
        if (us > 0)
            return {u, v, us};
    }
}

// Poisson draw for m >= 10 by transformed rejection with squeeze, PTRS:
// W. Hörmann, "The transformed rejection method for generating Poisson random
// variables", Insurance: Mathematics and Economics 12 (1993) 39-45.
int32_t poissonptrs(ext m)
{
    const ext wortel = std::sqrt(m);
    const ext logm = std::log(m);
    const ext b = 0.931L + 2.53L * wortel;
    const ext a = -0.059L + 0.02483L * b;
    const ext invalfa = 1.1239L + 1.1328L / (b - 3.4L);
    const ext vr = 0.9277L - 3.6224L / (b - 2);
    for (;;) {
        const auto [u, v, us] = trekptrspaar();
        const ext k = std::floor((2 * a / us + b) * u + m + 0.43L);
        if (us >= 0.07L && v <= vr)
            return naarint32(k);
        if (k < 0 || (us < 0.013L && v > us))
            continue;
        if (v > 0 && std::log(v) + std::log(invalfa) - std::log(a / (us * us) + b) > -m + k * logm - gammln(k + 1))
            continue;
        return naarint32(k);
    }
}

// Binomial draw for n p (1 - p) large, p <= 0.5, by transformed rejection,
// BTRS: W. Hörmann, "The generation of binomial random variates", Journal of
// Statistical Computation and Simulation 46 (1993) 101-110.
int32_t binomiaalbtrs(ext n, ext p)
{
    const ext q = 1 - p;
    const ext spreiding = std::sqrt(n * p * q);
    const ext b = 1.15L + 2.53L * spreiding;
    const ext a = -0.0873L + 0.0248L * b + 0.01L * p;
    const ext c = n * p + 0.5L;
    const ext vr = 0.92L - 4.2L / b;
    const ext alfa = (2.83L + 5.1L / b) * spreiding;
    const ext lpq = std::log(p / q);
    const ext m = std::floor((n + 1) * p);
    const ext h = gammln(m + 1) + gammln(n - m + 1);
    for (;;) {
        const auto [u, v, us] = trekptrspaar();
        const ext k = std::floor((2 * a / us + b) * u + c);
        if (k < 0 || k > n)
            continue;
        if (us >= 0.07L && v <= vr)
            return naarint32(k);
        if (v > 0 && std::log(v * alfa / (a / (us * us) + b)) > h - gammln(k + 1) - gammln(n - k + 1) + (k - m) * lpq)
            continue;
        return naarint32(k);
    }
}
} // namespace

int32_t poissongetal(ext m)
{
    if (!(m > 0))
        return 0;
    if (m > grootsteint)
        throw OverflowError(teverreik);
    if (m < poissontelgrens)
        return poissontellen(m);
    return poissonptrs(m);
}

int32_t binomiaalgetal(ext n, ext p)
{
    if (n > 200 && p < 0.05L)
        return poissongetal(n * p);
    if (n > 200 && p > 0.95L)
        return naarint32(std::nearbyint(n)) - poissongetal(n * (1 - p));
    const int32_t aantal = naarint32(std::nearbyint(n));
    if (aantal <= 0)
        return 0;
    if (aantal <= binomiaaltelgrens) {
        int32_t k = 0;
        for (int32_t i = 0; i < aantal; ++i)
            if (trekuniform() < p)
                ++k;
        return k;
    }
    // Here 0.05 <= p <= 0.95, so n p (1 - p) is in the thousands.
    if (p <= 0.5L)
        return binomiaalbtrs(aantal, p);
    return aantal - binomiaalbtrs(aantal, 1 - p);
}

ext randomgetal(ext x)
{
    if (x == 0)
        return trekuniform();
    if (x < 0 || x > grootsteint)
        throw OverflowError("deling door nul");
    return static_cast<ext>(trekgeheel(static_cast<uint32_t>(std::nearbyint(x))));
}

ext uniformgetal(ext x) { return trekuniform() * x; }

ext bernoulligetal(ext p) { return trekuniform() < p ? 1 : 0; }

ext exponentieelgetal(ext x, bool& ok)
{
    if (!(x > 0)) {
        ok = false;
        return ontbrekend;
    }
    // 1 - U lies in (0, 1], so its logarithm is finite.
    return -x * std::log(1 - trekuniform());
}

// Box-Muller: u1 and u2 in this order, mu + sigma cos(2 pi u2) sqrt(-2 ln u1).
ext normaletrekking(ext m, ext s, bool& ok)
{
    if (!(s > 0)) {
        ok = false;
        return ontbrekend;
    }
    const ext u1 = trekuniform();
    const ext u2 = trekuniform();
    if (u1 == 0)
        throw OverflowError("logaritme van nul");
    return m + s * std::cos(2 * std::numbers::pi_v<ext> * u2) * std::sqrt(-2 * std::log(u1));
}
