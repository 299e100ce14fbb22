// The least-squares model against R's lm as statsmodels reproduces it
// (tests/data/regressie/referentie.py: summary, anova and predict
// intervals of lm(y ~ x), lm(y ~ x + I(x^2)), lm(log(y) ~ x) and
// lm(log(y) ~ log(x)); cor; the covariance with divisor n), and the pairs
// that count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "modules/regression/puntenwolk.h"
#include "modules/regression/regressie.h"
#include "tests/core/numeriekhulp.h"
#include "tests/modules/regression/regressiedata.h"

using namespace regressiedata;

namespace {

struct LmRef {
    int32_t soort;
    int32_t n;
    std::vector<double> b, se;
    double SST, SSE, R2, s;
    // predict(..., newdata = data.frame(x = 4), level = 0.95): fit, confidence, prediction
    // (on the scale of log(y) for the two logarithmic models).
    double fit, cil, ciu, pil, piu;
};

// referentie.py, main fixture.
const LmRef hoofd[] = {
    {modellineair, 12, {1.01226031377107, 2.0849506101104}, {1.47444040552176, 0.296124514540203},
     749.196666666667, 125.761685066822, 0.832137954342, 3.54628939973632,
     9.35206275421267, 7.05455234937032, 11.649573159055, 1.12319680968197, 17.5809286987434},
    {modelkwadratisch, 12, {1.28554234107926, -0.0524047863665622, 0.297905538557348},
     {0.325249391286463, 0.165567246724788, 0.0212118259926443}, 749.196666666667, 5.4879755976125,
     0.992674853157009, 0.78088095533275, 5.84241181253058, 5.0786131693612, 6.60621045569996, 3.91787969539692,
     7.76694392966424},
    {modelexponentieel, 11, {0.847534271417376, 0.251825722125688}, {0.192826948530815, 0.0370939548971716},
     10.0848251961591, 1.64758879676313, 0.836626935547616, 0.427861451713717, 1.85483715992013,
     1.56278314565729, 2.14689117418296, 0.843844427779808, 2.86582989206045},
    {modelmacht, 9, {0.0671828965593123, 1.36714477665006}, {0.0894566103557531, 0.0564250435727019},
     7.97244660263731, 0.0939413207392647, 0.988216751341026, 0.115845538010913, 1.9624479912638,
     1.87095080967022, 2.05394517285738, 1.67364006314582, 2.25125591938178},
};

struct Velden {
    int32_t n;
    std::vector<ext> b, se;
    ext SST, SSE, R2, s;
};

Velden velden(const tregression& m, int32_t soort)
{
    switch (soort) {
    case modelkwadratisch:
        return {m.n, {m.a_q, m.b_q, m.c_q}, {m.se_a_q, m.se_b_q, m.se_c_q}, m.SST_q, m.SSE_q, m.R_q * m.R_q, m.s_q};
    case modelexponentieel: return {m.n_e, {m.lna, m.lnb}, {m.se_lna, m.se_lnb}, m.SSy_e, m.SSE_e, m.r2_e, m.s_e};
    case modelmacht: return {m.n_p, {m.lna_p, m.b_p}, {m.se_lna_p, m.se_b_p}, m.SSy_p, m.SSE_p, m.r2_p, m.s_p};
    default: return {m.n, {m.a, m.b}, {m.se_a, m.se_b}, m.SSy, m.SSE, m.r2, m.s};
    }
}

void vergelijk(const tregression& m, const LmRef& ref)
{
    SCOPED_TRACE(ref.soort);
    ASSERT_TRUE(m.beschikbaar(ref.soort));
    const Velden v = velden(m, ref.soort);
    EXPECT_EQ(v.n, ref.n);
    ASSERT_EQ(v.b.size(), ref.b.size());
    for (size_t i = 0; i < ref.b.size(); ++i) {
        verwachtBijna(v.b[i], ref.b[i], 1e-11, 1e-13);
        verwachtBijna(v.se[i], ref.se[i], 1e-11);
    }
    verwachtBijna(v.SST, ref.SST, 1e-12);
    verwachtBijna(v.SSE, ref.SSE, 1e-10);
    verwachtBijna(v.R2, ref.R2, 1e-12);
    verwachtBijna(v.s, ref.s, 1e-11);
    EXPECT_EQ(m.vrijheidsgraden(ref.soort), ref.n - int32_t(ref.b.size()));
}

} // namespace

