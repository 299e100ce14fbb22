// Which tiles each level shows, where they stand and how the window is laid out.
#include "menuhulp.h"

#include <QFontMetrics>

#include "shell/menu/menuniveaus.h"
#include "shell/menu/menuplaatjes.h"

namespace {

struct ttegel {
    int positie;
    std::string tekst;
    int32_t code;
    bool operator==(const ttegel&) const = default;
};

std::ostream& operator<<(std::ostream& o, const ttegel& t)
{
    return o << "{" << t.positie << ", \"" << t.tekst << "\", " << t.code << "}";
}

std::vector<ttegel> getoond(const Tmenuform& m)
{
    std::vector<ttegel> v;
    for (int pos = 1; pos <= Tmenuform::aantalposities; ++pos)
        if (m.keuze(pos).zichtbaar)
            v.push_back({pos, m.keuze(pos).tekst, m.keuze(pos).code});
    return v;
}

struct tniveaugeval {
    int32_t niveau;
    std::string titel;
    int32_t help;
    bool eenkolom;
    std::vector<ttegel> tegels;
};

// The default profile: the tiles after packing, worked out by hand from the
// level tables (a left column longer by two gives its last tile to the right).
const std::vector<tniveaugeval> standaardniveaus = {
    {0, "Hoofdmenu", 1, false,
     {{1, "Data analyse", 1000}, {2, "Kansrekenen ...", 6000}, {3, "Simulaties ...", 5000},
      {4, "Toegepaste simulaties ...", 4000}, {5, "Steekproeven...", 17000},
      {6, "Economische toepassingen ...", 13000}, {7, "Kruistabellen en Bomen ...", 10000},
      {8, "Data maken ...", 11000}, {9, "Hypothese toetsen ...", 3000}}},
    {3000, "Hypothese toetsen", 740, false,
     {{1, "Test met twee alternatieven", 3008}, {2, "Binomiale toets", 3001}, {3, "z-toets", 3002},
      {4, "Betrouwbaarheidsintervallen", 3003}, {5, "Onderscheidingsvermogen", 3007},
      {6, "Randomisatie toets", 2011}, {7, "Bootstrap", 2012}, {8, "t-toets", 3005}, {9, "Poisson toets", 3006}}},
    {4000, "Toegepaste simulaties", 1565, false,
     {{1, "Reserveringen", 5004}, {2, "Roulette", 5008}, {3, "Fruit-automaat", 5009}, {4, "Monopoly", 5007},
      {6, "Roken", 5003}, {7, "Banken", 5013}, {8, "Snackbar", 5006}, {9, "Randomized response", 5014}}},
    {5000, "Simulaties", 1560, false,
     {{1, "Spinner", 5029}, {2, "Ballenbak", 5025}, {3, "Random generator", 5015}, {6, "Munten", 5001},
      {7, "Dobbelstenen", 5002}, {8, "Toevalsregen", 5017}}},
    {6000, "Kansrekenen", 890, false,
     {{1, "Kansverdelingen", 2002}, {2, "Bord van Galton", 6002}, {3, "Roosterdiagram", 6003},
      {4, "Markov en Leslie matrices", 6004}, {6, "Slim tellen", 6011}, {7, "Frequentie-raster", 6007},
      {8, "Bayes", 6015}}},
    {10000, "Kruistabellen en Bomen", 152, false,
     {{1, "Regelmatig boomdiagram", 6001}, {2, "Vrij boomdiagram", 6005}, {3, "Vaasmodel", 6006},
      {6, "Kruistabel analyse", 6009}, {7, "Kruistabellen vergelijken", 6014}}},
    {11000, "Data maken", 335, false,
     {{1, "Metronoom", 5020}, {2, "Reactiesnelheid", 5005}, {3, "De computer voorspelt", 5011},
      {6, "Memory", 5012}, {7, "Enquêtes", 15000}}},
    {13000, "Economie", 420, false,
     {{1, "Spelbomen", 6013}, {2, "Mixed Strategies", 5030}, {3, "Cournot duopoly", 5031},
      {6, "Beslisbomen", 6012}, {7, "Call and put option", 6008}}},
    {15000, "Enquêtes", 504, true,
     {{1, "Ontwerpen", 8002}, {2, "Afnemen en analyseren", 8006}, {3, "Enquête op het web", 8007}}},
    {17000, "Steekproeven", 1585, false,
     {{1, "Steekproevenverdeling", 2004}, {2, "Steekproeven uit twee populaties", 2010},
      {3, "Regressielijnen", 5010}, {4, "ANOVA", 3009}, {6, "Steekproeven uit ja-nee populatie", 5016},
      {7, "Dansende steekproeven", 5051}, {8, "Dansende puntenwolken", 5052},
      {9, "Veel steekproeven uit bestand", 5053}}},
};

// Left column: two units in from the left edge to one unit left of the centre;
// right column: one unit and a pixel right of the centre to two units in.
void verwachtkolommen(const Tmenuform& m, int breedte)
{
    const int u = breedte / 20, cx = breedte / 2;
    for (int pos = 1; pos <= Tmenuform::aantalposities; ++pos) {
        const tmenukeuze& k = m.keuze(pos);
        if (!k.zichtbaar) {
            EXPECT_TRUE(k.rechthoek.leeg()) << pos;
            continue;
        }
        const int rij = (pos - 1) % 5 + 1;
        EXPECT_EQ(k.rechthoek.left, pos <= 5 ? 2 * u : cx + u + 1) << pos;
        EXPECT_EQ(k.rechthoek.right, pos <= 5 ? cx - u : breedte - 2 * u) << pos;
        EXPECT_EQ((k.rechthoek.top + k.rechthoek.bottom) / 2, m.maat.y[static_cast<size_t>(rij)]) << pos;
    }
}

} // namespace

