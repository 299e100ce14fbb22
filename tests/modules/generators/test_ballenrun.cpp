// Drawing samples from the box and the spinner, and the result data set of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/toeval.h"
#include "core/variabele.h"
#include "modules/generators/ballenrun.h"
#include "modules/generators/spinner.h"
#include "tests/modules/generators/ballenhulp.h"

namespace {

// Draws samples with fixed seeds and checks both the chances and the cells they leave in the
// result. trekballen and the spinner's uitkomst are tested by counting outcomes against expected
// shares. A run starts from a filled tball, passes ballenkanstarten where its verdict matters, and
// is then driven by steekproef, one record per call until it returns false. The cells are read
// back by record and column, as whole numbers or reals.
int32_t geheelin(const tsetup& s, int32_t rec, int32_t kol)
{
    tgegrecord w;
    s.leeswaarde(*(*s.variabelen)[kol], (*s.personen)[rec], w);
    return w.intwaarde;
}

// Reads the same way as geheelin but takes realwaarde, so the caller must choose the helper that
// suits the column: the statistics are read here, the Uniek count with geheelin.
ext reeelin(const tsetup& s, int32_t rec, int32_t kol)
{
    tgegrecord w;
    s.leeswaarde(*(*s.variabelen)[kol], (*s.personen)[rec], w);
    return w.realwaarde;
}

std::vector<std::string> kolomnamen(const tsetup& s)
{
    std::vector<std::string> n;
    for (int i = 0; i < s.variabelen->Count(); ++i)
        n.push_back((*s.variabelen)[i]->naam);
    return n;
}

} // namespace

TEST(Ballentrekking, WithoutReplacementEveryBallOnce)
{
    const tvastzaad vast(12345);
    std::vector<int32_t> rij;
    for (int keer = 0; keer < 50; ++keer) {
        trekballen(rij, 10, 10, false);
        std::set<int32_t> s(rij.begin(), rij.end());
        // Ten different numbers with lowest 0 and highest 9 can only be 0 to 9, each once.
        EXPECT_EQ(s.size(), 10u);
        EXPECT_EQ(*s.begin(), 0);
        EXPECT_EQ(*s.rbegin(), 9);
    }
    // Each place of a partial shuffle is uniform over the balls.
    std::vector<int64_t> eerste(10), derde(10);
    for (int keer = 0; keer < 10000; ++keer) {
        trekballen(rij, 10, 3, false);
        ++eerste[rij[0]];
        ++derde[rij[2]];
        EXPECT_TRUE(rij[0] != rij[1] && rij[1] != rij[2] && rij[0] != rij[2]);
    }
    const std::vector<double> gelijk(10, 0.1);
    // Each ball is expected 10000 * 0.1 = 1000 times at a given place. The ten counts have a fixed
    // total, which leaves 9 degrees of freedom.
    EXPECT_LT(ballenchikwadraat(eerste, gelijk), ballenchigrens(9));
    EXPECT_LT(ballenchikwadraat(derde, gelijk), ballenchigrens(9));
}

