// The snack-bar queue: worked cases with injected arrivals and walk-on
// draws, the walk-on rule and its table, and long seeded runs against an
// independent event-by-event program.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/numbertext.h"
#include "core/toeval.h"
#include "modules/simulations/snackbar.h"

namespace {

// Arrivals at the given times (then none for a long while), every walk-on
// draw giving `trek`.
void snackinjecteer(tsnackbar& s, std::vector<double> tijden, uint32_t trek)
{
    auto gaten = std::make_shared<std::vector<double>>();
    double vorige = 0;
    for (double t : tijden) {
        gaten->push_back(t - vorige);
        vorige = t;
    }
    gaten->push_back(1e6);
    auto i = std::make_shared<size_t>(0);
    const ext tempo = s.klantenper5 / 5.0L;
    // -ln(1 - U) / rate gives the gap back.
    s.uniform = [gaten, i, tempo] {
        const double g = (*gaten)[std::min(*i, gaten->size() - 1)];
        ++*i;
        return 1 - std::exp(-static_cast<ext>(g) * tempo);
    };
    s.geheel = [trek](uint32_t) { return trek; };
}

}  // namespace

TEST(Snackbar, EersteKlantVindtAllesVrij)
{
    tsnackbar s;
    snackinjecteer(s, {2.7}, 0);
    s.start(false);
    EXPECT_NEAR(double(s.volgendeaankomst()), 2.7, 1e-12);
    EXPECT_EQ(s.labels().gemiddeldewachttijd, "");
    for (int m = 0; m < 3; ++m)
        s.volgendestap();
    const auto& st = s.medewerkers();
    EXPECT_FALSE(st[0].vrij);
    EXPECT_NEAR(double(st[0].begin), 2.7, 1e-12);
    EXPECT_NEAR(double(st[0].eind), 7.7, 1e-12);
    EXPECT_TRUE(st[1].vrij);
    EXPECT_NEAR(double(s.niettijd()), 2.7, 1e-12);
    // Shown: the closed 2.7 idle minutes plus staff 2's running 3.
    EXPECT_NEAR(double(s.niettoon()), 5.7, 1e-12);
    EXPECT_NEAR(double(s.werkttoon()), 0.3, 1e-12);
    EXPECT_EQ(s.bezignu(), 1);
    EXPECT_TRUE(s.wachtrij().empty());
    const auto l = s.labels();
    EXPECT_EQ(l.tijdsduur, "3 minuten");
    EXPECT_EQ(l.werktniet, "1");
    EXPECT_EQ(l.gemiddeldewachttijd, vastetekst(2, 0) + " minuten");
}

TEST(Snackbar, WachtendeKlantBegintAlsDeMedewerkerVrijKomt)
{
    tsnackbar s;
    s.zetpersoneel(1);
    // Served 5.0 to 10.0; the second arrives at 8.5, draws 99, so stays.
    snackinjecteer(s, {5.0, 8.5}, 99);
    s.start(false);
    s.speelsimulatie(9);
    ASSERT_EQ(s.wachtrij().size(), 1u);
    // Processed only at minute 11: still served from 10.0.
    s.speelsimulatie(11);
    EXPECT_TRUE(s.wachtrij().empty());
    EXPECT_NEAR(double(s.medewerkers()[0].begin), 10.0, 1e-12);
    EXPECT_NEAR(double(s.medewerkers()[0].eind), 15.0, 1e-12);
    EXPECT_NEAR(double(s.wachttijd()), 1.5, 1e-12);
    EXPECT_EQ(s.geholpen(), 1);
    EXPECT_NEAR(double(s.werktijd()), 5.0, 1e-12);
}

TEST(Snackbar, DoorloopregelEnVerwachteWacht)
{
    struct geval {
        int32_t personeel, bedientijd;
        std::vector<double> aankomsten;  // all but the last keep the staff busy or queue
        uint32_t trek;
        int32_t wacht;  // expected wait seen by the last arrival
        bool doorgelopen;
    };
    const geval gevallen[] = {
        // Both busy, nobody waiting: 5/2 = 2.5 rounds to 2 (halves to even), P(2) = 10.
        {2, 5, {1, 2, 3}, 9, 2, true},
        {2, 5, {1, 2, 3}, 10, 2, false},
        // One waiting: 5/2 + 5/2 = 5, P(5) = 25.
        {2, 5, {1, 2, 3, 3.5}, 24, 5, true},
        // S = 1, one staff: 0.5 rounds to 0 and P(0) = 0, so nobody walks on.
        {1, 1, {1, 1.5}, 0, 0, false},
        // Ten waiting of two staff: 25 + 2.5 = 27.5 -> 28, above the table: P(20) = 100.
        {2, 5, {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2}, 99, 28, true},
    };
    for (const geval& g : gevallen) {
        tsnackbar s;
        s.zetpersoneel(g.personeel);
        s.zetbedientijd(g.bedientijd);
        std::vector<double> voor(g.aankomsten.begin(), g.aankomsten.end() - 1);
        // While the queue fills nobody walks on.
        const auto tabel = s.doorloopkans;
        s.doorloopkans.fill(0);
        snackinjecteer(s, voor, 99);
        s.start(false);
        s.speelsimulatie(g.aankomsten.back() - 0.01);
        EXPECT_EQ(s.verwachtewacht(), g.wacht) << g.aankomsten.size();
        s.doorloopkans = tabel;
        snackinjecteer(s, {}, g.trek);
        s.zetaankomst(g.aankomsten.back());
        const size_t rij = s.wachtrij().size();
        s.speelsimulatie(g.aankomsten.back());
        EXPECT_EQ(s.doorgelopen(), g.doorgelopen ? 1 : 0) << g.aankomsten.size();
        EXPECT_EQ(s.wachtrij().size(), rij + (g.doorgelopen ? 0 : 1));
    }
}

