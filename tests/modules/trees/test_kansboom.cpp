// The regular tree document: building and its limit, counts and cumulative
// probabilities, typed probabilities, completing the remainder, outcome
// codes and the ".TRE" document.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"
#include "modules/trees/kansboom.h"
#include "tests/modules/trees/kruistabelhulp.h"

namespace {

const ttak* blad(const tboom& b, const std::string& uitkomst)
{
    for (const ttak* t : b.bladeren())
        if (t->uitkomst == uitkomst)
            return t;
    return nullptr;
}

// A tree of `stappen` steps whose first-level branches take `kansen`.
std::unique_ptr<tboom> boommet(int32_t stappen, const std::vector<std::string>& kansen)
{
    auto b = std::make_unique<tboom>();
    b->stappen = stappen;
    b->aantaltakken = static_cast<int32_t>(kansen.size());
    b->bouw();
    for (size_t i = 0; i < kansen.size(); ++i)
        b->eerstetak(static_cast<int32_t>(i)).leeskans(kansen[i], false);
    b->herbereken();
    return b;
}

} // namespace

TEST(Kansboom, NieuweBoom)
{
    tboom b;
    EXPECT_EQ(b.stappen, 2);
    EXPECT_EQ(b.eerstetak(0).naam, "A");
    EXPECT_EQ(b.eerstetak(1).naam, "B");
    EXPECT_TRUE(b.eerstetak(0).isbreuk);
    EXPECT_EQ(b.eerstetak(0).kansweergave, "1/2");
    std::vector<std::string> uitkomsten;
    for (const ttak* t : b.bladeren()) {
        uitkomsten.push_back(t->uitkomst);
        EXPECT_DOUBLE_EQ(static_cast<double>(t->aantal), 250);
        EXPECT_DOUBLE_EQ(static_cast<double>(t->cumkans), 0.25);
    }
    EXPECT_EQ(uitkomsten, (std::vector<std::string>{"AA", "AB", "BA", "BB"}));
}

// Leaf probabilities and counts against Python's fractions.Fraction products.
TEST(Kansboom, BladerenTegenExacteBreuken)
{
    struct geval {
        int32_t stappen;
        std::vector<std::string> kansen;
        int32_t n;
        const char* uitkomst;
        double cumkans, aantal;
        size_t bladeren;
    };
    const geval gevallen[] = {
        {3, {"1/2", "1/3", "1/6"}, 1000, "ABC", 1.0 / 36, 27.77777777777778, 27},
        {3, {"1/2", "1/3", "1/6"}, 1000, "CCC", 1.0 / 216, 4.62962962962963, 27},
        {3, {"1/2", "1/3", "1/6"}, 1000, "BAB", 1.0 / 18, 55.55555555555556, 27},
        {4, {"3/10", "7/10"}, 250, "ABBA", 0.0441, 11.025, 16},
        {4, {"3/10", "7/10"}, 250, "BBBB", 0.2401, 60.025, 16},
        {1, {"0,2", "0,3", "0,5"}, 10, "C", 0.5, 5, 3},
    };
    for (const auto& g : gevallen) {
        auto b = boommet(g.stappen, g.kansen);
        b->populatiegrootte = g.n;
        b->wortel->aantal = g.n;
        b->herbereken();
        ASSERT_EQ(b->bladeren().size(), g.bladeren) << g.uitkomst;
        const ttak* t = blad(*b, g.uitkomst);
        ASSERT_NE(t, nullptr) << g.uitkomst;
        EXPECT_NEAR(static_cast<double>(t->cumkans), g.cumkans, 1e-15) << g.uitkomst;
        EXPECT_NEAR(static_cast<double>(t->aantal), g.aantal, 1e-11) << g.uitkomst;
        ext som = 0;
        for (const ttak* l : b->bladeren())
            som += l->aantal;
        EXPECT_NEAR(static_cast<double>(som), g.n, 1e-9);
    }
}

