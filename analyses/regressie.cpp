// Multiple regression by least squares. The design is shifted to the
// variables' means and reduced, record by record, to its triangular factor
// by Givens rotations (Golub and Van Loan, Matrix Computations, 4th ed.,
// 5.1.8 and 5.3.3; Björck, Numerical Methods for Least Squares Problems,
// 1996, 2.4): the factor of the centred columns has the condition of the
// design itself, where the plain normal equations X'X square that of the
// uncentred one. The constant follows as ȳ − Σ bᵢ x̄ᵢ, its standard error from
// the same inverse. The residual and total sums of squares are summed over
// the residuals and the deviations from the mean.
#include "analyses/regressie.h"

#include <algorithm>
#include <cmath>

#include "analyses/uitslagmelding.h"
#include "core/base/errors.h"
#include "core/mat.h"
#include "core/numbertext.h"
#include "core/setup.h"
#include "core/specfun.h"
#include "core/statistiek.h"
#include "core/vars.h"
#include "platform/taal.h"

namespace {

// A variable whose residual sum of squares after regression on the others
// is below this fraction of its own (uncentred) sum of squares counts as
// linearly dependent on them; the square of the column tolerance 1e-7 of
// R's lm, which measures against the uncentred columns too.
constexpr ext collineairgrens = 1e14L;
// A residual sum of squares below this fraction of the sum of y squared is
// rounding noise of a perfect fit.
constexpr ext perfectgrens = 1e-24L;
// Steps of iterative refinement of the coefficients; a second one gains
// next to nothing on the reference sets and costs a pass over the data.
constexpr int regressieverfijningen = 1;

// A sum carried in twice the working precision: Knuth's TwoSum and
// Dekker's TwoProduct with Veltkamp's split at half of the 64-bit
// significand (Ogita, Rump and Oishi, Accurate sum and dot product, SIAM J.
// Sci. Comput. 26, 2005, algorithm Dot2).
struct tregressiesom {
    ext hoog = 0, laag = 0;

    void tel(ext a)
    {
        const ext s = hoog + a, z = s - hoog;
        laag += (hoog - (s - z)) + (a - z);
        hoog = s;
    }
    void telproduct(ext a, ext b)
    {
        constexpr ext splitser = 4294967297.0L;  // 2^32 + 1
        const ext p = a * b;
        const ext ca = splitser * a, ah = ca - (ca - a), al = a - ah;
        const ext cb = splitser * b, bh = cb - (cb - b), bl = b - bh;
        tel(p);
        laag += al * bl - (((p - ah * bh) - al * bh) - ah * bl);
    }
    ext waarde() const { return hoog + laag; }
};

// y - b0 - Σ bⱼ xⱼ in twice the working precision, rounded once.
ext regressierest(const std::vector<ext>& b, const ext* x, ext y)
{
    tregressiesom s;
    s.tel(y);
    s.tel(-b[0]);
    for (size_t j = 1; j < b.size(); ++j)
        s.telproduct(-b[j], x[j - 1]);
    return s.waarde();
}

// The triangular factor R of the shifted design Z = (1, x1 - m1, ...,
// xk - mk, y - my), R'R = Z'Z, built one row at a time; column k + 1 is y.
class tregressiefactor {
public:
    // midden: the shifts m1..mk, my.
    tregressiefactor(int32_t k, std::vector<ext> midden)
        : k_(k), p_(static_cast<size_t>(k) + 2), m_(std::move(midden)), R_(p_ * p_, 0), z_(p_, 0),
          kwadraten_(static_cast<size_t>(k) + 1, 0)
    {
    }

    void voegtoe(const ext* x, ext y)
    {
        z_[0] = 1;
        for (size_t j = 0; j < static_cast<size_t>(k_); ++j) {
            z_[j + 1] = x[j] - m_[j];
            kwadraten_[j + 1] += x[j] * x[j];
        }
        z_[p_ - 1] = y - m_[p_ - 2];
        kwadraten_[0] += 1;
        // Rotate the row into R, column by column.
        for (size_t i = 0; i < p_; ++i) {
            const ext zi = z_[i];
            if (zi == 0)
                continue;
            ext* ri = &R_[i * p_];
            const ext r = hypotl(ri[i], zi);
            const ext c = ri[i] / r, s = zi / r;
            ri[i] = r;
            for (size_t j = i + 1; j < p_; ++j) {
                const ext t = ri[j];
                ri[j] = c * t + s * z_[j];
                z_[j] = c * z_[j] - s * t;
            }
        }
    }

