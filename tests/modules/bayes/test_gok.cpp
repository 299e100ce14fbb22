// The document and the game of "Kies de verdeling": parsing the lists, the
// table of distinct values, the five-number summaries, the ".gok" file, the
// odds on each page, the score, seeded draws and the animation on a test
// clock. Reference values: numpy's quantile(method="averaged_inverted_cdf"),
// which is R's type 2, and products of scipy.stats.norm.pdf.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "core/base/ext80.h"
#include "core/toeval.h"
#include "modules/bayes/gok.h"
#include "modules/bayes/gokspel.h"
#include "modules/bayes/gokteken.h"
#include "tests/meldingvanger.h"

namespace {

tgok gok_met(tstrings l1, tstrings l2)
{
    tgok g;
    g.lijst1 = std::move(l1);
    g.lijst2 = std::move(l2);
    return g;
}

bool gok_bitgelijk(ext a, ext b)
{
    uint8_t x[10], y[10];
    putExt80(x, a);
    putExt80(y, b);
    return std::memcmp(x, y, 10) == 0;
}

} // namespace

TEST(Gok, StandaardlijstenEnTabel)
{
    tgok g;
    ASSERT_TRUE(g.leeslijsten());
    EXPECT_EQ(g.waarden1.size(), 6u);
    EXPECT_EQ(g.waarden2.size(), 16u);
    EXPECT_EQ(g.teksten2.size(), 16u);
    g.maaktabel();
    ASSERT_EQ(g.uniekewaarden.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.uniekewaarden[i], i + 1);
    EXPECT_EQ(g.aantallen1, (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(g.aantallen2, (std::vector<int32_t>{3, 2, 3, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(static_cast<double>(g.maxfractie), 0.1875);
    EXPECT_EQ(g.minimum, 1);
    EXPECT_EQ(g.maximum, 6);
    EXPECT_EQ(g.decimalen, 0);
}

TEST(Gok, LijstenLezen)
{
    struct geval {
        const char* regel;
        bool ok;
        std::vector<double> waarden;
        int decimalen;
    };
    const geval gevallen[] = {
        {"1;2\t3", true, {1, 2, 3}, 0},
        {"1,5 2,25", true, {1.5, 2.25}, 2},
        {"2.0 3", true, {2, 3}, 0},
        {"Titel 1 2 3", true, {}, 0},  // a line with letters is a title
        {"1 2 a3", true, {}, 0},
        {"\"4\" '5'", true, {4, 5}, 0},
        {"1 2 + 4", false, {1, 2}, 0},  // the parse fails after two numbers
    };
    for (const auto& t : gevallen) {
        tgok g = gok_met({t.regel}, {"1"});
        std::string fout;
        EXPECT_EQ(g.leeslijsten(fout), t.ok) << t.regel;
        if (!t.ok) {
            EXPECT_EQ(fout, "Verkeerd getal in lijst");
        }
        ASSERT_EQ(g.waarden1.size(), t.waarden.size()) << t.regel;
        for (size_t i = 0; i < t.waarden.size(); ++i)
            EXPECT_DOUBLE_EQ(static_cast<double>(g.waarden1[i]), t.waarden[i]) << t.regel;
        if (t.ok) {
            EXPECT_EQ(g.decimalen, t.decimalen) << t.regel;
        }
    }
    // A value in list 2 only gets count 0 in list 1.
    tgok g = gok_met({"1 2"}, {"3 4 5"});
    ASSERT_TRUE(g.leeslijsten());
    g.maaktabel();
    EXPECT_EQ(g.uniekewaarden.size(), 5u);
    EXPECT_EQ(g.aantallen1, (std::vector<int32_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(g.aantallen2, (std::vector<int32_t>{0, 0, 1, 1, 1}));
}

TEST(Gok, Vijfgetallen)
{
    tgok g;
    // R: quantile(k, type = 2) with k = ((0:99 * 37) %% 100) %/% 3: 8, 16, 24.5.
    for (int i = 0; i < goksimulaties; ++i)
        g.simwaarde1[i] = ((i * 37) % 100) / 3;
    tvijfgetallen v = g.vijfgetallensim(true);
    EXPECT_EQ(v.minimum, 0);
    EXPECT_EQ(v.kwartiel1, 8);
    EXPECT_EQ(v.mediaan, 16);
    EXPECT_EQ(v.kwartiel3, 24.5L);
    EXPECT_EQ(v.maximum, 33);
    // Counts of one value over the rows: k = (0:99)^2 %% 17 gives 2, 8, 13.
    g.wissimulaties(3);
    for (int i = 0; i < goksimulaties; ++i)
        g.simbak2[i][1] = (i * i) % 17;
    v = g.vijfgetallen(false, 1);
    EXPECT_EQ(v.minimum, 0);
    EXPECT_EQ(v.kwartiel1, 2);
    EXPECT_EQ(v.mediaan, 8);
    EXPECT_EQ(v.kwartiel3, 13);
    EXPECT_EQ(v.maximum, 16);
    // 100 equal keys end and give that key five times.
    for (auto& w : g.simwaarde2)
        w = 7;
    v = g.vijfgetallensim(false);
    for (ext e : {v.minimum, v.kwartiel1, v.mediaan, v.kwartiel3, v.maximum})
        EXPECT_EQ(e, 7);
}

TEST(Gok, BestandHeenEnWeer)
{
    tgok g = gok_met({"Bak", "1,5 2 2", "é"}, {"7 8"});
    g.mu1 = 1.0L / 3;
    g.sigma1 = 0.1L;
    g.mu2 = -2.5e-7L;
    g.sigma2 = 12345.678L;
    g.p1 = 0.01L;
    g.p2 = 1;
    g.goedbak = 2000;
    g.foutbak = -3;
    g.goednorm = 5;
    g.foutnorm = 6;
    g.goedprop = 7;
    g.foutprop = 8;
    MemoryStream s = g.alsstream();
    // version, two lists, six reals, nine integers, nothing more
    EXPECT_EQ(s.size(), 4 + (4 + 2 + 3 + 2 + 7 + 2 + 1) + (4 + 2 + 3) + 60 + 36u);
    s.seek(0);
    tgok h;
    ASSERT_TRUE(h.leesstream(s));
    EXPECT_EQ(h.lijst1, g.lijst1);
    EXPECT_EQ(h.lijst2, g.lijst2);
    for (auto [a, b] : {std::pair{h.mu1, g.mu1}, {h.sigma1, g.sigma1}, {h.mu2, g.mu2}, {h.sigma2, g.sigma2},
                        {h.p1, g.p1}, {h.p2, g.p2}})
        EXPECT_TRUE(gok_bitgelijk(a, b));
    EXPECT_EQ(h.goedbak, 2000);
    EXPECT_EQ(h.foutbak, -3);
    EXPECT_EQ(h.foutprop, 8);
    EXPECT_EQ(h.reserve1, 0);
}

TEST(Gok, BeschadigdeEnNieuwereBestanden)
{
    const MemoryStream goed = tgok().alsstream();
    auto met = [&](auto wijzig) {
        MemoryStream s(goed.bytes());
        wijzig(s.bytes());
        s.seek(0);
        return s;
    };
    tmeldingvanger v;
    std::string fout;
    // A newer version: the warning, no document.
    MemoryStream nieuw = met([](tbytes& b) { b[0] = 2; });
    EXPECT_EQ(tgok::leesdocument(nieuw, "n.gok", fout), nullptr);
    ASSERT_EQ(v.teksten.size(), 1u);
    EXPECT_EQ(v.teksten[0], goknieuwermelding);
    EXPECT_TRUE(fout.empty());
    // Short, a line count past the end, a negative length, a NaN and a
    // sigma of 0: all refused with the message.
    std::vector<MemoryStream> stukken;
    stukken.push_back(met([](tbytes& b) { b.resize(b.size() - 1); }));
    stukken.push_back(met([](tbytes& b) { b[4] = 0xFF; b[5] = 0xFF; b[6] = 0xFF; b[7] = 0x7F; }));
    stukken.push_back(met([](tbytes& b) { b[8] = 0xFF; b[9] = 0xFF; }));
    stukken.push_back(met([&](tbytes& b) {
        const size_t reeel = b.size() - 36 - 60;
        const ext nan = std::numeric_limits<ext>::quiet_NaN();
        putExt80(&b[reeel], nan);
    }));
    stukken.push_back(met([&](tbytes& b) { putExt80(&b[b.size() - 36 - 50], 0); }));
    for (auto& s : stukken) {
        fout.clear();
        EXPECT_EQ(tgok::leesdocument(s, "x.gok", fout), nullptr);
        EXPECT_NE(fout.find("x.gok"), std::string::npos);
    }
    // A document that fails keeps what it had.
    tgok g = gok_met({"9"}, {"8"});
    MemoryStream kort = met([](tbytes& b) { b.resize(30); });
    EXPECT_THROW(g.leesstream(kort), std::exception);
    EXPECT_EQ(g.lijst1, tstrings{"9"});
}

TEST(Gok, BewaarEnLaad)
{
    const std::string naam =
        (std::filesystem::temp_directory_path() / ("gok" + std::to_string(getpid()) + ".gok")).string();
    tgok g = gok_met({"1 2 3"}, {"4"});
    g.mu2 = 31;
    ASSERT_TRUE(g.bewaar(naam));
    EXPECT_EQ(g.bestandsnaam, naam);
    std::string fout;
    auto h = tgok::laad(naam, fout);
    ASSERT_NE(h, nullptr) << fout;
    EXPECT_EQ(h->lijst1, g.lijst1);
    EXPECT_EQ(h->mu2, 31);
    EXPECT_EQ(h->bestandsnaam, naam);
    std::filesystem::remove(naam);
}

TEST(Gokspel, OddsOpDeGetallenbak)
{
    tgok g;
    tgokspel s(g);
    std::string fout;
    const tvastzaad vast(5);
    ASSERT_TRUE(s.startsimuleren(fout));
    // One 6 shown: (1/6) / (3/16) = 0.8889.
    s.getoondeaantallen[5] = 1;
    s.aantalgetoond = 1;
    EXPECT_EQ(s.oddstekst(), "0.8889");
    // Two 2s: (1/6)^2 / (2/16)^2 = 1.7778.
    s.getoondeaantallen = {0, 2, 0, 0, 0, 0};
    EXPECT_EQ(s.oddstekst(), "1.7778");
    // A value only one list holds decides.
    tgok h = gok_met({"1 2"}, {"2 3"});
    tgokspel t(h);
    ASSERT_TRUE(t.startsimuleren(fout));
    t.getoondeaantallen = {1, 0, 0};
    EXPECT_EQ(t.oddstekst(), "...");
    t.getoondeaantallen = {0, 1, 1};
    EXPECT_EQ(t.oddstekst(), "0");
    t.getoondeaantallen = {0, 1, 0};
    EXPECT_EQ(t.oddstekst(), "1");
}

TEST(Gokspel, OddsProportiesEnNormaal)
{
    tgok g;
    tgokspel s(g);
    s.soort = gokproportie;
    s.aantalgetoond = 1;
    s.aantalzwartgetoond = 1;
    EXPECT_EQ(s.oddstekst(), "0.8333");
    s.aantalzwartgetoond = 0;
    EXPECT_EQ(s.oddstekst(), "1.25");
    // At the ends the likelihoods themselves: p2 = 1 cannot give white.
    g.p2 = 1;
    EXPECT_EQ(s.oddstekst(), "...");
    g.p1 = 0;
    g.p2 = 0.5L;
    EXPECT_EQ(s.oddstekst(), "2");  // 1 / 0.5
    s.aantalzwartgetoond = 1;
    EXPECT_EQ(s.oddstekst(), "0");
    g.p1 = 0;
    g.p2 = 0;
    s.aantalgetoond = 0;
    s.aantalzwartgetoond = 0;
    EXPECT_EQ(s.oddstekst(), "1");  // 0^0 = 1 on both sides

    // Normal: products of scipy.stats.norm.pdf over 18.5, 22, 27.25, 19, 24.5.
    tgok n;
    tgokspel t(n);
    t.soort = goknormaal;
    const ext x[] = {18.5L, 22, 27.25L, 19, 24.5L};
    t.aantalgetoond = 5;
    for (ext v : x) {
        t.som += v;
        t.kwadratensom += v * v;
    }
    bool oneindig = false;
    EXPECT_NEAR(static_cast<double>(t.odds(oneindig)), 1.284025416687741, 1e-12);
    n.sigma2 = 8;
    EXPECT_NEAR(static_cast<double>(t.odds(oneindig)), 4.3575617857209075, 1e-12);
    EXPECT_FALSE(oneindig);
    // Odds beyond four decimals in a short form: 1000 values at 25 against
    // mu 20 and 25, sigma 5: exp(-1000 * 25 / 50) = exp(-500) = 7.12458e-218 (mpmath).
    n.sigma2 = 5;
    t.aantalgetoond = 1000;
    t.som = 25000;
    t.kwadratensom = 625000;
    EXPECT_EQ(t.oddstekst(), "7.1246E-218");
}

// Odds beyond what a real holds keep their digits; spreads so small that
// their squares vanish neither divide by zero nor give a garbage exponent.
// References with Python's decimal (50 digits): 100000 ln 9999 / ln 10 =
// 399995.656838..., 10^0.656838 = 4.53772; the negative side 2.20375E-399996.
TEST(Gokspel, OddsBuitenHetBereikVanEenReeel)
{
    tgok g;
    g.p1 = 0.9999L;
    g.p2 = 0.0001L;
    tgokspel s(g);
    s.soort = gokproportie;
    s.aantalgetoond = 100000;
    s.aantalzwartgetoond = 100000;
    EXPECT_EQ(s.oddstekst(), "4.5377E399995");
    s.aantalzwartgetoond = 0;
    EXPECT_EQ(s.oddstekst(), "2.2037E-399996");

    struct geval {
        ext sigma1, sigma2, som, kwadratensom;
        const char* tekst;
    };
    // One value x, both means 0: L = x^2/(2 s2^2) - x^2/(2 s1^2) + ln(s2/s1).
    const geval gevallen[] = {
        {1e-3000L, 1, 1, 1, "0"},          // x = 1 is impossible under the narrow one
        {1e-3000L, 1, 0, 0, "1E3000"},      // x = 0: L = 3000 ln 10
        {1e-3000L, 1e-3001L, 1, 1, "..."},  // both squares overflow; the narrower loses more
        {1e-3001L, 1e-3000L, 1, 1, "0"},
    };
    for (const auto& c : gevallen) {
        tgok n;
        n.mu1 = n.mu2 = 0;
        n.sigma1 = c.sigma1;
        n.sigma2 = c.sigma2;
        tgokspel t(n);
        t.soort = goknormaal;
        t.aantalgetoond = 1;
        t.som = c.som;
        t.kwadratensom = c.kwadratensom;
        EXPECT_EQ(t.oddstekst(), c.tekst) << static_cast<double>(c.som);
    }
}

TEST(Gokspel, PuntenEnTellers)
{
    tgok g;
    g.goedbak = 2;
    g.foutbak = 5;
    g.goednorm = 3;
    g.foutnorm = 4;
    tgokspel s(g);
    const tvastzaad vast(99);
    std::string fout;
    ASSERT_TRUE(s.startsimuleren(fout));
    s.volgendestap(1, 0);
    s.volgendestap(1, 0);
    EXPECT_EQ(s.score, -2);  // a drawn value costs one point
    const bool goed = s.antwoord(s.uitverdeling1 ? 1 : 2);
    EXPECT_TRUE(goed);
    EXPECT_EQ(s.score, -2 + 2000);
    EXPECT_EQ(s.antwoordstand, s.uitverdeling1 ? 1 : 3);
    s.stopsimuleren();
    s.soort = goknormaal;
    ASSERT_TRUE(s.startsimuleren(fout));
    s.antwoord(s.uitverdeling1 ? 2 : 1);
    EXPECT_EQ(s.score, -2 + 2000 - 4000);
    EXPECT_EQ(s.antwoordstand, s.uitverdeling1 ? 4 : 2);
    EXPECT_EQ(s.aantalgespeeld, 2);
    EXPECT_EQ(s.aantalgoed, 1);
    s.wisresultaten();
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.aantalgespeeld, 0);
    EXPECT_FALSE(s.spelbezig);
}

TEST(Gokspel, LegeOfFouteLijstSpeeltNiet)
{
    tgok g = gok_met({"Titel"}, {"1 2"});
    tgokspel s(g);
    std::string fout;
    EXPECT_FALSE(s.startsimuleren(fout));
    EXPECT_FALSE(fout.empty());
    EXPECT_FALSE(s.spelbezig);
    g.lijst1 = {"1 +"};
    EXPECT_FALSE(s.startsimuleren(fout));
    EXPECT_EQ(fout, "Verkeerd getal in lijst");
    // Lists without a common value play, five distinct values per row.
    g.lijst1 = {"1 2"};
    g.lijst2 = {"3 4 5"};
    ASSERT_TRUE(s.startsimuleren(fout));
    s.volgendestap(10, 0);
    for (const auto& rij : g.simbak1)
        EXPECT_EQ(rij.size(), 5u);
}

TEST(Gokspel, GezaaideTrekkingenVolgenDeLijst)
{
    // Chi-square against the hidden list's frequencies; 20.515 is the
    // 0.999 quantile with 5 degrees of freedom (scipy.stats.chi2.ppf).
    tgok g;
    tgokspel s(g);
    const tvastzaad vast(2024);
    std::string fout;
    ASSERT_TRUE(s.startsimuleren(fout));
    const int n = 1600;
    s.opvoorraad(n);
    const auto& aantallen = s.uitverdeling1 ? g.aantallen1 : g.aantallen2;
    const double totaal = s.uitverdeling1 ? 6 : 16;
    double chi = 0;
    for (size_t i = 0; i < 6; ++i) {
        const double e = n * aantallen[i] / totaal;
        chi += (s.getrokkenaantallen[i] - e) * (s.getrokkenaantallen[i] - e) / e;
    }
    EXPECT_LT(chi, 20.515);
    // Every simulated sample grew by one draw per value.
    for (const auto* bak : {&g.simbak1, &g.simbak2})
        for (const auto& rij : *bak)
            EXPECT_EQ(std::accumulate(rij.begin(), rij.end(), 0), n);
    EXPECT_EQ(s.aantalgetrokken(), n);
    // The proportions page grows its counts the same way.
    s.stopsimuleren();
    s.soort = gokproportie;
    ASSERT_TRUE(s.startsimuleren(fout));
    s.opvoorraad(100);
    for (int k = 0; k < goksimulaties; ++k) {
        EXPECT_LE(g.simwaarde1[k], 100);
        EXPECT_LE(g.simwaarde2[k], 100);
    }
    EXPECT_GT(g.simwaarde1[0] + g.simwaarde2[0], 0);
}

TEST(Gokspel, AnimatieOpDeTestklok)
{
    tgok g;
    tgokspel s(g);
    const tvastzaad vast(7);
    std::string fout;
    // 15 frames per value; the last frame 15n - 1 ends the batch.
    struct duur {
        int n;
        double ms;
    };
    for (const duur d : {duur{1, 2000}, {10, 2000}, {100, 4000}, {1000, 4000}}) {
        ASSERT_TRUE(s.startsimuleren(fout));
        s.beeld.asboven = 10;
        s.beeld.basis = 300;
        s.volgendestap(d.n, 1000);
        // Frames are rounded, so the batch ends half a frame before its time.
        EXPECT_TRUE(s.animatiestap(1000 + static_cast<int64_t>(0.85 * d.ms)).bezig) << d.n;
        EXPECT_TRUE(s.animatiestap(1000 + static_cast<int64_t>(d.ms)).klaar) << d.n;
        EXPECT_EQ(s.aantalgetoond, d.n);
        s.stopsimuleren();
    }
    // Landing order and the falling ball of a batch of 10 (75 frames a second).
    ASSERT_TRUE(s.startsimuleren(fout));
    s.beeld.asboven = 10;
    s.beeld.basis = 310;
    s.beeld.stap = -8;
    s.volgendestap(10, 0);
    tgokanimatie a = s.animatiestap(0);
    EXPECT_EQ(a.baly, 10);  // waits at the top
    a = s.animatiestap(static_cast<int64_t>(10 * 1000 / 75.0));  // frame 10: halfway down
    EXPECT_EQ(a.baly, (5 * 310 + 5 * 10) / 10);
    // Half a pixel rounds to even: (5 * 311 + 5 * 10) / 10 = 160.5 gives 160.
    s.beeld.basis = 311;
    a = s.animatiestap(static_cast<int64_t>(10 * 1000 / 75.0));
    EXPECT_EQ(a.baly, 160);
    s.beeld.basis = 310;
    a = s.animatiestap(static_cast<int64_t>(std::ceil(45 * 1000 / 75.0)));  // frame 45: three landed
    EXPECT_TRUE(a.geland);
    EXPECT_EQ(s.verwerkt, 3);
    EXPECT_EQ(std::accumulate(s.getoondeaantallen.begin(), s.getoondeaantallen.end(), 0), 3);
    // A "Play" in the middle keeps the landed values and catches up at the end.
    s.volgendestap(10, 1000);
    EXPECT_EQ(s.aantalgetoond, 3);
    EXPECT_EQ(std::accumulate(s.getoondeaantallen.begin(), s.getoondeaantallen.end(), 0), 3);
    a = s.animatiestap(1000 + 2000);
    EXPECT_TRUE(a.klaar);
    EXPECT_EQ(s.aantalgetoond, 20);
    EXPECT_EQ(s.getoondeaantallen, s.getrokkenaantallen);
}

TEST(Gokspel, HistogramklasseVanDeRand)
{
    EXPECT_EQ(gokklasse(10, 0, 81), 10);
    EXPECT_EQ(gokklasse(9.99L, 0, 81), 9);
    EXPECT_EQ(gokklasse(81, 0, 81), 80);  // the end falls in the last class
    EXPECT_EQ(gokklasse(0, 0, 81), -1);
    EXPECT_EQ(gokklasse(81.5L, 0, 81), -1);
}

TEST(Gokspel, PlaatjesWisselenVanStippenNaarStaven)
{
    tgok g;
    tgokspel s(g);
    const tvastzaad vast(3);
    std::string fout;
    TBitmap b;
    ASSERT_TRUE(s.startsimuleren(fout));
    s.volgendestap(10, 0);
    s.animatiestap(100000);
    tekengoksample(b, 900, 500, s, s.aantalgetoond, false, {});
    EXPECT_EQ(s.beeld.stap, -8);  // stacked balls up to 50 values
    EXPECT_FALSE(s.beeld.staven);
    s.volgendestap(40, 0);
    s.animatiestap(100000);
    tekengoksample(b, 900, 500, s, s.aantalgetoond, false, {});
    EXPECT_FALSE(s.beeld.staven);  // 50 values
    s.volgendestap(1, 0);
    tekengoksample(b, 900, 500, s, s.aantalgetoond, false, {});
    EXPECT_TRUE(s.beeld.staven);  // the 51st on its way switches to bars
    s.animatiestap(100000);
    tekengoksample(b, 900, 500, s, s.aantalgetoond, true, {});
    EXPECT_NE(s.beeld.stap, -8);
    EXPECT_EQ(s.beeld.basis, s.beeld.asonder);
    // The normal page's histogram from 501 values on.
    tgokspel t(g);
    t.soort = goknormaal;
    ASSERT_TRUE(t.startsimuleren(fout));
    t.volgendestap(500, 0);
    t.animatiestap(100000);
    tekengoksample(b, 900, 500, t, t.aantalgetoond, false, {});
    EXPECT_FALSE(t.beeld.staven);
    t.volgendestap(1, 0);
    tekengoksample(b, 900, 500, t, t.aantalgetoond, false, {});
    EXPECT_TRUE(t.beeld.staven);
    // The normal curves: the range before the nice scale covers -5..55.
    g.sigma2 = 10;
    const tgokkrommeas k = tekengokkrommen(b, 900, 300, g);
    EXPECT_LE(k.minimum, -5);
    EXPECT_GE(k.maximum, 55);
}