// The limit tests steps to the power of branches, not the leaves.
TEST(Kansboom, BouwlimietStappenTotDeMachtTakken)
{
    struct geval {
        int32_t stappen, takken;
        bool aanvaard;
    };
    const geval gevallen[] = {{5, 3, true}, {3, 5, false}, {3, 6, false}, {6, 3, false},
                              {6, 2, true}, {2, 6, true},  {4, 4, false}, {1, 6, true}};
    for (const auto& g : gevallen) {
        tboom b;
        b.stappen = g.stappen;
        b.aantaltakken = g.takken;
        b.bouw();
        EXPECT_EQ(b.geldig, g.aanvaard) << g.stappen << "x" << g.takken;
        if (g.aanvaard) {
            EXPECT_EQ(b.bladeren().size(), static_cast<size_t>(std::pow(g.takken, g.stappen)));
            EXPECT_TRUE(b.melding.empty());
        } else {
            // The old 2 x 2 hierarchy stays.
            EXPECT_EQ(b.melding, "Te veel stappen of takken");
            EXPECT_EQ(b.bladeren().size(), 4u);
            EXPECT_DOUBLE_EQ(static_cast<double>(b.bladeren()[0]->aantal), 250);
        }
    }
}

TEST(Kansboom, LeesKans)
{
    struct geval {
        const char* tekst;
        bool procentmodus;
        bool geldig;
        double kans;
        bool breuk, procent;
    };
    const geval gevallen[] = {
        {"30%", false, true, 0.3, false, true},
        {"30", true, true, 0.3, false, false},
        {"1", true, true, 1, false, false},
        {"0,25", false, true, 0.25, false, false},
        {"0.25", true, true, 0.25, false, false},
        {"1/4", false, true, 0.25, true, false},
        {"1/4%", false, true, 0.0025, true, true},
        {"3 / 8", false, true, 0.375, true, false},
        {"1/0", false, false, 0, false, false},
        {"1,5", false, false, 0, false, false},
        {"150", true, false, 0, false, false},
        {"5/4", false, false, 0, false, false},
        {"abc", false, false, 0, false, false},
        {"99999999999/2", false, false, 0, false, false},
    };
    for (const auto& g : gevallen) {
        ttak t;
        t.kanstekst = "oud";
        t.kans = 0.7L;
        t.leeskans(g.tekst, g.procentmodus);
        EXPECT_EQ(t.geldig, g.geldig) << g.tekst;
        if (g.geldig) {
            EXPECT_NEAR(static_cast<double>(t.kans), g.kans, 1e-15) << g.tekst;
            EXPECT_EQ(t.isbreuk, g.breuk) << g.tekst;
            EXPECT_EQ(t.isprocent, g.procent) << g.tekst;
            EXPECT_EQ(t.kanstekst, g.tekst);
        } else {
            EXPECT_EQ(t.kanstekst, "oud") << g.tekst;
            EXPECT_DOUBLE_EQ(static_cast<double>(t.kans), 0.7) << g.tekst;
        }
    }
}

TEST(Kansboom, RestkansAanvullen)
{
    struct geval {
        const char* naam;
        std::vector<std::string> begin;
        int32_t tak;
        const char* tekst;
        bool aanvaard;
        std::vector<double> kansen;
        int32_t restteller, restnoemer; // 0/0: the remainder is no fraction
    };
    const geval gevallen[] = {
        {"eerste wordt 1/2", {"1/3", "1/3", "1/3"}, 0, "1/2", true, {0.5, 1.0 / 3, 1.0 / 6}, 1, 6},
        {"laatste: de eerste is de rest", {"1/3", "1/3", "1/3"}, 2, "1/2", true, {1.0 / 6, 1.0 / 3, 0.5}, 1, 6},
        {"precies op: rest 0/1", {"1/3", "1/3", "1/3"}, 0, "2/3", true, {2.0 / 3, 1.0 / 3, 0}, 0, 1},
        {"te veel: geweigerd", {"1/3", "1/3", "1/3"}, 0, "3/4", false, {1.0 / 3, 1.0 / 3, 1.0 / 3}, 1, 3},
        {"decimaal: rest als getal", {"1/3", "1/3", "1/3"}, 0, "0,5", true, {0.5, 1.0 / 3, 1.0 / 6}, 0, 0},
        {"decimaal te veel", {"0,5", "0,25", "0,25"}, 1, "0,6", false, {0.5, 0.25, 0.25}, 0, 0},
        {"twee takken", {"1/2", "1/2"}, 0, "30%", true, {0.3, 0.7}, 0, 0},
    };
    for (const auto& g : gevallen) {
        auto b = boommet(2, g.begin);
        const bool aanvaard = b->zetkans(g.tak, g.tekst);
        EXPECT_EQ(aanvaard, g.aanvaard) << g.naam;
        for (size_t i = 0; i < g.kansen.size(); ++i)
            EXPECT_NEAR(static_cast<double>(b->eerstetak(static_cast<int32_t>(i)).kans), g.kansen[i], 1e-12)
                << g.naam << " tak " << i;
        const int32_t r = g.tak == b->eerstetakken() - 1 ? 0 : b->eerstetakken() - 1;
        const ttak& rest = b->eerstetak(r);
        if (g.restnoemer == 0)
            EXPECT_FALSE(rest.isbreuk) << g.naam;
        else if (aanvaard) {
            EXPECT_TRUE(rest.isbreuk) << g.naam;
            EXPECT_EQ(rest.teller, g.restteller) << g.naam;
            EXPECT_EQ(rest.noemer, g.restnoemer) << g.naam;
        }
        // No branch ever goes negative, and the deeper levels follow the first.
        for (const ttak* l : b->bladeren())
            EXPECT_GE(l->cumkans, 0) << g.naam;
    }
}