    // The uncentred sum of squares of column j (j = 0 the intercept: n).
    ext kwadratensom(int32_t j) const { return kwadraten_[static_cast<size_t>(j)]; }

    // Coefficients b0..bk (b0 the constant of the uncentred model) and the
    // diagonal of (X'X)^-1 for the uncentred design. False when a column
    // depends (nearly) linearly on the ones before it or the arithmetic
    // overflows.
    bool losop(std::vector<ext>& b, std::vector<ext>& diagonaal) const
    {
        const size_t q = static_cast<size_t>(k_) + 1;
        auto rij = [&](size_t i) { return &R_[i * p_]; };
        for (size_t i = 0; i < q; ++i)
            if (!(rij(i)[i] != 0) || !std::isfinite(rij(i)[i]))
                return false;
        // b' by back substitution on R b' = R's column of y.
        std::vector<ext> bv(q, 0);
        for (size_t i = q; i-- > 0;) {
            ext s = rij(i)[p_ - 1];
            for (size_t j = i + 1; j < q; ++j)
                s -= rij(i)[j] * bv[j];
            bv[i] = s / rij(i)[i];
        }
        // T = R^-1, upper triangular, by columns: T[i][j] = -(Σ_l T[i][l] R[l][j]) / R[j][j].
        std::vector<ext> T(q * q, 0);
        for (size_t j = 0; j < q; ++j) {
            T[j * q + j] = 1 / rij(j)[j];
            for (size_t i = 0; i < j; ++i) {
                ext s = 0;
                for (size_t l = i; l < j; ++l)
                    s += T[i * q + l] * rij(l)[j];
                T[i * q + j] = -s / rij(j)[j];
            }
        }
        // (Z'Z)^-1 = T T'; the constant of the uncentred model is b0' - Σ mᵢ bᵢ,
        // a = (1, -m1, ..., -mk) its row, so its variance factor is a'(Z'Z)^-1 a = |T'a|².
        diagonaal.assign(q, 0);
        std::vector<ext> ta(q, 0);
        for (size_t l = 0; l < q; ++l) {
            ext s = 0;
            for (size_t i = 0; i <= l; ++i) {
                const ext ai = i == 0 ? ext(1) : -m_[i - 1];
                s += T[i * q + l] * ai;
            }
            ta[l] = s;
        }
        for (size_t l = 0; l < q; ++l)
            diagonaal[0] += ta[l] * ta[l];
        for (size_t i = 1; i < q; ++i)
            for (size_t l = i; l < q; ++l)
                diagonaal[i] += T[i * q + l] * T[i * q + l];
        b.assign(q, 0);
        ext constante = bv[0];
        for (size_t i = 1; i < q; ++i) {
            b[i] = bv[i];
            constante -= m_[i - 1] * bv[i];
        }
        b[0] = constante + m_[q - 1];
        for (size_t i = 0; i < q; ++i) {
            const ext v = diagonaal[i] * kwadraten_[i];
            if (!std::isfinite(v) || !(v > 0) || !(v < collineairgrens) || !std::isfinite(b[i]))
                return false;
        }
        return true;
    }

