// Smoking and survival: the curves against an independent computation on
// the life table, life expectancy and smoking deaths from the curves against
// seeded experiments, the leaves, stem 11, and the result data set.
#include <gtest/gtest.h>

#include <cmath>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "modules/simulations/roken.h"

TEST(RokenCurven, TegenDeLevenstabel)
{
    // Reference: /usr/bin/python3 over the life table, S0 *= p,
    // S1 = max(0, S1 p - e S1), N = q / (q + e), e = (x - 15) 3e-8 c 365.
    struct geval {
        bool man;
        int32_t c, x;
        double S0, S1, N;
    };
    const geval gevallen[] = {
        {true, 0, 70, 655.0625655530873, 655.0625655530873, 1.0},
        {true, 0, 109, 0, 0, 0},
        {true, 1, 40, 976.6003586647327, 973.1271405220978, 0.8438856350746031},
        {true, 1, 107, 0.004818603665029946, 0.0045292343599183296, 0.9984392329053345},
        {true, 20, 16, 999.41202996529, 999.19302996529, 0.7286144583067447},
        {true, 20, 70, 655.0625655530873, 464.8960083333378, 0.7587123987507731},
        {true, 20, 90, 68.35550694119854, 35.01546098346801, 0.92638333950808},
        {false, 0, 109, 0.0003008541852026272, 0.0003008541852026272, 1.0},
        {false, 0, 110, 0, 0, 1.0},
        {false, 1, 90, 180.0594247186612, 174.29667941663246, 0.9951241217040817},
        {false, 20, 40, 986.6188081200145, 918.6718112224537, 0.18549155342078516},
        {false, 20, 109, 0.0003008541852026272, 6.843556119234497e-05, 0.9744685691364189},
        {false, 20, 110, 0, 0, 0.9796190261607262},
    };
    for (const geval& g : gevallen) {
        const trookcurven k = rookberekenen(g.man, g.c);
        EXPECT_NEAR(k.S0[g.x], g.S0, 1e-9 * (1 + g.S0)) << g.man << g.c << " " << g.x;
        EXPECT_NEAR(k.S1[g.x], g.S1, 1e-9 * (1 + g.S1)) << g.man << g.c << " " << g.x;
        EXPECT_NEAR(k.N[g.x], g.N, 1e-12) << g.man << g.c << " " << g.x;
    }
    // Negative counts are no smoking, and a huge count leaves no negative survivors.
    const trookcurven nul = rookberekenen(true, 0), min = rookberekenen(true, -5), veel = rookberekenen(true, 100000);
    for (int x = rookjongste; x <= rookoudste; ++x) {
        EXPECT_EQ(min.S1[x], nul.S1[x]);
        EXPECT_GE(veel.S1[x], 0) << x;
    }
    EXPECT_EQ(rooksigarettekst(0), "0 sigaretten per dag");
    EXPECT_EQ(rooksigarettekst(1), "1 sigaret per dag");
    EXPECT_EQ(rooksigarettekst(20), "20 sigaretten per dag");
    // The legends of the curves: two blanks after a count above 1.
    EXPECT_EQ(rooklegenda(true, 20, true), "Mannen :\n20  sigaretten per dag");
    EXPECT_EQ(rooklegenda(false, 1, true), "Vrouwen :\n1 sigaret per dag");
    EXPECT_EQ(rooklegenda(true, 20, false), "Mannen :\n0 sigaretten per dag");
    EXPECT_EQ(rooklegenda(false, 0, true), "Vrouwen :\n0  sigaretten per dag");
}

TEST(RokenExperiment, GemiddeldenTegenDeCurven)
{
    // From the same curves: E(age) = sum a (S1[a-1] - S1[a]) / 1000 and
    // smoking deaths per 100 = 100 sum (S1[a-1] - S1[a]) / 1000 (1 - N[a]).
    struct geval {
        bool man;
        int32_t c;
        double leeftijd, rook;
    };
    const geval paren[][2] = {
        {{false, 20, 70.49960699358186, 37.83255999524569}, {true, 20, 66.2428670371026, 32.40153818069794}},
        {{false, 0, 80.05592668704986, 0}, {true, 1, 73.29434552502666, 1.9962923152213683}},
    };
    for (const auto& paar : paren) {
        const tvastzaad vast(2718);
        troken r;
        for (int g = 0; g < 2; ++g)
            r.groepen[g] = {paar[g].man, paar[g].c};
        r.start();
        for (int i = 0; i < 10000; ++i)
            r.maakexperiment();
        ASSERT_EQ(r.klaar(), 10000);
        for (int g = 0; g < 2; ++g) {
            // A million persons: the standard error of the mean age is
            // below 0.02 years, of the smoking deaths per 100 below 0.05.
            EXPECT_NEAR(double(r.gemiddeldentotaal(g) / 10000), paar[g].leeftijd, 0.08) << g;
            EXPECT_NEAR(r.rooktotaal(g) / 10000.0, paar[g].rook, 0.2) << g;
        }
        if (paar[0].c == 0) {
            EXPECT_EQ(r.rooktotaal(0), 0);
        }
    }
}

