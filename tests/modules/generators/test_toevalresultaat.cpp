// The lab's results picture laid out without a window: classes, counts,
// bars, the normal curve, the sliders and the mean line.
#include <gtest/gtest.h>

#include <cmath>

#include "core/schuiven.h"
#include "core/setup.h"
#include "core/verdeling.h"
#include "modules/generators/toevaldata.h"
#include "modules/generators/toevalresultaat.h"
#include "tests/core/datasetbouwer.h"

namespace {

// 100 reals 10 + 3 sin(1.7 i) + 0.013 i, i = 0..99.
struct trdata {
    tsetup d;
    tvariabele* v = nullptr;
    explicit trdata(int aantal = 100)
    {
        v = bouwer::voegtoe(d, "x", soortreal);
        for (int i = 0; i < aantal; ++i) {
            tgegrecord w;
            w.realwaarde = 10 + 3 * std::sin(1.7L * i) + 0.013L * i;
            d.zetwaarde(*v, *d.voegrecordtoe(), w);
        }
    }
};

} // namespace

TEST(ToevalResultaat, KlassenEnVerticaalMaximum)
{
    struct {
        int waarden, getypt, klassen;
    } const klassen[] = {{31, 0, 20}, {12, 0, 4}, {4, 0, 2}, {30, 1, 10}, {1000, 7, 7}};
    for (const auto& k : klassen)
        EXPECT_EQ(toevalklassen(k.waarden, k.getypt), k.klassen) << k.waarden << " " << k.getypt;
    struct {
        int grootste, maximum;
    } const maxima[] = {{0, 5}, {29, 30}, {30, 50}, {79, 100}, {80, 100}, {100, 150}};
    for (const auto& m : maxima)
        EXPECT_EQ(toevalvertmax(m.grootste), m.maximum) << m.grootste;
}

TEST(ToevalResultaat, HistogramTellingenEnKromme)
{
    const bouwer::Schakelaars sd(false, false); // divisor n - 1
    trdata t;
    TBitmap b(600, 400);
    ttoevalhist h = berekentoevalhist(b.Canvas(), 600, 400, t.d, *t.v, 0, true);
    ASSERT_TRUE(h.getekend);
    ASSERT_TRUE(h.indeling);
    const tindeling& ind = *h.indeling;
    // The division's breaks: 7 to 14.5 in steps of 0.5.
    ASSERT_EQ(ind.aantalklassen, 15);
    EXPECT_NEAR(double(ind.grenzen[0]), 7.0, 1e-12);
    EXPECT_NEAR(double(ind.vast->breedte), 0.5, 1e-12);
    // numpy.histogram(x, bins=np.arange(7, 14.51, 0.5)) (R: hist(x, breaks, right=FALSE)).
    const std::vector<int32_t> verwacht = {5, 10, 10, 6, 6, 6, 6, 5, 6, 6, 6, 8, 10, 8, 2};
    EXPECT_EQ(h.aantallen, verwacht);
    EXPECT_EQ(h.vertmax, 15);
    // mean(x), sd(x) in numpy (ddof = 1).
    EXPECT_NEAR(double(h.gemiddelde), 10.639117311659376, 1e-12);
    EXPECT_NEAR(double(h.sd), 2.1549563111056655, 1e-12);
    // Bars: height count * span / 15 above the axis, one pixel inside the class.
    const int span = h.yas.onder - h.yas.boven;
    ASSERT_EQ(h.staven.size(), 15u);
    for (size_t k = 0; k < h.staven.size(); ++k) {
        EXPECT_EQ(h.staven[k].top, h.yas.onder - verwacht[k] * span / 15) << k;
        EXPECT_EQ(h.staven[k].links, h.xas.teksten[k].links + 1);
        EXPECT_EQ(h.staven[k].rechts, h.xas.teksten[k].rechts - 1);
    }
    // The curve: n w dnorm(v, mean, sd) counts at 101 points from 7 to 14.5.
    ASSERT_TRUE(h.kromme);
    ASSERT_EQ(h.krommepunten.size(), 101u);
    struct {
        int i;
        double telling; // 100 * 0.5 * scipy.stats.norm.pdf(v, 10.6391..., 2.15495...)
    } const punten[] = {{0, 2.2242656}, {50, 9.2441436}, {100, 1.8595721}};
    for (const auto& p : punten) {
        const double y = h.yas.onder - p.telling / 15 * span;
        EXPECT_NEAR(h.krommepunten[p.i].y(), y, 1.0) << p.i;
    }
    EXPECT_EQ(h.krommepunten.front().x(), h.xas.xbegin);
    EXPECT_EQ(h.krommepunten.back().x(), h.xas.xeind);
    EXPECT_NEAR(double(h.asmin), 7.0, 1e-12);
    EXPECT_NEAR(double(h.asmax), 14.5, 1e-12);
}

