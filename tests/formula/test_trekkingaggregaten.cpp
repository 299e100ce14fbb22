// Aggregates over the draws of one experiment, as in the random-number lab:
// a column before the draws, five draw columns, one experiment per record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "formulebouwer.h"
#include "core/profile/instelobject.h"

namespace {
constexpr ext Mtrek = ontbrekend;

// id (index 0), then draws d1..d5 (indices 1..5). Experiments:
//   1, 3, 3, 6, 2    2, 7, 1, 8, 2    4, missing, 4, 4, 4
// With `geheel` every draw column is whole, the second one too.
std::unique_ptr<tsetup> maaklab(bool geheel = false)
{
    auto d = std::make_unique<tsetup>();
    d->variabelen->voegtoe("id", soortgeheel);
    for (int i = 1; i <= 5; ++i)
        d->variabelen->voegtoe("d" + std::to_string(i), i == 2 && !geheel ? soortreal : soortgeheel);
    d->maaklegerecord();
    const ext trekkingen[3][5] = {{1, 3, 3, 6, 2}, {2, 7, 1, 8, 2}, {4, Mtrek, 4, 4, 4}};
    for (const auto& rij : trekkingen) {
        tpersoon* p = d->voegrecordtoe();
        for (int i = 0; i < 5; ++i) {
            const tvariabele* v = d->variabelen->Items(i + 1);
            if (v->soort == soortreal)
                p->zetreal(v->positie - 1, rij[i]);
            else
                p->zetint(v->positie - 1, rij[i] == Mtrek ? ontbrekendint : static_cast<int32_t>(rij[i]));
        }
    }
    return d;
}

class Lab : public ::testing::Test {
protected:
    Lab() : lab_(5, 1), d_(maaklab()) {}
    // The values of one formula for the three experiments.
    std::vector<formuletest::Uitkomst> waarden(const std::string& tekst) { return formuletest::bereken(tekst, *d_); }
    ext eerste(const std::string& tekst) { return waarden(tekst).at(0).waarde; }