TEST(Ballentrekking, TenThousandDrawsFollowTheShares)
{
    const tvastzaad vast(2024);
    const tball b; // 3 red, 2 green, 5 blue
    const std::vector<double> aandelen = {0.3, 0.2, 0.5};
    std::vector<int32_t> rij;
    std::vector<int64_t> kleuren(3);
    // Far more draws than the ten balls, which is possible only with replacement.
    trekballen(rij, 10, 10000, true);
    // zoekindex turns a ball number into the index of its entry, so the counts line up with
    // aandelen.
    for (int32_t k : rij)
        ++kleuren[b.zoekindex(k)];
    EXPECT_LT(ballenchikwadraat(kleuren, aandelen), ballenchigrens(2));

    // The placing of the sectors may differ, but the chances may not: both settings are held to
    // the same shares.
    for (bool willekeurig : {true, false}) {
        SCOPED_TRACE(willekeurig);
        tspinner s;
        s.willekeurigeposities = willekeurig;
        // Set before maakgetalsectoren, which must run before getallen is used below.
        s.aantalballen = 10;
        s.maakgetalsectoren();
        std::vector<int64_t> c(3), g(7);
        for (int i = 0; i < 10000; ++i) {
            ++c[s.uitkomst(0, trekuniform())];
            const ext x = s.getallen[s.uitkomst(1, trekuniform())];
            // Counts by value and not by sector, since a number can stand in more than one sector;
            // its position in waarden is the cell.
            ++g[std::find(s.waarden.begin(), s.waarden.end(), x) - s.waarden.begin()];
        }
        EXPECT_LT(ballenchikwadraat(c, aandelen), ballenchigrens(2));
        const double v = 1.0 / 15;
        // The weights 8, 2 and five times 1 add up to 15, so the shares add up to 1. Seven cells
        // leave 6 degrees of freedom.
        EXPECT_LT(ballenchikwadraat(g, {8 * v, 2 * v, v, v, v, v, v}), ballenchigrens(6));
    }
}