TEST_F(MenuTest, EveryLevelShowsTheTilesOfItsTableForTheDefaultProfile)
{
    for (const tniveaugeval& g : standaardniveaus) {
        SCOPED_TRACE(g.niveau);
        auto m = maakmenu(g.niveau, 1366, 768, false);
        EXPECT_EQ(getoond(*m), g.tegels);
        EXPECT_EQ(m->titel, g.titel);
        EXPECT_EQ(m->helpnummer, g.help);
        EXPECT_EQ(m->eenkolom, g.eenkolom);
        if (!g.eenkolom)
            verwachtkolommen(*m, 1366);
        const bool groep = g.niveau != 0;
        EXPECT_TRUE(m->heeftknop(Tmenuform::knopinfo));
        EXPECT_TRUE(m->heeftknop(Tmenuform::knophelp));
        EXPECT_EQ(m->heeftknop(Tmenuform::knophoofdmenu), groep);
        EXPECT_EQ(m->heeftknop(Tmenuform::knopstop), !groep);
        EXPECT_EQ(m->heeftknop(Tmenuform::knopprofiel), !groep);
    }
}

TEST_F(MenuTest, SwitchedOffTilesLeaveAndTheRestMoveUp)
{
    struct tgeval {
        const char* wat;
        int32_t niveau;
        std::vector<bool tinstelobject::*> uit;
        std::vector<ttegel> tegels;
        bool eenkolom;
    };
    const std::vector<tgeval> gevallen = {
        {"two groups off: the right column lends its last tile", 0,
         {&tinstelobject::selbol_kansrek, &tinstelobject::selbol_simulaties},
         {{1, "Data analyse", 1000}, {2, "Toegepaste simulaties ...", 4000}, {3, "Steekproeven...", 17000},
          {4, "Hypothese toetsen ...", 3000}, {6, "Economische toepassingen ...", 13000},
          {7, "Kruistabellen en Bomen ...", 10000}, {8, "Data maken ...", 11000}},
         false},
        {"a right column emptied takes the left's last tiles", 4000,
         {&tinstelobject::selbol_roken, &tinstelobject::selbol_banken, &tinstelobject::selbol_snackbar},
         {{1, "Reserveringen", 5004}, {2, "Roulette", 5008}, {3, "Fruit-automaat", 5009},
          {6, "Randomized response", 5014}, {7, "Monopoly", 5007}},
         false},
        {"four tiles stand in rows 2 and 3", 3000,
         {&tinstelobject::selbol_normaal_toets, &tinstelobject::selbol_trouw, &tinstelobject::selbol_beta,
          &tinstelobject::selbol_ttoets, &tinstelobject::selbol_poisson_toets},
         {{2, "Test met twee alternatieven", 3008}, {3, "Binomiale toets", 3001}, {7, "Randomisatie toets", 2011},
          {8, "Bootstrap", 2012}},
         false},
        {"four tiles of one column", 3000,
         {&tinstelobject::selbol_beta, &tinstelobject::selbol_randomtest, &tinstelobject::selbol_bootstrap,
          &tinstelobject::selbol_ttoets, &tinstelobject::selbol_poisson_toets},
         {{2, "Test met twee alternatieven", 3008}, {3, "Binomiale toets", 3001},
          {7, "Betrouwbaarheidsintervallen", 3003}, {8, "z-toets", 3002}},
         false},
        {"three or fewer stand in one column from the top", 5000,
         {&tinstelobject::selbol_spinner, &tinstelobject::selbol_ballen, &tinstelobject::selbol_random,
          &tinstelobject::selbol_regen},
         {{1, "Munten", 5001}, {2, "Dobbelstenen", 5002}},
         true},
        {"the smoking tile has a switch of its own", 4000,
         {&tinstelobject::selbol_roken},
         {{1, "Reserveringen", 5004}, {2, "Roulette", 5008}, {3, "Fruit-automaat", 5009}, {4, "Monopoly", 5007},
          {6, "Banken", 5013}, {7, "Snackbar", 5006}, {8, "Randomized response", 5014}},
         false},
        {"a group with every module off shows no tiles", 13000,
         {&tinstelobject::selbol_games, &tinstelobject::selbol_mixed, &tinstelobject::selbol_cournot,
          &tinstelobject::selbol_besliskunde, &tinstelobject::selbol_call},
         {},
         true},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        tinstelobject eigen;
        for (auto s : g.uit)
            eigen.*s = false;
        actiefprofiel = &eigen;
        auto m = maakmenu(g.niveau, 1366, 768, false);
        EXPECT_EQ(getoond(*m), g.tegels);
        EXPECT_EQ(m->eenkolom, g.eenkolom);
        if (!g.eenkolom)
            verwachtkolommen(*m, 1366);
        actiefprofiel = &profiel;
    }
}

