// The set of distributions as plain code: each kind's table row against
// scipy, the colour offered over fourteen additions, the check a read set
// passes, the axis fields, and drawings whose loops stay inside the range.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/vars.h"
#include "modules/distributions/verdelingenset.h"
#include "platform/canvas.h"
#include "tests/core/verdelingbouwer.h"

namespace {

void voegtoe(tfunctielijst& set, const tverdeling& v) { set.Add(std::make_unique<tverdeling>(v)); }

} // namespace

TEST(Verdelingenset, TableRowsOfEveryKind)
{
    const char teken = systeemdecimaalteken;
    systeemdecimaalteken = '.';
    // Reference values from scipy.stats: cdf(x), mean(), std() (geom counts
    // from 1; expon with scale = the mean; hypergeom(M=N, n=D, N=n)).
    struct geval {
        tverdeling v;
        ext x;
        const char *cdf, *gem, *sd;
    };
    const geval gevallen[] = {
        {maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1), 1, "0.841345", "0.000000", "1.000000"},
        {maakverdeling(verdelingNormaal, 0, 0, 0, 2, 3), 1, "0.369441", "2.000000", "3.000000"},
        {maakverdeling(verdelingBinomiaal, 10, 0, 0, 0.5L), 1, "0.010742", "5.000000", "1.581139"},
        {maakverdeling(verdelingBinomiaal, 20, 0, 0, 0.3L), 5.7L, "0.416371", "6.000000", "2.049390"},
        {maakverdeling(verdelingHypergeometrisch, 30, 10, 15), 1, "0.002599", "5.000000", "1.313064"},
        {maakverdeling(verdelingHypergeometrisch, 30, 10, 15), 5, "0.650075", "5.000000", "1.313064"},
        {maakverdeling(verdelingGeometrisch, 0, 0, 0, 0.5L), 1, "0.500000", "2.000000", "1.414214"},
        {maakverdeling(verdelingGeometrisch, 0, 0, 0, 0.2L), 3.5L, "0.488000", "5.000000", "4.472136"},
        {maakverdeling(verdelingGeometrisch, 0, 0, 0, 0.2L), 0.5L, "0.000000", "5.000000", "4.472136"},
        {maakverdeling(verdelingPoisson, 0, 0, 0, 1), 1, "0.735759", "1.000000", "1.000000"},
        {maakverdeling(verdelingPoisson, 0, 0, 0, 4.5L), 3, "0.342296", "4.500000", "2.121320"},
        {maakverdeling(verdelingExponentieel, 0, 0, 0, 1), 1, "0.632121", "1.000000", "1.000000"},
        {maakverdeling(verdelingExponentieel, 0, 0, 0, 2.5L), 1, "0.329680", "2.500000", "2.500000"},
        {maakverdeling(verdelingT, 2), 1, "0.788675", "0.000000", "--"},
        {maakverdeling(verdelingT, 5), 1, "0.818391", "0.000000", "1.290994"},
        {maakverdeling(verdelingChikwadraat, 2), 1, "0.393469", "2.000000", "2.000000"},
        {maakverdeling(verdelingChikwadraat, 7), 5, "0.340037", "7.000000", "3.741657"},
        {maakverdeling(verdelingF, 5, 2), 1, "0.431201", "--", "--"},
        {maakverdeling(verdelingF, 5, 10), 1, "0.534881", "1.250000", "1.163687"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.v.formuletekst() + " x=" + std::to_string(double(g.x)));
        EXPECT_EQ(verdelingencel(g.v, 1, true, g.x, 6), g.cdf);
        EXPECT_EQ(verdelingencel(g.v, 2, true, g.x, 6), g.gem);
        EXPECT_EQ(verdelingencel(g.v, 3, true, g.x, 6), g.sd);
        // No number in "x waarde": no probability, the moments stay.
        EXPECT_EQ(verdelingencel(g.v, 1, false, 0, 6), "--");
    }
    EXPECT_EQ(verdelingencel(maakverdeling(verdelingBinomiaal, 10, 0, 0, 0.5L), 0, true, 1, 4), "Binomiaal(n=10 , p=0.50)");
    EXPECT_EQ(verdelingencel(maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1), 1, true, 1, 0), "1");
    EXPECT_EQ(verdelingenkop(1, "2,5"), "P( X <= 2,5)");
    systeemdecimaalteken = teken;
}