TEST(Ballenrun, RefusesWhatCannotBeDrawn)
{
    // zet changes a fresh default box, so a case names only what differs from it.
    struct Geval {
        const char* naam;
        std::function<void(tball&)> zet;
        bool start;
        const char* melding;
    };
    // The default box holds 10 balls, so 11 per sample fails without replacement and passes with
    // it. The empty box is tried with replacement, so the sample size is not what stops it. Of the
    // two memory cases, the first asks for 1000 * 100000000 drawn balls in all, the second leaves
    // the number of samples alone and fails on the width of one record.
    const Geval gevallen[] = {
        {"the default box", [](tball&) {}, true, ""},
        {"more balls than the box holds", [](tball& b) { b.aantalperkeer = 11; }, false,
         "Te weinig ballen in de bak"},
        {"as many with replacement", [](tball& b) { b.aantalperkeer = 11, b.metterugleggen = true; }, true, ""},
        {"an empty box", [](tball& b) { for (tbal& e : b.ballen) e.aantal = 0; b.metterugleggen = true; }, false,
         "Te weinig ballen in de bak"},
        {"a bad number list", [](tball& b) { b.kleurballen = false; b.getallenlijst = {"1 1..2"}; b.verwerklijst(); },
         false, "Te weinig ballen in de bak"},
        {"no balls per sample", [](tball& b) { b.aantalperkeer = 0; }, false, ""},
        {"no samples", [](tball& b) { b.aantalkeer = 0; }, false, ""},
        {"a result beyond memory",
         [](tball& b) { b.metterugleggen = true, b.aantalperkeer = 1000, b.aantalkeer = 100000000; }, false,
         "De uitkomsten passen niet in het geheugen: kies minder ballen per keer of minder keer."},
        {"a record beyond its bytes", [](tball& b) { b.metterugleggen = true, b.aantalperkeer = 100000; }, false,
         "De uitkomsten passen niet in het geheugen: kies minder ballen per keer of minder keer."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tball b;
        g.zet(b);
        // Starts filled, so an expected empty message shows that ballenkanstarten clears the
        // string, also when it refuses without a reason.
        std::string fout = "x";
        EXPECT_EQ(ballenkanstarten(b, fout), g.start);
        EXPECT_EQ(fout, g.melding);
    }
}

TEST(Ballenrun, TheColourResult)
{
    const tvastzaad vast(99);
    tball b;
    b.ballen = {{3, 0}, {0, 3}, {6, 1}, {1, 0}, {2, 2}}; // yellow and green empty
    // The whole box, 3 + 1 + 2 balls, so the counts are known whatever the order of drawing.
    b.aantalperkeer = 6;
    b.aantalkeer = 20;
    std::string fout;
    ASSERT_TRUE(ballenkanstarten(b, fout));
    // The run works on b itself: steekproef leaves its draws in b.uitkomsten and the counts in
    // b.ballen, so b must outlive the run.
    tballenrun r(b);
    // The entries with a count come first; empty ones give no column and no label.
    EXPECT_EQ(b.ballen, (std::vector<tbal>{{0, 3}, {6, 1}, {2, 2}, {3, 0}, {1, 0}}));
    EXPECT_EQ(kolomnamen(*r.resultaat), (std::vector<std::string>{"Rood", "Aqua", "Blauw", "Uniek", "KB1", "KB2",
                                                                   "KB3", "KB4", "KB5", "KB6"}));
    // Column 4 is the first ball, after three colour counts and Uniek.
    const tvariabele& kb1 = *(*r.resultaat->variabelen)[4];
    EXPECT_EQ(kb1.soort, soortcategorie);
    ASSERT_EQ(kb1.indeling->labels->Count(), 3);
    EXPECT_EQ((*kb1.indeling->labels)[2]->tekst, "Blauw");
    EXPECT_EQ((*r.resultaat->variabelen)[0]->soort, soortgeheel);
    EXPECT_EQ(r.eerstebalkolom, 4);

    // The call does the work: each true is a record made, and false comes once aantalkeer samples
    // exist.
    while (r.steekproef()) {
    }
    ASSERT_EQ(r.records(), 20);
    for (int32_t i = 0; i < 20; ++i) {
        // Every ball of the box once: 3 red, 1 aqua, 2 blue, 3 different colours.
        EXPECT_EQ(geheelin(*r.resultaat, i, 0), 3);
        EXPECT_EQ(geheelin(*r.resultaat, i, 1), 1);
        EXPECT_EQ(geheelin(*r.resultaat, i, 2), 2);
        EXPECT_EQ(geheelin(*r.resultaat, i, 3), 3);
        int32_t rood = 0;
        // A ball's cell holds the index of its entry, not the colour number: red is 0 in both, but
        // aqua, colour 6, is stored as 1.
        for (int32_t k = 4; k < 10; ++k)
            rood += geheelin(*r.resultaat, i, k) == 0;
        EXPECT_EQ(rood, 3);
    }
}

TEST(Ballenrun, ASampleMarksTheResultChanged)
{
    // As writing a cell marks it: a summary made valid before a sample is
    // invalid after it, in every kind of column the sample writes.
    const tvastzaad vast(7);
    tball b;
    b.ballen = {{0, 4}, {1, 4}};
    b.aantalperkeer = 3;
    b.aantalkeer = 5;
    std::string fout;
    ASSERT_TRUE(ballenkanstarten(b, fout));
    tballenrun r(b);
    // One sample first, so the extremes below are determined over a record that exists.
    ASSERT_TRUE(r.steekproef());
    tsetup& s = *r.resultaat;
    for (const auto& v : s.variabelen->items())
        s.bepaalextremen(*v);
    // Both flags are put by hand in the state of an unchanged, summarised set, so only the next
    // sample can turn them.
    s.gewijzigd = false;
    s.statgeldig1 = true;
    ASSERT_TRUE(r.steekproef());
    EXPECT_TRUE(s.gewijzigd);
    EXPECT_FALSE(s.statgeldig1);
    for (const auto& v : s.variabelen->items())
        EXPECT_FALSE(v->extremengeldig) << v->naam;
}

TEST(Ballenrun, OneColourWithReplacement)
{
    const tvastzaad vast(3);
    tball b;
    b.ballen = {{5, 1}};
    b.metterugleggen = true;
    // Four draws from a box of one ball need replacement.
    b.aantalperkeer = 4;
    b.aantalkeer = 5;
    tballenrun r(b);
    while (r.steekproef()) {
    }
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(geheelin(*r.resultaat, i, 0), 4);
        EXPECT_EQ(geheelin(*r.resultaat, i, 1), 1); // Uniek
        // The only entry has index 0, although its colour number is 5. The ball columns start at
        // 2, after one colour count and Uniek.
        for (int32_t k = 2; k < 6; ++k)
            EXPECT_EQ(geheelin(*r.resultaat, i, k), 0);
    }
}

