#include "core/studrange.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/vars.h"

// Normal tail area, algorithm AS 66 (Hill, Applied Statistics 22, 1973):
// P(Z > x) when upper, else P(Z <= x).
ext alnorm(ext x, bool upper)
{
    constexpr ext ltone = 7.0L, utzero = 18.66L, con = 1.28L;
    // q = 0.399903438504: the often reprinted 0.39990348504 leaves an error
    // of 1e-8 below con instead of 4e-12.
    constexpr ext p = 0.398942280444L, q = 0.399903438504L, r = 0.398942280385L;
    constexpr ext a1 = 5.75885480458L, a2 = 2.62433121679L, a3 = 5.92885724438L;
    constexpr ext b1 = -29.8213557808L, b2 = 48.6959930692L;
    constexpr ext c1 = -3.8052e-8L, c2 = 3.98064794e-4L, c3 = -0.151679116635L;
    constexpr ext c4 = 4.8385912808L, c5 = 0.742380924027L, c6 = 3.99019417011L;
    constexpr ext d1 = 1.00000615302L, d2 = 1.98615381364L, d3 = 5.29330324926L;
    constexpr ext d4 = -15.1508972451L, d5 = 30.789933034L;

    bool up = upper;
    ext z = x;
    if (z < 0) {
        up = !up;
        z = -z;
    }
    ext waarde = 0;
    if (z <= ltone || (up && z <= utzero)) {
        const ext y = z * z / 2;
        if (z > con)
            waarde = r * std::exp(-y) /
                     (z + c1 +
                      d1 / (z + c2 + d2 / (z + c3 + d3 / (z + c4 + d4 / (z + c5 + d5 / (z + c6))))));
        else
            waarde = 0.5L - z * (p - q * y / (y + a1 + b1 / (y + a2 + b2 / (y + a3))));
    }
    return up ? waarde : 1 - waarde;
}

