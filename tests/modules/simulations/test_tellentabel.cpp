// The counting tables: n!, V(m, k) and C(m, k) exact for every row the
// window shows, the product texts, the labels of the selected rows and the
// clamp of the profile's permutation rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/verylongint.h"
#include "modules/simulations/tellentabel.h"

namespace {

// Decimal digits times a small factor, an independent schoolbook check.
std::string tellentabeltest_maal(const std::string& a, int f)
{
    // Works from the last digit to the first, as on paper: "24" times 5 gives 20, so 0 is written
    // and 2 carried, then 2 * 5 + 2 = 12 writes 2 and carries 1, and the loop below puts that 1 in
    // front: "120".
    std::string r;
    int over = 0;
    for (int i = int(a.size()) - 1; i >= 0; --i) {
        const int d = (a[size_t(i)] - '0') * f + over;
        r.insert(r.begin(), char('0' + d % 10));
        over = d / 10;
    }
    // With factors up to 110 the carry can have more than one digit, so it is written out digit by
    // digit: "9" times 110 writes 0, carries 99 and ends as "990".
    while (over) {
        r.insert(r.begin(), char('0' + over % 10));
        over /= 10;
    }
    return r;
}

// Long division by a small number; a remainder at the end is dropped, so the result is exact only
// when d divides a, as it does for the combinations below.
std::string tellentabeltest_deel(const std::string& a, int d)
{
    std::string r;
    long rest = 0;
    for (char c : a) {
        rest = rest * 10 + (c - '0');
        // Zeros are skipped only before the first quotient digit: "120" / 4 skips the 0 of 1 / 4,
        // then writes 3 and keeps the last 0, giving "30".
        if (!r.empty() || rest / d)
            r += char('0' + rest / d);
        rest %= d;
    }
    return r.empty() ? "0" : r;
}

// Groups of three with a blank between them; a four-digit number, whose
// grouped text would be shorter than six characters, stays in one piece.
std::string tellentabeltest_groepen(const std::string& s)
{
    if (s.size() <= 4)
        return s;
    // The first group takes what is left over, so the others have three digits: "40320" becomes
    // "40 320". A length divisible by three starts with a full group, as an empty one would put a
    // blank in front.
    const size_t eerste = s.size() % 3 == 0 ? 3 : s.size() % 3;
    std::string r = s.substr(0, eerste);
    for (size_t i = eerste; i < s.size(); i += 3)
        r += " " + s.substr(i, 3);
    return r;
}

}  // namespace

TEST(Tellentabel, FactorialsToTheLargestPermutationRow)
{
    // Rows up to 110 (profile values up to 110 give n = 0..109).
    std::string f = "1";
    for (int n = 0; n <= 110; ++n) {
        if (n > 0)
            f = tellentabeltest_maal(f, n);
        EXPECT_EQ(tellenfaculteittekst(n), tellentabeltest_groepen(f)) << n;
    }
    // math.factorial(48), digits grouped by three.
    EXPECT_EQ(tellenfaculteittekst(48),
              "12 413 915 592 536 072 670 862 289 047 373 375 038 521 486 354 677 760 000 000 "
              "000");
    EXPECT_THROW(faculteiten(-1), std::exception);
}

TEST(Tellentabel, VariationsAndCombinationsForEveryObjectCount)
{
    for (int m = 0; m <= 50; ++m) {
        const auto v = tellenvariatieteksten(m);
        const auto c = tellencombinatieteksten(m);
        ASSERT_EQ(v.size(), size_t(m + 1));
        ASSERT_EQ(c.size(), size_t(m + 1));
        std::string perm = "1", comb = "1";
        for (int k = 0; k <= m; ++k) {
            if (k > 0) {
                perm = tellentabeltest_maal(perm, m - k + 1);
                // Multiply first, divide after: C(m, k-1) alone need not be divisible by k. For m
                // = 5 and k = 2 this is 5 * 4 = 20 and 20 / 2 = 10, while 5 / 2 would lose its
                // remainder.
                comb = tellentabeltest_deel(tellentabeltest_maal(comb, m - k + 1), k);
            }
            EXPECT_EQ(v[size_t(k)], tellentabeltest_groepen(perm)) << m << " " << k;
            EXPECT_EQ(c[size_t(k)], tellentabeltest_groepen(comb)) << m << " " << k;
        }
    }
    // math.perm(50, 25) and math.comb(50, 25).
    EXPECT_EQ(tellenvariatieteksten(50)[25],
              "1 960 781 468 160 819 415 703 172 080 467 968 000 000");
    EXPECT_EQ(tellencombinatieteksten(50)[25], "126 410 606 437 752");
    EXPECT_EQ(tellenvariatieteksten(0), std::vector<std::string>{"1"});
    EXPECT_EQ(tellencombinatieteksten(0), std::vector<std::string>{"1"});
}