TEST(Verdelingenset, ColourOfferedOverFourteenAdditions)
{
    tfunctielijst set;
    TColor kleur = clRed;
    std::vector<TColor> aangeboden;
    for (int i = 0; i < 14; ++i) {
        tverdeling v = maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1);
        v.kleur = int32_t(kleur);
        voegtoe(set, v);
        kleur = verdelingvolgendekleur(set, kleur);
        aangeboden.push_back(kleur);
    }
    // The first twelve colours in turn; all twelve used: the choice stays;
    // then entry 13 mod 13 (red) and 14 mod 13 (blue).
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(aangeboden[i], groepkleuren[i + 1]) << i;
    EXPECT_EQ(aangeboden[11], groepkleuren[11]);
    EXPECT_EQ(aangeboden[12], clRed);
    EXPECT_EQ(aangeboden[13], clBlue);

    // A colour freed by a removal is offered first again.
    while (set.Count() > 3)
        set.Delete(set.Count() - 1);
    set.Delete(1);
    EXPECT_EQ(verdelingvolgendekleur(set, clBlack), clBlue);
    // White is never free: a set of whites is offered red.
    tfunctielijst wit;
    tverdeling w;
    w.kleur = int32_t(clWhite);
    voegtoe(wit, w);
    EXPECT_EQ(verdelingvolgendekleur(wit, clWhite), clRed);
}

TEST(Verdelingenset, CheckRefusesWhatTheEntryPagesCannotMake)
{
    struct geval {
        tverdeling v;
        const char* reden;
    };
    const geval gevallen[] = {
        {maakverdeling(9), "verdeling 1: onbekende soort 9"},
        {maakverdeling(-1), "verdeling 1: onbekende soort -1"},
        {maakverdeling(verdelingBinomiaal, 0, 0, 0, 0.5L), "verdeling 1: het aantal n moet tussen 1 en 100 liggen"},
        {maakverdeling(verdelingBinomiaal, 2000000000, 0, 0, 0.5L), "verdeling 1: het aantal n moet tussen 1 en 100 liggen"},
        {maakverdeling(verdelingHypergeometrisch, 1001, 10, 15), "verdeling 1: de populatie N moet tussen 0 en 1000 liggen"},
        {maakverdeling(verdelingHypergeometrisch, 30, 0, 15), "verdeling 1: de deelgroep D moet tussen 1 en 1000 liggen"},
        {maakverdeling(verdelingHypergeometrisch, 30, 10, -1), "verdeling 1: de steekproef n moet tussen 0 en 1000 liggen"},
        {maakverdeling(verdelingT, 1001), "verdeling 1: het aantal vrijheidsgraden moet tussen 1 en 1000 liggen"},
        {maakverdeling(verdelingChikwadraat, 0), "verdeling 1: het aantal vrijheidsgraden moet tussen 1 en 1000 liggen"},
        {maakverdeling(verdelingF, 5, 501), "verdeling 1: de vrijheidsgraden moeten tussen 1 en 500 liggen"},
    };
    for (const geval& g : gevallen) {
        tfunctielijst set;
        voegtoe(set, g.v);
        EXPECT_EQ(verdelingensetweigering(set), g.reden);
    }
    tfunctielijst goed;
    for (const tverdeling& v : {maakverdeling(verdelingBinomiaal, 100, 0, 0, 0.5L), maakverdeling(verdelingHypergeometrisch, 1000, 1000, 0),
                                maakverdeling(verdelingF, 500, 1), maakverdeling(verdelingPoisson, 0, 0, 0, 1e6L)})
        voegtoe(goed, v);
    EXPECT_EQ(verdelingensetweigering(goed), "");
    goed.xmax = goed.xmin;
    EXPECT_EQ(verdelingensetweigering(goed), "\"x van\" moet kleiner zijn dan \"x tot\"");
    goed.xmax = 3;
    goed.stap = 0;
    EXPECT_EQ(verdelingensetweigering(goed), "de afstand van de strepen moet groter zijn dan 0");
    EXPECT_EQ(verdelingensetmelding(goed, "a.dst"),
              "Het bestand a.dst is niet gelezen: de afstand van de strepen moet groter zijn dan 0");
    // A stored top of the vertical axis at or below 0, or not finite.
    goed.stap = ontbrekend;
    for (const ext top : {ext(0), ext(-1), std::numeric_limits<ext>::infinity(), std::numeric_limits<ext>::quiet_NaN()}) {
        goed.ymax = top;
        EXPECT_EQ(verdelingensetweigering(goed), "het maximum van de verticale as moet groter zijn dan 0") << double(top);
    }
    goed.ymax = 0.5L;
    EXPECT_EQ(verdelingensetweigering(goed), "");
}