TEST(ToevalResultaat, DeKrommeBlijftBinnenHetPlaatje)
{
    // Evenly spread values: the normal curve's top is about 1.38 (0.3989 times
    // the root of 12) times the bars' height, above the highest bar.
    for (const int aantal : {100, 290, 1000, 5000}) {
        tsetup d;
        tvariabele* v = bouwer::voegtoe(d, "x", soortreal);
        for (int i = 0; i < aantal; ++i) {
            tgegrecord w;
            w.realwaarde = 10.0L * i / aantal;
            d.zetwaarde(*v, *d.voegrecordtoe(), w);
        }
        TBitmap b(600, 400);
        const ttoevalhist h = berekentoevalhist(b.Canvas(), 600, 400, d, *v, 0, true);
        ASSERT_TRUE(h.kromme) << aantal;
        for (const QPoint& p : h.krommepunten)
            EXPECT_GE(p.y(), h.yas.boven) << aantal << " values: the curve above the frame";
        for (const ttoevalstaaf& s : h.staven)
            EXPECT_GE(s.top, h.yas.boven) << aantal;
    }
}

TEST(ToevalResultaat, GeenWaardenGeenHistogramEnGeheleWaardenGecentreerd)
{
    tsetup leeg;
    tvariabele* v = bouwer::voegtoe(leeg, "x", soortreal);
    TBitmap b(400, 300);
    EXPECT_FALSE(berekentoevalhist(b.Canvas(), 400, 300, leeg, *v, 0, false).getekend);

    // Die throws 1..6, ten of each: one class per face, centred on it.
    tsetup d;
    tvariabele* g = bouwer::voegtoe(d, "g", soortgeheel);
    for (int i = 0; i < 60; ++i) {
        tgegrecord w;
        w.intwaarde = i % 6 + 1;
        d.zetwaarde(*g, *d.voegrecordtoe(), w);
    }
    const ttoevalhist h = berekentoevalhist(b.Canvas(), 400, 300, d, *g, 0, false);
    ASSERT_TRUE(h.getekend);
    EXPECT_EQ(h.aantallen, (std::vector<int32_t>{10, 10, 10, 10, 10, 10}));
    EXPECT_TRUE(h.xas.midden);
    EXPECT_NEAR(double(h.asmin), 0.5, 1e-12);
    EXPECT_NEAR(double(h.asmax), 6.5, 1e-12);
    EXPECT_FALSE(h.kromme);
}