TEST(RokenExperiment, BladerenEnStam11)
{
    troken r;
    // u near 0 (below S1 at 109 for women): every woman dies at 110.
    int n = 0;
    r.uniform = [&n] { return (n++ % 2 == 0) ? ext(1e-9) : ext(0.5); };
    r.groepen = {{{false, 0}, {true, 0}}};
    r.start(false);
    auto s = r.volgendepersoon();
    EXPECT_TRUE(s.nieuwexperiment);
    EXPECT_EQ(s.persoon[0].leeftijd, 110);
    EXPECT_EQ(s.persoon[0].stam, 11);
    EXPECT_EQ(s.persoon[1].leeftijd, 108);  // no men left at 108
    EXPECT_EQ(r.bladeren(0, 11), 1);
    EXPECT_EQ(r.blad(0, 11, 0).cijfer, 0);
    EXPECT_EQ(r.leeftijdsom(0), 110);

    // Seeded: the leaves in drawing order, then sorted at the close.
    const tvastzaad vast(31);
    troken t;
    t.start();
    std::vector<int> getrokken[2][rookstammen + 1];
    troken::tstap st;
    do {
        st = t.volgendepersoon();
        for (int g = 0; g < 2; ++g) {
            const auto& p = st.persoon[g];
            if (!st.einde) {
                ASSERT_EQ(t.blad(g, p.stam, p.positie - 1).cijfer, p.leeftijd % 10);
                ASSERT_EQ(t.blad(g, p.stam, p.positie - 1).roken, p.roken);
            }
            getrokken[g][p.stam].push_back(p.leeftijd % 10);
        }
    } while (!st.einde);
    for (int g = 0; g < 2; ++g)
        for (int d = 1; d <= rookstammen; ++d) {
            auto v = getrokken[g][d];
            std::sort(v.begin(), v.end());
            ASSERT_EQ(t.bladeren(g, d), static_cast<int32_t>(v.size()));
            for (size_t i = 0; i < v.size(); ++i)
                EXPECT_EQ(t.blad(g, d, i).cijfer, v[i]);
        }
    EXPECT_EQ(t.klaar(), 1);
    ASSERT_EQ(t.tellingen().size(), 1u);
    EXPECT_EQ(t.tellingen()[0].teller[0], t.laatstesom(0));
    EXPECT_EQ(t.tellingen()[0].teller[3], t.laatsterook(1));
    // The next experiment starts with empty stems.
    t.volgendexperiment();
    int32_t totaal = 0;
    for (int d = 1; d <= rookstammen; ++d)
        totaal += t.bladeren(0, d);
    EXPECT_EQ(totaal, 1);
    EXPECT_EQ(t.klaar(), 1);
}

TEST(RokenExperiment, ResultaatbestandEnOnafgemaakt)
{
    const tvastzaad vast(5);
    troken r;
    r.groepen = {{{true, 1}, {false, 0}}};
    r.start();
    for (int i = 0; i < 10; ++i)
        r.maakexperiment();
    // An unfinished eleventh is not tallied.
    r.volgendepersoon();
    EXPECT_TRUE(r.kanbewaren());
    r.groepen = {{{false, 40}, {true, 40}}};  // later settings do not relabel the run
    const auto s = r.maaksetup();
    ASSERT_EQ(s->personen->Count(), 10);
    const tvarlist& v = *s->variabelen;
    const char* namen[] = {"Gem. 1", "Gestorven aan roken 1", "Gem. 2", "Gestorven aan roken2"};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(v[j]->naam, namen[j]);
        EXPECT_EQ(v[j]->soort, j % 2 == 0 ? soortreal : soortgeheel);
    }
    EXPECT_EQ(v[0]->commentaar, "Groep 1  100 mannen 1 sigaret per dag");
    EXPECT_EQ(v[1]->commentaar, "Groep 1 Gestorven aan roken");
    EXPECT_EQ(v[2]->commentaar, "Groep 2  100 vrouwen 0 sigaretten per dag");
    for (int i = 0; i < 10; ++i) {
        tgegrecord w;
        s->leeswaarde(*v[0], (*s->personen)[i], w);
        EXPECT_NEAR(double(w.realwaarde), r.tellingen()[i].teller[0] / 100.0, 1e-12);
        s->leeswaarde(*v[3], (*s->personen)[i], w);
        EXPECT_EQ(w.intwaarde, 0);  // no smoking in group 2
    }
}