TEST(Verdelingenset, ReadingChecksBeforeItGivesASet)
{
    tfunctielijst set;
    voegtoe(set, maakverdeling(verdelingBinomiaal, 10, 0, 0, 0.5L));
    MemoryStream goed;
    set.schrijfstream(goed);
    std::string fout;
    goed.seek(0);
    ASSERT_NE(leesverdelingenset(goed, "a.dst", fout), nullptr);
    EXPECT_EQ(fout, "");

    (*set[0]).geheel1 = 5000;
    MemoryStream groot;
    set.schrijfstream(groot);
    groot.seek(0);
    EXPECT_EQ(leesverdelingenset(groot, "a.dst", fout), nullptr);
    EXPECT_EQ(fout, "Het bestand a.dst is niet gelezen: verdeling 1: het aantal n moet tussen 1 en 100 liggen");

    std::vector<uint8_t> kort = goed.alsvector();
    kort.resize(kort.size() - 3);
    MemoryStream afgekapt(kort.data(), kort.size());
    EXPECT_EQ(leesverdelingenset(afgekapt, "a.dst", fout), nullptr);
    EXPECT_EQ(fout, "Het bestand a.dst is beschadigd of is geen verdelingenbestand; het is niet gelezen");
}

TEST(Verdelingenset, AxisFields)
{
    const char teken = systeemdecimaalteken;
    systeemdecimaalteken = '.';
    tfunctielijst set;
    const tasvelden nieuw = asveldenvan(set);
    EXPECT_EQ(nieuw.xvan, "-3");
    EXPECT_EQ(nieuw.xtot, "3");
    EXPECT_EQ(nieuw.eerste, "");
    EXPECT_EQ(nieuw.afstand, "");
    EXPECT_EQ(nieuw.ytot, "");

    struct geval {
        tasvelden v;
        const std::string tasvelden::* fout;
    };
    const geval gevallen[] = {
        {{"a", "3", "", "", "0", ""}, &tasvelden::xvan},
        {{"", "3", "", "", "0", ""}, &tasvelden::xvan},
        {{"-3", "", "", "", "0", ""}, &tasvelden::xtot},
        {{"3", "3", "", "", "0", ""}, &tasvelden::xtot},
        {{"4", "3", "", "", "0", ""}, &tasvelden::xtot},
        {{"-3", "3", "", "", "0", "x"}, &tasvelden::ytot},
        {{"-3", "3", "1x", "", "0", ""}, &tasvelden::eerste},
        {{"-3", "3", "", "0", "0", ""}, &tasvelden::afstand},
        {{"-3", "3", "", "-1", "0", ""}, &tasvelden::afstand},
        {{"-3", "3", "", " ", "0", " "}, nullptr},
        {{"-2,5", "10", "0", "2", "0", "0.5"}, nullptr},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(asveldweigering(g.v), g.fout) << g.v.xvan << " " << g.v.xtot << " " << g.v.afstand;

    EXPECT_FALSE(zetasvelden({"-3", "3", "", "0", "0", ""}, set));
    EXPECT_EQ(set.stap, ontbrekend);
    ASSERT_TRUE(zetasvelden({"-2,5", "10", "0", "2", "0", "0.5"}, set));
    EXPECT_EQ(set.xmin, -2.5L);
    EXPECT_EQ(set.xmax, 10);
    EXPECT_EQ(set.eerstestreep, 0);
    EXPECT_EQ(set.stap, 2);
    EXPECT_EQ(set.ymax, 0.5L);
    // Emptied fields are missing again.
    ASSERT_TRUE(zetasvelden({"-2,5", "10", "", "", "0", ""}, set));
    EXPECT_EQ(set.ymax, ontbrekend);
    EXPECT_EQ(set.eerstestreep, ontbrekend);
    EXPECT_EQ(asveldenvan(set).xvan, "-2.5");
    systeemdecimaalteken = teken;
}

class Verdelingentekening : public ::testing::Test {
protected:
    TBitmap b{1066, 600};
    t_assen assen;
    tverdelingenuitslag teken(const tfunctielijst& set)
    {
        b.Canvas().Brush = {clWhite, bsSolid};
        b.Canvas().FillRect({0, 0, b.Width(), b.Height()});
        return tekenverdelingenset(b.Canvas(), b.Width(), b.Height(), assen, set, {});
    }
    TColor pixel(int x, int y) { return bgrvankleur(b.Image().pixelColor(x, y)); }
};

TEST_F(Verdelingentekening, RangeAndHeight)
{
    tfunctielijst set;
    set.xmin = 0;
    set.xmax = 10;
    // Never laid out and empty: -3 to 3, height 1, whatever the set says.
    tverdelingenuitslag u = teken(set);
    EXPECT_EQ(u.xvan, -3);
    EXPECT_EQ(u.xtot, 3);
    EXPECT_EQ(u.ymax, 1);
    // Laid out once: the set's bounds, and 1.1 for an empty set.
    u = teken(set);
    EXPECT_EQ(u.xvan, 0);
    EXPECT_EQ(u.xtot, 10);
    EXPECT_DOUBLE_EQ(double(u.ymax), 1.1);

    // N(0, 1) peaks at 1/sqrt(2 pi) = 0.3989; the height uses 0.4 / sigma.
    set.xmin = -3;
    set.xmax = 3;
    voegtoe(set, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1));
    u = teken(set);
    EXPECT_NEAR(double(u.ymax), 1.1 * 0.4, 1e-12);
    // Poisson(1) on [-3, 3]: P(0) = P(1) = e^-1 = 0.36788 is higher still.
    voegtoe(set, maakverdeling(verdelingPoisson, 0, 0, 0, 1));
    u = teken(set);
    EXPECT_NEAR(double(u.ymax), 1.1 * 0.4, 1e-12);
    voegtoe(set, maakverdeling(verdelingGeometrisch, 0, 0, 0, 0.6L));
    u = teken(set);
    EXPECT_NEAR(double(u.ymax), 1.1 * 0.6, 1e-12);
    set.ymax = 2;
    EXPECT_EQ(teken(set).ymax, 2);
    set.ymax = ontbrekend;
    EXPECT_NEAR(double(teken(set).ymax), 1.1 * 0.6, 1e-12);

    // The mapping puts x from and x to at the ends of the axis.
    EXPECT_EQ(u.px(u.xvan), u.links);
    EXPECT_EQ(u.px(u.xtot), u.rechts);
    EXPECT_EQ(u.py(0), u.onder);
    EXPECT_EQ(u.py(u.ymax), u.boven);
}

