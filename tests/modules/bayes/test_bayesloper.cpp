// The Bayes window's runner on a hand-moved timer: speeds and intervals, the
// pressed speed button as pause, continue or step, the last step of each
// page, the end message with the timer off, a page change mid-run and the
// rows restored afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/bayes/bayesloper.h"
#include "tests/core/testloper.h"

namespace {

using pagina = tbayesrunpagina;

struct BayesLoper : ::testing::Test {
    ttestklok klok;
    ttesttikbron* timer = nullptr;
    std::unique_ptr<tbayesloper> l;
    std::vector<std::string> log;
    bool timeraanbijbericht = true;
    void SetUp() override
    {
        log.clear();
        auto t = std::make_unique<ttesttikbron>();
        timer = t.get();
        l = std::make_unique<tbayesloper>(std::move(t), klok);
        l->tekenbeslis = [this] { log.push_back("b" + std::to_string(l->beslisstap)); };
        l->tekennormaalextra = [this](int k) { log.push_back("n" + std::to_string(k)); };
        l->tekennormaal = [this] { log.push_back("normaal"); };
        l->eindbericht = [this] {
            timeraanbijbericht = timer->aan();
            log.push_back("bericht");
            // nothing reacts while the message is up
            EXPECT_FALSE(l->snelheidsknoppenaan(pagina::normaal));
            EXPECT_FALSE(l->knoppen(pagina::normaal).onderbr);
            EXPECT_FALSE(l->knoppen(pagina::normaal).doorgaan);
        };
    }
    void tikken(int n)
    {
        for (int i = 0; i < n; ++i)
            timer->tik();
    }
};

TEST_F(BayesLoper, Snelheden)
{
    struct geval {
        int tag;
        bool timeraan;
        int interval;
        int onderbroken;
        const char* hint;
    };
    // "Snel" is down at creation, the timer off until something sets it
    EXPECT_EQ(l->loper().snelheid(), 2);
    EXPECT_EQ(l->knoppen(pagina::beslis).ingedrukt, 2);
    EXPECT_FALSE(timer->aan());
    for (const geval& g : {geval{1, true, 2000, 0, "Doorgaan"}, geval{0, false, -1, 1, "Volgende"},
                           geval{2, true, 100, 0, "Volgende"}}) {
        SCOPED_TRACE(g.tag);
        l->snelheidsklik(pagina::beslis, g.tag);
        EXPECT_EQ(timer->aan(), g.timeraan);
        if (g.interval > 0) {
            EXPECT_EQ(timer->interval(), g.interval);
        }
        EXPECT_EQ(l->loper().onderbroken(), g.onderbroken);
        EXPECT_EQ(l->knoppen(pagina::beslis).doorgaanhint, g.hint);
    }
    // idle ticks do nothing
    tikken(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(BayesLoper, BeslisRunTotHetEinde)
{
    l->start(pagina::beslis);
    ASSERT_EQ(log, std::vector<std::string>{"b1"});  // the first step at once
    tloperknoppen k = l->knoppen(pagina::beslis);
    EXPECT_FALSE(k.start);
    EXPECT_TRUE(k.stop);
    EXPECT_TRUE(k.onderbr);
    tikken(198);
    EXPECT_EQ(log.back(), "b199");
    EXPECT_TRUE(l->loper().bezig());
    tikken(1);  // step 200 ends the run and redraws without a strip
    EXPECT_EQ(log.back(), "b-1");
    EXPECT_FALSE(l->loper().bezig());
    EXPECT_FALSE(timer->aan());
    k = l->knoppen(pagina::beslis);
    EXPECT_TRUE(k.start);
    EXPECT_FALSE(k.stop || k.onderbr || k.doorgaan);
    tikken(3);
    EXPECT_EQ(log.back(), "b-1");
}

TEST_F(BayesLoper, IngedruktKnopPauzeertGaatDoorOfStapt)
{
    struct geval {
        const char* naam;
        int snelheid;      // chosen before the start
        int klikken;       // clicks on that speed button during the run
        int tikken;        // ticks afterwards
        const char* laatste;
        int onderbroken;
    };
    const geval gevallen[] = {
        {"Snel: pauze", 2, 1, 4, "b1", 2},
        {"Snel: pauze en verder", 2, 2, 4, "b5", 0},
        {"Stap: een stap per klik", 0, 3, 4, "b4", 1},
        {"Normaal: pauze", 1, 1, 2, "b1", 2},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SetUp();
        l->snelheidsklik(pagina::beslis, g.snelheid);
        l->start(pagina::beslis);
        for (int i = 0; i < g.klikken; ++i)
            l->snelheidsklik(pagina::beslis, g.snelheid);
        tikken(g.tikken);
        EXPECT_EQ(log.back(), g.laatste);
        EXPECT_EQ(l->loper().onderbroken(), g.onderbroken);
    }
}

TEST_F(BayesLoper, StapBuitenEenRunDoetNiets)
{
    l->snelheidsklik(pagina::beslis, 0);
    l->snelheidsklik(pagina::beslis, 0);
    l->onderbrklik(pagina::beslis);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(l->beslisstap, -1);
}

TEST_F(BayesLoper, OpbouwEindigtMetBerichtBijStilstaandeTimer)
{
    l->start(pagina::normaal);
    EXPECT_EQ(log.back(), "n1");
    tikken(147);
    EXPECT_EQ(log.back(), "n148");
    tikken(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "bericht");
    EXPECT_EQ(log.back(), "normaal");
    EXPECT_FALSE(timeraanbijbericht);
    EXPECT_EQ(l->ontstaanstap, -1);
    EXPECT_EQ(l->beslisstap, -1);
    // the row is usable again, at the speed chosen before
    EXPECT_TRUE(l->snelheidsknoppenaan(pagina::normaal));
    const tloperknoppen k = l->knoppen(pagina::normaal);
    EXPECT_TRUE(k.start);
    EXPECT_FALSE(k.stop);
    EXPECT_EQ(k.ingedrukt, 2);
    l->start(pagina::normaal);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->aan());
}

TEST_F(BayesLoper, PaginawisselStoptEnHerstelt)
{
    for (pagina p : {pagina::beslis, pagina::normaal}) {
        SCOPED_TRACE(static_cast<int>(p));
        SetUp();
        l->start(p);
        tikken(10);
        l->paginawissel();
        EXPECT_FALSE(l->loper().bezig());
        EXPECT_FALSE(timer->aan());
        EXPECT_EQ(l->beslisstap, -1);
        EXPECT_EQ(l->ontstaanstap, -1);
        for (pagina q : {pagina::beslis, pagina::normaal}) {
            const tloperknoppen k = l->knoppen(q);
            EXPECT_TRUE(k.start);
            EXPECT_FALSE(k.stop || k.onderbr || k.doorgaan);
        }
        const size_t n = log.size();
        tikken(3);
        EXPECT_EQ(log.size(), n);
    }
}

TEST_F(BayesLoper, ElkeRijToontZijnLaatsteKeuze)
{
    l->snelheidsklik(pagina::beslis, 1);
    EXPECT_EQ(l->knoppen(pagina::beslis).ingedrukt, 1);
    EXPECT_EQ(l->knoppen(pagina::normaal).ingedrukt, 2);
    // the speed itself is shared
    l->start(pagina::normaal);
    EXPECT_EQ(timer->interval(), 2000);
    // the other row cannot start a second run
    EXPECT_FALSE(l->knoppen(pagina::beslis).start);
    l->start(pagina::beslis);
    EXPECT_EQ(l->run(), pagina::normaal);
    l->stop(pagina::beslis);
    EXPECT_TRUE(l->loper().bezig());
    l->stop(pagina::normaal);
    EXPECT_FALSE(l->loper().bezig());
}

}  // namespace
