// Multiple regression. The normal equations X'X b = X'y are solved with the
// inverse of X'X from its Cholesky factor (inverteermatrix); the residual
// and total sums of squares are summed over the residuals and the
// deviations from the mean, which keeps their digits when y is far from 0.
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
// is below this fraction of its own sum of squares counts as linearly
// dependent on them; the square of the column tolerance 1e-7 of R's lm.
constexpr ext collineairgrens = 1e14L;
// A residual sum of squares below this fraction of the sum of y squared is
// rounding noise of a perfect fit.
constexpr ext perfectgrens = 1e-24L;

// The coefficients from the cross products: C over z = (1, x1..xk, y),
// sums s, n records. False (message shown) when X'X cannot be inverted.
bool regressielosop(const Mat::tmatrix& C, int32_t k, tregressie& r, Mat::tmatrix& A)
{
    bool goed = inverteermatrix(k, C, A);
    for (int32_t i = 0; goed && i <= k; ++i) {
        const ext v = A[i][i] * C[i][i];
        goed = std::isfinite(v) && v > 0 && v < collineairgrens;
    }
    if (!goed) {
        uitslagmelding(r, regressiecollineairtekst);
        return false;
    }
    r.b.assign(static_cast<size_t>(k) + 1, 0);
    for (int32_t i = 0; i <= k; ++i) {
        ext som = 0;
        for (int32_t j = 0; j <= k; ++j)
            som += A[i][j] * C[j][k + 1];
        r.b[static_cast<size_t>(i)] = som;
    }
    return true;
}

// One record's fitted value and residual, with the sums of the fit.
struct tregressiesommen {
    ext gemiddelde = 0;  // mean of y
    ext sst = 0, sse = 0, syy = 0;
    ext ymin = 1e100L, ymax = -1e100L;
};

void regressievoegtoe(tregressie& r, tregressiesommen& s, int32_t nummer, const tpersoon* record, ext y,
                      const ext* x, bool bewaarx)
{
    tresidu e;
    e.nummer = nummer;
    e.record = record;
    e.waarneming = y;
    ext f = r.b[0];
    for (int32_t j = 1; j <= r.k; ++j)
        f += r.b[static_cast<size_t>(j)] * x[j - 1];
    e.schatting = f;
    e.residu = y - f;
    if (bewaarx)
        e.x.assign(x, x + r.k);
    const ext d = y - s.gemiddelde;
    s.sst += d * d;
    s.sse += e.residu * e.residu;
    s.syy += y * y;
    s.ymin = std::min(s.ymin, y);
    s.ymax = std::max(s.ymax, y);
    r.residuen.push_back(std::move(e));
}

// Everything after the residuals: sums of squares, tests and the residual summary.
bool regressierondaf(tregressie& r, const tregressiesommen& s, const Mat::tmatrix& A)
{
    if (!(s.ymax > s.ymin)) {
        r.residuen.clear();
        uitslagmelding(r, regressieconstanttekst);
        return false;
    }
    const int32_t k = r.k, n = r.n, df = r.restvrijheidsgraden();
    r.SST = s.sst;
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
        r.se[u] = std::sqrt(r.MSE * A[i][i]);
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
    Mat::tmatrix C(k + 1), A(k + 1);
    Mat::tvector s(k + 1);
    try {
        // Shows "Te weinig waarnemingen" itself.
        if (!d.maakkruisproducten(C, s, r.n, k + 4, lijst))
            return uitslagmelding(r, regressieteweinigtekst, false);
    } catch (const OverflowError& e) {
        return uitslagmelding(r, e.what());
    }
    if (!regressielosop(C, k, r, A))
        return r;

    tregressiesommen sommen;
    sommen.gemiddelde = s[k + 1] / r.n;
    std::vector<ext> x(static_cast<size_t>(k));
    r.residuen.reserve(static_cast<size_t>(r.n));
    const auto& records = d.personen->items();
    for (size_t i = 0; i < records.size(); ++i) {
        const tpersoon* p = records[i].get();
        if (!p->kruisgebruikt)
            continue;
        ext y = 0;
        bool compleet = d.geefgetal(*afhankelijke, p, y);
        for (int32_t j = 0; compleet && j < k; ++j)
            compleet = d.geefgetal(*onafhankelijken[static_cast<size_t>(j)], p, x[static_cast<size_t>(j)]);
        if (compleet)
            regressievoegtoe(r, sommen, static_cast<int32_t>(i) + 1, p, y, x.data(), false);
    }
    regressierondaf(r, sommen, A);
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
    std::vector<ext> z(static_cast<size_t>(k) + 2, 1);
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
    Mat::tmatrix C(k + 1), A(k + 1);
    ext sy = 0;
    for (const size_t i : rijen) {
        for (int32_t j = 0; j < k; ++j)
            z[static_cast<size_t>(j) + 1] = x[static_cast<size_t>(j)][i];
        z[static_cast<size_t>(k) + 1] = y[i];
        sy += y[i];
        for (int32_t a = 0; a <= k + 1; ++a)
            for (int32_t b = a; b <= k + 1; ++b)
                C[a][b] += z[static_cast<size_t>(a)] * z[static_cast<size_t>(b)];
    }
    for (int32_t a = 0; a <= k + 1; ++a)
        for (int32_t b = a; b <= k + 1; ++b) {
            if (!std::isfinite(C[a][b]))
                return uitslagmelding(r, "Overloop bij het berekenen van de kruisproducten");
            C[b][a] = C[a][b];
        }
    if (!regressielosop(C, k, r, A))
        return r;

    tregressiesommen sommen;
    sommen.gemiddelde = sy / r.n;
    std::vector<ext> rij(static_cast<size_t>(k));
    for (const size_t i : rijen) {
        for (int32_t j = 0; j < k; ++j)
            rij[static_cast<size_t>(j)] = x[static_cast<size_t>(j)][i];
        regressievoegtoe(r, sommen, static_cast<int32_t>(i) + 1, nullptr, y[i], rij.data(), true);
    }
    regressierondaf(r, sommen, A);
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