    // One step of iterative refinement (Björck, BIT 7, 1967; 1996, 2.9):
    // the residuals of b and Z'r in twice the working precision, from the
    // data themselves rather than their shifted copies, then b += the
    // least-squares correction through R'R. It brings a fit with large
    // residuals on an ill-conditioned design near the last digit.
    void begincorrectie()
    {
        zr_.assign(static_cast<size_t>(k_) + 1, tregressiesom{});
    }
    void voegcorrectietoe(const std::vector<ext>& b, const ext* x, ext y)
    {
        const ext r = regressierest(b, x, y);
        zr_[0].tel(r);
        for (size_t j = 1; j < zr_.size(); ++j)
            zr_[j].telproduct(r, x[j - 1]);
    }
    void corrigeer(std::vector<ext>& b) const
    {
        const size_t q = static_cast<size_t>(k_) + 1;
        auto rij = [&](size_t i) { return &R_[i * p_]; };
        // (Z'r)ⱼ = Σ r xⱼ - mⱼ Σ r.
        std::vector<ext> u(q, 0);
        for (size_t j = 0; j < q; ++j) {
            tregressiesom t = zr_[j];
            if (j > 0) {
                t.telproduct(-m_[j - 1], zr_[0].hoog);
                t.telproduct(-m_[j - 1], zr_[0].laag);
            }
            u[j] = t.waarde();
        }
        // R' v = Z'r, R d = v.
        for (size_t i = 0; i < q; ++i) {
            ext som = u[i];
            for (size_t l = 0; l < i; ++l)
                som -= rij(l)[i] * u[l];
            u[i] = som / rij(i)[i];
        }
        for (size_t i = q; i-- > 0;) {
            ext som = u[i];
            for (size_t j = i + 1; j < q; ++j)
                som -= rij(i)[j] * u[j];
            u[i] = som / rij(i)[i];
        }
        ext d0 = u[0];
        for (size_t j = 1; j < q; ++j)
            d0 -= m_[j - 1] * u[j];
        std::vector<ext> nieuw = b;
        nieuw[0] += d0;
        for (size_t j = 1; j < q; ++j)
            nieuw[j] += u[j];
        if (std::all_of(nieuw.begin(), nieuw.end(), [](ext v) { return std::isfinite(v); }))
            b = std::move(nieuw);
    }