TEST(Ballenrun, ColourSamplesFollowTheDraws)
{
    // Each sample replayed on the generator: a partial shuffle of the balls
    // (or a ball per draw with replacement), and each ball's colour read off
    // the entries lined up after the empty ones moved behind.
    struct Geval {
        const char* naam;
        std::vector<tbal> ballen;
        bool terug;
        int32_t perkeer;
    };
    const Geval gevallen[] = {
        {"five colours, ten of fifty", {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}}, false, 10},
        {"an empty entry between, the whole box", {{2, 3}, {4, 0}, {0, 1}, {6, 4}}, false, 8},
        {"one ball left over", {{1, 2}, {5, 3}}, false, 4},
        {"with replacement", {{0, 7}, {3, 0}, {1, 20}, {2, 1}}, true, 12},
        {"one colour, one ball", {{5, 1}}, true, 3},
        {"a larger box", {{0, 300}, {1, 1}, {2, 250}, {3, 2}}, false, 25},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tball b;
        b.ballen = g.ballen;
        b.metterugleggen = g.terug;
        b.aantalperkeer = g.perkeer;
        b.aantalkeer = 30;
        std::string fout;
        ASSERT_TRUE(ballenkanstarten(b, fout)) << fout;
        tballenrun r(b);
        // Built after the run, when the empty entries have moved behind. The second case then has
        // entries of 3, 1, 4 and 0 balls, giving 0 0 0 1 2 2 2 2.
        std::vector<int32_t> kleur;  // the entry of each ball
        for (size_t e = 0; e < b.ballen.size(); ++e)
            kleur.insert(kleur.end(), static_cast<size_t>(b.ballen[e].aantal), static_cast<int32_t>(e));
        const auto n = static_cast<int32_t>(kleur.size());
        const auto kleuren = static_cast<int32_t>(r.kleurkolommen.size());
        uint32_t zaad = 4242;
        for (int32_t s = 0; s < b.aantalkeer; ++s) {
            std::vector<int32_t> rij(static_cast<size_t>(n));
            // The replay and the run both start from this seed, so they must draw the same balls.
            randseed = zaad;
            if (g.terug) {
                rij.resize(static_cast<size_t>(g.perkeer));
                for (int32_t& k : rij)
                    k = static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n)));
            } else {
                std::iota(rij.begin(), rij.end(), 0);
                // The last ball left takes no draw, as there is nothing to choose: emptying a box
                // of 8 uses seven draws, not eight.
                for (int32_t i = 0; i < g.perkeer; ++i)
                    if (n - i > 1)
                        std::swap(rij[i], rij[i + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n - i)))]);
            }
            const uint32_t volgend = randseed;
            randseed = zaad;
            ASSERT_TRUE(r.steekproef());
            // Equal seeds afterwards show that the sample took exactly as many draws as the
            // replay, no more and no fewer.
            EXPECT_EQ(randseed, volgend);
            // The next sample carries on from here, so the samples differ while each can still be
            // replayed.
            zaad = randseed;
            std::vector<int32_t> tel(b.ballen.size());
            for (int32_t i = 0; i < g.perkeer; ++i) {
                const int32_t e = kleur[static_cast<size_t>(rij[i])];
                // getrokken holds ball numbers, while uitkomsten and the result cells hold entry
                // indexes.
                EXPECT_EQ(r.getrokken[i], rij[i]) << s << " " << i;
                EXPECT_EQ(b.uitkomsten[i], e);
                EXPECT_EQ(geheelin(*r.resultaat, s, r.eerstebalkolom + i), e);
                ++tel[static_cast<size_t>(e)];
            }
            int32_t uniek = 0;
            for (size_t e = 0; e < b.ballen.size(); ++e) {
                EXPECT_EQ(b.ballen[e].getrokken, tel[e]);
                // Entries without balls stand last and have no column; for them only the count in
                // b is checked.
                if (static_cast<int32_t>(e) < kleuren) {
                    EXPECT_EQ(geheelin(*r.resultaat, s, static_cast<int32_t>(e)), tel[e]);
                }
                uniek += tel[e] > 0;
            }
            EXPECT_EQ(b.uniek, uniek);
            EXPECT_EQ(geheelin(*r.resultaat, s, kleuren), uniek);
        }
        // All aantalkeer samples are made, so a further call must refuse.
        EXPECT_FALSE(r.steekproef());
    }
}