TEST_F(MenuTest, MainMenuListsHoldTheSwitchedOnModulesInTheirOwnOrder)
{
    profiel.selbol_galton = false;
    auto m = maakmenu(0, 1366, 768, false);
    EXPECT_EQ(m->keuze(1).keuzelijst, nullptr);
    const auto& kans = *m->keuze(2).keuzelijst;
    std::vector<std::string> namen;
    for (const auto& i : kans)
        namen.push_back(i.naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"Kansverdelingen", "Roosterdiagram", "Markov en Leslie matrices",
                                               "Slim tellen", "Frequentie-raster", "Bayes"}));
    EXPECT_EQ(kans.back().code, 6015);
    const auto& data = *m->keuze(8).keuzelijst;
    ASSERT_EQ(data.size(), 5u);
    EXPECT_EQ(data.back().naam, "Enquêtes..");
    EXPECT_EQ(data.back().code, 15000);
    EXPECT_EQ(m->keuze(9).keuzelijst->size(), 9u);
    EXPECT_EQ(m->keuze(5).keuzelijst->at(1).naam, "Steekproeven uit ja-nee populatie");
}

// Values for a client 1024 by 768 worked out by hand: s = 1, u = 51,
// d = (768 - 10u) div 5 = 51 and h = u; rows yk = 102k + 127 in two columns
// and (408k - 153) div 3 + 178 in one column; buttons 63 square, gap 17.
TEST_F(MenuTest, LayoutOfA1024PixelWideWindow)
{
    auto m = maakmenu(0, 1024, 768, false);
    EXPECT_EQ(m->maat.u, 51);
    EXPECT_EQ(m->maat.h, 51);
    EXPECT_EQ(m->maat.y, (std::array<int, 6>{0, 229, 331, 433, 535, 637}));
    EXPECT_EQ(m->keuze(1).rechthoek, (trechthoek{102, 204, 461, 254}));
    EXPECT_EQ(m->keuze(9).rechthoek, (trechthoek{564, 510, 922, 560}));
    EXPECT_LE(m->maat.F, 14);
    EXPECT_EQ(m->maat.naam, 35);
    EXPECT_EQ(m->maat.T, 35);
    // Stop, Profiel, Help and Info from the right edge W - u leftwards.
    EXPECT_EQ(m->knoprechthoek(Tmenuform::knopstop), (trechthoek{910, 654, 973, 717}));
    EXPECT_EQ(m->knoprechthoek(Tmenuform::knopprofiel), (trechthoek{830, 654, 893, 717}));
    EXPECT_EQ(m->knoprechthoek(Tmenuform::knopinfo), (trechthoek{670, 654, 733, 717}));
    EXPECT_TRUE(m->knoprechthoek(Tmenuform::knophoofdmenu).leeg());
    EXPECT_EQ(m->maat.B, 51 + 4 * (63 + 17) + 17);
    // The badges fit between the rows here: the plain formula applies.
    EXPECT_EQ(m->maat.z, 31);
    EXPECT_EQ(m->maat.R, 41);

    auto een = maakmenu(15000, 1024, 768, false);
    EXPECT_EQ(een->maat.F, 15);
    EXPECT_EQ(een->maat.y[1], 263);
    EXPECT_EQ(een->maat.y[3], 535);
    EXPECT_EQ(een->keuze(2).rechthoek, (trechthoek{282, 374, 742, 424}));
    // Fewer buttons, narrower notch; the right edge stays at W - u.
    EXPECT_EQ(een->knoprechthoek(Tmenuform::knophoofdmenu).right, 973);
    EXPECT_EQ(een->maat.B, 51 + 3 * 80 + 17);

    // Below the main menu the panel ends u div 2 higher and the name is larger.
    auto open = maakmenu(-2, 1024, 768, false);
    EXPECT_EQ(open->maat.b, 25);
    EXPECT_EQ(open->maat.naam, 40);
    EXPECT_EQ(open->knoprechthoek(Tmenuform::knophoofdmenu).bottom, 768 - 51 - 25);
}