    const std::vector<ext>& midden() const { return m_; }

private:
    int32_t k_;
    size_t p_;
    std::vector<ext> m_;
    std::vector<ext> R_;  // row-major p × p, upper triangle
    std::vector<ext> z_;
    std::vector<ext> kwadraten_;
    std::vector<tregressiesom> zr_;
};

// The fit of the factor into r (b); false (message shown) when it cannot be made.
struct tregressieoplossing {
    std::vector<ext> variantiefactor;  // diagonal of (X'X)^-1
};

bool regressielosop(const tregressiefactor& f, tregressie& r, tregressieoplossing& o)
{
    if (!f.losop(r.b, o.variantiefactor)) {
        r.b.clear();
        uitslagmelding(r, regressiecollineairtekst);
        return false;
    }
    return true;
}

// One record's fitted value and residual, with the sums of the fit.
struct tregressiesommen {
    ext sst = 0, afwijking = 0, sse = 0, syy = 0;
    ext ymin = 1e100L, ymax = -1e100L;
};

void regressievoegtoe(tregressie& r, const tregressiefactor& factor, tregressiesommen& s,
                      int32_t nummer, const tpersoon* record, ext y, const ext* x, bool bewaarx)
{
    const std::vector<ext>& m = factor.midden();
    tresidu e;
    e.nummer = nummer;
    e.record = record;
    e.waarneming = y;
    tregressiesom f;
    f.tel(r.b[0]);
    for (int32_t j = 1; j <= r.k; ++j)
        f.telproduct(r.b[static_cast<size_t>(j)], x[j - 1]);
    e.schatting = f.waarde();
    e.residu = regressierest(r.b, x, y);
    const ext d = y - m[static_cast<size_t>(r.k)];
    if (bewaarx)
        e.x.assign(x, x + r.k);
    s.afwijking += d;
    s.sst += d * d;
    s.sse += e.residu * e.residu;
    s.syy += y * y;
    s.ymin = std::min(s.ymin, y);
    s.ymax = std::max(s.ymax, y);
    r.residuen.push_back(std::move(e));
}

// Everything after the residuals: sums of squares, tests and the residual summary.
bool regressierondaf(tregressie& r, const tregressiesommen& s, const tregressieoplossing& o)
{
    if (!(s.ymax > s.ymin)) {
        r.residuen.clear();
        uitslagmelding(r, regressieconstanttekst);
        return false;
    }
    const int32_t k = r.k, n = r.n, df = r.restvrijheidsgraden();
    // Two-pass about the shift: the shift need not be the exact mean.
    r.SST = std::max<ext>(0, s.sst - s.afwijking * s.afwijking / n);
    r.SSE = s.sse;
    r.perfect = !(s.sse > perfectgrens * s.syy);
    if (r.perfect)
        r.SSE = 0;
    r.root = r.SSE > 0 ? std::sqrt(r.SSE / n) : 0;
    r.SSR = std::max<ext>(0, r.SST - r.SSE);
    r.MSR = r.SSR / k;
    r.MSE = r.SSE / df;
    r.R2 = std::clamp<ext>(1 - r.SSE / r.SST, 0, 1);
    r.R = std::sqrt(r.R2);
    r.se.assign(static_cast<size_t>(k) + 1, 0);
    r.t.assign(static_cast<size_t>(k) + 1, ontbrekend);
    r.p.assign(static_cast<size_t>(k) + 1, ontbrekend);
    for (int32_t i = 0; i <= k; ++i) {
        const size_t u = static_cast<size_t>(i);
        r.se[u] = std::sqrt(r.MSE * o.variantiefactor[u]);
        if (r.se[u] > 0) {
            r.t[u] = r.b[u] / r.se[u];
            r.p[u] = 2 * tkans(df, fabsl(r.t[u]));
        }
    }
    if (r.MSE > 0) {
        r.F = r.MSR / r.MSE;
        r.pF = fkans(k, df, r.F);
    }

    ext s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (const auto& e : r.residuen) {
        const ext e2 = e.residu * e.residu;
        s1 += e.residu;
        s2 += e2;
        s3 += e2 * e.residu;
        s4 += e2 * e2;
    }
    const ext m = static_cast<ext>(r.residuen.size());
    const ext sd = berekensd(static_cast<int32_t>(r.residuen.size()), s1, s2);
    if (!r.perfect && s2 > 0 && bruikbaar(sd) && sd > 0) {
        r.factor = 1 / sd;
        const ext u = std::sqrt(m) * s3 / std::pow(s2, 1.5L);
        r.scheefheid = std::sqrt(m * (m - 1)) / (m - 2) * u;
        const ext v = m * s4 / (s2 * s2) - 3;
        r.kurtosis = (m - 1) / ((m - 2) * (m - 3)) * ((m + 1) * v + 6);
    }
    std::stable_sort(r.residuen.begin(), r.residuen.end(),
                     [](const tresidu& a, const tresidu& b) { return a.residu < b.residu; });
    r.berekend = true;
    return true;
}

std::string regressienaam(const tregressie& r, int32_t i)
{
    return i >= 1 && i <= static_cast<int32_t>(r.onafhankelijken.size()) ? r.onafhankelijken[static_cast<size_t>(i - 1)]
                                                                          : std::string();
}

ttabelopmaak regressietabel(int32_t rijen, int32_t kolommen, std::string (*cel)(const tregressie&, int32_t, int32_t),
                            const tregressie& r)
{
    ttabelopmaak t(rijen, kolommen);
    for (int32_t i = 0; i < rijen; ++i)
        for (int32_t j = 0; j < kolommen; ++j) {
            tcelopmaak& c = t.cel(i, j);
            c.tekst = cel(r, i, j);
            c.uitlijning = j == 0 ? ttabelopmaak::links : i == 0 ? ttabelopmaak::rechts : ttabelopmaak::midden;
        }
    return t;
}

} // namespace

bool controleerregressiekeuze(const tvariabele* afhankelijke, const std::vector<tvariabele*>& onafhankelijken,
                              std::string& melding)
{
    if (!afhankelijke) {
        melding = "Kies een afhankelijke variabele";
        return false;
    }
    if (onafhankelijken.empty() || std::find(onafhankelijken.begin(), onafhankelijken.end(), nullptr) != onafhankelijken.end()) {
        melding = "Kies minstens één onafhankelijke variabele";
        return false;
    }
    if (onafhankelijken.size() > static_cast<size_t>(maxonafhankelijken)) {
        melding = "Ten hoogste " + std::to_string(maxonafhankelijken) + " onafhankelijke variabelen";
        return false;
    }
    if (std::find(onafhankelijken.begin(), onafhankelijken.end(), afhankelijke) != onafhankelijken.end()) {
        melding = regressieafhankelijktekst;
        return false;
    }
    return true;
}

