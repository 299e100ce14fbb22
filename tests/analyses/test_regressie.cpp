// Multiple regression against R's lm (R 4.2, summary(lm(...)), anova(), and
// the residual skewness and kurtosis by their formulas on resid()), and the
// refusals: too few records, collinear variables, the dependent variable
// among the independent ones, a constant dependent variable.
#include <gtest/gtest.h>

#include "analyses/regressie.h"
#include "core/setup.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"
#include "tests/meldingvanger.h"

using namespace bouwer;

namespace {

// Checks a least-squares fit by feeding the same twelve observations in twice, as records of a
// data set and as bare vectors, and holding both results to one set of reference numbers. Apart
// from the check of the picker's choice, the tests call berekenregressie and read the tregressie
// it returns, which holds either results or a refusal text; the functions for cells, output lines
// and plot limits then work from that result. The vectors below are parallel: index i of regx1,
// regx2 and regy is one observation, so changing one value invalidates the reference figures and
// the expected texts further down.
const std::vector<ext> regx1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<ext> regx2 = {2.1L, 3.5L, 1.2L, 4.8L, 5.0L, 3.3L, 6.7L, 7.1L, 4.4L, 8.9L, 9.5L, 6.2L};
const std::vector<ext> regy = {3.2L, 5.9L, 4.1L, 9.0L, 10.2L, 8.1L, 13.5L, 14.8L, 11.0L, 17.9L, 19.6L, 14.3L};

// The data set of the first fixture: an excluded record first, then the
// twelve records, then one without x2. Record numbers are one above R's.
struct RegressieData {
    // Has to stay the first member: members are initialised in declaration order, and the
    // initialisers below already pass d to voegtoe.
    tsetup d;
    tvariabele* x1 = voegtoe(d, "x1", soortreal);
    tvariabele* x2 = voegtoe(d, "x2", soortreal);
    tvariabele* y = voegtoe(d, "y", soortreal);
    tvariabele* x3 = voegtoe(d, "x3", soortreal);  // x1 + x2

    RegressieData()
    {
        // The values lie far outside the other records, so a fit or an axis range that ignored
        // meetellen would visibly change.
        voeg(100, 100, -50)->meetellen = false;
        for (size_t i = 0; i < regy.size(); ++i)
            voeg(regx1[i], regx2[i], regy[i]);
        // Still counts as included, but x2 is missing. The fit must skip it, while its x1 of 13
        // does widen the plot range checked in the output test.
        voeg(13, ontbrekend, 20);
    }
    // Returns the record so that the caller can still change it, as the constructor does to
    // exclude the first one. x3 is derived here, which keeps it an exact sum for the collinearity
    // case.
    tpersoon* voeg(ext a, ext b, ext c)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(x1), a);
        p->zetreal(o(x2), b);
        p->zetreal(o(y), c);
        p->zetreal(o(x3), a + b);
        return p;
    }
};

// Expected figures of one fit. The four lists run parallel, the intercept at index 0 and then the
// independent variables in the order in which they are passed to berekenregressie.
struct LmReferentie {
    const char* naam;
    std::vector<double> b, se, t, p;
    double r2, f, pf;
};

// The ASSERT lines leave this helper but not the test that called it, so statements after the call
// still run when the fit was refused.
void vergelijkmetlm(const tregressie& r, const LmReferentie& ref)
{
    SCOPED_TRACE(ref.naam);
    ASSERT_TRUE(r.berekend) << r.melding;
    // Guards the indexing below: the loop counts over ref.b, so a shorter r.b would otherwise be
    // read past its end.
    ASSERT_EQ(r.b.size(), ref.b.size());
    for (size_t i = 0; i < ref.b.size(); ++i) {
        verwachtBijna(r.b[i], ref.b[i], 1e-11);
        verwachtBijna(r.se[i], ref.se[i], 1e-11);
        verwachtBijna(r.t[i], ref.t[i], 1e-11);
        verwachtBijna(r.p[i], ref.p[i], 1e-9);
    }
    verwachtBijna(r.R2, ref.r2, 1e-12);
    // R is a separate field from R2; squaring it ties both to the same reference value.
    verwachtBijna(r.R * r.R, ref.r2, 1e-12);
    verwachtBijna(r.F, ref.f, 1e-11);
    verwachtBijna(r.pF, ref.pf, 1e-9);
}