// Four fits of the main fixture; the excluded record and the records with a
// missing cell do not count; Y <= 0 and X <= 0 count only where they may.
TEST(Regressie, TheFourFitsMatchLm)
{
    Data f;
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    for (const LmRef& ref : hoofd)
        vergelijk(w.geheel, ref);
    // cor(x, y) and cov(x, y) * (n - 1) / n.
    verwachtBijna(w.geheel.r, 0.91221595817109, 1e-12);
    verwachtBijna(w.geheel.cov, 24.9180555555556, 1e-12);
    // cor(x, log(y)) and cor(log(x), log(y)) over their pairs.
    verwachtBijna(w.geheel.r_e, 0.914673130439293, 1e-12);
    verwachtBijna(w.geheel.r_p, 0.994090917039798, 1e-12);
    EXPECT_EQ(w.paren().size(), 12u);
    EXPECT_EQ(w.paren().front().record, 1);
}

// predict(lm, interval = "confidence" / "prediction") at x = 4; the
// logarithmic models' bands are exp of the bounds on the log scale. The t
// quantile is good to about 1e-10, far beyond the six digits shown.
TEST(Regressie, BandsAreThePredictIntervals)
{
    Data f;
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    for (const LmRef& ref : hoofd) {
        SCOPED_TRACE(ref.soort);
        const bool log = ref.soort == modelexponentieel || ref.soort == modelmacht;
        auto schaal = [log](double v) { return log ? std::exp(v) : v; };
        ext h = 0, y = 0;
        tbandpunt band;
        ASSERT_TRUE(w.geheel.halvebreedte(ref.soort, 0.95L, h));
        ASSERT_TRUE(w.geheel.schatting(ref.soort, 4, y));
        ASSERT_TRUE(w.geheel.banden(ref.soort, h, 4, band));
        verwachtBijna(y, schaal(ref.fit), 1e-11);
        verwachtBijna(band.onderbetrouwbaar, schaal(ref.cil), 1e-8);
        verwachtBijna(band.bovenbetrouwbaar, schaal(ref.ciu), 1e-8);
        verwachtBijna(band.ondervoorspelling, schaal(ref.pil), 1e-8);
        verwachtBijna(band.bovenvoorspelling, schaal(ref.piu), 1e-8);
    }
    // Linear at levels 0.80 and 0.9999 (t with (1 - p) / 2 in the upper tail).
    struct niveau {
        ext p;
        double cil, piu;
    };
    for (const niveau& n : {niveau{0.80L, 7.93715713016454, 14.4197519711647},
                            niveau{0.9999L, 2.94763511457599, 32.2904470100322}}) {
        ext h = 0;
        tbandpunt band;
        ASSERT_TRUE(w.geheel.halvebreedte(modellineair, n.p, h));
        ASSERT_TRUE(w.geheel.banden(modellineair, h, 4, band));
        verwachtBijna(band.onderbetrouwbaar, n.cil, 1e-8);
        verwachtBijna(band.bovenvoorspelling, n.piu, 1e-8);
    }
    ext h = 0;
    for (ext p : {0.0L, 1.0L, -0.5L, 1.5L})
        EXPECT_FALSE(w.geheel.halvebreedte(modellineair, p, h)) << double(p);
    // The power model is not defined at x <= 0.
    tbandpunt band;
    ext y = 0;
    EXPECT_FALSE(w.geheel.schatting(modelmacht, 0, y));
    EXPECT_FALSE(w.geheel.banden(modelmacht, 1, -1, band));
}

