#include "modules/regression/regressie.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>

#include "core/mat.h"
#include "core/quantiles.h"

namespace {

// Where regr_ln takes the double logarithm.
bool regr_lnbereik(ext x) { return x >= ext(DBL_MIN) && x <= ext(DBL_MAX); }

// The logarithm of a positive value, in double precision where the value
// fits: several times faster than the 80-bit one, and its rounding stays
// far below the digits any figure shows.
ext regr_ln(ext x) { return regr_lnbereik(x) ? std::log(double(x)) : std::log(x); }

// Pairs go into the sums in parts of this many.
constexpr size_t regr_deel = 64;

// Two doubles side by side, which the compiler keeps in one vector register.
typedef double regr_v2 __attribute__((vector_size(16)));
regr_v2 regr_laad(const double* p)
{
    regr_v2 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
ext regr_som(regr_v2 v) { return ext(v[0]) + ext(v[1]); }

// 0 or between 1e-60 and 1e60 in size: its fourth power is a normal double.
bool regr_gewoon(double d)
{
    const double a = std::fabs(d);
    return d == 0 || (a >= 1e-60 && a <= 1e60);
}
bool regr_lnbereikd(double x) { return x >= DBL_MIN && x <= DBL_MAX; }

bool eindig(std::initializer_list<ext> waarden)
{
    return std::all_of(waarden.begin(), waarden.end(), [](ext w) { return std::isfinite(w); });
}

} // namespace

void tregression::wissommen()
{
    verschuivingx = verschuivingy = verschuivinglnx = verschuivinglny = 0;
    somu = somu2 = somu3 = somu4 = somv = somv2 = somuv = somu2v = 0;
    somlny_e = somxlny_e = somx_e = somx2_e = somlny2_e = 0;
    somlny_p = somlnxlny_p = somlnx_p = somlnx2_p = somlny2_p = 0;
    n = n_e = n_p = 0;
    lineair = false;
}

void tregression::voegtoe(ext x, ext y) { voegtoe(&x, &y, 1); }

void tregression::voegtoe(const ext* xs, const ext* ys, size_t k)
{
    if (k == 0)
        return;
    if (n == 0) {
        verschuivingx = xs[0];
        verschuivingy = ys[0];
    }
    for (size_t begin = 0; begin < k; begin += regr_deel) {
        const size_t m = std::min(regr_deel, k - begin);
        if (!voegtoesnel(xs + begin, ys + begin, m))
            voegtoeexact(xs + begin, ys + begin, m);
    }
}

// The terms of at most regr_deel pairs in double, two at a time, each sum
// of the part then added to its 80-bit sum: a part's rounding stays near
// that of its terms, 1e-16 relative, where the fits show at most 12 digits.
// False, with nothing added, when a value is too large or too small for the
// fourth powers in double or outside the range of the double logarithm.
bool tregression::voegtoesnel(const ext* xs, const ext* ys, size_t k)
{
    alignas(16) double u[regr_deel + 1], v[regr_deel + 1];
    alignas(16) double ue[regr_deel + 1], lye[regr_deel + 1], lxp[regr_deel + 1], lyp[regr_deel + 1];
    double ye[regr_deel];
    size_t ip[regr_deel];
    const ext vx = verschuivingx, vy = verschuivingy;
    bool gewoon = true;
    size_t ne = 0, np = 0;
    for (size_t i = 0; i < k; ++i) {
        const ext x = xs[i], y = ys[i];
        u[i] = double(x - vx);
        v[i] = double(y - vy);
        gewoon = gewoon & regr_gewoon(u[i]) & regr_gewoon(v[i]);
        // Signs and ranges on the doubles, which are cheaper to compare; a
        // positive value that rounds to 0 or below the normal doubles takes
        // the 80-bit path.
        const double yd = double(y);
        if (!(yd > 0)) {
            gewoon = gewoon && !(y > 0);
            continue;
        }
        gewoon = gewoon & regr_lnbereikd(yd);
        ue[ne] = u[i];
        ye[ne] = yd;
        const double xd = double(x);
        if (xd > 0) {
            gewoon = gewoon & regr_lnbereikd(xd);
            lxp[np] = xd;
            ip[np++] = ne;
        } else
            gewoon = gewoon && !(x > 0);
        ++ne;
    }
    if (!gewoon)
        return false;
    n += int32_t(k);
    // An odd count gets a zero term, which changes no sum.
    u[k] = v[k] = 0;
    {
        regr_v2 a{}, b{}, c{}, d{}, e{}, f{}, g{}, h{};
        for (size_t i = 0; i < k; i += 2) {
            const regr_v2 p = regr_laad(u + i), q = regr_laad(v + i), p2 = p * p;
            a += p;
            b += p2;
            c += p2 * p;
            d += p2 * p2;
            e += q;
            f += q * q;
            g += p * q;
            h += p2 * q;
        }
        somu += regr_som(a), somu2 += regr_som(b), somu3 += regr_som(c), somu4 += regr_som(d);
        somv += regr_som(e), somv2 += regr_som(f), somuv += regr_som(g), somu2v += regr_som(h);
    }
    if (ne == 0)
        return true;
    for (size_t j = 0; j < ne; ++j)
        lye[j] = std::log(ye[j]);
    for (size_t j = 0; j < np; ++j)
        lxp[j] = std::log(lxp[j]);
    if (n_e == 0)
        verschuivinglny = lye[0];
    if (n_p == 0 && np > 0)
        verschuivinglnx = lxp[0];
    const double cy = double(verschuivinglny), cx = double(verschuivinglnx);
    for (size_t j = 0; j < np; ++j) {
        lyp[j] = lye[ip[j]] - cy;
        lxp[j] -= cx;
    }
    for (size_t j = 0; j < ne; ++j)
        lye[j] -= cy;
    ue[ne] = lye[ne] = lxp[np] = lyp[np] = 0;
    n_e += int32_t(ne);
    n_p += int32_t(np);
    somlijn(ue, lye, ne, somx_e, somlny_e, somx2_e, somlny2_e, somxlny_e);
    somlijn(lxp, lyp, np, somlnx_p, somlny_p, somlnx2_p, somlny2_p, somlnxlny_p);
    return true;
}

// Sums of a, l, a^2, l^2 and a l over k pairs, two at a time (a zero pair
// follows an odd count).
void tregression::somlijn(const double* a, const double* l, size_t k, ext& sa, ext& sl, ext& sa2, ext& sl2,
                          ext& sal)
{
    regr_v2 p{}, q{}, r{}, s{}, t{};
    for (size_t i = 0; i < k; i += 2) {
        const regr_v2 x = regr_laad(a + i), y = regr_laad(l + i);
        p += x;
        q += y;
        r += x * x;
        s += y * y;
        t += x * y;
    }
    sa += regr_som(p), sl += regr_som(q), sa2 += regr_som(r), sl2 += regr_som(s), sal += regr_som(t);
}

// The same sums pair by pair in 80 bits, for values beyond what the double
// terms hold. The logarithms' shifts are doubles, as the fast part needs.
void tregression::voegtoeexact(const ext* xs, const ext* ys, size_t k)
{
    n += int32_t(k);
    for (size_t i = 0; i < k; ++i) {
        const ext x = xs[i], y = ys[i];
        const ext u = x - verschuivingx, v = y - verschuivingy, u2 = u * u;
        somu += u, somu2 += u2, somu3 += u2 * u, somu4 += u2 * u2;
        somv += v, somv2 += v * v, somuv += u * v, somu2v += u2 * v;
        if (!(y > 0))
            continue;
        const ext ly = regr_ln(y);
        if (n_e++ == 0)
            verschuivinglny = double(ly);
        const ext l = ly - verschuivinglny;
        somx_e += u, somx2_e += u2, somlny_e += l, somlny2_e += l * l, somxlny_e += u * l;
        if (!(x > 0))
            continue;
        const ext lx = regr_ln(x);
        if (n_p++ == 0)
            verschuivinglnx = double(lx);
        const ext w = lx - verschuivinglnx;
        somlnx_p += w, somlnx2_p += w * w, somlny_p += l, somlny2_p += l * l, somlnxlny_p += w * l;
    }
}

void tregression::berekenmodellen()
{
    lineair = n >= 2;
    exponentieel = macht = kwadratisch = false;
    if (!lineair)
        return;
    fitlineair();
    if (!lineair)
        return;
    exponentieel = n_e >= 2 && fitlijn(n_e, verschuivingx, verschuivinglny, somx_e, somx2_e, somlny_e, somlny2_e,
                                       somxlny_e, xgem_e, SSx_e, SSy_e, lnb, lna, r_e, SSE_e, s_e, se_lna, se_lnb, r2_e);
    macht = n_p >= 3 && fitlijn(n_p, verschuivinglnx, verschuivinglny, somlnx_p, somlnx2_p, somlny_p, somlny2_p,
                                somlnxlny_p, lnxgem, SSlnx, SSy_p, b_p, lna_p, r_p, SSE_p, s_p, se_lna_p, se_b_p, r2_p);
    fitkwadratisch();
}

ext tregression::gemiddeldex() const { return n > 0 ? verschuivingx + somu / n : 0; }

ext tregression::gemiddeldey() const { return n > 0 ? verschuivingy + somv / n : 0; }

// The line from the sums about the first pair; the same fit as from sums of
// x and y, without their cancellation.
void tregression::fitlineair()
{
    const ext nn = n;
    SSx = somu2 - somu * somu / nn;
    SSy = somv2 - somv * somv / nn;
    const ext D = SSx * SSy;
    // Both sums of squares positive: rounding can make a constant variable's
    // sum slightly negative, and two negative ones a positive product.
    lineair = D > 0 && SSx > 0 && SSy > 0 && n > 2 && std::isfinite(D);
    if (!lineair)
        return;
    const ext Sxy = somuv - somu * somv / nn;
    xgem = gemiddeldex();
    ygem = gemiddeldey();
    r = Sxy / std::sqrt(D);
    cov = Sxy / nn;
    b = Sxy / SSx;
    a = ygem - b * xgem;
    SSE = (1 - r * r) * SSy;
    s = std::sqrt(std::max<ext>(0, (SSy - b * Sxy) / (nn - 2)));
    r2 = r * r;
    se_a = s * std::sqrt(1 / nn + xgem * xgem / SSx);
    se_b = s / std::sqrt(SSx);
    lineair = eindig({r, cov, b, a, SSE, s, xgem, ygem, r2, se_a, se_b});
}

// The line of l on u over `aantal` pairs (the exponential and power fits),
// from the sums of u - cu and l - cl.
bool tregression::fitlijn(int32_t aantal, ext cu, ext cl, ext su, ext su2, ext sl, ext sl2, ext sul, ext& gem, ext& SSuu,
                          ext& SSll, ext& helling, ext& constante, ext& corr, ext& SSfout, ext& fout, ext& fouta,
                          ext& foutb, ext& determinatie) const
{
    const ext m = aantal;
    SSuu = su2 - su * su / m;
    SSll = sl2 - sl * sl / m;
    if (!(SSuu * SSll > 0) || !(SSuu > 0) || !std::isfinite(SSuu * SSll))
        return false;
    const ext Sul = sul - su * sl / m;
    corr = Sul / std::sqrt(SSuu * SSll);
    gem = cu + su / m;
    helling = Sul / SSuu;
    constante = cl + sl / m - helling * gem;
    SSfout = (1 - corr * corr) * SSll;
    // Two pairs leave no degrees of freedom.
    if (aantal <= 2)
        return false;
    const ext v = SSll * (1 - corr * corr) / (m - 2);
    if (v < 0)
        return false;
    fout = std::sqrt(v);
    fouta = fout * std::sqrt(1 / m + gem * gem / SSuu);
    foutb = fout / std::sqrt(SSuu);
    determinatie = corr * corr;
    return eindig({corr, gem, helling, constante, SSfout, fout, fouta, foutb, determinatie});
}

// The normal equations of v on (1, u, u^2), solved through the Cholesky
// inverse of their matrix; the coefficients and their covariance are then
// carried back to x and y.
void tregression::fitkwadratisch()
{
    std::unique_ptr<Mat::tmatrix> M, Minv;
    std::unique_ptr<Mat::tvector> rhs, coef, v3, v4, v5;
    maakwerkruimte(3, M, Minv, rhs, coef, v3, v4, v5);
    const ext nn = n;
    const ext rijen[4][4] = {{nn, somu, somu2, somv},
                             {somu, somu2, somu3, somuv},
                             {somu2, somu3, somu4, somu2v},
                             {somv, somuv, somu2v, somv2}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            (*M)[i][j] = rijen[i][j];
        (*rhs)[i] = rijen[i][3];
    }
    kwadratisch = true;
    if (!inverteermatrix(2, *M, *Minv) || n <= 3) {
        kwadratisch = false;
        return;
    }
    // X with only two distinct values makes the system singular; rounding
    // can leave a tiny pivot that the inversion accepts, so the part of u^2
    // that u does not explain must be more than rounding, relative to its
    // spread and to the sum of u^4 it is cancelled from.
    const ext Su2u2 = somu4 - somu2 * somu2 / nn;
    const ext Suu2 = somu3 - somu * somu2 / nn;
    const ext rest = Su2u2 - Suu2 * Suu2 / SSx;
    if (!(SSx > 0) || !(rest > 1e-13L * Su2u2) || !(rest > 64 * nn * LDBL_EPSILON * somu4)) {
        kwadratisch = false;
        return;
    }
    const Mat::tmatrix& I = *Minv;
    coef->wis();
    for (int i = 0; i <= 2; ++i) {
        ext c = 0;
        for (int j = 0; j <= 2; ++j)
            c += I[i][j] * (*rhs)[j];
        (*coef)[i] = c;
    }
    const ext au = (*coef)[0], bu = (*coef)[1], cu = (*coef)[2];
    const ext c0 = verschuivingx;
    a_q = verschuivingy + au - bu * c0 + cu * c0 * c0;
    b_q = bu - 2 * cu * c0;
    c_q = cu;
    SST_q = somv2 - somv * somv / nn;
    SSE_q = somv2 - (au * somv + bu * somuv + cu * somu2v);
    const ext q = SSE_q / (nn - 3);
    s_q = q < 0 ? 0 : std::sqrt(q);
    R_q = SSE_q <= SST_q ? std::sqrt(1 - SSE_q / SST_q) : 0;
    const ext w = SSE_q < 0 ? 0 : std::sqrt(SSE_q / nn);
    const ext factor = w * std::sqrt(nn / (nn - 3));
    // The covariance of (a_q, b_q, c_q) is T I T' with T the map from the
    // coefficients in u to those in x.
    const ext T[3][3] = {{1, -c0, c0 * c0}, {0, 1, -2 * c0}, {0, 0, 1}};
    ext var[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                var[i] += T[i][j] * I[j][k] * T[i][k];
    se_a_q = std::sqrt(std::max<ext>(0, var[0])) * factor;
    se_b_q = std::sqrt(std::max<ext>(0, var[1])) * factor;
    se_c_q = std::sqrt(std::max<ext>(0, var[2])) * factor;
    k0 = I[0][0];
    k1 = 2 * I[0][1];
    k2 = I[1][1] + 2 * I[0][2];
    k3 = 2 * I[1][2];
    k4 = I[2][2];
    kwadratisch = eindig({a_q, b_q, c_q, SST_q, SSE_q, s_q, R_q, se_a_q, se_b_q, se_c_q, k0, k1, k2, k3, k4});
}

bool tregression::beschikbaar(int32_t model) const
{
    switch (model) {
    case modellineair: return lineair;
    case modelkwadratisch: return lineair && kwadratisch;
    case modelexponentieel: return lineair && exponentieel;
    case modelmacht: return lineair && macht;
    default: return false;
    }
}

bool tregression::schatting(int32_t model, ext x, ext& y) const
{
    if (!beschikbaar(model) || !std::isfinite(x))
        return false;
    switch (model) {
    case modellineair: y = a + b * x; break;
    case modelkwadratisch: y = a_q + b_q * x + c_q * x * x; break;
    case modelexponentieel: y = std::exp(lna + lnb * x); break;
    case modelmacht:
        if (!(x > 0))
            return false;
        y = std::exp(lna_p + b_p * std::log(x));
        break;
    default: return false;
    }
    return std::isfinite(y);
}

int32_t tregression::vrijheidsgraden(int32_t model) const
{
    switch (model) {
    case modellineair: return n - 2;
    case modelkwadratisch: return n - 3;
    case modelexponentieel: return n_e - 2;
    case modelmacht: return n_p - 2;
    default: return 0;
    }
}

ext tregression::standaardfout(int32_t model) const
{
    switch (model) {
    case modellineair: return s;
    case modelkwadratisch: return s_q;
    case modelexponentieel: return s_e;
    case modelmacht: return s_p;
    default: return 0;
    }
}

bool tregression::halvebreedte(int32_t model, ext p, ext& h) const
{
    if (!beschikbaar(model) || !(p > 0 && p < 1))
        return false;
    const int32_t df = vrijheidsgraden(model);
    if (df < 1)
        return false;
    try {
        h = tkwantiel(df, (1 - p) / 2) * standaardfout(model);
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(h);
}

bool tregression::banden(int32_t model, ext h, ext x, tbandpunt& band) const
{
    ext y = 0;
    if (!schatting(model, x, y))
        return false;
    auto optellend = [&](ext varbetrouwbaar) {
        const ext c = h * std::sqrt(std::max<ext>(0, varbetrouwbaar));
        const ext v = h * std::sqrt(std::max<ext>(0, 1 + varbetrouwbaar));
        band = {y - v, y - c, y + c, y + v};
    };
    auto vermenigvuldigend = [&](ext varbetrouwbaar) {
        const ext c = h * std::sqrt(std::max<ext>(0, varbetrouwbaar));
        const ext v = h * std::sqrt(std::max<ext>(0, 1 + varbetrouwbaar));
        band = {y * std::exp(-v), y * std::exp(-c), y * std::exp(c), y * std::exp(v)};
    };
    switch (model) {
    case modellineair: optellend(1 / ext(n) + (x - xgem) * (x - xgem) / SSx); break;
    case modelkwadratisch: {
        const ext u = x - verschuivingx;
        optellend(k0 + u * (k1 + u * (k2 + u * (k3 + u * k4))));
        break;
    }
    case modelexponentieel: vermenigvuldigend(1 / ext(n_e) + (x - xgem_e) * (x - xgem_e) / SSx_e); break;
    case modelmacht: {
        const ext lx = regr_ln(x);
        vermenigvuldigend(1 / ext(n_p) + (lx - lnxgem) * (lx - lnxgem) / SSlnx);
        break;
    }
    default: return false;
    }
    return eindig({band.ondervoorspelling, band.onderbetrouwbaar, band.bovenbetrouwbaar, band.bovenvoorspelling});
}