tregressie berekenregressie(tsetup& d, tvariabele* afhankelijke, const std::vector<tvariabele*>& onafhankelijken)
{
    tregressie r;
    std::string melding;
    if (!controleerregressiekeuze(afhankelijke, onafhankelijken, melding))
        return uitslagmelding(r, melding);
    r.afhankelijke = afhankelijke->naam;
    for (const tvariabele* v : onafhankelijken)
        r.onafhankelijken.push_back(v->naam);
    const int32_t k = static_cast<int32_t>(onafhankelijken.size());
    r.k = k;
    std::vector<tvariabele*> lijst = onafhankelijken;
    lijst.push_back(afhankelijke);
    Mat::tmatrix C(k + 1);
    Mat::tvector s(k + 1);
    try {
        if (!d.maakkruisproducten(C, s, r.n, k + 4, lijst))
            return uitslagmelding(r, regressieteweinigtekst);
    } catch (const OverflowError& e) {
        return uitslagmelding(r, e.what());
    }
    // The records used, once into the factor and once for the residuals.
    const auto& records = d.personen->items();
    std::vector<ext> x(static_cast<size_t>(k));
    auto metwaarden = [&](auto&& doe) {
        for (size_t i = 0; i < records.size(); ++i) {
            const tpersoon* p = records[i].get();
            if (!p->kruisgebruikt)
                continue;
            ext y = 0;
            bool compleet = d.geefgetal(*afhankelijke, p, y);
            for (int32_t j = 0; compleet && j < k; ++j)
                compleet = d.geefgetal(*onafhankelijken[static_cast<size_t>(j)], p, x[static_cast<size_t>(j)]);
            if (compleet)
                doe(i, p, y);
        }
    };
    std::vector<ext> midden(static_cast<size_t>(k) + 1);
    for (int32_t j = 1; j <= k + 1; ++j)
        midden[static_cast<size_t>(j) - 1] = s[j] / r.n;
    tregressiefactor factor(k, std::move(midden));
    metwaarden([&](size_t, const tpersoon*, ext y) { factor.voegtoe(x.data(), y); });
    tregressieoplossing oplossing;
    if (!regressielosop(factor, r, oplossing))
        return r;
    for (int stap = 0; stap < regressieverfijningen; ++stap) {
        factor.begincorrectie();
        metwaarden([&](size_t, const tpersoon*, ext y) { factor.voegcorrectietoe(r.b, x.data(), y); });
        factor.corrigeer(r.b);
    }

    tregressiesommen sommen;
    r.residuen.reserve(static_cast<size_t>(r.n));
    metwaarden([&](size_t i, const tpersoon* p, ext y) {
        regressievoegtoe(r, factor, sommen, static_cast<int32_t>(i) + 1, p, y, x.data(), false);
    });
    regressierondaf(r, sommen, oplossing);
    return r;
}