// Split by one variable (a, b alternate) and by two (2 x 3 classes): each
// subgroup holds its own pairs; a record with a missing group number is
// left out of the whole data set too.
TEST(Regressie, SubgroupsHoldTheirOwnPairs)
{
    Data f;
    bouwer::splits(f.d, f.groep);
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    ASSERT_EQ(w.aantalgroepen(), 2);
    // referentie.py, groups a and b: lm(y ~ x) and lm(y ~ x + I(x^2)).
    verwachtBijna(w.groepen[0]->b, 1.7419714817111, 1e-11);
    verwachtBijna(w.groepen[0]->se_b, 0.456788794626675, 1e-11);
    verwachtBijna(w.groepen[0]->c_q, 0.288415308442764, 1e-11);
    verwachtBijna(w.groepen[1]->a, 0.114741035856576, 1e-10);
    verwachtBijna(w.groepen[1]->r, 0.939896661147661, 1e-12);
    verwachtBijna(w.groepen[1]->lnb, 0.301103310334596, 1e-11);
    EXPECT_EQ(w.groepen[0]->n_p, 4);
    EXPECT_EQ(w.groepen[1]->n_p, 5);
    vergelijk(w.geheel, hoofd[0]);

    // Two split variables: subgroup g1 * 3 + g2, and every pair in one.
    bouwer::splits(f.d, f.groep, f.klas);
    vul(w, f.d, f.x, f.y);
    ASSERT_EQ(w.aantalgroepen(), 6);
    int32_t som = 0;
    for (size_t g = 0; g < 6; ++g) {
        EXPECT_EQ(w.groepen[g]->n, 2) << g;
        som += w.groepen[g]->n;
    }
    EXPECT_EQ(som, 12);
    for (const tpuntenpaar& q : w.paren()) {
        const size_t i = size_t(q.record - 1);
        EXPECT_EQ(q.groep, int32_t(i % 2) * 3 + int32_t(i % 3)) << i;
    }

    // A missing class of the second variable: out of the subgroups and the whole.
    f.d.personen->Items(1)->groep2 = ontbrekendint;
    vul(w, f.d, f.x, f.y);
    EXPECT_EQ(w.geheel.n, 11);
    EXPECT_EQ(w.paren().front().record, 2);
}

// The cases in which fits are not available.
TEST(Regressie, FitsThatCannotBeMadeClearTheirFlags)
{
    struct geval {
        const char* naam;
        std::vector<ext> x, y;
        bool lin, kwad, exp, macht;
    };
    const geval gevallen[] = {
        {"two pairs", {1, 2}, {1, 2}, false, false, false, false},
        {"constant y", {1, 2, 3, 4, 5}, {2, 2, 2, 2, 2}, false, false, false, false},
        {"constant x", {0.1L, 0.1L, 0.1L, 0.1L}, {1, 2, 3, 5}, false, false, false, false},
        {"x only 0 and 1", {0, 1, 0, 1, 1, 0}, {1, 3, 2, 4, 3.5L, 1.5L}, true, false, true, false},
        {"x 2 and 3", {2, 3, 2, 3, 3, 2}, {1, 3, 2, 4, 3.5L, 1.5L}, true, false, true, true},
        {"x two small values", {0.001L, 0.0031L, 0.001L, 0.0031L, 0.0031L, 0.001L}, {1, 3, 2, 4, 3.5L, 1.5L}, true,
         false, true, true},
        {"x two values far from 0", {123456.7L, 123459.1L, 123456.7L, 123459.1L, 123459.1L, 123456.7L},
         {1, 3, 2, 4, 3.5L, 1.5L}, true, false, true, true},
        {"all y <= 0", {1, 2, 3, 4, 5}, {-1, 0, -3, -2, -5}, true, true, false, false},
        {"two y > 0", {1, 2, 3, 4, 5}, {-1, 2, -3, 4, -5}, true, true, false, false},
        {"three on a line", {1, 2, 3}, {2, 4, 6}, true, false, true, true},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Paren p(g.x, g.y);
        tpuntenwolk w;
        vul(w, p.d, p.x, p.y);
        EXPECT_EQ(w.geheel.beschikbaar(modellineair), g.lin);
        EXPECT_EQ(w.geheel.beschikbaar(modelkwadratisch), g.kwad);
        EXPECT_EQ(w.geheel.beschikbaar(modelexponentieel), g.exp);
        EXPECT_EQ(w.geheel.beschikbaar(modelmacht), g.macht);
    }
}