// The others sum to 131058/4294049777 (Python fractions): the remainder
// 4293918719/4294049777 does not fit 32 bits and becomes a real.
TEST(Kansboom, RestBuiten32BitsWordtGetal)
{
    auto b = boommet(2, {"1/3", "1/3", "1/3"});
    ASSERT_TRUE(b->zetkans(1, "1/65537"));
    ASSERT_TRUE(b->zetkans(0, "1/65521"));
    const ttak& rest = b->eerstetak(2);
    EXPECT_FALSE(rest.isbreuk);
    EXPECT_NEAR(static_cast<double>(rest.kans), 4293918719.0 / 4294049777.0, 1e-15);
}

TEST(Kansboom, UitkomstenNaHernoemen)
{
    auto b = boommet(3, {"1/2", "1/2"});
    b->eerstetak(0).naam = "Kop";
    b->eerstetak(1).naam = "Munt";
    b->herbereken();
    std::vector<std::string> uitkomsten;
    for (const ttak* t : b->bladeren())
        uitkomsten.push_back(t->uitkomst);
    EXPECT_EQ(uitkomsten, (std::vector<std::string>{"KKK", "KKM", "KMK", "KMM", "MKK", "MKM", "MMK", "MMM"}));
    EXPECT_EQ(b->wortel->takken[1]->takken[0]->naam, "Kop");
}

TEST(Kansboom, TekstenVanAantallenEnKansen)
{
    const kruistabelhulp::tpuntteken punt;
    auto b = boommet(2, {"1/3", "2/3"});
    EXPECT_EQ(b->eerstetak(0).aantaltekst, "333.3");
    EXPECT_EQ(blad(*b, "AA")->aantaltekst, "111.1");
    b->procenten = true;
    b->herbereken();
    EXPECT_EQ(b->eerstetak(1).kansweergave, "66.67 %");
    b->wortel->aantal = 1;
    b->herbereken();
    EXPECT_EQ(blad(*b, "AB")->aantaltekst, "0.222");
    EXPECT_EQ(b->eerstetak(1).aantaltekst, "0.667");
}

// ".TRE" as the reader expects it, laid out by hand.
namespace {

MemoryStream trebestand(int32_t stappen, int32_t takken, bool metlaatstebyte, ext kans = 0.5L)
{
    MemoryStream s;
    s.writeU8(1);
    s.writeI32(stappen);
    s.writeI32(stappen);
    s.writeI32(takken);
    for (int i = 0; i < 5; ++i)
        s.writeU8(1);
    s.writeI32(5);
    s.write("\x04Stap", 5);
    s.writeI32(500);
    s.writeExt(1);
    for (int32_t i = 0; i < takken; ++i) {
        s.writeI32(2);
        s.writeU8(1);
        s.writeU8(static_cast<uint8_t>('P' + i));
        s.writeI32(4);
        s.write("\x03" "1/2", 4);
        s.writeExt(kans);
        s.writeExt(kans);
        s.writeI32(1);
        s.writeI32(takken);
        s.writeU8(1);
        s.writeU8(0);
    }
    if (metlaatstebyte)
        s.writeU8(1);
    s.seek(0);
    return s;
}

} // namespace