namespace {

// Gauss-Legendre rule of 16 points on [-1, 1], nodes descending (Abramowitz
// and Stegun 25.4.30; recomputed to 24 digits by Newton's method on P16).
constexpr int srGLPunten = 16;
constexpr ext srGLHalf[8][2] = {
    {0.989400934991649932596154L, 0.0271524594117540948517806L},
    {0.944575023073232576077988L, 0.0622535239386478928628438L},
    {0.865631202387831743880468L, 0.0951585116824927848099251L},
    {0.755404408355003033895101L, 0.124628971255533872052476L},
    {0.617876244402643748446672L, 0.149595988816576732081502L},
    {0.458016777657227386342419L, 0.169156519395002538189312L},
    {0.281603550779258913230461L, 0.182603415044923588866764L},
    {0.0950125098376374401853193L, 0.189450610455068496285397L},
};
template <class T>
struct srGLRegel {
    T x[srGLPunten], w[srGLPunten];
    constexpr srGLRegel() : x(), w()
    {
        for (int i = 0; i < srGLPunten; ++i) {
            const int j = i < 8 ? i : srGLPunten - 1 - i;
            x[i] = static_cast<T>(i < 8 ? srGLHalf[j][0] : -srGLHalf[j][0]);
            w[i] = static_cast<T>(srGLHalf[j][1]);
        }
    }
};
template <class T>
constexpr srGLRegel<T> srGL;

// A panel may span at most this change of the integrand's logarithm, and at
// most this curvature of it (srKromming): within those the
// 16-point rule is exact to about 1e-15 for exponential and Gaussian pieces.
constexpr ext srMaxVariatie = 20, srMaxKromming = 4;
// Tails beyond the last panel are dropped once below this part of the sum.
constexpr ext srStaartTol = 1e-13L;
constexpr int srMaxPanelen = 400;
// The upper tail is taken as 1 less the lower one where the limiting
// distribution's lower tail lies below this: the lower integral is the
// cheaper one, and an upper tail of at least 1e-3 keeps 1e-13 absolute that
// way.
constexpr ext srOnderGrens = 0.999L;
// From this many degrees of freedom on, the outer integrand is close enough
// to a Gaussian in log s that the peak's width tells the panels: one panel
// of twice that width centred on the peak, the marches on at that width.
// Below it the density has an exponential left tail that panels of the
// width alone would follow too coarsely.
constexpr ext srSmalV = 2;
// First panel of the inner marches from near the peak: the integrand falls
// like the normal density, whose curvature allows this much, and far out
// (z0 large) its slope z0 allows less, as srMars bounds every later panel.
constexpr double srBinnenStap = 1.4;
// Beyond this many degrees of freedom the limiting distribution differs by
// less than 1e-12 (the difference falls as 1/v).
constexpr ext srVOneindig = 1e12L;
constexpr ext srWortelHalf = 0.707106781186547524400844L;

// P(Z > x) of the standard normal. The double erfc is correct to 1.5e-14
// relative out to |x| = 12, five times faster than erfcl, and everything
// built from it is summed in 80 bits; AS 66 is off by up to 4e-12, which the
// power r - 1 would magnify.
ext srBovenkans(ext x) { return 0.5L * static_cast<ext>(std::erfc(static_cast<double>(x * srWortelHalf))); }

// Near-minimax rational approximations of the normal tail, algorithm ANORM
// (Cody, ACM TOMS 19, 1993, algorithm 715, after Math. Comp. 23, 1969):
// srCodyA/B for |x| <= srCodyMidden, srCodyC/D times exp(-x^2/2) up to
// srCodyVer, srCodyP/Q in 1/x^2 beyond.
constexpr double srCodyA[5] = {2.2352520354606839287e00, 1.6102823106855587881e02, 1.0676894854603709582e03,
                               1.8154981253343561249e04, 6.5682337918207449113e-2};
constexpr double srCodyB[4] = {4.7202581904688241870e01, 9.7609855173777669322e02, 1.0260932208618978205e04,
                               4.5507789335026729956e04};
constexpr double srCodyC[9] = {3.9894151208813466764e-1, 8.8831497943883759412e00, 9.3506656132177855979e01,
                               5.9727027639480026226e02, 2.4945375852903726711e03, 6.8481904505362823326e03,
                               1.1602651437647350124e04, 9.8427148383839780218e03, 1.0765576773720192317e-8};
constexpr double srCodyD[8] = {2.2266688044328115691e01, 2.3538790178262499861e02, 1.5193775994075548050e03,
                               6.4855582982667607550e03, 1.8615571640885098091e04, 3.4900952721145977266e04,
                               3.8912003286093271411e04, 1.9685429676859990727e04};
constexpr double srCodyP[6] = {2.1589853405795699e-1, 1.274011611602473639e-1, 2.2235277870649807e-2,
                               1.421619193227893466e-3, 2.9112874951168792e-5, 2.307344176494017303e-2};
constexpr double srCodyQ[5] = {1.28426009614491121e00, 4.68238212480865118e-1, 6.59881378689285515e-2,
                               3.78239633202758244e-3, 7.29751555083966205e-5};
constexpr double srCodyMidden = 0.66291, srCodyVer = 5.656854248;
constexpr double srWortel2PiInv = 0.398942280401432677939946;

// 2^(j/64), j = 0 .. 63, rounded to nearest (mpmath at 50 digits).
constexpr double srExpTabel[64] = {
    0x1.0000000000000p+0, 0x1.02c9a3e778061p+0, 0x1.059b0d3158574p+0, 0x1.0874518759bc8p+0,
    0x1.0b5586cf9890fp+0, 0x1.0e3ec32d3d1a2p+0, 0x1.11301d0125b51p+0, 0x1.1429aaea92de0p+0,
    0x1.172b83c7d517bp+0, 0x1.1a35beb6fcb75p+0, 0x1.1d4873168b9aap+0, 0x1.2063b88628cd6p+0,
    0x1.2387a6e756238p+0, 0x1.26b4565e27cddp+0, 0x1.29e9df51fdee1p+0, 0x1.2d285a6e4030bp+0,
    0x1.306fe0a31b715p+0, 0x1.33c08b26416ffp+0, 0x1.371a7373aa9cbp+0, 0x1.3a7db34e59ff7p+0,
    0x1.3dea64c123422p+0, 0x1.4160a21f72e2ap+0, 0x1.44e086061892dp+0, 0x1.486a2b5c13cd0p+0,
    0x1.4bfdad5362a27p+0, 0x1.4f9b2769d2ca7p+0, 0x1.5342b569d4f82p+0, 0x1.56f4736b527dap+0,
    0x1.5ab07dd485429p+0, 0x1.5e76f15ad2148p+0, 0x1.6247eb03a5585p+0, 0x1.6623882552225p+0,
    0x1.6a09e667f3bcdp+0, 0x1.6dfb23c651a2fp+0, 0x1.71f75e8ec5f74p+0, 0x1.75feb564267c9p+0,
    0x1.7a11473eb0187p+0, 0x1.7e2f336cf4e62p+0, 0x1.82589994cce13p+0, 0x1.868d99b4492edp+0,
    0x1.8ace5422aa0dbp+0, 0x1.8f1ae99157736p+0, 0x1.93737b0cdc5e5p+0, 0x1.97d829fde4e50p+0,
    0x1.9c49182a3f090p+0, 0x1.a0c667b5de565p+0, 0x1.a5503b23e255dp+0, 0x1.a9e6b5579fdbfp+0,
    0x1.ae89f995ad3adp+0, 0x1.b33a2b84f15fbp+0, 0x1.b7f76f2fb5e47p+0, 0x1.bcc1e904bc1d2p+0,
    0x1.c199bdd85529cp+0, 0x1.c67f12e57d14bp+0, 0x1.cb720dcef9069p+0, 0x1.d072d4a07897cp+0,
    0x1.d5818dcfba487p+0, 0x1.da9e603db3285p+0, 0x1.dfc97337b9b5fp+0, 0x1.e502ee78b3ff6p+0,
    0x1.ea4afa2a490dap+0, 0x1.efa1bee615a27p+0, 0x1.f50765b6e4540p+0, 0x1.fa7c1819e90d8p+0
};
// exp(x) for -700 <= x <= 0 by Tang's table method (ACM TOMS 15, 1989):
// 2^(j/64) from a table and a Taylor polynomial of degree 5 on
// |r| <= ln 2 / 128, whose truncation error is below 4e-17 relative. Half
// the instructions of the library's exp with its wrapper and error
// handling; off that range it defers to std::exp.
double srExp(double x)
{
    if (!(x >= -700 && x <= 0))
        return std::exp(x);
    // 64 / ln 2, and ln 2 / 64 in two parts, the first exact times any k here
    // (Cody and Waite); adding schuif rounds to the nearest whole number.
    constexpr double n64log2e = 92.332482616893656, schuif = 0x1.8p52;
    constexpr double ln2hi64 = 6.93147180369123816490e-01 / 64, ln2lo64 = 1.90821492927058770002e-10 / 64;
    const double kd = (x * n64log2e + schuif) - schuif;
    const double r = (x - kd * ln2hi64) - kd * ln2lo64;
    const auto k = static_cast<int64_t>(kd);
    const int64_t j = k & 63, e = k >> 6;
    const double p = 1 + r * (1 + r * (0.5 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120)))));
    const double schaal = std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
    return srExpTabel[j] * schaal * p;
}