// Three points on a line: r = 1, s and the standard errors 0 up to rounding.
// A constant Y after a good pair of variables clears every flag.
TEST(Regressie, PerfectLineAndAConstantYAfterIt)
{
    Paren p({1, 2, 3}, {2, 4, 6});
    tpuntenwolk w;
    vul(w, p.d, p.x, p.y);
    EXPECT_NEAR(double(w.geheel.r), 1, 1e-15);
    EXPECT_NEAR(double(w.geheel.s), 0, 1e-8);
    EXPECT_NEAR(double(w.geheel.se_b), 0, 1e-8);
    EXPECT_TRUE(w.geheel.exponentieel && w.geheel.macht);
    for (tpersoon* q : {p.d.personen->Items(0), p.d.personen->Items(1), p.d.personen->Items(2)})
        q->zetreal(bouwer::o(p.y), 7);
    w.berekenalles();
    EXPECT_FALSE(w.geheel.lineair || w.geheel.exponentieel || w.geheel.macht || w.geheel.kwadratisch);
}

// A perfect parabola: a residual sum of squares at rounding level gives
// s_q and the standard errors 0 (or nearly), never a NaN.
TEST(Regressie, PerfectParabolaHasNoNaN)
{
    Paren p({-2, -1, 0, 1, 2, 3}, {4, 1, 0, 1, 4, 9});
    tpuntenwolk w;
    vul(w, p.d, p.x, p.y);
    ASSERT_TRUE(w.geheel.kwadratisch);
    EXPECT_NEAR(double(w.geheel.c_q), 1, 1e-12);
    EXPECT_NEAR(double(w.geheel.s_q), 0, 1e-7);
    EXPECT_TRUE(std::isfinite(w.geheel.se_c_q));
    EXPECT_NEAR(double(w.geheel.se_c_q), 0, 1e-7);
}

// Years as X: the quadratic fit keeps its digits (referentie.py, "jaren").
TEST(Regressie, YearsKeepTheQuadraticFit)
{
    std::vector<ext> x;
    for (int j = 2000; j <= 2010; ++j)
        x.push_back(j);
    Paren p(x, {3.2L, 3.9L, 5.1L, 6.0L, 7.7L, 9.1L, 11.2L, 13.0L, 15.8L, 18.1L, 21.0L});
    tpuntenwolk w;
    vul(w, p.d, p.x, p.y);
    ASSERT_TRUE(w.geheel.kwadratisch);
    verwachtBijna(w.geheel.a_q, 460296.648251748, 1e-11);
    verwachtBijna(w.geheel.b_q, -460.915944055944, 1e-11);
    verwachtBijna(w.geheel.c_q, 0.115384615384615, 1e-11);
    verwachtBijna(w.geheel.se_a_q, 21552.039599466, 1e-9);
    verwachtBijna(w.geheel.se_b_q, 21.4983317004594, 1e-9);
    verwachtBijna(w.geheel.se_c_q, 0.00536117867489928, 1e-9);
}

