// Equation texts, key figures and subgroup-table cells of the scatter plot.
#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "modules/regression/puntenwolktekst.h"
#include "tests/modules/regression/regressiedata.h"

using namespace regressiedata;

// Compares the scatter plot's texts character for character, blanks included, for equations, key
// figures and subgroup-table cells. The equation tests pass coefficients straight in, while the
// others fit a data set through vul and read the texts from the resulting models. The PrintTo
// functions make a failed comparison show text and exponent, or caption and value, in quotes so
// that stray blanks are visible.
void PrintTo(const tverheven& t, std::ostream* o) { *o << '"' << t.tekst << "\" raised \"" << t.exponent << '"'; }
// gtest finds PrintTo through the type of its argument, so these functions stand outside the
// unnamed namespace below.
void PrintTo(const tkental& k, std::ostream* o) { *o << '"' << k.caption << "\" \"" << k.waarde << '"'; }

namespace {

// Sets the profile's switch for more decimals and puts the old value back on destruction, also
// when a test returns early. It needs an actiefprofiel that stays the same while it lives.
class Veeldecimalen {
public:
    explicit Veeldecimalen(bool aan) : oud_(actiefprofiel->selbol_veeldecimalen) { actiefprofiel->selbol_veeldecimalen = aan; }
    ~Veeldecimalen() { actiefprofiel->selbol_veeldecimalen = oud_; }

private:
    bool oud_;
};

} // namespace

TEST(Puntenwolktekst, LinearEquationWritesItsSigns)
{
    bouwer::Punt punt;
    struct geval {
        ext a, b;
        bool veel;
        const char* tekst;
    };
    // A negative constant starts with its minus directly, but a negative slope without a constant
    // keeps the blank before its minus: (0, -2) gives " - 2 x".
    const geval gevallen[] = {
        {1.5L, 2.25L, false, "1.5 + 2.25 x"},    {0, 2, false, "2 x"},
        {1.5L, 0, false, "1.5"},                 {0, 0, false, "0"},
        {-1.5L, -2, false, "- 1.5 - 2 x"},       {0, -2, false, " - 2 x"},
        {1.23456789L, 2.3456789L, false, "1.23 + 2.35 x"},
        // The program-wide digits: about six significant digits.
        {1.23456789L, 2.3456789L, true, "1.23457 + 2.34568 x"},
        {-0.000123456L, 0.5L, true, "- 0.000123456 + 0.5 x"},
    };
    for (const geval& g : gevallen) {
        // Lives for one case, so the switch is back at its old value before the next case sets it.
        const Veeldecimalen v(g.veel);
        EXPECT_EQ(geefregressiestring(g.a, g.b, "x"), g.tekst) << double(g.a) << " " << double(g.b);
    }
}