TEST_F(Verdelingentekening, TicksFromTheSet)
{
    tfunctielijst set;
    set.xmin = -3;
    set.xmax = 3;
    teken(set);
    // Only a distance: ticks from x from at that distance.
    set.stap = 0.5L;
    teken(set);
    EXPECT_FALSE(assen.xas.gelijkeverdeling);
    EXPECT_EQ(assen.xas.eerstestreep, -3);
    EXPECT_EQ(assen.xas.stap, 0.5L);
    EXPECT_EQ(assen.xas.aantalstrepen, 13);
    // Only a first tick: the range over the automatic number of steps.
    set.stap = ontbrekend;
    set.eerstestreep = -2;
    teken(set);
    EXPECT_EQ(assen.xas.eerstestreep, -2);
    EXPECT_GT(assen.xas.stap, 0);
}

TEST_F(Verdelingentekening, BarsStayInsideTheRange)
{
    tfunctielijst set;
    set.xmin = -3;
    set.xmax = 3;
    teken(set);
    tverdeling bin = maakverdeling(verdelingBinomiaal, 10, 0, 0, 0.5L);
    bin.kleur = int32_t(clBlue);
    bin.gevuld = 1;
    voegtoe(set, bin);
    tverdelingenuitslag u = teken(set);
    // Bars 0..3 are in view (3 only its left half).
    EXPECT_EQ(u.staven, 4);
    // P(X = 2) = 45/1024 = 0.0439 fills its bar in blue.
    EXPECT_EQ(pixel(u.px(2), u.py(45.0L / 1024 / 2)), clBlue);
    EXPECT_EQ(pixel(u.px(-2), u.onder - 3), clWhite);

    // A huge "x tot" and lambda: bars narrower than a pixel share columns.
    tfunctielijst wijd;
    wijd.xmin = -1;
    wijd.xmax = 1e12L;
    voegtoe(wijd, maakverdeling(verdelingGeometrisch, 0, 0, 0, 0.5L));
    voegtoe(wijd, maakverdeling(verdelingPoisson, 0, 0, 0, 1e6L));
    voegtoe(wijd, maakverdeling(verdelingHypergeometrisch, 1000, 999, 999));
    wijd.ymax = 1;
    u = teken(wijd);
    // At most one bar per pixel column for each of the three.
    EXPECT_LE(u.staven, 3 * (u.rechts - u.links + 2));
    // A range so wide that a value's place within its pixel rounds away.
    tfunctielijst heelwijd;
    heelwijd.xmin = -1e30L;
    heelwijd.xmax = 1e30L;
    voegtoe(heelwijd, maakverdeling(verdelingGeometrisch, 0, 0, 0, 1e-300L));
    u = teken(heelwijd);
    EXPECT_LE(u.staven, u.rechts - u.links + 2);

    // Around lambda, bars of P(X = 1e6) = 0.000399 on a height of 0.001.
    wijd.xmin = 1e6L - 5;
    wijd.xmax = 1e6L + 5;
    wijd.ymax = 0.001L;
    u = teken(wijd);
    EXPECT_EQ(u.staven, 2 * 11);  // the geometric and the Poisson bars in view
}