TEST(ToevalResultaat, SchuivenTellenOrdenenEnKlemmen)
{
    const bouwer::Schakelaars sd(false, false);
    trdata t;
    TBitmap b(600, 400);
    ttoevalschaal schaal;
    schaal.zet(50, 550, 7, 14.5L);
    tverdeling normaal;
    normaal.soort = verdelingNormaal;
    normaal.reeel1 = 10.639117311659376L;
    normaal.reeel2 = 2.1549563111056655L;
    t_schuif a, c;
    t_schuif *links = &a, *rechts = &c;
    // Dragged past the right one: the pointers change places.
    a.waarde = 13;
    c.waarde = 9;
    const ttoevalschuifvlak vlak{600, 40, 20, 300};
    ttoevalschuifbeeld beeld = berekentoevalschuiven(b.Canvas(), vlak, schaal, 7, 14.5L, links, rechts, t.d,
                                                     *t.v, &normaal);
    EXPECT_EQ(links, &c);
    EXPECT_EQ(rechts, &a);
    EXPECT_EQ(double(links->waarde), 9.0);
    // numpy: (x <= 9).sum(), (x >= 13).sum(); scipy norm.cdf(9, m, s), norm.sf(13, m, s).
    EXPECT_EQ(links->aantallinks, 31);
    EXPECT_EQ(rechts->aantalrechts, 20);
    EXPECT_NEAR(double(links->kanslinks), 0.22344003, 1e-6);
    EXPECT_NEAR(double(rechts->kansrechts), 0.13663581, 1e-6);
    EXPECT_EQ(beeld.linksx, schaal.pixel(9));
    // Four texts: the left pair on two rows, the right pair apart.
    ASSERT_EQ(beeld.teksten.size(), 4u);
    EXPECT_EQ(beeld.teksten[0].tekst, "31.00%");
    EXPECT_TRUE(beeld.teksten[0].waargenomen);
    EXPECT_EQ(beeld.teksten[1].tekst, "22.34%");
    EXPECT_EQ(beeld.teksten[1].x, beeld.teksten[0].x);
    EXPECT_GT(beeld.teksten[1].y, beeld.teksten[0].y + b.Canvas().TextHeight("h") - 1);
    EXPECT_EQ(beeld.teksten[2].tekst, "13.66%");
    EXPECT_EQ(beeld.teksten[2].y, 160);
    EXPECT_EQ(beeld.teksten[3].tekst, "20.00%");
    EXPECT_EQ(beeld.teksten[3].y, 10);

    // Values beyond the axis are held at its ends; without the curve only the
    // observed percentages are written.
    a.waarde = 100;
    c.waarde = -100;
    beeld = berekentoevalschuiven(b.Canvas(), vlak, schaal, 7, 14.5L, links, rechts, t.d, *t.v, nullptr);
    EXPECT_EQ(double(links->waarde), 7.0);
    EXPECT_EQ(double(rechts->waarde), 14.5);
    EXPECT_EQ(links->aantallinks, 0);
    EXPECT_EQ(rechts->aantalrechts, 0);
    EXPECT_EQ(beeld.linksx, 50);
    EXPECT_EQ(beeld.rechtsx, 550);
    ASSERT_EQ(beeld.teksten.size(), 2u);
}

TEST(ToevalResultaat, VijfRecordsGeenTheoretischPercentage)
{
    trdata t(5);
    TBitmap b(400, 300);
    ttoevalschaal schaal;
    schaal.zet(0, 400, 7, 15);
    tverdeling normaal;
    normaal.soort = verdelingNormaal;
    normaal.reeel1 = 10;
    normaal.reeel2 = 2;
    t_schuif a, c;
    t_schuif *links = &a, *rechts = &c;
    a.waarde = 9;
    c.waarde = 12;
    const auto beeld = berekentoevalschuiven(b.Canvas(), {400, 30, 10, 250}, schaal, 7, 15, links, rechts,
                                             t.d, *t.v, &normaal);
    EXPECT_EQ(beeld.teksten.size(), 2u);
}

TEST(ToevalResultaat, GemiddeldeRegel)
{
    // Values 2, 4, 4, 4, 5, 5, 7, 9: mean 5, sd (n - 1) = sqrt(32 / 7) = 2.138090.
    ttoevallopend l;
    for (ext x : {2, 4, 4, 4, 5, 5, 7, 9}) {
        ++l.n;
        l.som += x;
        l.kwadraten += x * x;
    }
    EXPECT_EQ(toevalgemiddeldetekst(l, 1), "x = 5.000        Stand.Afw. = 2.138");
    ttoevallopend een;
    een.n = 1;
    een.som = 3;
    een.kwadraten = 9;
    EXPECT_EQ(toevalgemiddeldetekst(een, 0), "");
}

TEST(ToevalResultaat, SchaalHeenEnTerug)
{
    ttoevalschaal s;
    s.zet(40, 540, 0, 10);
    EXPECT_EQ(s.pixel(0), 40);
    EXPECT_EQ(s.pixel(10), 540);
    EXPECT_NEAR(double(s.waarde(290)), 5.0, 1e-12);
    // No width: everything at the left edge, no division by zero.
    s.zet(40, 540, 3, 3);
    EXPECT_EQ(s.pixel(3), 40);
    EXPECT_TRUE(std::isfinite(double(s.waarde(100))));
}