// summary(lm(y ~ x1 + x2)): coef(), r.squared, fstatistic, pf(F, 2, 9, lower.tail = FALSE).
const LmReferentie lmtwee = {"y ~ x1 + x2",
                             {0.219775627870616, 0.472420209127333, 1.469121469754715},
                             {0.3101329235473970, 0.0618943944394308, 0.0872380348624865},
                             {0.708649779445388, 7.632681657296745, 16.840377847466350},
                             {4.96485729192748e-01, 3.21580398985785e-05, 4.11325851836048e-08},
                             0.993886413394959,
                             731.565470355748,
                             1.09227579467587e-10};

} // namespace

TEST(Regressie, TwoIndependentVariablesOfADataSetAgainstLm)
{
    RegressieData f;
    // Must be in place before the computation, because a message raised during the call is what it
    // has to catch.
    tmeldingvanger meldingen;
    const tregressie r = berekenregressie(f.d, f.y, {f.x1, f.x2});
    EXPECT_TRUE(meldingen.teksten.empty());
    vergelijkmetlm(r, lmtwee);
    // Fourteen records minus the excluded and the incomplete one leave 12; two slopes and an
    // intercept then leave 12 - 3 = 9 degrees of freedom.
    EXPECT_EQ(r.n, 12);
    EXPECT_EQ(r.restvrijheidsgraden(), 9);
    // anova(): regression sum of squares (x1 + x2) and the residual one.
    verwachtBijna(r.SSR, 298.808637232483, 1e-12);
    verwachtBijna(r.SSE, 1.83802943418352, 1e-11);
    verwachtBijna(r.MSE, 1.83802943418352 / 9, 1e-11);
    // e <- resid(f); m <- 12; sqrt(m*(m-1))/(m-2) * sqrt(m)*sum(e^3)/sum(e^2)^1.5
    verwachtBijna(r.scheefheid, -0.269666238139686, 1e-10);
    // (m-1)/((m-2)*(m-3)) * ((m+1)*(m*sum(e^4)/sum(e^2)^2 - 3) + 6)
    verwachtBijna(r.kurtosis, -0.394776950232793, 1e-10);
    // The scale factor for standardized residuals divides SSE by n - 1 = 11, not by the 9 degrees
    // of freedom used for MSE: 1 / sqrt(0.16709) is about 2.446.
    verwachtBijna(r.factor, 1 / std::sqrt(1.83802943418352 / 11), 1e-11);

    // order(resid(f)) + 1 for the excluded first record; sort(resid(f)); fitted(f)[order(resid(f))].
    const std::vector<int32_t> volgorde = {13, 2, 3, 5, 11, 10, 8, 7, 12, 6, 9, 4};
    const std::vector<double> residuen = {-0.6973712498778454, -0.5773509234828443, -0.4065411902667869,
                                          -0.1612395192025804, -0.1191587999609118, 0.0643080230626403,
                                          0.1301690608814612,  0.1976022671748263,  0.2269481090589279,
                                          0.2725159777191429,  0.3701002638522441,  0.7000179810417254};
    // Residuals come back sorted from most negative to most positive, so position i no longer
    // matches the record order; nummer and record lead back to the source.
    ASSERT_EQ(r.residuen.size(), volgorde.size());
    for (size_t i = 0; i < volgorde.size(); ++i) {
        EXPECT_EQ(r.residuen[i].nummer, volgorde[i]);
        verwachtBijna(r.residuen[i].residu, residuen[i], 1e-10);
        // Record numbers count from 1 and Items from 0, hence the - 1: number 13 is Items(12), the
        // observation with y = 14.3.
        EXPECT_EQ(r.residuen[i].record, f.d.personen->Items(volgorde[i] - 1));
    }
    // The fitted value is the observed one minus the residual: 14.3 + 0.69737 = 14.99737.
    verwachtBijna(r.residuen[0].schatting, 14.99737124987785, 1e-13);
    // The excluded record and the incomplete one take no part.
    EXPECT_FALSE(f.d.personen->Items(0)->kruisgebruikt);
    // Index 13 is the incomplete record. It was not excluded by meetellen, so its flag stays false
    // purely for the missing x2.
    EXPECT_FALSE(f.d.personen->Items(13)->kruisgebruikt);
    EXPECT_TRUE(f.d.personen->Items(1)->kruisgebruikt);
}

