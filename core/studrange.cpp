#include "core/studrange.h"

#include <algorithm>
#include <cmath>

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

// Studentized range distribution function, algorithm AS 190 (Lund and Lund,
// Applied Statistics 32, 1983, with the corrections of 1985): a Gauss-type
// quadrature over the normal rows (index k, outward from the midpoint) and,
// for v <= 120, over the chi nodes (index j), both truncated once their
// terms fall below pcutk and pcutj.
void prtrng(int32_t& fout, ext& kans, ext q, ext v, ext r)
{
    constexpr ext pcutj = 0.00003L, pcutk = 0.0001L, step = 0.45L, vmax = 120;
    constexpr ext cv1 = 0.193064705L, cv2 = 0.293525326L, cvmax = 0.39894228L;
    constexpr ext cv[4] = {0.318309886L, -0.00268132716L, 0.00347222222L, 0.0833333333L};
    constexpr int jmin = 3, jmax = 15, kmin = 7, kmax = 15;

    kans = 0;
    fout = 0;
    // Also refuses NaN and an infinite number of means.
    if (!(v >= 1) || !(r >= 2) || !std::isfinite(r))
        fout = 1;
    if (fout == 1 || !(q > 0))
        return;

    const ext g = step * std::pow(r, -0.2L);
    const ext gmid = std::log(r) / 2;
    const ext r1 = r - 1;
    ext c = std::log(r * g * cvmax);
    ext h = 0;
    if (v <= vmax) {
        h = step / std::sqrt(v);
        const ext w = v / 2;
        if (v == 1)
            c = cv1;
        else if (v == 2)
            c = cv2;
        else
            c = std::sqrt(w) * cv[0] / (1 + ((cv[1] / w + cv[2]) / w + cv[3]) / w);
        c = std::log(c * r * g * h);
    }

    ext qw[2 * jmax + 1], vw[2 * jmax + 1]; // indices 1..2 jmax
    qw[1] = -1;
    qw[jmax + 1] = -1;
    ext gstep = g, pk1 = 1, pk2 = 1;
    for (int k = 1; k <= kmax; ++k) {
        gstep -= g;
        do {
            gstep = -gstep;
            const ext gk = gmid + gstep;
            ext pk = 0;
            if (!(pk2 <= pcutk && k > kmin)) {
                const ext w0 = c - gk * gk / 2;
                const ext pz = alnorm(gk, true);
                ext x = alnorm(gk - q, true) - pz;
                if (x > 0)
                    pk = std::exp(w0 + r1 * std::log(x));
                if (v <= vmax) {
                    // First the nodes above the midpoint (h > 0), then below.
                    for (int jump = 0; jump <= jmax; jump += jmax) {
                        for (int j = 1; j <= jmax; ++j) {
                            const int jj = j + jump;
                            if (!(qw[jj] > 0)) {
                                const ext hj = h * j;
                                if (j < jmax)
                                    qw[jj + 1] = -1;
                                const ext ehj = std::exp(hj);
                                qw[jj] = q * ehj;
                                vw[jj] = v * (hj + 0.5L - ehj * ehj / 2);
                            }
                            ext pj = 0;
                            x = alnorm(gk - qw[jj], true) - pz;
                            if (x > 0)
                                pj = std::exp(w0 + vw[jj] + r1 * std::log(x));
                            pk += pj;
                            if (pj <= pcutj && (jj > jmin || k > kmin))
                                break;
                        }
                        h = -h;
                    }
                }
            }
            kans += pk;
            // Two negligible rows in a row past kmin end the whole sum.
            if (k > kmin && pk <= pcutk && pk1 <= pcutk)
                return;
            pk2 = pk1;
            pk1 = pk;
        } while (gstep > 0);
    }
}

// P(Q > q) for the studentized range; invalid arguments give 1.
ext tukeykans(ext q, ext v, ext r)
{
    int32_t fout;
    ext kans;
    prtrng(fout, kans, q, v, r);
    // The quadrature may overshoot 1 by a rounding-sized amount.
    return std::clamp<ext>(1 - kans, 0, 1);
}