TEST(Snackbar, InstellingenEnTabel)
{
    tsnackbar s;
    s.zetpersoneel(0);
    EXPECT_EQ(s.personeel(), 1);
    s.zetpersoneel(25);
    EXPECT_EQ(s.personeel(), 20);
    EXPECT_EQ(s.doorloopkans[20], 100);
    EXPECT_TRUE(s.zetdoorloopkans(3, "42"));
    EXPECT_EQ(s.doorloopkans[3], 42);
    for (const char* fout : {"", "abc", "4x", "99999999999"})
        EXPECT_FALSE(s.zetdoorloopkans(3, fout)) << fout;
    EXPECT_EQ(s.doorloopkans[3], 42);
    EXPECT_FALSE(s.zetdoorloopkans(21, "5"));
    // A draw of 0 gives a gap of 0, not an endless one.
    s.uniform = [] { return ext(0); };
    s.start(false);
    EXPECT_EQ(s.volgendeaankomst(), 0);
}

TEST(Snackbar, TienduizendMinutenTegenGebeurtenissenprogramma)
{
    // Totals from tests/data/snackbar/referentie.py: the same generator and
    // seed, arrivals and service ends walked through in time order.
    struct geval {
        uint32_t zaad;
        int32_t per5, S, N;
        int32_t geholpen, doorgelopen, rij, bezig;
        double W, B, I;
    };
    const geval gevallen[] = {
        {2024, 3, 5, 2, 3888, 2246, 1, 2, 19675.46122957138, 19440.0, 556.3986785638967},
        {77, 7, 3, 3, 9883, 3983, 0, 2, 42992.19532391055, 29649.0, 347.9886165820844},
        {5, 2, 1, 1, 3853, 44, 2, 1, 1140.8849414344631, 3853.0, 6146.946022699802},
        {31, 20, 9, 20, 22201, 17758, 8, 20, 97035.5395640595, 199809.0, 91.61142171822239},
    };
    for (const geval& g : gevallen) {
        const tvastzaad vast(g.zaad);
        tsnackbar s;
        s.zetklantenper5(g.per5);
        s.zetbedientijd(g.S);
        s.zetpersoneel(g.N);
        s.start();
        while (s.tijd() < 10000)
            s.volgendestap();
        EXPECT_EQ(s.geholpen(), g.geholpen) << g.zaad;
        EXPECT_EQ(s.doorgelopen(), g.doorgelopen) << g.zaad;
        EXPECT_EQ(static_cast<int32_t>(s.wachtrij().size()), g.rij) << g.zaad;
        EXPECT_EQ(s.bezignu(), g.bezig) << g.zaad;
        EXPECT_NEAR(double(s.wachttijd()), g.W, 1e-6) << g.zaad;
        EXPECT_NEAR(double(s.werktijd()), g.B, 1e-6) << g.zaad;
        EXPECT_NEAR(double(s.niettijd()), g.I, 1e-6) << g.zaad;
    }
}

// The bars: one letter width per customer waiting, per busy and per free
// staff member, each held at 2^20 pixels (worked by hand).
TEST(Snackbar, BalkbreedtesPerAantal)
{
    struct geval {
        int64_t wachtrij, bezig, personeel;
        int letter;
        std::array<int, 3> breedte;
    };
    const geval gevallen[] = {
        {0, 0, 2, 11, {0, 0, 22}},
        {3, 2, 5, 8, {24, 16, 24}},
        {131072, 0, 20, 8, {1048576, 0, 160}},
        {200000, 1, 1, 8, {1048576, 8, 0}},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(snackbalkbreedtes(g.wachtrij, g.bezig, g.personeel, g.letter), g.breedte) << g.wachtrij;
}