// X times 1e70 is beyond what double fourth powers hold, so the sums take
// their 80-bit path: lm's coefficients rescale exactly (b / 1e70, c / 1e140,
// the power constant less b ln 1e70), the rest stay.
TEST(Regressie, ValuesBeyondDoubleTermsFitTheSame)
{
    const ext schaal = 1e70L;
    std::vector<ext> x;
    for (ext w : X)
        x.push_back(w * schaal);
    Paren p(x, Y);
    tpuntenwolk w;
    vul(w, p.d, p.x, p.y);
    const tregression& m = w.geheel;
    ASSERT_TRUE(m.lineair && m.kwadratisch && m.exponentieel && m.macht);
    verwachtBijna(m.a, hoofd[0].b[0], 1e-11);
    verwachtBijna(m.b * schaal, hoofd[0].b[1], 1e-11);
    verwachtBijna(m.s, hoofd[0].s, 1e-11);
    verwachtBijna(m.c_q * schaal * schaal, hoofd[1].b[2], 1e-11);
    verwachtBijna(m.b_q * schaal, hoofd[1].b[1], 1e-10);
    verwachtBijna(m.s_q, hoofd[1].s, 1e-11);
    verwachtBijna(m.lnb * schaal, hoofd[2].b[1], 1e-11);
    verwachtBijna(m.lna, hoofd[2].b[0], 1e-11);
    verwachtBijna(m.b_p, hoofd[3].b[1], 1e-11);
    verwachtBijna(m.lna_p + m.b_p * std::log(schaal), hoofd[3].b[0], 1e-9, 1e-9);
    verwachtBijna(m.se_b_p, hoofd[3].se[1], 1e-11);

    // 200 copies of the fixture: many parts of pairs, odd and even counts of
    // logarithmic pairs among them, with the fixture's coefficients.
    std::vector<ext> xs, ys;
    for (int k = 0; k < 200; ++k)
        for (size_t i = 0; i < X.size(); ++i) {
            xs.push_back(X[i]);
            ys.push_back(Y[i]);
        }
    Paren lang(xs, ys);
    vul(w, lang.d, lang.x, lang.y);
    for (const LmRef& ref : hoofd)
        verwachtBijna(velden(w.geheel, ref.soort).b[1], ref.b[1], 1e-11);
}

// The pairs' reader against geefgetal on the bit patterns a real cell can
// hold: normal values and zeros of both signs, the missing value and its
// negative, infinities, NaN, an unnormal, a pseudo-denormal, a denormal
// and a pseudo-infinity; and a whole-number column, which goes through
// geefgetal itself.
TEST(Regressie, ReaderReadsCellsAsGeefgetal)
{
    struct bits {
        uint64_t mantisse;
        uint16_t exponent;
    };
    const bits patronen[] = {
        {0xc000000000000000ull, 0x3fff},  // 1.5
        {0xc000000000000000ull, 0xbfff},  // -1.5
        {0, 0},                           // +0
        {0, 0x8000},                      // -0
        {0x8000000000000000ull, 0x7fff},  // +inf
        {0x8000000000000000ull, 0xffff},  // -inf
        {0xc000000000000000ull, 0x7fff},  // quiet NaN
        {0x4000000000000000ull, 0x4000},  // unnormal: no integer bit
        {0x8000000000000000ull, 0},       // pseudo-denormal
        {1, 0},                           // smallest denormal
        {0, 0x7fff},                      // pseudo-infinity
        {0xffffffffffffffffull, 0x7ffe},  // largest finite
    };
    tsetup d;
    tvariabele* x = d.variabelen->voegtoe("x", soortreal);
    tvariabele* k = d.variabelen->voegtoe("k", soortgeheel);
    d.maaklegerecord();
    std::vector<std::pair<uint64_t, uint16_t>> cellen;
    for (const bits& b : patronen)
        cellen.emplace_back(b.mantisse, b.exponent);
    for (ext w : {ontbrekend, -ontbrekend}) {
        uint64_t m;
        uint16_t e;
        std::memcpy(&m, &w, 8);
        std::memcpy(&e, reinterpret_cast<const unsigned char*>(&w) + 8, 2);
        cellen.emplace_back(m, e);
    }
    for (size_t i = 0; i < cellen.size(); ++i) {
        tpersoon* p = d.voegrecordtoe();
        std::memcpy(p->waarden + x->positie - 1, &cellen[i].first, 8);
        std::memcpy(p->waarden + x->positie - 1 + 8, &cellen[i].second, 2);
        p->zetint(k->positie - 1, i % 2 ? ontbrekendint : int32_t(i) - 3);
    }
    for (tvariabele* v : {x, k}) {
        const tgetallezer lezer(d, *v);
        for (size_t i = 0; i < cellen.size(); ++i) {
            SCOPED_TRACE(testing::Message() << v->naam << " " << i);
            const tpersoon& p = *(*d.personen)[int32_t(i)];
            ext a = 7, b = 7;
            const bool la = lezer.lees(p, a), lb = d.geefgetal(*v, &p, b);
            EXPECT_EQ(la, lb);
            EXPECT_EQ(std::memcmp(&a, &b, 10), 0);
        }
    }
}