TEST(Ballenrun, TheNumberResults)
{
    const tvastzaad vast(41);
    struct Geval {
        tstrings lijst;
        uint16_t balsoort;
        int decimalen;
    };
    // The first list is whole throughout and gives whole ball columns; in the second, 1,25 forces
    // reals with two decimals.
    for (const Geval& g : {Geval{{"5 1 3 3"}, soortgeheel, 0}, Geval{{"0,5 1,25 3"}, soortreal, 2}}) {
        tball b;
        b.kleurballen = false;
        b.getallenlijst = g.lijst;
        ASSERT_TRUE(b.verwerklijst());
        // Without replacement this draws every number once, 4 or 3 per sample, so each record
        // holds the full list.
        b.aantalperkeer = static_cast<int32_t>(b.getallen.size());
        b.aantalkeer = 3;
        tballenrun r(b);
        const auto& v = *r.resultaat->variabelen;
        EXPECT_EQ(kolomnamen(*r.resultaat).size(), 5u + b.getallen.size());
        EXPECT_EQ(v[0]->naam, "Minimum");
        EXPECT_EQ(v[3]->naam, "Gemiddelde");
        // The mean gets two decimals more than the numbers themselves.
        EXPECT_EQ(v[3]->decimalen, g.decimalen + 2);
        EXPECT_EQ(v[0]->soort, soortreal);
        EXPECT_EQ(v[4]->naam, "Uniek");
        EXPECT_EQ(v[4]->decimalen, 0);
        EXPECT_EQ(v[5]->naam, "Getal1");
        EXPECT_EQ(v[5]->soort, g.balsoort);
        EXPECT_EQ(v[5]->decimalen, g.decimalen);
        while (r.steekproef()) {
        }
        // The numbers and their sums are exact in binary, so the order of drawing cannot change
        // the total and equality may be asked.
        ext som = 0;
        for (ext x : b.getallen)
            som += x;
        for (int32_t i = 0; i < 3; ++i) {
            // The whole list, so the statistics are those of the list.
            EXPECT_EQ(reeelin(*r.resultaat, i, 0), b.getallen.front());
            // getallen is in ascending order, so "5 1 3 3" is kept as 1 3 3 5 with 1 in front and
            // 5 at the back.
            EXPECT_EQ(reeelin(*r.resultaat, i, 1), b.getallen.back());
            EXPECT_EQ(reeelin(*r.resultaat, i, 2), som);
            EXPECT_EQ(reeelin(*r.resultaat, i, 3), som / b.aantalgetallen);
            // waarden holds each different number once: 1 3 3 5 gives 3.
            EXPECT_EQ(geheelin(*r.resultaat, i, 4), static_cast<int32_t>(b.waarden.size()));
            std::vector<ext> getrokken;
            for (int32_t k = 5; k < v.Count(); ++k)
                getrokken.push_back(g.balsoort == soortgeheel ? geheelin(*r.resultaat, i, k)
                                                              : reeelin(*r.resultaat, i, k));
            // The balls come in drawn order and must be sorted before they can match getallen, in
            // which repeats count too.
            std::sort(getrokken.begin(), getrokken.end());
            EXPECT_EQ(getrokken, b.getallen);
        }
    }
}