// P(Z > x) for x >= 0, and the density at x beside it, which the tail is
// built on: the inner integrand needs both, and one exp(-x^2/2) serves the
// two. That factor is taken from x*x as rounded, a relative error of x^2/2
// units in the last place, below that of erfc(x / sqrt 2) with its rounded
// argument.
template <bool metdichtheid>
double srNormaalStaart(double x, double* dichtheid)
{
    if (x <= srCodyMidden) {
        const double xx = x * x;
        double teller = srCodyA[4] * xx, noemer = xx;
        for (int i = 0; i < 3; ++i) {
            teller = (teller + srCodyA[i]) * xx;
            noemer = (noemer + srCodyB[i]) * xx;
        }
        if constexpr (metdichtheid)
            *dichtheid = srWortel2PiInv * srExp(-xx / 2);
        return 0.5 - x * (teller + srCodyA[3]) / (noemer + srCodyB[3]);
    }
    const double e = srExp(-x * x / 2);
    if constexpr (metdichtheid)
        *dichtheid = srWortel2PiInv * e;
    if (x <= srCodyVer) {
        double teller = srCodyC[8] * x, noemer = x;
        for (int i = 0; i < 7; ++i) {
            teller = (teller + srCodyC[i]) * x;
            noemer = (noemer + srCodyD[i]) * x;
        }
        return e * (teller + srCodyC[7]) / (noemer + srCodyD[7]);
    }
    const double xx = 1 / (x * x);
    double teller = srCodyP[5] * xx, noemer = xx;
    for (int i = 0; i < 4; ++i) {
        teller = (teller + srCodyP[i]) * xx;
        noemer = (noemer + srCodyQ[i]) * xx;
    }
    return e * (srWortel2PiInv - xx * (teller + srCodyP[4]) / (noemer + srCodyQ[4])) / x;
}