// Rows and tiles from the layout rules, worked out by hand in a short script
// of the formulas: d = (H - b - 10u) div 5 and h = u; below d = 3 the tile
// height becomes u + d - 3 and d is taken again with it; the rows stand as
// in the two- or one-column formula, and h drops by 10 when the first two
// rows would be closer than h + 20. A right-hand tile is narrowed only where
// it reaches down into the button notch (its top at H - 3u - b).
TEST_F(MenuTest, RowsAndTilesFollowTheLayoutRulesInLowAndTallWindows)
{
    struct ttegelmaat {
        int positie;
        trechthoek r;
    };
    struct tgeval {
        const char* wat;
        int32_t niveau;
        int breedte, hoogte;
        int u, h;
        std::array<int, 6> y;
        std::vector<ttegelmaat> tegels;
    };
    const std::vector<tgeval> gevallen = {
        {"low window: d < 3, then h - 10; tile 9 keeps its width", 3000, 1024, 520, 51, 40,
         {0, 180, 232, 284, 336, 388}, {{9, {564, 316, 922, 356}}, {4, {102, 316, 461, 356}}}},
        {"tall window, plain rows", 3000, 1024, 768, 51, 51, {0, 229, 331, 433, 535, 637},
         {{9, {564, 510, 922, 560}}}},
        {"one column in the low window", 15000, 1024, 520, 51, 40, {0, 181, 250, 320, 389, 458},
         {{1, {282, 161, 742, 201}}, {3, {282, 300, 742, 340}}}},
        {"profiles: the fifth row reaches the notch and ends left of it", -1, 1024, 768, 51, 51,
         {0, 224, 321, 418, 515, 612}, {{9, {564, 490, 922, 540}}, {10, {564, 587, 1024 - 308 - 25, 637}}}},
        {"wide window: only the h - 10 correction", 3000, 1366, 768, 68, 58, {0, 255, 340, 425, 510, 595},
         {{4, {136, 481, 615, 539}}, {9, {752, 481, 1230, 539}}}},
    };
    tklassen klas(10);
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        profielen = g.niveau == -1 ? &klas.lijst : nullptr;
        auto m = maakmenu(g.niveau, g.breedte, g.hoogte, false);
        EXPECT_EQ(m->maat.u, g.u);
        EXPECT_EQ(m->maat.h, g.h);
        EXPECT_EQ(m->maat.y, g.y);
        for (const ttegelmaat& t : g.tegels)
            EXPECT_EQ(m->keuze(t.positie).rechthoek, t.r) << t.positie;
    }
    profielen = nullptr;
}