TEST(KansboomBestand, SchrijvenLezenSchrijvenGeeftDezelfdeBytes)
{
    auto b = boommet(3, {"1/2", "1/3", "1/6"});
    b->eerstetak(1).naam = "Één";
    b->stapwoord = "Worp";
    b->procenten = true;
    b->toontabel = true;
    MemoryStream een = b->alsstream();
    een.seek(0);
    std::string fout;
    auto terug = tboom::leesdocument(een, "a.tre", fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->alsstream().bytes(), een.bytes());
    EXPECT_EQ(terug->stapwoord, "Worp");
    EXPECT_TRUE(terug->procenten);
    EXPECT_EQ(terug->eerstetak(1).naam, "Één");
    const ttak* een3 = blad(*terug, "ÉÉÉ");
    ASSERT_NE(een3, nullptr);
    EXPECT_NEAR(static_cast<double>(een3->cumkans), 1.0 / 27, 1e-15);
}

TEST(KansboomBestand, HandgemaaktBestandEnZonderLaatsteByte)
{
    for (const bool laatste : {true, false}) {
        MemoryStream s = trebestand(2, 2, laatste);
        std::string fout;
        auto b = tboom::leesdocument(s, "b.tre", fout);
        ASSERT_TRUE(b) << fout;
        EXPECT_EQ(b->procenten, laatste);
        EXPECT_EQ(b->eerstetak(0).naam, "P");
        EXPECT_EQ(b->stapwoord, "Stap");
        ASSERT_NE(blad(*b, "QP"), nullptr);
        EXPECT_EQ(blad(*b, "QP")->aantaltekst, "125");
    }
}

TEST(KansboomBestand, BeschadigdeBestandenGeweigerd)
{
    struct geval {
        const char* naam;
        MemoryStream s;
    };
    MemoryStream kort = trebestand(2, 2, false);
    kort.bytes().pop_back();
    geval gevallen[] = {
        {"zeven stappen", trebestand(7, 2, true)},
        {"een tak", trebestand(2, 1, true)},
        {"bouw geweigerd", trebestand(3, 5, true)},
        {"eindigt in een tak", std::move(kort)},
        {"geen getal", trebestand(2, 2, true, std::numeric_limits<ext>::quiet_NaN())},
        {"kans boven 1", trebestand(2, 2, true, 1e3000L)},
        {"negatieve kans", trebestand(2, 2, true, -1e-1600L)},
        {"negatieve populatie", trebestand(2, 2, true)},
        {"leeg", MemoryStream()},
    };
    // N follows the flags and the step word.
    gevallen[7].s.seek(1 + 12 + 5 + 9);
    gevallen[7].s.writeI32(-5);
    for (auto& g : gevallen) {
        g.s.seek(0);
        tboom b;
        b.stapwoord = "blijft";
        const auto voor = b.alsstream().bytes();
        EXPECT_THROW(b.lees(g.s), std::exception) << g.naam;
        EXPECT_EQ(b.alsstream().bytes(), voor) << g.naam;
        g.s.seek(0);
        std::string fout;
        EXPECT_FALSE(tboom::leesdocument(g.s, "x.tre", fout)) << g.naam;
        EXPECT_NE(fout.find("beschadigd"), std::string::npos) << g.naam;
    }
}

TEST(KansboomBestand, NaGeweigerdeBouwLeesbaar)
{
    tboom b;
    b.stappen = 3;
    b.aantaltakken = 5;
    b.bouw();
    ASSERT_FALSE(b.geldig);
    MemoryStream s = b.alsstream();
    s.seek(0);
    std::string fout;
    auto terug = tboom::leesdocument(s, "c.tre", fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->stappen, 2);
    EXPECT_EQ(terug->aantaltakken, 2);
}