double srBovenkansd(double x) { return srNormaalStaart<false>(x, nullptr); }

// Logarithm for the panels' shape tests, in double where the value allows it.
ext srLog(ext x)
{
    return x >= 1e-300L && x <= 1e300L ? static_cast<ext>(std::log(static_cast<double>(x))) : std::log(x);
}
double srLog(double x) { return std::log(x); }

ext srDichtheid(ext x)
{
    return 0.398942280401432677939946L * static_cast<ext>(std::exp(static_cast<double>(-x * x / 2)));
}

// t^n and 1 - (1 - d)^n for the power n = r - 1; the second without
// cancellation, as d times the sum of (1 - d)^k, k < n. In double: the inner
// integrand needs 1e-15 relative, and the sums that use it stay in 80 bits.
struct srMacht {
    double n;
    bool geheel;
    int64_t ni;
    explicit srMacht(ext n_)
        : n(static_cast<double>(n_)), geheel(n_ == std::floor(n_) && n_ <= 1e6L), ni(static_cast<int64_t>(n_))
    {
    }
    // In the precision of t: double for the march, 80 bits for the rest.
    template <class T>
    T macht(T t) const
    {
        if (!geheel)
            return t > 0 ? std::exp(n * std::log(t)) : 0;
        T res = 1, b = t;
        for (int64_t e = ni; e; e >>= 1) {
            if (e & 1)
                res *= b;
            b *= b;
        }
        return res;
    }
    double eenmin(double d) const
    {
        if (!geheel)
            return d < 0.5 ? -std::expm1(n * std::log1p(-d)) : 1 - macht(1 - d);
        double pw = 1, som = 0, bp = 1 - d, bs = 1;
        for (int64_t e = ni; e; e >>= 1) {
            if (e & 1) {
                som += pw * bs;
                pw *= bp;
            }
            bs *= 1 + bp;
            bp *= bp;
        }
        return d * som;
    }
};

// Largest second divided difference of log f over the whole panel (and, when
// fijn, over three quarter spans), times (width/2)^2: about the change of
// slope the rule must follow. The inner integrands start at c like a power,
// harmless for the rule but not for this test, so they use the coarse one.
constexpr int srDrietal[4][3] = {{0, 7, 15}, {0, 4, 8}, {4, 8, 12}, {8, 12, 15}};
// The nodes of the coarse test, which srMars evaluates first.
constexpr const int (&srVoorafPunten)[3] = srDrietal[0];