TEST(Regressie, PlainVectorsAgainstLm)
{
    // summary(lm(y ~ x1)); the slope's p-value equals the F test's.
    const LmReferentie een = {"y ~ x1",
                              {2.53030303030303, 1.29790209790210},
                              {1.504488704249232, 0.204419760954164},
                              {1.68183584440117, 6.34920074186526},
                              {1.23514605879201e-01, 8.36039096171805e-05},
                              0.801241643692361,
                              40.3123500605024,
                              8.36039096171804e-05};
    const tregressie r1 = berekenregressie(regy, {regx1});
    vergelijkmetlm(r1, een);
    // With one independent variable F is the square of the slope's t (6.3492 squared is 40.312),
    // so the two p-values describe the same test although they come from different distributions.
    EXPECT_NEAR(static_cast<double>(r1.p[1]), static_cast<double>(r1.pF), 1e-15);

    // Independent values near 1000: w ~ z1 + z2, summary(lm(w ~ z1 + z2)).
    const std::vector<ext> z1 = {1001.2L, 1003.4L, 1002.2L, 1005.9L, 1004.1L, 1007.3L, 1006.0L, 1008.8L, 1009.1L, 1010.5L};
    // The offset in z1 makes this fit sensitive to rounding: its raw sum of squares is about 1e7,
    // the sum around its mean only about 87. Subtracting such totals costs some five digits, which
    // the tolerances of vergelijkmetlm would show.
    const std::vector<ext> z2 = {5, 3, 6, 2, 8, 4, 7, 9, 1, 6};
    const std::vector<ext> w = {50.3L, 48.1L, 52.2L, 47.0L, 55.9L, 51.8L, 54.7L, 58.0L, 49.9L, 56.1L};
    const LmReferentie offset = {"w ~ z1 + z2",
                                 {-440.186701721929353, 0.483286572011182, 1.269196718525792},
                                 {92.4587015073178833, 0.0919047265246229, 0.1098629399793465},
                                 {-4.76090075402032, 5.25856057992514, 11.55254646165842},
                                 {2.05731169589765e-03, 1.17518716859498e-03, 8.20208923416908e-06},
                                 0.957608730996986,
                                 79.0641714040498,
                                 1.56843838176348e-05};
    vergelijkmetlm(berekenregressie(w, {z1, z2}), offset);

    // The same fit as the data set, from vectors.
    vergelijkmetlm(berekenregressie(regy, {regx1, regx2}), lmtwee);
}

TEST(Regressie, RefusalsComputeNothingFurther)
{
    RegressieData f;
    tvariabele* x3 = f.x3;
    // One refused choice of independent variables with the text it must produce. The first two
    // fail on linear dependence between columns, the last because y would explain itself.
    struct Geval {
        const char* naam;
        std::vector<tvariabele*> onafhankelijken;
        const char* melding;
    } const gevallen[] = {
        // lm(y ~ x1 + x2 + x3) gives NA for x3: x3 = x1 + x2.
        {"x3 = x1 + x2", {f.x1, f.x2, x3}, regressiecollineairtekst},
        {"x1 twice", {f.x1, f.x1}, regressiecollineairtekst},
        {"y also independent", {f.x1, f.y}, regressieafhankelijktekst},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Created anew for each case, so that messages of an earlier case cannot be counted in the
        // next.
        tmeldingvanger meldingen;
        const tregressie r = berekenregressie(f.d, f.y, g.onafhankelijken);
        EXPECT_FALSE(r.berekend);
        EXPECT_EQ(r.melding, g.melding);
        // Comparing with a list of one element also fails when the same message is given twice.
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
        EXPECT_TRUE(r.b.empty());
        EXPECT_TRUE(r.residuen.empty());
        // The text functions have to cope with a refused result: the coefficient lists are empty,
        // so they must return an empty text and not index them.
        EXPECT_EQ(regressievergelijking(r), "");
        EXPECT_EQ(geefcel(r, 1, 1), "");
        EXPECT_EQ(geefcelvar(r, 1, 4), "");
    }

    // Too few complete records (k + 4 needed): the message once, then nothing.
    {
        tsetup d;
        tvariabele* a = voegtoe(d, "a", soortreal);
        tvariabele* b = voegtoe(d, "b", soortreal);
        tvariabele* c = voegtoe(d, "c", soortreal);
        // Two independent variables need 2 + 4 = 6 complete records, and this loop makes five, one
        // short of the limit.
        for (int i = 0; i < 5; ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetreal(o(a), i);
            p->zetreal(o(b), i * i);
            p->zetreal(o(c), 3 * i + 1);
        }
        tmeldingvanger meldingen;
        const tregressie r = berekenregressie(d, c, {a, b});
        EXPECT_FALSE(r.berekend);
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{"Te weinig waarnemingen"});
        EXPECT_TRUE(r.b.empty());
        EXPECT_TRUE(r.residuen.empty());
    }

    // A dependent variable without variance has no correlation to show.
    {
        tmeldingvanger meldingen;
        // With every y equal to 4 the total sum of squares is 0, so R squared would be 0 / 0.
        const tregressie r = berekenregressie(std::vector<ext>(12, 4.0L), {regx1});
        EXPECT_FALSE(r.berekend);
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{regressieconstanttekst});
    }
    // A nearly constant independent variable is collinear with the intercept,
    // as for lm's tolerance 1e-7 on the column norms.
    {
        std::vector<ext> bijna(12);
        // Alternates between 1e9 and 1e9 + 0.001. Around its mean the column has a norm of about
        // 0.0017 against 3.5e9 in full, a ratio near 5e-13 and so far below 1e-7.
        for (size_t i = 0; i < bijna.size(); ++i)
            bijna[i] = 1e9L + (i % 2) * 1e-3L;
        tmeldingvanger meldingen;
        EXPECT_FALSE(berekenregressie(regy, {regx1, bijna}).berekend);
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{regressiecollineairtekst});
    }
}