// The window's layout of the regular tree, by hand. The columns: with room
// for W/15 + 10 + box per step, (W - 10 - table) / (steps + 2, at most 10)
// - box wide and as wide a left margin, else W/15 - box without margin; a
// column narrower than 3 names + 1.5 probabilities + 4 (a name + 4 without
// probabilities) grows to it. The height: 1.2 text lines a leaf + 5 lines
// at least, 3 a leaf + 5 centred where there is room.
TEST(Kansboom, LayoutOfTheWindow)
{
    struct geval {
        const char* naam;
        tkansboommaten m;
        tkansboomindeling d;
    };
    // The fields in order: breedte, hoogte, regel, vak, tabel, stappen, teksten, geenkansen, naam, kans,
    // bladeren, vakhoogte; tekenvlakbreedte, tekenvlakhoogte, boombreedte, boomhoogte, kolombreedte, linkermarge,
    // bovenmarge.
    const geval gevallen[] = {
        // 890 / 4 - 50 = 172; 2 (90 + 10 + 50) = 300; 72 + 75 = 147 and 180 + 75 = 255, (600 - 255) / 2.
        {"ruim", {900, 600, 15, 50, 0, 2, false, false, 0, 0, 4}, {900, 600, 300, 255, 172, 172, 172}},
        // On a level line the name's box (60 + 10) at a third and the
        // probability's (40 + 10) at two thirds less a third of the name ask
        // 60 5/2 + 40 3/2 + 40 = 250: 172 + 3 (250 + 50) + 10 = 1082.
        {"namen", {900, 600, 15, 50, 0, 2, true, false, 60, 40, 4}, {1082, 600, 1082, 255, 250, 172, 172}},
        // Without probabilities 60 + 4 fits.
        {"namen zonder kansen", {900, 600, 15, 50, 0, 2, true, true, 60, 40, 4}, {900, 600, 300, 255, 172, 172, 172}},
        // 3 (20 + 10 + 50) + 100 = 340 > 300; 27 18 + 75 = 561 > 200.
        {"krap", {300, 200, 15, 50, 100, 3, false, false, 0, 0, 27}, {340, 561, 340, 561, -30, 0, 0}},
        // Count boxes 22 high keep the leaves 25 apart: 27 25 + 75 = 750.
        {"krap met dozen", {300, 200, 15, 50, 100, 3, false, false, 0, 0, 27, 22}, {340, 750, 340, 750, -30, 0, 0}},
        // 147 fits in 200, 255 does not: the tree fills the height.
        {"halfhoog", {900, 200, 15, 50, 0, 2, false, false, 0, 0, 4}, {900, 200, 300, 200, 172, 172, 0}},
        // Nine steps share ten columns: 1990 / 10 = 199; 9 (200 + 10) = 1890; 512 18 + 75 = 9291.
        {"negen stappen", {2000, 600, 15, 0, 0, 9, false, false, 0, 0, 512}, {2000, 9291, 1890, 9291, 199, 199, 0}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tkansboomindeling d = berekenkansboomindeling(g.m);
        EXPECT_EQ(d.tekenvlakbreedte, g.d.tekenvlakbreedte);
        EXPECT_EQ(d.tekenvlakhoogte, g.d.tekenvlakhoogte);
        EXPECT_EQ(d.boombreedte, g.d.boombreedte);
        EXPECT_EQ(d.boomhoogte, g.d.boomhoogte);
        EXPECT_EQ(d.kolombreedte, g.d.kolombreedte);
        EXPECT_EQ(d.linkermarge, g.d.linkermarge);
        EXPECT_EQ(d.bovenmarge, g.d.bovenmarge);
    }
}

TEST(Kansboom, LayoutOfThePrintedPage)
{
    struct geval {
        const char* naam;
        tkansboommaten m;  // breedte, hoogte, regel, vak, tabel, stappen
        int32_t boombreedte, boomhoogte, kolombreedte, linkermarge, bovenmarge;
    };
    // Nine tenths of the page, truncated; (boombreedte - stappen vak - tabel) / stappen; a twentieth.
    const geval gevallen[] = {
        // (2160 - 180 - 150) / 3 = 610.
        {"A4 op 300 dpi", {2400, 3300, 0, 60, 150, 3}, 2160, 2970, 610, 120, 165},
        // 900.9 and 899.1 down; 741 / 4 = 185.25; 50.05 and 49.95 down.
        {"oneven", {1001, 999, 0, 37, 11, 4}, 900, 899, 185, 50, 49},
        // Nine times the width passes 2^31 before the tenth is taken.
        {"groot", {300000000, 250000000, 0, 0, 0, 1}, 270000000, 225000000, 270000000, 15000000, 12500000},
        // Boxes wider than the tree: (90 - 100 - 21) / 2 = -15.5, toward zero.
        {"te smal", {100, 100, 0, 50, 21, 2}, 90, 90, -15, 5, 5},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tkansboomindeling d = berekenkansboomprintindeling(g.m);
        EXPECT_EQ(std::make_tuple(d.boombreedte, d.boomhoogte, d.kolombreedte, d.linkermarge, d.bovenmarge),
                  std::make_tuple(g.boombreedte, g.boomhoogte, g.kolombreedte, g.linkermarge, g.bovenmarge));
        EXPECT_EQ(std::make_pair(d.tekenvlakbreedte, d.tekenvlakhoogte), std::make_pair(0, 0));
    }
    // The page: a half page is the left half; 600 dpi gives lines of 6, under 200 dpi of 1.
    EXPECT_EQ(boomprintpagina(4960, 7015, 600, false), (tboomprintpagina{4960, 7015, 6}));
    EXPECT_EQ(boomprintpagina(4960, 7015, 600, true), (tboomprintpagina{2480, 7015, 6}));
    EXPECT_EQ(boomprintpagina(4961, 100, 199, true), (tboomprintpagina{2480, 100, 1}));
    EXPECT_EQ(boomprintpagina(2480, 3508, 300, false), (tboomprintpagina{2480, 3508, 3}));
}

TEST(Kansboom, TextsAndPlacesOfTheDrawing)
{
    // Every character 7 wide, so each place can be worked out by hand.
    const tkansboommaat maat = [](const std::string& s) { return static_cast<int32_t>(7 * s.size()); };

    // Columns from x 100 every 80 + 30; "Stap 1" is 42 wide, centred at 140.
    const tkansboomkoppen k = berekenkansboomkoppen(100, 30, 80, 2, true, true, "Stap", 10, 12, maat);
    ASSERT_EQ(k.kolommen.size(), 3u);
    struct kolomgeval {
        int32_t x;
        bool lijn, metkop;
        const char* kop;
        int32_t kopx;
    };
    const kolomgeval kolommen[] = {{100, true, true, "Stap 1", 119}, {210, true, true, "Stap 2", 229},
                                   {320, false, false, "", 0}};
    for (size_t i = 0; i < 3; ++i) {
        const tkansboomkolom& c = k.kolommen[i];
        const kolomgeval& g = kolommen[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_tuple(c.x, c.lijn, c.metkop, c.kop, c.kopx),
                  std::make_tuple(g.x, g.lijn, g.metkop, std::string(g.kop), g.kopx));
        if (c.metkop) {
            EXPECT_EQ(c.kopy, 22);
        }
    }
    ASSERT_TRUE(k.metstapvak);
    EXPECT_EQ(k.stapvak, (TRect{115, 18, 167, 39}));
    // Without texts and table: every line, no heads and no box.
    const tkansboomkoppen kaal = berekenkansboomkoppen(100, 30, 80, 2, false, false, "Stap", 10, 12, maat);
    EXPECT_FALSE(kaal.metstapvak);
    for (const tkansboomkolom& c : kaal.kolommen)
        EXPECT_TRUE(c.lijn && !c.metkop);

    struct takgeval {
        const char* naam;
        int32_t rechts, midden, boven, onder, kolombreedte, breed, h;
        bool geenkansen;
        std::vector<std::pair<std::string, std::string>> teksten;
        bool naampast, kanspast;
        // Per child: links, rechts, boven, onder, midden, naamx, naamy, kansx, kansy.
        std::vector<std::array<int32_t, 9>> kinderen;
        std::vector<TRect> naamvakken, kansvakken;
    };
    const takgeval takken[] = {
        // Name at a third of the line: (110 + 100 - 7) / 3 = 67, (150 + 400) / 3 - 12 = 171;
        // probability at two thirds from the name's width: (220 + 50 - 7) / 3 - 10 = 77.
        {"met kansen", 50, 200, 100, 300, 60, 20, 6, false, {{"A", "1/2"}, {"B", "1/2"}}, true, true,
         {{110, 130, 100, 200, 150, 67, 171, 77, 154}, {110, 130, 200, 300, 250, 67, 204, 77, 221}},
         {{62, 169, 79, 185}, {62, 202, 79, 218}},
         {{72, 152, 103, 168}, {72, 219, 103, 235}}},
        // Names half way: (50 + 10 - 14) / 2 = 23 and (15 + 45) / 2 - 12 = 18.
        {"zonder kansen", 10, 45, 0, 90, 40, 10, 6, true, {{"AB", "x"}, {"AB", "x"}, {"AB", "x"}}, true, true,
         {{50, 60, 0, 30, 15, 23, 18, 29, 13}, {50, 60, 30, 60, 45, 23, 33, 29, 33}, {50, 60, 60, 90, 75, 23, 48, 29, 53}},
         {{18, 16, 42, 32}, {18, 31, 42, 47}, {18, 46, 42, 62}},
         {{24, 11, 41, 27}, {24, 31, 41, 47}, {24, 51, 41, 67}}},
        // A band of 40 holds neither: 40 / 6 = 6 is not above 12, nor above 6.
        {"te smal", 0, 20, 0, 40, 10, 10, 6, false, {{"A", "p"}, {"B", "q"}}, false, false,
         {{10, 20, 0, 20, 10, 1, 4, 1, 1}, {10, 20, 20, 40, 30, 1, 11, 1, 14}},
         {{-4, 2, 13, 18}, {-4, 9, 13, 25}},
         {{-4, -1, 13, 15}, {-4, 12, 13, 28}}},
        // One child has no lines of its own to label.
        {"een kind", 0, 20, 0, 40, 10, 10, 6, false, {{"A", "1"}}, false, false, {}, {}, {}},
    };
    for (const takgeval& g : takken) {
        SCOPED_TRACE(g.naam);
        const tkansboomtakken t = berekenkansboomtakken(g.rechts, g.midden, g.boven, g.onder, g.kolombreedte, g.breed,
                                                        g.h, g.geenkansen, g.teksten, maat);
        EXPECT_EQ(std::make_pair(t.naampast, t.kanspast), std::make_pair(g.naampast, g.kanspast));
        ASSERT_EQ(t.kinderen.size(), g.kinderen.size());
        for (size_t i = 0; i < t.kinderen.size(); ++i) {
            const tkansboomkind& c = t.kinderen[i];
            const std::array<int32_t, 9> plaats{c.links, c.rechts, c.boven, c.onder, c.midden,
                                                c.naamx, c.naamy, c.kansx, c.kansy};
            EXPECT_EQ(plaats, g.kinderen[i]) << i;
            EXPECT_EQ(c.naamvak, g.naamvakken[i]) << i;
            EXPECT_EQ(c.kansvak, g.kansvakken[i]) << i;
        }
    }

    // The table from x 400 with a first column of 90: the heads centred, "Uitkomst" 56 wide
    // and "Kansen" 42; without probabilities the second column is gone.
    const tkansboomtabel t = berekenkansboomtabel(400, 90, false, maat);
    EXPECT_EQ(std::make_tuple(t.kolom1, t.kolomgrens, t.rechts, t.uitkomstx, t.kansenx),
              std::make_tuple(405, 495, 585, 422, 519));
    const tkansboomtabel smal = berekenkansboomtabel(400, 90, true, maat);
    EXPECT_EQ(std::make_tuple(smal.kolom1, smal.kolomgrens, smal.rechts), std::make_tuple(405, 495, 495));
    EXPECT_EQ(kansboomeerstekolom(2, maat), 56 + 40);

    struct uitkomstgeval {
        ext cumkans;
        bool procenten, aantallen;
        int32_t N;
        const char* kans;
    };
    // Trailing zeros are dropped; five decimals, six for N below 11 and seven for N below 2 with counts.
    const uitkomstgeval uitkomsten[] = {
        {0.25L, true, true, 1000, "25 %"},
        {1.0L / 3, true, false, 1, "33,333 %"},
        {1.0L / 3, false, false, 1, "0,33333"},
        {1.0L / 3, false, true, 1, "0,3333333"},
        {1.0L / 3, false, true, 10, "0,333333"},
        {1.0L / 3, false, true, 11, "0,33333"},
    };
    for (const uitkomstgeval& g : uitkomsten) {
        const tkansboomuitkomst u = berekenkansboomuitkomst(t, 300, 13, 14, g.cumkans, g.procenten, g.aantallen, g.N);
        // Written with a comma; the text has the system's separator.
        std::string kans = g.kans;
        std::replace(kans.begin(), kans.end(), ',', systeemdecimaalteken);
        EXPECT_EQ(u.kans, kans);
        // (90 - 14) / 2 past the first column's start; half a line up; a line past the border.
        EXPECT_EQ(std::make_tuple(u.uitkomstx, u.y, u.kansx), std::make_tuple(443, 294, 508));
    }
}