// The logarithms of a panel's values, each taken once: the shape tests and
// the slope at the end share nodes.
template <class T>
struct srPanelLogs {
    const T* waarden;
    T lg[srGLPunten];
    uint32_t bekend = 0;
    T operator()(int i)
    {
        if (!(bekend >> i & 1u)) {
            lg[i] = srLog(waarden[i]);
            bekend |= 1u << i;
        }
        return lg[i];
    }
};

// The largest of a panel's values and the smallest positive one, with their nodes.
template <class T>
struct srUitersten {
    T vmax = 0, vmin = INFINITY;
    int imax = 0, imin = 0;
    void neem(T v, int i)
    {
        if (vmax < v) {
            vmax = v;
            imax = i;
        }
        if (v > 0 && v < vmin) {
            vmin = v;
            imin = i;
        }
    }
};

template <class T>
T srKromming(const T* xs, srPanelLogs<T>& logs, T breedte, bool fijn)
{
    const auto& drietal = srDrietal;
    const T* waarden = logs.waarden;
    T grootste = 0;
    for (int t = 0; t < (fijn ? 4 : 1); ++t) {
        const auto& d = drietal[t];
        const T f0 = waarden[d[0]], f1 = waarden[d[1]], f2 = waarden[d[2]];
        if (!(f0 > 0 && f1 > 0 && f2 > 0))
            continue;
        const T x0 = xs[d[0]], x1 = xs[d[1]], x2 = xs[d[2]];
        const T l0 = logs(d[0]), l1 = logs(d[1]), l2 = logs(d[2]);
        const T dd = 2 * ((l2 - l1) / (x2 - x1) - (l1 - l0) / (x1 - x0)) / (x2 - x0);
        grootste = std::max(grootste, std::fabs(dd));
    }
    return grootste * breedte * breedte / 4;
}