TEST(Tellentabel, ProductsAndLabels)
{
    // The product runs down from the second argument to the first. A first argument below 1 stops
    // at 1, and an empty range, as from 3 down to 4, gives "1".
    EXPECT_EQ(geefproduct(2, 3), "3 * 2");
    EXPECT_EQ(geefproduct(1, 2), "2 * 1");
    EXPECT_EQ(geefproduct(1, 0), "1");
    EXPECT_EQ(geefproduct(4, 3), "1");
    EXPECT_EQ(geefproduct(-2, 2), "2 * 1");

    const tpermutatielabels p3 = tellenpermutatielabels(3);
    EXPECT_EQ(p3.berekening, "Berekening : 3  * 2 * 1  = 6");
    EXPECT_EQ(p3.notatie, "Notatie: 3 !");
    EXPECT_EQ(p3.aantal, "Het aantal verschillende rijtjes zonder herhalingen is 6");
    EXPECT_EQ(p3.objecten, "3 objecten");
    const tpermutatielabels p1 = tellenpermutatielabels(1);
    EXPECT_EQ(p1.berekening, "Berekening : 1 ");
    EXPECT_EQ(p1.notatie, "Notatie: 1 !");
    EXPECT_EQ(p1.objecten, "1 object");
    EXPECT_EQ(tellenpermutatielabels(0).berekening, "Berekening : 1");
    EXPECT_EQ(tellenpermutatielabels(0).objecten, "0 objecten");

    const tkeuzelabels k32 =
        tellenkeuzelabels(3, 2, tellenvariatieteksten(3), tellencombinatieteksten(3));
    EXPECT_EQ(k32.keuze, "Uit 3 objecten kies je er 2");
    EXPECT_EQ(k32.variatieberekening, "Berekening : 3 * 2 = 6");
    EXPECT_EQ(k32.variatieaantal, "Het aantal verschillende rijtjes zonder herhalingen is 6");
    EXPECT_EQ(k32.combinatieaantal, "Het aantal verschillende groepjes is 3");
    EXPECT_EQ(k32.teller, "3 * 2");
    EXPECT_EQ(k32.noemer, "2 * 1");
    EXPECT_EQ(k32.breukwaarde, "= 3");
    const tkeuzelabels k10 =
        tellenkeuzelabels(1, 0, tellenvariatieteksten(1), tellencombinatieteksten(1));
    EXPECT_EQ(k10.keuze, "Uit 1 object kies je er 0");
    EXPECT_EQ(k10.variatieaantal, "Er is 1 rijtje zonder herhalingen mogelijk");
    EXPECT_EQ(k10.variatieberekening, "");
}

TEST(Tellentabel, ProfilePermutationRowsAreClamped)
{
    // The bounds are 20 and 100; a value between them passes unchanged.
    EXPECT_EQ(tellenpermutatiegrens(10), 20);
    EXPECT_EQ(tellenpermutatiegrens(150), 100);
    EXPECT_EQ(tellenpermutatiegrens(50), 50);
}

TEST(Tellentabel, AValueTooWideForItsColumn)
{
    struct geval {
        int32_t tekst, kolom;
        bool past;
    };
    // In a column of 100 the limit lies between 90 and 91, so a text needs ten to spare and not
    // just its own width.
    for (const geval g : {geval{90, 100, true}, geval{91, 100, false}, geval{10, 5, false}}) {
        const std::string t = tellencelwaarde("48 ...", g.tekst, g.kolom);
        EXPECT_EQ(t, g.past ? "48 ..." : "Te groot om te passen") << g.tekst << " in " << g.kolom;
    }
}