TEST(Regressie, PerfectFitShowsNoTests)
{
    Punt punt;
    // y = 3.2 - 0.5 x exactly.
    std::vector<ext> x, y;
    for (int i = 1; i <= 8; ++i) {
        x.push_back(i);
        y.push_back(3.2L - 0.5L * i);
    }
    // Bare vectors carry no variable names, so they are passed separately here; the equation text
    // below needs them.
    const tregressie r = berekenregressie(y, {x}, "y", {"x"});
    ASSERT_TRUE(r.berekend);
    EXPECT_TRUE(r.perfect);
    // Exact equality is intended: rounding left over from the fit must not appear as a tiny
    // residual sum, since that would yield huge but meaningless t and F values.
    EXPECT_EQ(r.SSE, 0);
    // Multiple correlation has no sign, so it is 1 although the slope is negative.
    EXPECT_EQ(r.R, 1);
    EXPECT_EQ(regressievergelijking(r), "y = 3.2 + -0.5 x");
    EXPECT_EQ(correlatietekst(r), "Multipele Correlatie coëfficient  1");
    // A standard error of 0 leaves t without a value: the t cells show dots and the p-value cell
    // stays empty.
    verwachtcellen([&](int rij, int kolom) { return geefcel(r, rij, kolom); },
                   {{2, 0, "x"}, {2, 2, "0"}, {1, 3, "..."}, {2, 3, "..."}, {2, 4, ""}});
    verwachtcellen([&](int rij, int kolom) { return geefcelvar(r, rij, kolom); },
                   {{1, 4, ""}, {1, 5, ""}, {2, 2, "0.000"}});
    // Both measures divide by a power of the residual sum of squares, which is 0 here, so a dash
    // replaces the number.
    EXPECT_EQ(scheefheidtekst(r), "Scheefheid -");
    EXPECT_EQ(kurtosistekst(r), "Kurtosis -");
}