// Integrates f from a towards dir (+1 or -1), up to lim, over consecutive
// 16-point panels. A panel whose integrand varies more than the rule can
// follow is redone at half width; the next width follows from the log slope at
// the end of the last one; the march ends once the tail beyond, bounded as an
// exponential with that slope, is below srStaartTol of the sum (plus basis).
// With vooraf a panel is first tested on three nodes (see below). Sets klaar
// to false when srMaxPanelen did not suffice.
template <class T, class F>
T srMars(F& f, T a, T h, int dir, T basis, T lim, bool fijn, bool vooraf, bool& klaar)
{
    T som = 0, pos = a;
    T waarden[srGLPunten], xs[srGLPunten];
    srPanelLogs<T> logs{waarden, {}, 0};
    for (int k = 0; k < srMaxPanelen; ++k) {
        T breedte = h, laag = pos, deel = 0, vmax = 0;
        bool laatste = false;
        for (;;) {
            laatste = false;
            logs.bekend = 0;
            if (dir > 0 && pos + breedte >= lim) {
                breedte = lim - pos;
                laatste = true;
            }
            if (dir < 0 && pos - breedte <= lim) {
                breedte = pos - lim;
                laatste = true;
            }
            laag = dir > 0 ? pos : pos - breedte;
            const T midden = laag + breedte / 2;
            for (int i = 0; i < srGLPunten; ++i)
                xs[i] = midden + breedte / 2 * srGL<T>.x[i];
            // With vooraf the end nodes and one in the middle first: a panel
            // they alone show too steep or too curved fails the tests on all
            // sixteen, and is halved without the other thirteen. Worth its
            // logarithms where every value is a whole inner integral.
            for (const int i : srVoorafPunten)
                waarden[i] = f(xs[i]);
            if (vooraf && breedte >= T(1e-9)) {
                srUitersten<T> drie;
                for (const int i : srVoorafPunten)
                    drie.neem(waarden[i], i);
                if (drie.vmax > 0 && (logs(drie.imax) - logs(drie.imin) > T(srMaxVariatie) ||
                                      srKromming(xs, logs, breedte, false) > T(srMaxKromming))) {
                    breedte /= 2;
                    continue;
                }
            }
            for (int i = 0; i < srGLPunten; ++i)
                if (i != srVoorafPunten[0] && i != srVoorafPunten[1] && i != srVoorafPunten[2])
                    waarden[i] = f(xs[i]);
            srUitersten<T> alle;
            deel = 0;
            for (int i = 0; i < srGLPunten; ++i) {
                deel += srGL<T>.w[i] * waarden[i];
                alle.neem(waarden[i], i);
            }
            vmax = alle.vmax;
            deel *= breedte / 2;
            if (!(vmax > 0) || breedte < T(1e-9))
                break;
            if (logs(alle.imax) - logs(alle.imin) <= T(srMaxVariatie) &&
                srKromming(xs, logs, breedte, fijn) <= T(srMaxKromming))
                break;
            breedte /= 2;
        }
        som += deel;
        pos = dir > 0 ? laag + breedte : laag;
        if (laatste || !(vmax > 0))
            return som;
        // Nodes run from the upper end down: the far end is node 0 upwards.
        const int i1 = dir > 0 ? 0 : srGLPunten - 1, i2 = dir > 0 ? 1 : srGLPunten - 2;
        T helling = -INFINITY; // of log f in the marching direction
        if (waarden[i1] > 0 && waarden[i2] > 0)
            helling = (logs(i1) - logs(i2)) / std::fabs(xs[i1] - xs[i2]);
        if (helling < 0 && waarden[i1] / -helling <= T(srStaartTol) * (som + basis))
            return som;
        h = 2 * breedte;
        const T steil = std::fabs(helling);
        if (std::isfinite(steil) && steil * h > T(0.6) * T(srMaxVariatie))
            h = std::max(breedte / 2, T(0.6) * T(srMaxVariatie) / steil);
    }
    klaar = false;
    return som;
}

// The limiting distribution (v infinite) folded at c = w/2: with
// A = 1 - 2Q(z) and D = P(-z < Z < z - w),
//   P(w) = (1 - 2Q(c))^r + 2r int_c^inf phi(z) (A - D)^(r-1) dz,
//   1 - P(w) = 2r int_c^inf phi(z) [A^(r-1) - (A - D)^(r-1)] dz,
// both with integrands that are never negative, so either tail keeps its
// relative accuracy.
ext srBinnen(ext w, ext r, const srMacht& m, bool boven, bool& klaar)
{
    if (!(w > 0))
        return boven ? 1 : 0;
    const ext c = w / 2, n = r - 1;
    const double wd = static_cast<double>(w);
    // The march too runs in double: its 16-point sums of a double integrand
    // lose nothing the 1e-15 of the integrand leaves.
    auto f = [&](double z) -> double {
        double dz;
        const double qz = srNormaalStaart<true>(z, &dz), a = 1 - 2 * qz;
        double d = z <= wd ? srBovenkansd(wd - z) - qz : 1 - srBovenkansd(z - wd) - qz;
        d = std::max(d, 0.0);
        if (boven)
            return a > 0 ? dz * m.macht(a) * m.eenmin(d / a) : 0;
        return dz * m.macht(a - d);
    };
    if (!boven) {
        const ext g = std::erf(c * srWortelHalf);
        const ext gr = m.macht(g) * g;
        // Falls from c like exp(-c y - kappa y^2 / 2).
        const ext kappa = g > 0 ? 1 + n * w * srDichtheid(c) / g : r;
        ext schaal = 1 / std::sqrt(kappa);
        if (c > 0 && 1 / c < schaal)
            schaal = 1 / c;
        return gr + 2 * r *
                        srMars<double>(f, static_cast<double>(c), static_cast<double>(schaal), +1,
                                       static_cast<double>(gr / (2 * r)), INFINITY, false, false, klaar);
    }
    // Rises from 0 at c and peaks near the larger of c and the mode of the
    // largest |Z| among r: march both ways from there.
    const ext modus = std::sqrt(2 * std::log(2 * r)) - 0.5L;
    const double z0 = static_cast<double>(std::max(modus, c + std::min<ext>(0.5L, 0.5L / std::max<ext>(c, 1e-3L))));
    const double stap = std::min(srBinnenStap, 0.6 * static_cast<double>(srMaxVariatie) / z0);
    const ext op = srMars<double>(f, z0, stap, +1, 0, INFINITY, false, false, klaar);
    const ext neer =
        srMars<double>(f, z0, stap, -1, static_cast<double>(op), static_cast<double>(c), false, false, klaar);
    return 2 * r * (op + neer);
}

