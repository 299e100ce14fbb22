#include "core/mat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/errors.h"

namespace {

const char* const tekstBereik = "Index buiten bereik";

int32_t gecontroleerdeDimensie(int32_t n)
{
    if (n < -1 || n > Mat::maxindex)
        throw RangeError(tekstBereik);
    return n;
}

// The place of index i in 0..n.
size_t gecontroleerdeIndex(int32_t i, int32_t n)
{
    if (i < 0 || i > n)
        throw RangeError(tekstBereik);
    return static_cast<size_t>(i);
}

// Rows handled side by side; the x87 stack holds their four sums.
constexpr size_t blok = 4;
using Vier = std::array<const ext*, blok>;

// Rows r0.. r0 + nb - 1 of a square block of width m; missing rows repeat
// the first, their sums are computed and ignored.
Vier rijen(const std::vector<ext>& w, size_t r0, size_t nb, size_t m)
{
    Vier y;
    for (size_t b = 0; b < blok; ++b)
        y[b] = &w[(r0 + (b < nb ? b : 0)) * m];
    return y;
}

// Four independent sums side by side, s[b] += x[k] y[b][k] for k in
// [k0, k1), each in ascending k; kept in registers.
void vierSommen(const ext* x, const Vier& y, size_t k0, size_t k1, ext* s)
{
    ext s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
    const ext *y0 = y[0], *y1 = y[1], *y2 = y[2], *y3 = y[3];
    for (size_t k = k0; k < k1; ++k) {
        const ext xk = x[k];
        s0 += xk * y0[k];
        s1 += xk * y1[k];
        s2 += xk * y2[k];
        s3 += xk * y3[k];
    }
    s[0] = s0;
    s[1] = s1;
    s[2] = s2;
    s[3] = s3;
}

} // namespace

namespace Mat {

tvector::tvector(int32_t n_) : n(gecontroleerdeDimensie(n_)), waarden(static_cast<size_t>(n + 1), 0) {}

void tvector::wis() { std::fill(waarden.begin(), waarden.end(), 0); }

ext& tvector::operator[](int32_t i)
{
    return waarden[gecontroleerdeIndex(i, n)];
}

const ext& tvector::operator[](int32_t i) const
{
    return waarden[gecontroleerdeIndex(i, n)];
}

tmatrix::tmatrix(int32_t n_) : n(gecontroleerdeDimensie(n_))
{
    rijen.reserve(static_cast<size_t>(n + 1));
    for (int32_t i = 0; i <= n; ++i)
        rijen.emplace_back(n);
}

void tmatrix::wis()
{
    for (auto& rij : rijen)
        rij.wis();
}

tvector& tmatrix::operator[](int32_t i)
{
    return rijen[gecontroleerdeIndex(i, n)];
}

const tvector& tmatrix::operator[](int32_t i) const
{
    return rijen[gecontroleerdeIndex(i, n)];
}

} // namespace Mat