TEST(Regressie, TablesAndOutputLines)
{
    Punt punt;
    RegressieData f;
    const tregressie r = berekenregressie(f.d, f.y, {f.x1, f.x2});
    ASSERT_TRUE(r.berekend);
    // Headers, and numbers with "%.3f" and "%.4f" of the R values above.
    const std::vector<std::vector<std::string>> variantie = {
        {"Bron", "df", "Kwadratensom", "Gem.kwad.som", "F", "p-waarde"},
        {"Uit regressie   ", "2", "298.809", "149.404", "731.5655", "0.0000"},
        {"Residu ", "9", "1.838", "0.204", "", ""},
        {"Totaal", "11", "300.647", "", "", ""},
    };
    // Cells are compared as whole texts, so the trailing blanks in the row names count. The total
    // row is the sum of the two above it: 2 + 9 = 11 and 298.809 + 1.838 = 300.647.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 6; ++j)
            EXPECT_EQ(geefcelvar(r, i, j), variantie[i][j]) << i << "," << j;
    // Row 0 is the header and row 1 the intercept, so the second independent variable stands in
    // row 3; row 4 lies past the end and must give an empty text.
    verwachtcellen([&](int rij, int kolom) { return geefcel(r, rij, kolom); },
                   {{0, 1, "Coëfficient"}, {1, 0, "CONSTANTE"}, {3, 0, "x2"}});
    // 2 * pt(-16.84037784746635, 9) = 4.11325851836048e-08 to six decimals.
    verwachtcellen([&](int rij, int kolom) { return geefcel(r, rij, kolom); },
                   {{3, 4, "0"}, {1, 4, "0.496486"}, {4, 0, ""}});

    const ttabelopmaak c = coefficiententabel(r);
    EXPECT_EQ(c.aantalrijen, 4);
    EXPECT_EQ(c.aantalkolommen, 5);
    EXPECT_EQ(c.cel(0, 0).uitlijning, ttabelopmaak::links);
    EXPECT_EQ(c.cel(0, 3).uitlijning, ttabelopmaak::rechts);
    EXPECT_EQ(c.cel(2, 3).uitlijning, ttabelopmaak::midden);
    EXPECT_EQ(c.cel(2, 0).uitlijning, ttabelopmaak::links);

    const auto regels = regressieregels(r);
    // Three lines of heading, equation and correlation, then two tables of four rows, each
    // preceded by an empty line: the variance table starts at index 3, the coefficients at index
    // 8.
    ASSERT_EQ(regels.size(), 3u + 5u + 5u);
    EXPECT_EQ(regels[0], "De regressie vergelijking:");
    // The program's default number text of the coefficients above.
    EXPECT_EQ(regels[1], "y = 0.2197756 + 0.4724202 x1 + 1.46912 x2");
    EXPECT_EQ(regels[2], "Multipele Correlatie coëfficient  0.99694");
    EXPECT_EQ(regels[3], "");
    EXPECT_EQ(regels[5], "Uit regressie   \t2\t298.809\t149.404\t731.5655\t0.0000");
    EXPECT_EQ(regels[8], "");
    EXPECT_EQ(regels[9], "Model\tCoëfficient\tstd. error\tt\tp-waarde");

    // The residual grid: record number, the cells' own texts, fitted value
    // and residual with the stored decimals + 2, standardized with 4.
    verwachtcellen([&](int kolom, int regel) { return residukop(r, kolom, regel); },
                   {{1, 0, "Observed"}, {3, 1, "y"}, {4, 1, "Gestandaardiseerde"}, {6, 0, "x2"}});
    // Has to keep the order used for the fit, because columns 5 and up show these variables one by
    // one.
    const std::vector<tvariabele*> onafh = {f.x1, f.x2};
    // Row 1 is the first sorted residual, not the first record, hence record 13. The last two
    // arguments are row and column, whereas residukop above takes the column first.
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 0), "13");
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 1), "14.30");
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 2), "14.9974");
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 3), "-0.6974");
    // -0.6973712498778454 / sqrt(1.83802943418352 / 11)
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 4), "-1.706");
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 5), "12.00");
    EXPECT_EQ(residucel(f.d, *f.y, onafh, r, 1, 6), "6.20");

    // The plot's vertical half-range: 1.1 times the largest absolute residual.
    verwachtBijna(residuplothoogte(r), 1.1 * 0.7000179810417254, 1e-10);
    ext van = 0, tot = 0;
    // Fills van and tot by reference. The margin on both sides is a tenth of the range, (13 - 1) /
    // 10 = 1.2, giving -0.2 to 14.2.
    residuplotbreedte(f.d, *f.x1, van, tot);
    // x1 over the included records: 1..13 (the excluded 100 not).
    EXPECT_NEAR(static_cast<double>(van), 1 - 1.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(tot), 13 + 1.2, 1e-15);
}

TEST(Regressie, ThePickersChoiceIsChecked)
{
    tsetup d;
    tvariabele* a = voegtoe(d, "a", soortreal);
    tvariabele* b = voegtoe(d, "b", soortreal);
    std::string melding;
    EXPECT_TRUE(controleerregressiekeuze(a, {b}, melding));
    EXPECT_FALSE(controleerregressiekeuze(nullptr, {b}, melding));
    EXPECT_FALSE(controleerregressiekeuze(a, {}, melding));
    // The dependent variable stands second in the list, so a check of the first entry alone would
    // miss it.
    EXPECT_FALSE(controleerregressiekeuze(a, {b, a}, melding));
    // Has to be read before the next call, which is handed the same string.
    EXPECT_EQ(melding, regressieafhankelijktekst);
    EXPECT_FALSE(controleerregressiekeuze(a, std::vector<tvariabele*>(999, b), melding));
}