TEST_F(MenuTest, CaptionsAndTitlesShrinkUntilTheyFit)
{
    for (int breedte : {1366, 700, 480}) {
        SCOPED_TRACE(breedte);
        auto m = maakmenu(17000, breedte, 600, false);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize((m->maat.F * 96 + 36) / 72);
        const QFontMetrics fm(f);
        const int u = m->maat.u;
        for (int pos = 1; pos <= Tmenuform::aantalposities; ++pos) {
            const tmenukeuze& k = m->keuze(pos);
            if (!k.zichtbaar)
                continue;
            const int w = fm.horizontalAdvance(QString::fromStdString(k.tekst));
            // It fits with at least half a unit of inset and 5 pixels to spare.
            EXPECT_LE(w + u / 2 + 5, k.rechthoek.right - k.rechthoek.left) << k.tekst;
        }
        f.setPixelSize((m->maat.T * 96 + 36) / 72);
        const int tw = QFontMetrics(f).horizontalAdvance(QStringLiteral("Steekproeven"));
        const int xt = std::max((breedte - tw) / 2 + 3, m->maat.N + u + 3);
        EXPECT_LE(tw, breedte - xt - 20 - u);
    }
    // The widest window lowers the caption size least.
    auto breed = maakmenu(17000, 1366, 768, false);
    auto smal = maakmenu(17000, 480, 768, false);
    EXPECT_LT(smal->maat.F, breed->maat.F);
}

TEST_F(MenuTest, BadgesShrinkOnWideScreensSoRowsDoNotOverlap)
{
    for (QSize s : {QSize(1366, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(s.width());
        auto m = maakmenu(0, s.width(), s.height(), false);
        const int afstand = m->maat.y[2] - m->maat.y[1];
        EXPECT_LE(2 * m->maat.R, afstand - 4);
        EXPECT_GT(m->maat.z, 0);
    }
}

TEST_F(MenuTest, ResizingRebuildsTheBackgroundAndARepaintDoesNot)
{
    auto m = maakmenu(0, 1024, 768);
    (void)m->grab();
    QApplication::processEvents();
    const int na = m->opbouwteller;
    (void)m->grab();
    m->update();
    QApplication::processEvents();
    EXPECT_EQ(m->opbouwteller, na);
    EXPECT_EQ(menubitmap.size(), QSize(1024, 768));
    m->resize(1366, 768);
    // The layout follows at once, the picture once the window has been painted.
    EXPECT_EQ(m->keuze(1).rechthoek.left, 2 * (1366 / 20));
    (void)m->grab();
    QApplication::processEvents();
    EXPECT_GT(m->opbouwteller, na);
    EXPECT_EQ(menubitmap.size(), QSize(1366, 768));
}

TEST_F(MenuTest, TheFirstShowingDrawsThePictureOnce)
{
    // As the menu loop shows it: prepared at its size, then shown.
    Tmenuform m;
    m.setWindowState(Qt::WindowNoState);
    m.resize(1024, 768);
    m.niveau = -2;
    m.prepareform();
    EXPECT_EQ(m.opbouwteller, 0);
    m.show();
    const QImage eerste = m.grab().toImage();
    QApplication::processEvents();
    EXPECT_EQ(m.opbouwteller, 1);
    // Painted from the picture it looks the same as painted straight away.
    EXPECT_EQ(m.grab().toImage(), eerste);
    EXPECT_EQ(m.opbouwteller, 1);
    // A level change draws it anew.
    m.niveau = 0;
    m.prepareform();
    (void)m.grab();
    QApplication::processEvents();
    EXPECT_EQ(m.opbouwteller, 2);
}

TEST_F(MenuTest, EveryNamedPictureIsInTheResources)
{
    std::vector<std::string> namen = {"INFO", "VRAG", "PROFIEL", "STOPPEN"};
    for (int f = 1; f <= 6; ++f)
        namen.push_back(standaardplaatje + std::to_string(f));
    std::vector<int32_t> niveaus = {0};
    for (int32_t g : groepniveaus())
        niveaus.push_back(g);
    for (int32_t n : niveaus)
        for (const tmenutegeldef& t : zoekmenuniveau(n)->tegels)
            for (int f = 0; f < 6; ++f) {
                namen.push_back(t.plaatje + std::to_string(t.eerste + f));
                if (t.plaatjerechts)
                    namen.push_back(t.plaatjerechts + std::to_string(t.eerste + f));
            }
    for (const std::string& n : namen) {
        const QImage b = laadmenuplaatje(n);
        EXPECT_FALSE(b.isNull()) << n;
        EXPECT_EQ(b.width(), b.height()) << n;
    }
    // Names are looked up without regard to case; unknown names give nothing.
    EXPECT_FALSE(laadmenuplaatje("ec0nomy3").isNull());
    EXPECT_TRUE(laadmenuplaatje("GEENPLAATJE1").isNull());
    EXPECT_TRUE(laadmenuplaatje("").isNull());
}