TEST(Puntenwolktekst, QuadraticEquationLeavesZeroTermsOut)
{
    bouwer::Punt punt;
    struct geval {
        ext a, b, c;
        const char* tekst;
    };
    // The blanks before the square term vary: (1, 2, 3) has one, but a negative X term or a
    // missing constant gives two, as in "2 x  + 3 x²". The square coefficient shows 1.23456 as
    // 1.235, a digit more than the linear equation would.
    const geval gevallen[] = {
        {1, 2, 3, "1 + 2 x + 3 x²"},
        {1, -2, -3, "1 - 2 x  - 3 x²"},
        // No constant and a negative X term: the term leads with its minus.
        {0, -2, 3, " - 2 x  + 3 x²"},
        {0, 2, 3, "2 x  + 3 x²"},
        {0, 0, -3, " - 3 x²"},
        {0, 0, 3, "3 x²"},
        {0, 0, 0, "0"},
        {2, 0, 0, "2"},
        {-2.5L, 0, 1.23456L, "- 2.5 + 1.235 x²"},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(geefkwadraatregressie(g.a, g.b, g.c, "x"), g.tekst) << double(g.a) << " " << double(g.b);
}

// The key figures of the main fixture to the digits shown (referentie.py);
// a model without its fit shows "..." but always its count.
TEST(Puntenwolktekst, KeyFiguresAndTheirPlaceholders)
{
    bouwer::Punt punt;
    Data f;
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    EXPECT_EQ(kentallen(w.geheel, modellineair, 7),
              (std::vector<tkental>{{"Aantal paren ", " 12 "},
                                    {"Covariantie", " 24.9181 "},
                                    {"Correlatiecoefficient", " 0.9122 "},
                                    {"Determinatiecoefficient R²", " 0.8321 "}}));
    // No correlation here, so this model has two rows against four for the linear one.
    EXPECT_EQ(kentallen(w.geheel, modelkwadratisch, 7),
              (std::vector<tkental>{{"Aantal paren ", " 12 "}, {"Determinatiecoefficient R²", " 0.9927 "}}));
    // The logarithm of Y needs Y > 0, which drops the pair (0.5, -0.5): 11 of 12 remain.
    EXPECT_EQ(kentallen(w.geheel, modelexponentieel, 7),
              (std::vector<tkental>{{"Aantal paren ", " 11 "},
                                    {"Correlatiecoëfficient", " 0.9147 "},
                                    {"Determinatiecoefficient R²", " 0.8366 "}}));
    // X must be positive too, so the pairs at X = -2 and -1 also go and 9 remain. The captions
    // differ slightly from those of the other models, in a trailing blank and in "ë", and are
    // compared as they are.
    EXPECT_EQ(kentallen(w.geheel, modelmacht, 7),
              (std::vector<tkental>{{"Aantal paren", " 9 "},
                                    {"Correlatiecoëfficient", " 0.9941 "},
                                    {"Determinatiecoëfficient R²", " 0.9882 "}}));

    Paren twee({1, 2}, {3, 5});
    tpuntenwolk t;
    vul(t, twee.d, twee.x, twee.y);
    EXPECT_EQ(kentallen(t.geheel, modellineair, 7)[0].waarde, " 2 ");
    EXPECT_EQ(kentallen(t.geheel, modellineair, 7)[1].waarde, " ... ");
    EXPECT_EQ(modelvergelijking(t.geheel, modellineair, "y", "x"), (tverheven{"y = ...", ""}));
}

// The model box's and the tests window's equations of the two
// logarithmic models, with the exponent raised after the text.
TEST(Puntenwolktekst, LogarithmicEquationsRaiseTheirExponent)
{
    bouwer::Punt punt;
    Data f;
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    // exp(0.847534271417376) = 2.3338850..., exp(0.251825722125688) = 1.2863718...
    EXPECT_EQ(modelvergelijking(w.geheel, modelexponentieel, "gewicht", "lengte"),
              (tverheven{" gewicht = 2.334 * 1.286", "lengte"}));
    // The tests window shows more digits than the model box: 2.33389 against 2.334. What is raised
    // here is the variable's name, since X is the exponent.
    EXPECT_EQ(toetsvergelijking(w.geheel, modelexponentieel, "gewicht", "lengte"),
              (tverheven{" gewicht = 2.33389 * 1.28637", "lengte"}));
    // exp(0.0671828965593123) = 1.069491..., b = 1.36714477665006.
    EXPECT_EQ(modelvergelijking(w.geheel, modelmacht, "gewicht", "lengte"),
              (tverheven{" gewicht = 1.06949 * lengte", "1.367"}));
    // The raised part follows the form of the model: X for the exponential one, the coefficient b
    // for the power one.
    EXPECT_EQ(modeltitel(modelexponentieel), (tverheven{"Exponentieel Model: Y = a * b", "X"}));
    EXPECT_EQ(modeltitel(modelmacht), (tverheven{"Macht Model: Y = a * X", "b"}));
}

// A split by two variables of 2 and 3 classes: six subgroup rows in the
// order (1,1), (1,2), (1,3), (2,1), ..., named by both titles joined by two
// blanks; a subgroup without a fit shows the placeholders of its model.
TEST(Puntenwolktekst, SubgroupRowsOfATwoVariableSplit)
{
    bouwer::Punt punt;
    Data f;
    bouwer::splits(f.d, f.groep, f.klas);
    tpuntenwolk w;
    vul(w, f.d, f.x, f.y);
    // vul does not fill the names used here; the lambda below indexes them, so this call comes
    // first.
    w.vulgroepnamen();
    EXPECT_EQ(w.groepnamen, (std::vector<std::string>{"a  k1", "a  k2", "a  k3", "b  k1", "b  k2", "b  k3"}));
    // Row 0 is the heading, row 1 the whole population and row 2 the first subgroup. The model
    // index is r - 2, so the population asks groepmodel for -1 and row 4 for subgroup 2, "a  k3".
    auto cel = [&](int soort, int k, int r) {
        const std::string naam = r >= 2 ? w.groepnamen[size_t(r - 2)] : "";
        return groeptabelcel(soort, k, r, w.groepmodel(r - 2), naam, "gewicht", "lengte");
    };
    // The linear table has a column more than the power table, the correlation in column 4.
    EXPECT_EQ(groeptabelkolommen(modellineair), 5);
    EXPECT_EQ(groeptabelkolommen(modelmacht), 4);
    EXPECT_EQ(cel(modellineair, 0, 0).tekst, "Deelgroep");
    EXPECT_EQ(cel(modellineair, 0, 1).tekst, "Populatie");
    EXPECT_EQ(cel(modellineair, 0, 4).tekst, "a  k3");
    EXPECT_EQ(cel(modellineair, 1, 1).tekst, "gewicht = 1.01 + 2.08 lengte");
    EXPECT_EQ(cel(modellineair, 2, 1).tekst, "12");
    EXPECT_EQ(cel(modellineair, 3, 1).tekst, "0.8321");
    EXPECT_EQ(cel(modellineair, 4, 1).tekst, "0.9122");
    // Two pairs per subgroup: no fit anywhere.
    EXPECT_EQ(cel(modellineair, 1, 2).tekst, "...");
    // The placeholders differ per model and column: two dots here, three for the linear model,
    // three and a blank for the exponential R².
    EXPECT_EQ(cel(modelkwadratisch, 1, 2).tekst, "..");
    EXPECT_EQ(cel(modellineair, 3, 2).tekst, "...");
    EXPECT_EQ(cel(modelexponentieel, 3, 2).tekst, "... ");
    // Subgroup (1,1) takes the pairs whose index is even and divisible by 3, so 0 and 6: (-2, 3.1)
    // and (4, 6.3). Both have Y > 0 and count.
    EXPECT_EQ(cel(modelexponentieel, 2, 2).tekst, "2");  // n_e of "a  k1"
    EXPECT_EQ(cel(modelexponentieel, 1, 0), (tverheven{"Exponentieel Model: Y = a * b", "X"}));
    // The table rounds the constant to 2.33, where the model box shows 2.334.
    EXPECT_EQ(cel(modelexponentieel, 1, 1), (tverheven{" gewicht = 2.33 * 1.286", "lengte"}));
    // Unlike the model box, this cell has no leading blank.
    EXPECT_EQ(cel(modelmacht, 1, 1), (tverheven{"gewicht = 1.06949 * lengte", "1.367"}));
}
