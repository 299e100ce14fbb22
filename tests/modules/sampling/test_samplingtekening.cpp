// The layouts and counts of the sampling-distribution window's pictures:
// count scales, the own axis, the classes of the histograms, the bars of
// the current sample and the picture of the test statistic.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cmath>

#include "core/toeval.h"
#include "core/vars.h"
#include "core/verdeling.h"
#include "modules/sampling/samplingtekening.h"

TEST(samplingtekening, telschaalTop)
{
    const int32_t gevallen[][2] = {{0, 25}, {7, 25}, {25, 50}, {79, 100}, {80, 100}, {100, 150}};
    for (const auto& g : gevallen)
        EXPECT_EQ(telschaaltop(g[0]), g[1]) << g[0];
}

TEST(samplingtekening, eigenAsBijGelijkeSleutels)
{
    const struct {
        ext sleutel;
        bool variantie;
        ext van, tot;
    } gevallen[] = {{998, true, 990, 1000}, {995, true, 990, 1000}, {3, true, 0, 10},
                    {20, false, 15, 25}, {38, false, 30, 40}};
    for (const auto& g : gevallen) {
        ext a = 0, b = 0, w = 0;
        eigenasbereik(g.sleutel, g.sleutel, g.variantie, a, b, w);
        EXPECT_EQ(a, g.van) << g.sleutel;
        EXPECT_EQ(b, g.tot) << g.sleutel;
        EXPECT_EQ(w, 1);
    }
    // Different keys: 100 classes, the top above the largest key.
    ext a = 0, b = 0, w = 0;
    eigenasbereik(2, 7, false, a, b, w);
    EXPECT_EQ(a, 2);
    EXPECT_NEAR(w, 0.05L, 1e-15);
    EXPECT_GT(b, 7);
}

TEST(samplingtekening, klassenTellen)
{
    thistogramklassen k;
    k.breedte = 0.5L;
    k.begin = 0;
    k.aantal = 4;
    // Outside the range, and beyond the last class, nothing is counted.
    const std::vector<int32_t> tel = telklassen({0, 0.49L, 0.5L, 1.9L, 2.0L, -0.1L, 1e100L}, k, 0, 2);
    EXPECT_EQ(tel, (std::vector<int32_t>{2, 1, 0, 1}));
}

TEST(samplingtekening, janeeToetsklassenTellenDeHoogsteMee)
{
    // n = 20, p0 = 0.5: S = sqrt(0.25/20), one count moves z by 1/(S n).
    const ext s = std::sqrt(0.25L / 20);
    const thistogramklassen k = janeetoetsklassen(20, 0.5L, 7, 13);
    EXPECT_EQ(k.aantal, 21);
    EXPECT_NEAR(k.breedte, 1 / (s * 20), 1e-15);
    EXPECT_NEAR(k.begin, (-0.5L / 20 - 0.5L) / s, 1e-15);
    std::vector<ext> z;
    for (int c = 0; c <= 20; ++c)
        z.push_back((c / 20.0L - 0.5L) / s);
    const std::vector<int32_t> tel = telklassen(z, k, k.begin, k.begin + k.aantal * k.breedte);
    EXPECT_EQ(tel, std::vector<int32_t>(21, 1));
    // Large samples are grouped to at most 80 classes over the counts seen.
    const thistogramklassen g = janeetoetsklassen(1000, 0.3L, 200, 420);
    EXPECT_EQ(g.aantal, 220 / 3 + 1);
    // p0 of 0 or 1 has no classes.
    EXPECT_EQ(janeetoetsklassen(20, 1, 0, 20).aantal, 0);
}

TEST(samplingtekening, staafindexVanDeSteekproef)
{
    tsamplingindeling ind = maakindeling(900, 250, 7, 13);
    tparametrischbeeld f;
    f.vanwaarde = 1;
    f.totwaarde = 6;
    EXPECT_EQ(staafindex(1, vormdiscreet, f, ind), 0);
    EXPECT_EQ(staafindex(6, vormdiscreet, f, ind), 5);
    // Grid and yes/no values: one bar per half unit.
    EXPECT_EQ(staafindex(1, vormproporties, f, ind), 2);
    EXPECT_EQ(staafindex(12.7L, vormscheeflinks, f, ind), 25);
    EXPECT_EQ(staafindex(ontbrekend, vormscheeflinks, f, ind), -1);
    // Parametric shapes: 80 bars over the axis, its top end outside.
    ind.asmin = -3;
    ind.asmax = 3;
    EXPECT_EQ(staafindex(-3, vormnormaal, f, ind), 0);
    EXPECT_EQ(staafindex(0, vormnormaal, f, ind), 40);
    EXPECT_EQ(staafindex(3, vormnormaal, f, ind), -1);
}

TEST(samplingtekening, indelingEnPopulatieschaal)
{
    tsamplingindeling ind = maakindeling(900, 250, 7, 13);
    EXPECT_EQ(ind.celbreedte, (900 - 42) / 81);
    EXPECT_EQ(ind.rechts - ind.links, 80 * ind.celbreedte);
    EXPECT_EQ(ind.basis, 250 - 39);
    EXPECT_EQ(ind.boven, 26);
    zetpopulatieschaal(ind, vormscheeflinks, 0, 40);
    EXPECT_EQ(ind.kolom(0), ind.links);
    EXPECT_EQ(ind.kolom(40), ind.rechts);
    zetpopulatieschaal(ind, vormnormaal, -3, 3);
    EXPECT_EQ(ind.kolom(0), (ind.links + ind.rechts) / 2);
    EXPECT_NEAR(ind.waardevan(ind.kolom(1.5L)), 1.5L, 1 / ind.schaal);
    // A missing value never becomes an integer out of range.
    EXPECT_EQ(ind.kolom(ontbrekend), 16000);
    EXPECT_EQ(ind.kolom(std::nan("")), -16000);
}

TEST(samplingtekening, toetsbeeldZonderSteekproeven)
{
    tsamplingrun r;
    r.keuze.vorm = vormnormaal;
    tverdeling z;
    z.soort = verdelingNormaal;
    z.reeel2 = 1;
    tverdelingsbeeld v;
    v.run = &r;
    v.toetsverdeling = &z;
    v.ondergrens = -4;
    v.bovengrens = 4;
    tsamplingindeling pop = maakindeling(900, 250, 7, 13);
    zetpopulatieschaal(pop, vormnormaal, -3, 3);
    tsamplingindeling ind;
    ind.hoogte = 250;
    TBitmap b;
    t_schuif a, c;
    t_schuif* links = &a;
    t_schuif* rechts = &c;
    tekenverdeling(b, pop, v, ind, links, rechts);
    // The expected range of the statistic, and its curve in red at the top of the scale.
    EXPECT_EQ(ind.asmin, -4);
    EXPECT_EQ(ind.asmax, 4);
    const QImage beeld = b.Image();
    int rood = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            rood += beeld.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rood, 200);
}