tregressie berekenregressie(const std::vector<ext>& y, const std::vector<std::vector<ext>>& x,
                            const std::string& afhankelijke, const std::vector<std::string>& namen)
{
    tregressie r;
    const int32_t k = static_cast<int32_t>(x.size());
    r.k = k;
    r.afhankelijke = afhankelijke;
    for (int32_t j = 0; j < k; ++j)
        r.onafhankelijken.push_back(static_cast<size_t>(j) < namen.size() ? namen[static_cast<size_t>(j)]
                                                                          : "x" + std::to_string(j + 1));
    if (k < 1)
        return uitslagmelding(r, "Kies minstens één onafhankelijke variabele");
    if (k > maxonafhankelijken)
        return uitslagmelding(r, "Ten hoogste " + std::to_string(maxonafhankelijken) + " onafhankelijke variabelen");

    // The usable rows, then their cross products.
    std::vector<size_t> rijen;
    std::vector<ext> z(static_cast<size_t>(k) + 1, 0);
    for (size_t i = 0; i < y.size(); ++i) {
        bool goed = bruikbaar(y[i]);
        for (int32_t j = 0; goed && j < k; ++j)
            goed = i < x[static_cast<size_t>(j)].size() && bruikbaar(x[static_cast<size_t>(j)][i]);
        if (goed)
            rijen.push_back(i);
    }
    r.n = static_cast<int32_t>(rijen.size());
    if (r.n < k + 4)
        return uitslagmelding(r, regressieteweinigtekst);
    // Sums for the shifts, and the squares as the cross products would hold
    // them: a product of two columns is finite when both squares are.
    std::vector<ext> som(static_cast<size_t>(k) + 1, 0);
    std::vector<ext> rij(static_cast<size_t>(k));
    for (const size_t i : rijen) {
        for (int32_t j = 0; j <= k; ++j) {
            const ext v = j < k ? x[static_cast<size_t>(j)][i] : y[i];
            som[static_cast<size_t>(j)] += v;
            z[static_cast<size_t>(j)] += v * v;
        }
    }
    for (int32_t j = 0; j <= k; ++j)
        if (!std::isfinite(z[static_cast<size_t>(j)]) || !std::isfinite(som[static_cast<size_t>(j)]))
            return uitslagmelding(r, "Overloop bij het berekenen van de kruisproducten");
    for (ext& m : som)
        m /= r.n;
    tregressiefactor factor(k, std::move(som));
    auto rijwaarden = [&](size_t i) {
        for (int32_t j = 0; j < k; ++j)
            rij[static_cast<size_t>(j)] = x[static_cast<size_t>(j)][i];
    };
    for (const size_t i : rijen) {
        rijwaarden(i);
        factor.voegtoe(rij.data(), y[i]);
    }
    tregressieoplossing oplossing;
    if (!regressielosop(factor, r, oplossing))
        return r;
    for (int stap = 0; stap < regressieverfijningen; ++stap) {
        factor.begincorrectie();
        for (const size_t i : rijen) {
            rijwaarden(i);
            factor.voegcorrectietoe(r.b, rij.data(), y[i]);
        }
        factor.corrigeer(r.b);
    }

    tregressiesommen sommen;
    for (const size_t i : rijen) {
        rijwaarden(i);
        regressievoegtoe(r, factor, sommen, static_cast<int32_t>(i) + 1, nullptr, y[i], rij.data(), true);
    }
    regressierondaf(r, sommen, oplossing);
    return r;
}

// ---- texts ----

std::string regressievergelijking(const tregressie& r)
{
    if (!r.berekend)
        return "";
    std::string s = r.afhankelijke + " = " + getalnaartekst(-1, r.b[0]);
    for (int32_t i = 1; i <= r.k; ++i)
        s += " + " + getalnaartekst(-1, r.b[static_cast<size_t>(i)]) + " " + regressienaam(r, i);
    return s;
}

std::string correlatietekst(const tregressie& r)
{
    return r.berekend ? "Multipele Correlatie coëfficient  " + getalnaartekst(-1, r.R) : "";
}

std::string scheefheidtekst(const tregressie& r)
{
    return "Scheefheid " + (bruikbaar(r.scheefheid) ? getalnaartekst(4, r.scheefheid) : std::string("-"));
}

std::string kurtosistekst(const tregressie& r)
{
    return "Kurtosis " + (bruikbaar(r.kurtosis) ? getalnaartekst(4, r.kurtosis) : std::string("-"));
}

std::string geefcelvar(const tregressie& r, int32_t rij, int32_t kolom)
{
    static const char* const kop[] = {"Bron", "df", "Kwadratensom", "Gem.kwad.som", "F", "p-waarde"};
    if (kolom < 0 || kolom > 5 || rij < 0 || rij > 3)
        return "";
    if (rij == 0)
        return kop[kolom];
    if (!r.berekend)
        return "";
    const bool toets = r.MSE > 0;
    switch (rij * 10 + kolom) {
    case 10: return "Uit regressie   ";
    case 11: return std::to_string(r.k);
    case 12: return vastetekst(3, r.SSR);
    case 13: return vastetekst(3, r.MSR);
    case 14: return toets ? vastetekst(4, r.F) : "";
    case 15: return toets ? vastetekst(4, r.pF) : "";
    case 20: return "Residu ";
    case 21: return std::to_string(r.restvrijheidsgraden());
    case 22: return vastetekst(3, r.SSE);
    case 23: return vastetekst(3, r.MSE);
    case 30: return "Totaal";
    case 31: return std::to_string(r.n - 1);
    case 32: return vastetekst(3, r.SSR + r.SSE);
    default: return "";
    }
}

