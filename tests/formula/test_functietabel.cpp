// The function table: its built-in rows, the lookup by the longest name, and
// the lab's names added and removed.
#include <gtest/gtest.h>

#include "formula/functietabel.h"
#include "formula/trekkingaggregaten.h"

namespace {
// Returns the name as the table spells it, not as the text does, or "-" when no row matches the
// start of the text.
std::string gevonden(const std::string& tekst)
{
    const TFunDesc* f = nullptr;
    return functietabel.Vind(tekst, f) ? f->naam : "-";
}

// Copies the names in table order, so a comparison with a later call also notices rows that moved.
std::vector<std::string> namen()
{
    std::vector<std::string> n;
    for (const auto& e : functietabel.items())
        n.push_back(e->naam);
    return n;
}
} // namespace

TEST(Functietabel, BuiltInRowsInOrder)
{
    // functietabel is shared by the tests in this program, so the count of 45 holds only if each
    // test removes what it added. The assertion stops the test before Items is called with an
    // index that may not exist.
    ASSERT_EQ(functietabel.Count(), 45);
    const TFunDesc* eerste = functietabel.Items(0);
    EXPECT_EQ(eerste->naam, "min");
    EXPECT_EQ(eerste->opcode, 133);
    EXPECT_EQ(eerste->argumenten, -1);
    const TFunDesc* wortel = functietabel.Items(15);
    EXPECT_EQ(wortel->naam, "\xFB");
    EXPECT_EQ(wortel->opcode, 151);
    EXPECT_EQ(wortel->groep, 5);
    const TFunDesc* bereik = functietabel.Items(21);
    // The name is "if" plus the single byte AF, where a formula in UTF-8 has C2 AF.
    EXPECT_EQ(bereik->naam, "if\xAF");
    EXPECT_EQ(bereik->opcode, 159);
    EXPECT_EQ(bereik->argumenten, 2);
    const TFunDesc* laatste = functietabel.Items(44);
    EXPECT_EQ(laatste->naam, "fac");
    EXPECT_EQ(laatste->groep, 1);
}

// "sqrt(4)" also starts with "sqr", and the longer name must win. What follows the name does not
// matter, so "sinx" gives "sin", and capitals are ignored.
TEST(Functietabel, LongestNameWins)
{
    struct Geval {
        const char* tekst;
        const char* naam;
    } gevallen[] = {
        {"sqrt(4)", "sqrt"},  {"SQR(4)", "sqr"},  {"SQRT(4)", "sqrt"},
        {"sinx", "sin"},      {"exp(1)", "exp"},  {"exponentieel(2)", "exponentieel"},
        {"if\xAF(1;2)", "if\xAF"}, {"if(", "if"}, {"@KWADRAATSOM([x])", "@kwadraatsom"},
        {"x", "-"},           {"\xE3", "-"},      {"", "-"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(gevonden(g.tekst), g.naam) << g.tekst;
}

TEST(Functietabel, LabNamesComeAndGoWithoutTrace)
{
    const auto voor = namen();
    // Any value other than -1 would do here; it lets the first round show that removing the lab's
    // names also resets this variable.
    eerstetrekking = 7;
    // The second round shows that adding works again after a removal, without doubled or lost
    // rows: 45 + 40 = 85 both times.
    for (int ronde = 0; ronde < 2; ++ronde) {
        functietabel.toevoegensimulaties();
        EXPECT_EQ(functietabel.Count(), 85);
        EXPECT_EQ(gevonden("SomDeel(V;1;3)"), "SomDeel");
        EXPECT_EQ(gevonden("Som(V)"), "Som");
        EXPECT_EQ(gevonden("TelDeel(V=1;1;3)"), "TelDeel");
        EXPECT_EQ(gevonden("SDpart(V;1;3)"), "SDpart");
        EXPECT_EQ(gevonden("median(V)"), "median");
        EXPECT_EQ(gevonden("meddeel(V;1;2)"), "meddeel");
        EXPECT_EQ(gevonden("skewnesspart(V;1;4)"), "skewnesspart");
        const TFunDesc* f = nullptr;
        ASSERT_TRUE(functietabel.Vind("scheefheiddeel(V;1;4)", f));
        EXPECT_EQ(f->opcode, 241);
        EXPECT_EQ(f->argumenten, 3);
        functietabel.verwijdersimulaties();
        EXPECT_EQ(namen(), voor);
        EXPECT_EQ(eerstetrekking, -1);
    }
}

TEST(Functietabel, UserFunctionsAndComparison)
{
    auto f = std::make_unique<TFunDesc>("kwadraat", opgebruikersfunctie, 1, 0);
    // The table takes over ownership of the row, so f is empty from here on.
    functietabel.Insertpointer(std::move(f));
    const TFunDesc* e = nullptr;
    ASSERT_TRUE(functietabel.FindFunctie("Kwadraat", e));
    // The row was made as "kwadraat" but is kept with brackets. FindFunctie and VerwijderFunctie
    // take the bare name, while Vind reads the bracketed form as it stands in a formula, with
    // spaces allowed inside.
    EXPECT_EQ(e->naam, "[kwadraat]");
    ASSERT_TRUE(functietabel.Vind("[ kwadraat ]", e));
    functietabel.VerwijderFunctie("kwadraat");
    EXPECT_FALSE(functietabel.FindFunctie("kwadraat", e));
    // Back to the built-in rows, which the other tests count on.
    EXPECT_EQ(functietabel.Count(), 45);

    EXPECT_LT(TNameTable::Compare("SomDeel", "Som"), 0);  // the longer sorts first
    // The reverse of ordinary string order, in which a prefix comes first; names that differ in a
    // letter, such as "abs" and "cos", still sort alphabetically.
    EXPECT_GT(TNameTable::Compare("Som", "SomDeel"), 0);
    EXPECT_EQ(TNameTable::Compare("SIN", "sin"), 0);
    EXPECT_LT(TNameTable::Compare("abs", "cos"), 0);
}