    formuletest::MetSimulaties lab_;
    std::unique_ptr<tsetup> d_;
};

struct Kwartielregel {
    explicit Kwartielregel(bool aan) : oud_(actiefprofiel->selbol_kwartned) { actiefprofiel->selbol_kwartned = aan; }
    ~Kwartielregel() { actiefprofiel->selbol_kwartned = oud_; }
    bool oud_;
};

TEST_F(Lab, WholeExperiment)
{
    struct Geval {
        const char* tekst;
        ext eerste, tweede;
    } gevallen[] = {
        {"Som(V)", 15, 20},         {"gem(V)", 3, 4},         {"mean(V)", 3, 4},
        {"Tel(V = 3)", 2, 0},       {"count(V > 1)", 4, 4},   {"uniekegetallen(V)", 4, 4},
        {"med(V)", 3, 2},           {"median(V)", 3, 2},      {"max(V)", 6, 8},
        {"min(V)", 1, 1},           {"nvar", 5, 5},           {"Sum(V*V)", 59, 122},
        // V belongs to the innermost aggregate: the squared deviations from the mean.
        {"Som((V - gem(V))^2)", 14, 42},
        // A median inside max is a number, not a draw: max(2; 3) for the second experiment.
        {"max(med(V); 3)", 3, 3},
        {"Scheefheid(V/V)", 0, 0},
    };
    for (const auto& g : gevallen) {
        const auto u = waarden(g.tekst);
        EXPECT_EQ(u[0].waarde, g.eerste) << g.tekst;
        EXPECT_EQ(u[1].waarde, g.tweede) << g.tekst;
        EXPECT_TRUE(u[0].gelukt && u[1].gelukt) << g.tekst;
    }
    // R: sd(c(2, 7, 1, 8, 2)); scipy.stats.skew and kurtosis with bias=False.
    const auto sd = waarden("SD(V)");
    EXPECT_NEAR(sd[1].waarde, 3.2403703492039302L, 1e-15L);
    EXPECT_NEAR(waarden("Scheefheid(V)")[1].waarde, 0.5878222855698739L, 1e-15L);
    EXPECT_NEAR(waarden("curtosis(V)")[1].waarde, -2.8979591836734695L, 1e-15L);
}

TEST_F(Lab, QuartilesFollowTheProfile)
{
    {
        Kwartielregel regel(true);
        const auto q1 = waarden("q1(V)"), q3 = waarden("q3(V)");
        EXPECT_EQ(q1[0].waarde, 2);
        EXPECT_EQ(q3[0].waarde, 3);
        EXPECT_EQ(q1[1].waarde, 2);
        EXPECT_EQ(q3[1].waarde, 7);
    }
    Kwartielregel regel(false);
    const auto q1 = waarden("q1(V)"), q3 = waarden("q3(V)");
    EXPECT_EQ(q1[0].waarde, 1.5L);
    EXPECT_EQ(q3[0].waarde, 4.5L);
    EXPECT_EQ(q1[1].waarde, 1.5L);
    EXPECT_EQ(q3[1].waarde, 7.5L);
}

TEST_F(Lab, PartsOfTheExperiment)
{
    struct Geval {
        const char* tekst;
        ext waarde;  // first experiment: 1, 3, 3, 6, 2
    } gevallen[] = {
        {"gemdeel(V; 2; 3)", 3},   {"gemdeel(V; 0; 99)", 3}, {"meanpart(V; 4; 5)", 4},
        {"meddeel(V; 2; 4)", 3},   {"meddeel(V; 4; 5)", 4},  {"SomDeel(V; 2; 4)", 12},
        {"sumpart(V; -5; 2)", 4},  {"TelDeel(V > 2; 1; 3)", 2}, {"countpart(V = 3; 3; 9)", 1},
        {"q1deel(V; 1; 2)", 1},    {"q3deel(V; 1; 2)", 3},   {"gemdeel(V; 4; 2)", Mtrek},
        {"SDdeel(V; 2; 3)", 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(eerste(g.tekst), g.waarde) << g.tekst;
    EXPECT_NEAR(eerste("SDpart(V; 1; 2)"), 1.4142135623730951L, 1e-15L);           // sd(c(1, 3))
    EXPECT_NEAR(eerste("skewnesspart(V; 1; 4)"), 0.7133400736362735L, 1e-15L);     // scipy skew, bias=False
    EXPECT_NEAR(eerste("kurtosisdeel(V; 1; 4)"), 1.7854671280276815L, 1e-15L);     // scipy kurtosis, bias=False
    // Too few draws for a standard deviation, skewness or kurtosis.
    EXPECT_EQ(eerste("SDdeel(V; 2; 2)"), Mtrek);
    const auto k3 = waarden("kurtosisdeel(V; 1; 3)");
    EXPECT_EQ(k3[0].waarde, Mtrek);
    EXPECT_TRUE(k3[0].gelukt);
}

TEST_F(Lab, MissingDrawsAndFailures)
{
    // The third experiment has a missing draw.
    for (const char* t : {"Som(V)", "max(V)", "med(V)", "Tel(V = 4)"}) {
        const auto u = waarden(t);
        EXPECT_EQ(u[2].waarde, Mtrek) << t;
    }
    EXPECT_EQ(waarden("gemdeel(V; 3; 5)")[2].waarde, 4);
    // A draw whose body fails makes the whole formula missing.
    const auto f = waarden("Som(fac(V - 2))");
    EXPECT_FALSE(f[0].gelukt);
    EXPECT_EQ(f[0].waarde, Mtrek);
    EXPECT_TRUE(f[1].gelukt == false);
}

TEST_F(Lab, OneStepBodiesKeepTheirFlags)
{
    // A body that is V alone, or V with an operator and a constant, runs
    // over the draws in one go; a missing cell alone reads as missing, but
    // an operator on it fails, and an arithmetic fault leaves the flag set.
    struct Geval {
        const char* tekst;
        ext waarde[3];
        bool gelukt[3];
    } gevallen[] = {
        {"Som(V)", {15, 20, Mtrek}, {true, true, true}},
        {"max(V)", {6, 8, Mtrek}, {true, true, true}},
        {"Tel(V = 4)", {0, 0, Mtrek}, {true, true, false}},
        {"Som(V / 2)", {7.5L, 10, Mtrek}, {true, true, false}},
        {"max(V - 1)", {5, 7, Mtrek}, {true, true, false}},
        {"Som(V ^ 2)", {59, 122, Mtrek}, {true, true, false}},
        {"Som(V / 0)", {Mtrek, Mtrek, Mtrek}, {true, true, false}},
        {"TelDeel(V > 2; 2; 4)", {3, 2, Mtrek}, {true, true, false}},
    };
    for (const auto& g : gevallen) {
        const auto u = waarden(g.tekst);
        ASSERT_EQ(u.size(), 3u) << g.tekst;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(u[i].waarde, g.waarde[i]) << g.tekst << " experiment " << i + 1;
            EXPECT_EQ(u[i].gelukt, g.gelukt[i]) << g.tekst << " experiment " << i + 1;
        }
    }
    // Without a record every cell is missing.
    const auto zonder = formuletest::berekenzonderrecord("Som(V)", *d_);
    EXPECT_EQ(zonder.waarde, Mtrek);
    EXPECT_TRUE(zonder.gelukt);
    EXPECT_FALSE(formuletest::berekenzonderrecord("Tel(V = 4)", *d_).gelukt);
}

TEST_F(Lab, SumsAndCountsOverWholeDraws)
{
    // Every draw whole: sums and counts run on the integers. A condition
    // with a constant that is not a whole number, or lies beyond 32 bits,
    // compares as the reals do; a missing draw alone is missing, in a
    // condition it fails.
    d_ = maaklab(true);
    struct Geval {
        const char* tekst;
        ext waarde[3];
        bool gelukt3;
    } gevallen[] = {
        {"Som(V)", {15, 20, Mtrek}, true},
        {"Tel(V)", {5, 5, Mtrek}, true},
        {"gem(V)", {3, 4, Mtrek}, true},
        {"Tel(V = 3)", {2, 0, Mtrek}, false},
        {"Tel(V > 2.5)", {3, 2, Mtrek}, false},
        {"Tel(V <> 2)", {4, 3, Mtrek}, false},
        {"count(V >= -0.5)", {5, 5, Mtrek}, false},
        {"Tel(V < 3000000000)", {5, 5, Mtrek}, false},
        {"Tel(V = 2147483648)", {0, 0, Mtrek}, false},
        {"Tel(V en 0)", {0, 0, Mtrek}, false},
        {"Tel(V of 0)", {5, 5, Mtrek}, false},
        {"TelDeel(V <= 3; 2; 5)", {3, 2, Mtrek}, false},
    };
    for (const auto& g : gevallen) {
        const auto u = waarden(g.tekst);
        ASSERT_EQ(u.size(), 3u) << g.tekst;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(u[i].waarde, g.waarde[i]) << g.tekst << " experiment " << i + 1;
        EXPECT_TRUE(u[0].gelukt && u[1].gelukt) << g.tekst;
        EXPECT_EQ(u[2].gelukt, g.gelukt3) << g.tekst;
    }
    EXPECT_EQ(formuletest::berekenzonderrecord("Som(V)", *d_).waarde, Mtrek);
    EXPECT_TRUE(formuletest::berekenzonderrecord("Som(V)", *d_).gelukt);
    EXPECT_FALSE(formuletest::berekenzonderrecord("Tel(V > 2.5)", *d_).gelukt);
}

TEST_F(Lab, NumberOfDrawsIsFixedAtCompileTime)
{
    auto v = formuletest::vertaal("Som(V)", *d_);
    ASSERT_TRUE(v.gelukt);
    aantaltrekkingen = 8;
    tgegrecord cel;
    bool ok = false;
    EXPECT_EQ(evalueerformule(v.code, v.constanten, ok, *d_, cel, d_->personen->Items(0), 1), 15);
    // One draw: no standard deviation.
    aantaltrekkingen = 1;
    EXPECT_EQ(eerste("SD(V)"), Mtrek);
    EXPECT_EQ(eerste("gem(V)"), 1);
    // With the lab closed there are no draw columns.
    aantaltrekkingen = 5;
    eerstetrekking = -1;
    EXPECT_EQ(evalueerformule(v.code, v.constanten, ok, *d_, cel, d_->personen->Items(0), 1), Mtrek);
    EXPECT_FALSE(ok);
}

TEST_F(Lab, PreparedFormulaServesTheRecordsInAnyOrder)
{
    // The bodies are prepared on first use and keep their scratch: every
    // record, in any order and again, gets what a fresh evaluation gives.
    for (const char* tekst : {"Som((V - gem(V))^2)", "TelDeel(V > gem(V); 2; 5)", "max(med(V); 3)",
                              "Som(V*V) + uniekegetallen(V)", "meddeel(V; 2; 4) + SD(V)", "Som(fac(V - 2))"}) {
        auto v = formuletest::vertaal(tekst, *d_);
        ASSERT_TRUE(v.gelukt) << tekst;
        tformuleprogramma programma(v.code, v.constanten, *d_);
        tgegrecord cel;
        for (int i : {2, 1, 0, 2, 0, 1}) {
            const tpersoon* r = d_->personen->Items(i);
            bool ok1 = false, ok2 = false;
            const ext a = programma.evalueer(ok1, r, i + 1);
            const ext b = evalueerformule(v.code, v.constanten, ok2, *d_, cel, r, i + 1);
            EXPECT_EQ(a, b) << tekst << " record " << i + 1;
            EXPECT_EQ(ok1, ok2) << tekst << " record " << i + 1;
        }
    }
}

TEST_F(Lab, FoldOfWholeDrawsGivesWhatThePreparedFormulaGives)
{
    // A sum, mean or count over whole draws, alone or against a whole
    // constant, made from the cells' values: the value and the success flag
    // of the prepared formula, for every experiment, the one with a missing
    // draw too. Other formulas are no fold.
    const auto d = maaklab(true);
    for (const char* tekst : {"Som(V)", "gem(V)", "Tel(V)", "Tel(V = 3)", "count(V > 1)", "Tel(V <> 4)",
                              "Tel(V <= 2)", "SomDeel(V; 2; 4)", "gemdeel(V; 1; 3)", "TelDeel(V >= 4; 2; 5)"}) {
        auto v = formuletest::vertaal(tekst, *d);
        ASSERT_TRUE(v.gelukt) << tekst;
        tformuleprogramma programma(v.code, v.constanten, *d);
        ttrekkingvouw vouw;
        ASSERT_TRUE(programma.trekkingvouw(vouw)) << tekst;
        for (int i = 0; i < 3; ++i) {
            const tpersoon* r = d->personen->Items(i);
            std::vector<int32_t> w;
            for (int32_t k = vouw.van; k <= vouw.tot; ++k)
                w.push_back(r->geefint(d->variabelen->Items(k)->positie - 1));
            bool ok = false, gelukt = true, ontbreekt = false;
            const ext verwacht = programma.evalueer(ok, r, i + 1);
            const int64_t a = vouw.vouw(w.data(), ontbreekt, gelukt);
            EXPECT_EQ(vouw.waarde(a, ontbreekt, gelukt), verwacht) << tekst << " experiment " << i + 1;
            EXPECT_EQ(gelukt, ok) << tekst << " experiment " << i + 1;
            if (!ontbreekt) {
                EXPECT_EQ(vouw.vouwvolledig(w.data()), a) << tekst;
            }
        }
    }
    for (const char* tekst : {"Sum(V*V)", "max(V)", "Tel(V > 2.5)", "Som(V) + 1", "[d1]", "SD(V)"}) {
        auto v = formuletest::vertaal(tekst, *d);
        ASSERT_TRUE(v.gelukt) << tekst;
        tformuleprogramma programma(v.code, v.constanten, *d);
        ttrekkingvouw vouw;
        EXPECT_FALSE(programma.trekkingvouw(vouw)) << tekst;
    }
    // A real draw column makes the sum a real one: no fold either.
    auto v = formuletest::vertaal("Som(V)", *d_);
    tformuleprogramma programma(v.code, v.constanten, *d_);
    ttrekkingvouw vouw;
    EXPECT_FALSE(programma.trekkingvouw(vouw));
}

TEST_F(Lab, DamagedBodyThatReadsItsOwnDrawBytes)
{
    // SomDeel over draws 1..5 of a body that jumps past its V into the two
    // bytes the draw's variable fills: for draw variable i (1..5) they push
    // constant i + 1 and then constant 1, so each draw gives constant i + 1.
    tconstanten c{};
    c[1] = 1;
    for (int i = 2; i <= 6; ++i)
        c[static_cast<size_t>(i)] = 10 * (i - 1);
    c[7] = 5;
    c[8] = 0;
    const uint8_t bytes[] = {1, 7, opsomdeel, 8, opspringnul, 2, optrekking, 1, 1, opoverslaan};
    const std::string code(std::begin(bytes), std::end(bytes));
    tformuleprogramma programma(code, c, *d_);
    bool ok = false;
    EXPECT_EQ(programma.evalueer(ok, d_->personen->Items(0), 1), 10 + 20 + 30 + 40 + 50);
    EXPECT_TRUE(ok);
}

} // namespace