// Cholesky a = U^T U, then U^-1 by back substitution, then a^-1 = U^-1 U^-T.
// The factor is kept as its transpose L in contiguous rows so that every sum
// runs along a row. The loops go in blocks of rows that stay in the cache
// and carry the independent sums of a block side by side; each single sum
// still adds the same terms in ascending order, so the result is that of the
// plain triple loops. a is fully read before r is written, so r may even be a.
bool inverteermatrix(int32_t n, const Mat::tmatrix& a, Mat::tmatrix& r)
{
    if (n < 0) {
        r.wis();
        return true;
    }
    if (n > a.n || n > r.n) {
        r.wis();
        return false;
    }
    const size_t m = static_cast<size_t>(n) + 1;
    std::vector<ext> l(m * m, 0); // l[i*m + k] = U[k][i]
    std::vector<ext> t(m * m, 0); // t[j*m + i] = (U^-1)[j][i]
    // a itself stays untouched, even when the caller passed it as r.
    auto mislukt = [&] {
        if (&r != &a)
            r.wis();
        return false;
    };
    auto elementA = [&a](size_t i, size_t j) { return a[static_cast<int32_t>(i)][static_cast<int32_t>(j)]; };
    ext som[blok] = {};

    // 1. U[i][i] = sqrt(a[i][i] - sum U[k][i]^2), U[i][j] = (a[i][j] - sum U[k][j] U[k][i]) / U[i][i].
    for (size_t i0 = 0; i0 < m; i0 += blok) {
        const size_t i1 = std::min(i0 + blok, m), nb = i1 - i0;
        for (size_t i = i0; i < i1; ++i) {
            const ext* li = &l[i * m];
            ext s = 0;
            for (size_t k = 0; k < i; ++k)
                s += li[k] * li[k];
            const ext d = elementA(i, i) - s;
            // A negative remainder, a zero pivot or an overflow.
            if (!(d > 0) || !std::isfinite(d))
                return mislukt();
            l[i * m + i] = std::sqrt(d);
            for (size_t j = i + 1; j < i1; ++j) {
                const ext* lj = &l[j * m];
                ext sj = 0;
                for (size_t k = 0; k < i; ++k)
                    sj += lj[k] * li[k];
                const ext u = (elementA(i, j) - sj) / li[i];
                if (!std::isfinite(u))
                    return mislukt();
                l[j * m + i] = u;
            }
        }
        for (size_t j = i1; j < m; ++j) {
            ext* lj = &l[j * m];
            std::fill(som, som + blok, 0);
            vierSommen(lj, rijen(l, i0, nb, m), 0, i0, som);
            for (size_t i = i0; i < i1; ++i) {
                const ext* li = &l[i * m];
                ext sj = som[i - i0];
                for (size_t k = i0; k < i; ++k)
                    sj += lj[k] * li[k];
                const ext u = (elementA(i, j) - sj) / li[i];
                if (!std::isfinite(u))
                    return mislukt();
                lj[i] = u;
            }
        }
    }

    // 2. T[i][i] = 1 / U[i][i], T[j][i] = -(sum over k = j..i-1 of U[k][i] T[j][k]) / U[i][i].
    for (size_t j0 = 0; j0 < m; j0 += blok) {
        const size_t j1 = std::min(j0 + blok, m), nb = j1 - j0;
        for (size_t i = j0; i < m; ++i) {
            const ext* li = &l[i * m];
            if (i < j1) {
                for (size_t j = j0; j < i; ++j) {
                    const ext* tj = &t[j * m];
                    ext s = 0;
                    for (size_t k = j; k < i; ++k)
                        s += li[k] * tj[k];
                    t[j * m + i] = -s / li[i];
                }
                t[i * m + i] = 1 / li[i];
                continue;
            }
            std::fill(som, som + blok, 0);
            for (size_t b = 0; b < nb; ++b) {
                const ext* tj = &t[(j0 + b) * m];
                ext s = 0;
                for (size_t k = j0 + b; k < j1; ++k)
                    s += li[k] * tj[k];
                som[b] = s;
            }
            vierSommen(li, rijen(t, j0, nb, m), j1, i, som);
            for (size_t b = 0; b < nb; ++b)
                t[(j0 + b) * m + i] = -som[b] / li[i];
        }
    }

    // 3. r[i][j] = sum over k of T[i][k] T[j][k]; T is upper triangular, so
    // the terms below k = max(i, j) are exact zeros and are left out.
    r.wis();
    for (size_t i0 = 0; i0 < m; i0 += blok) {
        const size_t i1 = std::min(i0 + blok, m);
        for (size_t j = i0; j < m; ++j) {
            const ext* tj = &t[j * m];
            const size_t nb = std::min(i1, j + 1) - i0; // rows i <= j of the block
            std::fill(som, som + blok, 0);
            vierSommen(tj, rijen(t, i0, nb, m), j, m, som);
            for (size_t b = 0; b < nb; ++b) {
                if (!std::isfinite(som[b]))
                    return mislukt();
                const auto i = static_cast<int32_t>(i0 + b), jj = static_cast<int32_t>(j);
                r[i][jj] = som[b];
                r[jj][i] = som[b];
            }
        }
    }
    return true;
}

void matrixleeg(const Mat::tmatrix&) {}

void maakwerkruimte(int32_t n, std::unique_ptr<Mat::tmatrix>& m1, std::unique_ptr<Mat::tmatrix>& m2,
                    std::unique_ptr<Mat::tvector>& v1, std::unique_ptr<Mat::tvector>& v2,
                    std::unique_ptr<Mat::tvector>& v3, std::unique_ptr<Mat::tvector>& v4,
                    std::unique_ptr<Mat::tvector>& v5)
{
    m1.reset();
    m2.reset();
    v1.reset();
    v2.reset();
    v3.reset();
    v4.reset();
    v5.reset();
    m1 = std::make_unique<Mat::tmatrix>(n);
    m2 = std::make_unique<Mat::tmatrix>(n);
    v1 = std::make_unique<Mat::tvector>(n);
    v2 = std::make_unique<Mat::tvector>(n);
    v3 = std::make_unique<Mat::tvector>(n);
    v4 = std::make_unique<Mat::tvector>(n);
    v5 = std::make_unique<Mat::tvector>(n);
}
