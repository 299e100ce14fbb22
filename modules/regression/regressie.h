#pragma once
// The least-squares model of the scatter-plot window: the running sums of
// one set of (X, Y) pairs and four fits computed from those sums alone:
//   linear       Y = a + b X
//   quadratic    Y = a + b X + c X^2   (normal equations, Cholesky inverse)
//   exponential  Y = a b^X             (the line of ln Y on X)
//   power        Y = a X^b             (the line of ln Y on ln X)
// The linear fit gates the others: without three pairs and spread in both
// X and Y no model is available. A fit that cannot be made clears its flag;
// nothing here raises or shows a message.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"

class tpersoon;

// The models, in the order of the window's tabs.
enum tregressiemodel : int32_t {
    modellineair = 0,
    modelkwadratisch = 1,
    modelexponentieel = 2,
    modelmacht = 3,
};

// One point of the tests window: the record, its 1-based place in the data
// set, and its fitted value and residual under the chosen model.
struct tregressiepunt {
    const tpersoon* record = nullptr;  // not owned
    int32_t nummer = 0;
    ext x = 0, y = 0;
    ext schatting = 0;
    ext residu = 0;
};

// The four bounds of the bands at one x: prediction below, confidence
// below and above, prediction above.
struct tbandpunt {
    ext ondervoorspelling = 0;
    ext onderbetrouwbaar = 0;
    ext bovenbetrouwbaar = 0;
    ext bovenvoorspelling = 0;
};

class tregression {
public:
    // Every sum runs over shifted values, so that sums of squares and
    // products of values far from 0 (years, or their logarithms) do not
    // cancel away the digits the fits need: u = x - verschuivingx and
    // v = y - verschuivingy, the first pair's values; ln y less
    // verschuivinglny and ln x less verschuivinglnx, the first logarithms
    // summed. The fits take the shifts back out.
    ext verschuivingx = 0, verschuivingy = 0, verschuivinglnx = 0, verschuivinglny = 0;
    // Linear and quadratic sums over every usable pair.
    ext somu = 0, somu2 = 0, somu3 = 0, somu4 = 0, somv = 0, somv2 = 0, somuv = 0, somu2v = 0;
    ext s = 0;  // standard error of estimate, linear
    // Exponential sums over the pairs with y > 0, of u and ln y.
    ext somlny_e = 0, somxlny_e = 0, somx_e = 0, somx2_e = 0, somlny2_e = 0;
    ext s_e = 0;
    // Power sums over the pairs with x > 0 and y > 0, of ln x and ln y.
    ext somlny_p = 0, somlnxlny_p = 0, somlnx_p = 0, somlnx2_p = 0, somlny2_p = 0;
    ext s_p = 0;
    ext SSE = 0, SSE_e = 0, s_q = 0, SSy = 0, SSy_e = 0;
    ext se_a = 0, se_b = 0, r2 = 0;
    ext se_lna = 0, se_lnb = 0, r2_e = 0;
    ext SSy_p = 0, SSE_p = 0;
    ext se_lna_p = 0, se_b_p = 0, r2_p = 0;
    ext se_a_q = 0, se_b_q = 0, se_c_q = 0, R_q = 0;
    ext SST_q = 0, SSE_q = 0;
    ext xgem = 0, SSx = 0, ygem = 0;
    ext xgem_e = 0, SSx_e = 0;
    ext lnxgem = 0, SSlnx = 0;
    ext r = 0, a = 0, b = 0, cov = 0;
    ext lna = 0, lnb = 0, r_e = 0;
    ext lna_p = 0, b_p = 0, r_p = 0;
    ext a_q = 0, b_q = 0, c_q = 0;
    // Variance of the quadratic fitted value in units of s_q^2:
    // k(x) = k0 + k1 u + k2 u^2 + k3 u^3 + k4 u^4 with u = x - verschuivingx.
    ext k0 = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    bool lineair = false, exponentieel = false, macht = false, kwadratisch = false;
    int32_t n = 0, n_e = 0, n_p = 0;
    // Filled by the tests button only.
    std::vector<tregressiepunt> punten;

    // Every sum and count to 0 and the linear flag off; results, the point
    // list and the other flags stay.
    void wissommen();
    // One usable pair into the sums; several at once, the same sums up to
    // rounding in their last digits.
    void voegtoe(ext x, ext y);
    void voegtoe(const ext* xs, const ext* ys, size_t k);
    // Means of X and Y of the pairs added (0 without pairs).
    ext gemiddeldex() const;
    ext gemiddeldey() const;
    // The four fits from the sums; sets the four flags.
    void berekenmodellen();

    bool beschikbaar(int32_t model) const;
    // The fitted value at x; false when the model is not available, x lies
    // outside its domain (x <= 0 for the power model) or the value overflows.
    bool schatting(int32_t model, ext x, ext& y) const;
    // Residual degrees of freedom and standard error of estimate.
    int32_t vrijheidsgraden(int32_t model) const;
    ext standaardfout(int32_t model) const;
    // The half-width factor h = t s for the level p (0 < p < 1); false
    // outside that range, without the model, or when t cannot be found.
    bool halvebreedte(int32_t model, ext p, ext& h) const;
    // The bands at x for the factor h; false where the fitted value is not
    // defined. The exponential and power bands are multiplicative.
    bool banden(int32_t model, ext h, ext x, tbandpunt& band) const;

private:
    static void somlijn(const double* a, const double* l, size_t k, ext& sa, ext& sl, ext& sa2, ext& sl2, ext& sal);
    bool voegtoesnel(const ext* xs, const ext* ys, size_t k);
    void voegtoeexact(const ext* xs, const ext* ys, size_t k);
    void fitlineair();
    bool fitlijn(int32_t aantal, ext cu, ext cl, ext su, ext su2, ext sl, ext sl2, ext sul, ext& gem, ext& SSuu,
                 ext& SSll, ext& helling, ext& constante, ext& corr, ext& SSfout, ext& fout, ext& fouta,
                 ext& foutb, ext& determinatie) const;
    void fitkwadratisch();
};