// lgamma(x) less its Stirling approximation, exact for large x where the
// difference itself would cancel. The reentrant lgamma: the pairs of a
// comparison are computed on several threads, and lgamma writes the sign to
// a global.
ext srStirlingRest(ext x)
{
    if (x < 50) {
        int teken = 0;
        return lgammal_r(x, &teken) - ((x - 0.5L) * std::log(x) - x + 0.918938533204672741780330L);
    }
    const ext x2 = 1 / (x * x);
    return (1.0L / 12 - x2 * (1.0L / 360 - x2 * (1.0L / 1260 - x2 * (1.0L / 1680 - x2 / 1188)))) / x;
}

// A rough log of the tail of the limiting distribution, only to find where
// the outer integrand peaks: the union bound for the upper tail, (1 - 2Q(w/2))
// to the power r - 1 for the lower.
ext srStaartSchatting(ext w, ext r, bool boven)
{
    if (boven)
        return std::log(-std::expm1(-r * (r - 1) * srBovenkans(w * srWortelHalf)));
    return (r - 1) * std::log(std::erf(w / 2 * srWortelHalf));
}

// One tail of the studentized range for q > 0: the outer integral over
// u = log s, s = chi_v / sqrt(v), whose density is
//   sqrt(v / pi) exp(-stirlingrest(v/2) - v (e^(2u) - 1 - 2u) / 2).
ext srStaart(ext q, ext v, ext r, bool boven, bool& klaar)
{
    const srMacht m(r - 1);
    if (!(v <= srVOneindig))
        return srBinnen(q, r, m, boven, klaar);
    const ext lc = std::log(v / pi_ext) / 2 - srStirlingRest(v / 2);
    auto logdichtheid = [&](ext u) { return lc - v / 2 * (std::expm1(2 * u) - 2 * u); };
    auto schatting = [&](ext u) { return logdichtheid(u) + srStaartSchatting(q * std::exp(u), r, boven); };
    // Golden section for the peak, then its width from the curvature.
    const ext s0 = 1 / std::sqrt(2 * v), gulden = 0.618033988749894848204587L;
    ext a = -30, b = 6;
    ext x1 = b - gulden * (b - a), x2 = a + gulden * (b - a), f1 = schatting(x1), f2 = schatting(x2);
    while (b - a > 1e-2L * s0) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + gulden * (b - a);
            f2 = schatting(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - gulden * (b - a);
            f1 = schatting(x1);
        }
    }
    const ext top = (a + b) / 2;
    ext stap = s0 / 10, breedte = s0;
    for (int i = 0; i < 2; ++i) {
        const ext d2 = (schatting(top + stap) - 2 * schatting(top) + schatting(top - stap)) / (stap * stap);
        breedte = d2 < 0 ? 1 / std::sqrt(-d2) : s0;
        stap = breedte / 10;
    }
    // Both exponentials in double: the inner integral runs in double, and
    // the density's relative error of 1e-16 times its logarithm stays far
    // below the 1e-13 the march aims at.
    auto f = [&](ext u) {
        const ext dichtheid = static_cast<ext>(std::exp(static_cast<double>(logdichtheid(u))));
        return dichtheid * srBinnen(q * static_cast<ext>(std::exp(static_cast<double>(u))), r, m, boven, klaar);
    };
    if (v < srSmalV) {
        const ext op = srMars<ext>(f, top, breedte, +1, 0, INFINITY, true, true, klaar);
        return op + srMars<ext>(f, top, breedte, -1, op, -60, true, true, klaar);
    }
    const ext midden = srMars<ext>(f, top - breedte, 2 * breedte, +1, 0, top + breedte, true, true, klaar);
    const ext op = srMars<ext>(f, top + breedte, 2 * breedte, +1, midden, INFINITY, true, true, klaar);
    return midden + op + srMars<ext>(f, top - breedte, 2 * breedte, -1, midden + op, -60, true, true, klaar);
}

