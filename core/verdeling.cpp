/*
 * Computes the mean, standard deviation, distribution function and density of a probability
 * distribution, the height its graph needs, and its descriptive texts. Each calculation branches
 * on soort, which also decides what the shared fields mean: geheel1 is the number of trials for
 * the binomial but the degrees of freedom for Student's t. The height functions build on dichtheid
 * and leave the caller's maximum alone when they find no usable value. The mark ontbrekend stands
 * for a result that can't be given, so callers must compare with it before computing further.
 */
#include "core/verdeling.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/specfun.h"
#include "core/vars.h"

namespace {

constexpr ext ln2 = 0.693147180559945309417232121458176568L;
// Chi-square and F densities are taken at no point closer to 0 than this,
// where they may be infinite.
constexpr ext dichtbijnul = 1e-6L;
// The vertical axis of F curves ends no higher than this.
constexpr ext fplafond = 5;
// Stand-ins for the mode of the chi-square and F densities when it lies at
// 0 (df 1 or 2), where the density may be infinite.
constexpr ext chimodus1 = 0.05L;
constexpr ext bijnulmodus = 0.01L;
constexpr ext fmodushoogte = 2;

// Infinity and NaN become the missing mark, which an exact comparison can find, as it can't with
// NaN.
ext zeker(ext x) { return std::isfinite(x) ? x : ontbrekend; }

// The missing mark is itself finite and positive, so its root would be 1e50 and pass for a real
// result; callers test for the mark before they come here.
ext wortel(ext x) { return std::isfinite(x) && x >= 0 ? std::sqrt(x) : ontbrekend; }

ext gedeeld(ext a, ext b) { return b == 0 ? ontbrekend : zeker(a / b); }

// Clamps first, because converting a real outside the 32-bit range is undefined. NaN would slip
// past both tests, so the distribution function and the density reject it before rounding.
int32_t naarint(ext x)
{
    if (x >= static_cast<ext>(INT32_MAX))
        return INT32_MAX;
    if (x <= static_cast<ext>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

// k of the distribution function: the whole number at or below x, so that
// P(X <= -0.5) is 0 and not P(X <= 0).
int32_t omlaag(ext x) { return naarint(std::floor(x)); }

// k of the probability function: rounding half to even.
int32_t afgerond(ext x) { return naarint(std::nearbyint(x)); }

// x^y through `macht`, but 0^0 = 1 so that a certain event keeps probability 1.
ext machtnul(ext x, ext y) { return y == 0 ? 1 : macht(x, y); }

// Student t density with v degrees of freedom, in logarithms:
// Gamma((v+1)/2) / (sqrt(v pi) Gamma(v/2)) (1 + x^2/v)^(-(v+1)/2).
ext tdichtheid(int32_t df, ext x)
{
    if (df < 1)
        return ontbrekend;
    const ext v = df;
    // The gamma functions overflow for large df although their quotient stays modest, hence the
    // difference of logarithms. log1p keeps precision when x * x / v is tiny. With df 1 and x 0
    // the result is 1 / pi, about 0.318.
    const ext l = gammln((v + 1) / 2) - gammln(v / 2) - std::log(v * pi_ext) / 2 -
                  (v + 1) / 2 * std::log1p(x * x / v);
    return checkedExp(l);
}

// Chi-square density in logarithms, x raised to 1e-6 when below it.
ext chidichtheid(int32_t df, ext x)
{
    if (df < 1)
        return ontbrekend;
    if (x < 0)
        return 0;
    x = std::max(x, dichtbijnul);
    const ext h = static_cast<ext>(df) / 2;
    // With df 2, h is 1, the term in ln x vanishes and exp(-x / 2) / 2 remains.
    return checkedExp((h - 1) * std::log(x) - x / 2 - h * ln2 - gammln(h));
}

// F density in logarithms, x raised to 1e-6 when below it.
ext fdichtheid(int32_t d1, int32_t d2, ext x)
{
    if (d1 < 1 || d2 < 1)
        return ontbrekend;
    if (x < 0)
        return 0;
    x = std::max(x, dichtbijnul);
    const ext a = static_cast<ext>(d1) / 2, b = static_cast<ext>(d2) / 2;
    const ext r = static_cast<ext>(d1) / d2;
    return checkedExp(gammln(a + b) - gammln(a) - gammln(b) + a * std::log(r) +
                      (a - 1) * std::log(x) - (a + b) * std::log1p(r * x));
}

// Mode of the chi-square and F densities as the axis rules place it.
ext chimodus(int32_t df) { return df == 1 || df == 2 ? bijnulmodus : static_cast<ext>(df) - 2; }

ext fmodus(int32_t d1, int32_t d2)
{
    if (d1 == 1 || d1 == 2 || d2 == 1 || d2 == 2)
        return bijnulmodus;
    // For 5 and 10 degrees of freedom this is 3 * 10 / (12 * 5) = 0.5. The products are taken in
    // reals, as 32-bit integers could overflow.
    return gedeeld((static_cast<ext>(d1) - 2) * d2, (static_cast<ext>(d2) + 2) * d1);
}

std::string f2(ext x) { return vastetekst(2, x); }

std::string vrijheidsgraden(int32_t df)
{
    return df == 1 ? "1 vrijheidsgraad" : " " + std::to_string(df) + " vrijheidsgraden";
}

} // namespace

tverdeling tverdeling::leesuitstream(MemoryStream& s)
{
    tverdeling v;
    // A field the stream no longer holds whole keeps its default instead of failing the read.
    auto geheel = [&s](int32_t& veld) {
        if (s.remaining() >= 4)
            veld = s.readI32();
    };
    auto reeel = [&s](ext& veld) {
        if (s.remaining() >= Ext80Size) {
            // The value is read before it is judged, so a rejected one still moves the stream on
            // and the next fields stay in step.
            const ext x = s.readExt();
            if (std::isfinite(x))
                veld = x;
        }
    };
    geheel(v.soort);
    geheel(v.kleur);
    geheel(v.geheel1);
    geheel(v.geheel2);
    geheel(v.geheel3);
    reeel(v.reeel1);
    reeel(v.reeel2);
    reeel(v.reeel3);
    if (s.remaining() >= 1)
        v.gevuld = s.readU8();
    return v;
}

void tverdeling::schrijfnaarstream(MemoryStream& s) const
{
    // The order and sizes must stay the same as in leesuitstream, which reads the fields by
    // position alone.
    s.writeI32(soort);
    s.writeI32(kleur);
    s.writeI32(geheel1);
    s.writeI32(geheel2);
    s.writeI32(geheel3);
    s.writeExt(reeel1);
    s.writeExt(reeel2);
    s.writeExt(reeel3);
    s.writeU8(gevuld);
}

ext tverdeling::verwachting() const
{
    switch (soort) {
    case verdelingNormaal:
    case verdelingPoisson:
    case verdelingExponentieel:
    case verdelingBernoulli:
        return reeel1;
    case verdelingBinomiaal:
        return zeker(geheel1 * reeel1);
    case verdelingHypergeometrisch:
        // Group size times sample size over population: 10 * 5 / 50 = 1. The cast comes before the
        // product, which could overflow 32 bits.
        return gedeeld(static_cast<ext>(geheel2) * geheel3, geheel1);
    case verdelingGeometrisch:
        // The count includes the first success itself, so a chance of 0.25 gives a mean of 4.
        return gedeeld(1, reeel1);
    case verdelingT:
        return 0;
    case verdelingChikwadraat:
        return geheel1;
    case verdelingF:
        // The mean exists only from 3 denominator degrees of freedom up; with 10 it is 10 / 8 =
        // 1.25.
        return geheel2 >= 3 ? gedeeld(geheel2, static_cast<ext>(geheel2) - 2) : ontbrekend;
    case verdelingBeta:
        return gedeeld(reeel1, reeel1 + reeel2);
    default:
        return ontbrekend;
    }
}

ext tverdeling::standaardafwijking() const
{
    switch (soort) {
    case verdelingNormaal:
        return reeel2;
    case verdelingBinomiaal:
        return wortel(geheel1 * reeel1 * (1 - reeel1));
    case verdelingHypergeometrisch: {
        // The variance is the mean times the share outside the group times the correction for
        // drawing without replacement. For population 50, group 10 and sample 5 that is 1 * 0.8 *
        // 45 / 49, about 0.735, with root 0.857. A population of 1 makes the last divisor 0 and
        // the result missing.
        const ext N = geheel1, M = geheel2, n = geheel3;
        const ext g = gedeeld(M * n, N), a = gedeeld(N - M, N), b = gedeeld(N - n, N - 1);
        if (g == ontbrekend || a == ontbrekend || b == ontbrekend)
            return ontbrekend;
        return wortel(g * a * b);
    }
    case verdelingGeometrisch: {
        const ext v = gedeeld(1 - reeel1, reeel1 * reeel1);
        return v == ontbrekend ? v : wortel(v);
    }
    case verdelingPoisson:
        return wortel(reeel1);
    case verdelingExponentieel:
        return reeel1;
    case verdelingT:
        // The variance df / (df - 2) is finite only from df 3 up.
        return geheel1 >= 3 ? wortel(static_cast<ext>(geheel1) / (geheel1 - 2)) : ontbrekend;
    case verdelingChikwadraat:
        return wortel(2 * static_cast<ext>(geheel1));
    case verdelingF: {
        // The variance has a factor d2 - 4 in its divisor, so it exists only from 5 up.
        if (geheel2 < 5)
            return ontbrekend;
        // In reals: the integer products overflow 32 bits for large df.
        const ext d1 = geheel1, d2 = geheel2;
        const ext v = gedeeld(2 * d2 * d2 * (d1 + d2 - 2), d1 * (d2 - 2) * (d2 - 2) * (d2 - 4));
        return v == ontbrekend ? v : wortel(v);
    }
    case verdelingBernoulli:
        return wortel(reeel1 * (1 - reeel1));
    default:
        return ontbrekend;
    }
}

ext tverdeling::verdelingsfunctie(ext x) const
{
    if (std::isnan(x))
        return ontbrekend;
    // Only the discrete kinds use k; the continuous ones work with x itself.
    const int32_t k = omlaag(x);
    ext r;
    switch (soort) {
    case verdelingNormaal:
        if (!(reeel2 > 0))
            return ontbrekend;
        r = 1 - normoverschrijding((x - reeel1) / reeel2);
        break;
    case verdelingBinomiaal:
        if (k >= geheel1)
            return 1;
        if (k < 0)
            return 0;
        // P(X <= k) is 1 minus the incomplete beta function at p with parameters k + 1 and n - k:
        // for n 10 and k 3 these are 4 and 7. The tests above keep both parameters at 1 or more.
        r = 1 - betai(reeel1, static_cast<ext>(k) + 1, static_cast<ext>(geheel1) - k);
        break;
    case verdelingHypergeometrisch:
        // The count of hits can exceed neither the group nor the sample, so from the smaller of
        // the two on the probability is 1.
        if (k >= geheel2 || k >= geheel3)
            return 1;
        if (k < 0)
            return 0;
        r = 1 - hypercumulatief(geheel1, geheel2, geheel3, k + 1);
        break;
    case verdelingGeometrisch:
        if (k < 1)
            return 0;
        // The first success comes later than trial k with chance (1 - p)^k: p 0.25 and k 2 give 1
        // - 0.5625 = 0.4375.
        r = 1 - macht(1 - reeel1, k);
        break;
    case verdelingPoisson:
        if (k < 0)
            return 0;
        if (reeel1 < 0)
            return ontbrekend;
        // A huge x was clamped to INT32_MAX, where k + 1 below would overflow.
        if (k == INT32_MAX)
            return 1;
        r = 1 - poissonstaartexact(k + 1, reeel1);
        break;
    case verdelingExponentieel:
        if (x < 0)
            return 0;
        if (!(reeel1 > 0))
            return ontbrekend;
        r = 1 - std::exp(-x / reeel1);
        break;
    case verdelingT:
        if (geheel1 < 1)
            return ontbrekend;
        r = 1 - tkans(geheel1, x);
        break;
    case verdelingChikwadraat:
        if (geheel1 < 1)
            return ontbrekend;
        if (x <= 0)
            return 0;
        r = 1 - chikans(geheel1, x);
        break;
    case verdelingF:
        if (x <= 0)
            return 0;
        if (geheel1 < 1 || geheel2 < 1)
            return ontbrekend;
        r = 1 - fkans(geheel1, geheel2, x);
        break;
    case verdelingBeta:
        if (x <= 0)
            return 0;
        if (x >= 1)
            return 1;
        r = betai(x, reeel1, reeel2);
        break;
    default:
        return ontbrekend;
    }
    return zeker(r);
}

ext tverdeling::dichtheid(ext x) const
{
    if (std::isnan(x))
        return ontbrekend;
    // For the discrete kinds the result is the probability of the nearest whole number, so 1.6 and
    // 2.4 both give that of 2.
    const int32_t k = afgerond(x);
    ext r;
    switch (soort) {
    case verdelingNormaal:
        if (!(reeel2 > 0))
            return ontbrekend;
        // Dividing by the standard deviation once more keeps the area under the curve 1: with 2
        // the peak is half of 0.3989.
        r = normdichtheid((x - reeel1) / reeel2) / reeel2;
        break;
    case verdelingBinomiaal:
        if (k < 0 || k > geheel1)
            return 0;
        r = binomkans(geheel1, k, reeel1);
        break;
    case verdelingHypergeometrisch:
        r = hyperkans(geheel1, geheel2, geheel3, k);
        break;
    case verdelingGeometrisch:
        if (k <= 0)
            return 0;
        // There are k - 1 failures before the success: p 0.25 and k 3 give 0.25 * 0.5625, about
        // 0.141. With p 1 and k 1 the power is 0^0, which has to count as 1.
        r = reeel1 * machtnul(1 - reeel1, static_cast<ext>(k) - 1);
        break;
    case verdelingPoisson:
        if (reeel1 < 0)
            return ontbrekend;
        if (k < 0)
            return 0;
        // With lambda 0 every count is 0; ln 0 must not be taken.
        if (reeel1 == 0)
            return k == 0 ? 1 : 0;
        r = poissonkans(k, reeel1);
        break;
    case verdelingExponentieel:
        if (x < 0)
            return 0;
        if (!(reeel1 > 0))
            return ontbrekend;
        r = std::exp(-x / reeel1) / reeel1;
        break;
    case verdelingT:
        r = tdichtheid(geheel1, x);
        break;
    case verdelingChikwadraat:
        r = chidichtheid(geheel1, x);
        break;
    case verdelingF:
        r = fdichtheid(geheel1, geheel2, x);
        break;
    case verdelingBeta:
        r = betadichtheid(x, reeel1, reeel2);
        break;
    default:
        return ontbrekend;
    }
    return zeker(r);
}

// For the discrete kinds and the beta distribution m is left as it was, and also when the peak
// can't be computed, so the caller must give it a value beforehand.
void tverdeling::maxdichtheid(ext& m) const
{
    ext h;
    switch (soort) {
    case verdelingNormaal:
        h = dichtheid(reeel1);
        break;
    case verdelingExponentieel:
        h = gedeeld(1, reeel1);
        break;
    case verdelingT:
        h = dichtheid(0);
        break;
    case verdelingChikwadraat:
        // With df 1 the density has no finite top, so the height is that at 0.05, about 1.74, and
        // the curve rises above it nearer to 0.
        h = dichtheid(geheel1 == 1 ? chimodus1 : chimodus(geheel1));
        break;
    case verdelingF:
        h = geheel1 == 1 || geheel1 == 2 ? fmodushoogte : dichtheid(fmodus(geheel1, geheel2));
        break;
    default:
        return;
    }
    if (h != ontbrekend)
        m = h;
}

// Finds the height for the part of the graph from low to high, where low must not exceed high. The
// caller sets ymax beforehand: it stays as it was for Bernoulli and beta, and where no usable
// height results. ymin always becomes 0.
void tverdeling::maxdichtheidtussen(ext low, ext high, ext& ymin, ext& ymax) const
{
    // Value at the mode c of a curve that rises up to c and falls after it.
    auto eentop = [&](ext c) {
        // These densities are 0 left of zero, so an interval wholly there has height 0.
        if (high < 0)
            return ext(0);
        if (c > high)
            return dichtheid(high);
        // The whole interval lies right of the mode, where the curve only falls, so its left edge
        // is highest.
        if (c <= low)
            return dichtheid(low);
        return dichtheid(c);
    };
    // Discrete kinds whose highest probability lies at the truncated mean or
    // the value after it.
    auto discreet = [&](ext m) {
        if (low >= m)
            return dichtheid(low);
        if (high <= m)
            return dichtheid(high);
        // A mean of 3.6 compares the probabilities of 3 and 4; the 4 takes part only if it is not
        // beyond high.
        const ext t = std::trunc(m);
        ext y = dichtheid(t);
        if (t + 1 <= high)
            y = std::max(y, dichtheid(t + 1));
        return y;
    };
    ext y = ymax;
    switch (soort) {
    case verdelingNormaal:
        if (!(reeel2 > 0))
            break;
        // With the mean inside the interval 0.4 / reeel2 is used, just above the true peak of
        // 0.3989 / reeel2, so the top stays within the axis.
        if (reeel1 <= low)
            y = dichtheid(low);
        else if (reeel1 >= high)
            y = dichtheid(high);
        else
            y = gedeeld(0.4L, reeel2);
        break;
    case verdelingBinomiaal:
        y = discreet(geheel1 * reeel1);
        break;
    case verdelingHypergeometrisch: {
        const ext m = verwachting();
        if (m != ontbrekend)
            y = discreet(m);
        break;
    }
    case verdelingGeometrisch:
        // After rounding, the value 1 covers 0.5 to 1.5 and has the highest probability, p.
        // Further right the probabilities fall, so the count at low decides: low 4 gives p * (1 -
        // p)^3.
        if (high > 0.5L) {
            if (low < 1.5L)
                y = reeel1;
            else
                y = reeel1 * machtnul(1 - reeel1, std::nearbyint(low - 1));
        }
        break;
    case verdelingPoisson:
        // The highest Poisson probability lies at the mean rounded down: a mean of 3.6 peaks at 3.
        if (reeel1 <= low)
            y = dichtheid(low);
        else if (reeel1 >= high)
            y = dichtheid(high);
        else
            y = dichtheid(std::trunc(reeel1));
        break;
    case verdelingExponentieel:
        // The curve starts at its top, 1 / reeel1, at x 0 and falls from there, so a low below 0
        // takes that start.
        if (high > 0)
            y = low < 0 ? gedeeld(1, reeel1) : dichtheid(low);
        break;
    case verdelingT:
        if (low >= 0)
            y = dichtheid(low);
        else if (high <= 0)
            y = dichtheid(high);
        else
            y = dichtheid(0);
        break;
    case verdelingChikwadraat:
        y = eentop(chimodus(geheel1));
        break;
    case verdelingF: {
        const ext c = fmodus(geheel1, geheel2);
        if (c != ontbrekend)
            y = std::min(eentop(c), fplafond);
        break;
    }
    default:
        break;
    }
    if (y != ontbrekend)
        ymax = y;
    ymin = 0;
}

// Reals are rounded to two decimals, so the text is for display and can't give the parameters back
// exactly. The beta distribution has no text here, nor in soortnaam and parametertekst, and yields
// an empty string.
std::string tverdeling::formuletekst() const
{
    const std::string d1 = std::to_string(geheel1);
    switch (soort) {
    case verdelingNormaal:
        return "Normaal(Gem.=" + f2(reeel1) + " , Stand.Afw. =" + f2(reeel2) + ")";
    case verdelingBinomiaal:
        return "Binomiaal(n=" + d1 + " , p=" + f2(reeel1) + ")";
    case verdelingHypergeometrisch:
        return "H(" + d1 + "," + std::to_string(geheel2) + "," + std::to_string(geheel3) + ")";
    case verdelingGeometrisch:
        return "Geometrisch(" + f2(reeel1) + ")";
    case verdelingPoisson:
        return "Poisson(" + f2(reeel1) + ")";
    case verdelingExponentieel:
        return "Exp(" + f2(reeel1) + ")";
    case verdelingT:
        return "Students t " + d1 + " vrijheidsgraden";
    case verdelingChikwadraat:
        return "Chi\u00b2 " + d1 + " vrijheidsgraden";
    case verdelingF:
        return "F[" + d1 + "," + std::to_string(geheel2) + "]";
    case verdelingBernoulli:
        return "Alternatief p(p = " + f2(reeel1) + " )";
    default:
        return "";
    }
}

std::string tverdeling::soortnaam() const
{
    switch (soort) {
    case verdelingNormaal:
        return "Normale verdeling";
    case verdelingBinomiaal:
        return "Binomiaal";
    case verdelingHypergeometrisch:
        return "Hypergeometrisch";
    case verdelingGeometrisch:
        return "Geometrisch";
    case verdelingPoisson:
        return "Poisson";
    case verdelingExponentieel:
        return "Exponenti\u00ebel";
    case verdelingT:
        return "t-verdeling";
    case verdelingChikwadraat:
        return "Chi-kwadraat";
    case verdelingF:
        return "F-verdeling";
    case verdelingBernoulli:
        return "Proportie";
    default:
        return "";
    }
}

std::string tverdeling::parametertekst() const
{
    switch (soort) {
    case verdelingNormaal:
        return " Gemiddelde = " + f2(reeel1) + " , Stand.Afw. = " + f2(reeel2);
    case verdelingBinomiaal:
        return "Aantal = " + std::to_string(geheel1) + " Kans = " + f2(reeel1);
    case verdelingHypergeometrisch:
        // Population, group and sample stand in the same order in which hyperkans receives them.
        return "Pop. " + std::to_string(geheel1) + " Deelgr. " + std::to_string(geheel2) + " Steekpr. " +
               std::to_string(geheel3);
    case verdelingGeometrisch:
        return "Kans(" + f2(reeel1) + ")";
    case verdelingPoisson:
        return "Lambda = " + f2(reeel1);
    case verdelingExponentieel:
        return "Gemiddelde =" + f2(reeel1);
    case verdelingT:
    case verdelingChikwadraat:
        return vrijheidsgraden(geheel1);
    case verdelingF:
        return "Teller = " + std::to_string(geheel1) + " Noemer = " + std::to_string(geheel2);
    case verdelingBernoulli:
        return "Kans = " + f2(reeel1) + " ";
    default:
        return "";
    }
}