std::string geefcel(const tregressie& r, int32_t rij, int32_t kolom)
{
    static const char* const kop[] = {"Model", "Coëfficient", "std. error", "t", "p-waarde"};
    if (kolom < 0 || kolom > 4 || rij < 0 || rij > r.k + 1)
        return "";
    if (rij == 0)
        return kop[kolom];
    const int32_t i = rij - 1;
    if (kolom == 0)
        return i == 0 ? "CONSTANTE" : regressienaam(r, i);
    if (!r.berekend)
        return "";
    const size_t u = static_cast<size_t>(i);
    const bool getoetst = r.se[u] > 0;
    switch (kolom) {
    case 1: return getalnaartekst(-1, r.b[u]);
    case 2: return getalnaartekst(-1, r.se[u]);
    case 3: return getoetst ? getalnaartekst(-1, r.t[u]) : "...";
    default: return getoetst ? getalnaartekst(6, r.p[u]) : "";
    }
}

std::string residukop(const tregressie& r, int32_t kolom, int regel)
{
    if (kolom == 0)
        return regel == 0 ? "Nr" : "";
    if (kolom >= 1 && kolom <= 3)
        return regel == 0 ? (kolom == 1 ? "Observed" : kolom == 2 ? "Estimated" : "Residu") : r.afhankelijke;
    if (kolom == 4)
        return regel == 0 ? "Residu" : "Gestandaardiseerde";
    return regel == 0 ? regressienaam(r, kolom - 4) : "";
}

std::string residucel(const tsetup& d, const tvariabele& afhankelijke, const std::vector<tvariabele*>& onafhankelijken,
                      const tregressie& r, int32_t rij, int32_t kolom)
{
    if (rij < 1 || rij > static_cast<int32_t>(r.residuen.size()) || kolom < 0 || kolom > r.k + 4)
        return "";
    const tresidu& e = r.residuen[static_cast<size_t>(rij - 1)];
    auto waardetekst = [&](const tvariabele* v, ext x) {
        if (!e.record || !v)
            return getalnaartekst(-1, x);
        std::string s;
        bool getal = false, rechts = false;
        d.geefwaardetekst(v, e.record, s, getal, rechts);
        return s;
    };
    const int decimalen = afhankelijke.decimalen + 2;
    switch (kolom) {
    case 0: return std::to_string(e.nummer);
    case 1: return waardetekst(&afhankelijke, e.waarneming);
    case 2: return getalnaartekst(decimalen, e.schatting);
    case 3: return getalnaartekst(decimalen, e.residu);
    case 4: return bruikbaar(r.factor) ? getalnaartekst(4, e.residu * r.factor) : "";
    default: {
        const size_t j = static_cast<size_t>(kolom - 5);
        const tvariabele* v = j < onafhankelijken.size() ? onafhankelijken[j] : nullptr;
        return waardetekst(v, j < e.x.size() ? e.x[j] : ontbrekend);
    }
    }
}

ttabelopmaak variantietabel(const tregressie& r) { return regressietabel(4, 6, geefcelvar, r); }

ttabelopmaak coefficiententabel(const tregressie& r) { return regressietabel(r.k + 2, 5, geefcel, r); }

std::vector<std::string> regressieregels(const tregressie& r)
{
    std::vector<std::string> regels{"De regressie vergelijking:", regressievergelijking(r), correlatietekst(r)};
    for (const ttabelopmaak& t : {variantietabel(r), coefficiententabel(r)}) {
        const auto lijst = t.maaklijst();
        regels.insert(regels.end(), lijst.begin(), lijst.end());
    }
    return regels;
}

ext residuplothoogte(const tregressie& r)
{
    ext grootste = 0;
    for (const auto& e : r.residuen)
        grootste = std::max(grootste, fabsl(e.residu));
    return grootste > 0 ? 1.1L * grootste : 1;
}

void residuplotbreedte(tsetup& d, tvariabele& v, ext& van, ext& tot)
{
    d.bepaalextremen(v);
    ext lo = v.soort == soortreal ? v.minreal : static_cast<ext>(v.minint);
    ext hi = v.soort == soortreal ? v.maxreal : static_cast<ext>(v.maxint);
    if (!(hi >= lo) || !bruikbaar(lo) || !bruikbaar(hi)) {
        van = 0;
        tot = 1;
        return;
    }
    if (hi == lo) {
        lo -= 1;
        hi += 1;
    }
    van = lo - 0.1L * (hi - lo);
    tot = hi + 0.1L * (hi - lo);
}