// Shared argument rules of prtrng and tukeykans: 1 when v or r is out of
// range, 0 when valid. Sets the tail for q <= 0, NaN or infinite.
int32_t srControle(ext q, ext v, ext r, bool& klaar, ext& onder)
{
    // Also refuses NaN and an infinite number of means.
    if (!(v >= 1) || !(r >= 2) || !std::isfinite(r))
        return 1;
    klaar = !(q > 0) || std::isinf(q);
    onder = q > 0 ? 1 : 0;
    return 0;
}

} // namespace

// Distribution function of the studentized range, P(Q <= q) for r means and v
// degrees of freedom, by the method of Copenhaver and Holland (J. Statist.
// Comput. Simul. 30, 1988): the double integral
//   P = int_0^inf f_v(s) P_inf(q s) ds,
//   P_inf(w) = r int phi(z) [Phi(z) - Phi(z - w)]^(r-1) dz,
// f_v the density of chi_v / sqrt(v), by Gauss-Legendre quadrature over
// subintervals chosen from the integrand's own shape, summed in 80 bits. Both
// tails are integrated directly, so small tail areas keep their relative
// accuracy; absolute error below 1e-9 for r <= 100, v >= 1, q <= 100.
void prtrng(int32_t& fout, ext& kans, ext q, ext v, ext r)
{
    kans = 0;
    bool klaar = false;
    ext rand = 0;
    fout = srControle(q, v, r, klaar, rand);
    if (fout == 1)
        return;
    if (klaar) {
        kans = rand;
        return;
    }
    klaar = true;
    kans = std::clamp<ext>(srStaart(q, v, r, false, klaar), 0, 1);
    if (!klaar)
        fout = 2;
}

ext tukeykans(ext q, ext v, ext r)
{
    bool klaar = false;
    ext rand = 0;
    if (srControle(q, v, r, klaar, rand) == 1)
        return 1;
    if (klaar)
        return 1 - rand;
    klaar = true;
    // Short of the far upper tail the lower tail is the cheaper integral
    // (a third to a half of the work), and 1 less it keeps the upper tail
    // to 1e-13 absolute, 1e-10 relative at worst. The limit for
    // infinite v has the shorter range, so where its lower tail is below
    // srOnderGrens that of finite v is too.
    if (std::isfinite(v)) {
        bool grensklaar = true;
        const ext grens = srBinnen(q, r, srMacht(r - 1), false, grensklaar);
        if (grensklaar && grens < srOnderGrens) {
            const ext onder = srStaart(q, v, r, false, klaar);
            if (klaar)
                return 1 - std::clamp<ext>(onder, 0, 1);
            klaar = true;
        }
    }
    const ext p = srStaart(q, v, r, true, klaar);
    return klaar ? std::clamp<ext>(p, 0, 1) : ontbrekend;
}
