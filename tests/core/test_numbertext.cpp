/*
 * Checks the reading, writing and rounding of extended precision numbers, and the small integer
 * and date writers. The NumberText cases run once for each decimal separator: the fixture sets the
 * global separator, the writers pick it up, and v() turns an expected text written with a comma
 * into the same form. The readers are given both separators in either run. They report through a
 * bool, an output value and a message, so outputs are filled with marker values first to show
 * which of them a call touches. Some tests feed written text back into the reader, and two loops
 * with a time limit guard the shortcuts for extreme values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "core/base/errors.h"
#include "core/numbertext.h"
#include "core/vars.h"

// Expected texts below were worked out by hand from the writing rules; where a
// value is not a short binary fraction its exact expansion was checked with
// Python: Decimal(*numpy.longdouble(x).as_integer_ratio()) rounded ROUND_HALF_UP.

namespace {

// Every text case runs with a decimal comma and with a decimal point.
class NumberText : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override
    {
        // The separator is shared by the whole test program, so the old value is kept and put back
        // in TearDown, which also runs after a failed ASSERT.
        oud = systeemdecimaalteken;
        systeemdecimaalteken = GetParam();
    }
    void TearDown() override { systeemdecimaalteken = oud; }
    // Expected texts are written with a comma; this puts in the separator under test.
    std::string v(std::string s) const
    {
        // Every comma is replaced, so this suits only texts in which each comma is a decimal
        // separator; a text without one passes through unchanged.
        std::replace(s.begin(), s.end(), ',', GetParam());
        return s;
    }
    char oud = ',';
};

// n is the number of decimals handed to the writer under test. What -1 means depends on the
// writer: getalnaartekst then chooses the decimals itself, while vastetekst falls back to two.
struct Geval {
    int n;
    ext x;
    const char* tekst;
};

const ext geenwaarde = std::numeric_limits<ext>::quiet_NaN();
const ext oneindig = std::numeric_limits<ext>::infinity();

// Test names may hold only letters, digits and underscores, so each separator gets a word as its
// name.
INSTANTIATE_TEST_SUITE_P(Separators, NumberText, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "komma" : "punt"; });

// The inputs do not go through v(): a comma and a point must both be read as the decimal
// separator, whichever one the system uses.
TEST_P(NumberText, ReadsForgivingDecimalText)
{
    const struct {
        const char* tekst;
        ext waarde;
    } goed[] = {
        {" 1 234,5 ", 1234.5L}, {"1,5", 1.5L},   {"1.5", 1.5L},      {"\t-3e2\n", -300},
        {"+4", 4},              {".5", 0.5L},    {"5.", 5},          {"1e5", 1e5L},
        {"0,1", 0.1L},          {"1E-5", 1e-5L}, {"-0,000001", -1e-6L},
        {"1e-99999", 0}, // underflows to zero: a number, just a tiny one
    };
    for (const auto& g : goed) {
        // The 7 must be overwritten, while a message from an earlier call must survive a
        // successful read.
        ext w = 7;
        std::string melding = "oud";
        EXPECT_TRUE(leesgetal(g.tekst, w, melding)) << g.tekst;
        EXPECT_EQ(w, g.waarde) << g.tekst;
        EXPECT_EQ(melding, "oud") << g.tekst;
    }
    // Full extended precision, not a double parsed and widened.
    ext w = 0;
    std::string m;
    ASSERT_TRUE(leesgetal("0,1", w, m));
    // The right side is the double nearest to 0.1, widened, so it lacks the lower bits that a
    // direct extended read supplies.
    EXPECT_NE(w, static_cast<ext>(0.1));
}

// A blank inside a number only groups its digits by three (or follows the
// sign): "2 3" is two numbers, not 23, and is said as typed.
TEST_P(NumberText, BlanksOnlyGroupDigits)
{
    // The first group may be longer than three digits, as in "1234 567", and a doubled blank
    // counts as one. Digits may also be grouped before a decimal separator or an exponent.
    const struct {
        const char* tekst;
        ext waarde;
    } goed[] = {
        {"1 234 567", 1234567}, {"1234 567", 1234567}, {"-1 234,25", -1234.25L}, {"- 2,5", -2.5L},
        {"+ 1 000", 1000},      {"12  345.5", 12345.5L}, {"1 000e2", 1e5L},
    };
    for (const auto& g : goed) {
        ext w = 7;
        std::string melding;
        EXPECT_TRUE(leesgetal(g.tekst, w, melding)) << g.tekst;
        EXPECT_EQ(w, g.waarde) << g.tekst;
    }
    // A later group must have exactly three digits: "12 34" has two, "1 2345" four, and "1 234 5"
    // ends in one. Blanks next to a separator or exponent, or grouping after the separator, are
    // refused too.
    for (const char* fout : {"2 3", "2 ,5", "2, 5", "1 e5", "1e 5", "12 34", "1 2345", "1 234 5", "1,234 567",
                             "- 2 3", "1 23a"}) {
        ext w = 7;
        std::string melding;
        // The blanks added around the text must not show up in the message, while the blanks
        // inside it must.
        EXPECT_FALSE(leesgetal(std::string(" ") + fout + " ", w, melding)) << fout;
        EXPECT_EQ(w, 7) << fout;
        EXPECT_EQ(melding, std::string(fout) + " is geen correct getal");
    }
    // What the program writes with blanks reads back as the number written.
    for (ext x : {-2.5L, 1234567.0L, -1234567.0L, 12345.5L, 999.0L}) {
        // The first writer puts a blank after the minus sign ("- 2,5"), the second between
        // thousands ("1 234 567"). The reader has to accept both, so a change to either side must
        // keep this round trip.
        for (const std::string& t : {getaltekstminspatie(-1, x), getaltekstduizend(-1, x)}) {
            ext w = 7;
            std::string melding;
            EXPECT_TRUE(leesgetal(t, w, melding)) << t;
            EXPECT_EQ(w, x) << t;
        }
    }
    for (int32_t i : {1000, 1234567, 999999999}) {
        // The two writers group differently: 1234567 becomes "1 234 567" in the first and "1234
        // 567" in the second.
        for (const std::string& t : {duizendtallen(i), getalmetspaties(i)}) {
            ext w = 7;
            std::string melding;
            EXPECT_TRUE(leesgetal(t, w, melding)) << t;
            EXPECT_EQ(w, i) << t;
        }
    }
}

TEST_P(NumberText, RejectsWhatIsNoNumber)
{
    // schoon is the text as the message quotes it: outer blanks are gone and the first comma has
    // become a point, so "1,2,3" is quoted as "1.2,3". Texts refused for their blanks, in the test
    // above, keep their comma.
    const struct {
        const char* tekst;
        const char* schoon;
    } fout[] = {
        {"1.234,5", "1.234.5"}, {".", "."},       {"1.2.3", "1.2.3"}, {"1,2,3", "1.2,3"},  {"1e", "1e"},
        {"1e+", "1e+"},         {" a b ", "a b"}, {"inf", "inf"},     {"-nan", "-nan"},    {"0x10", "0x10"},
        {"--1", "--1"},         {"-", "-"},       {"12a", "12a"},     {"1e99999", "1e99999"},
        {"1\t2", "1\t2"},
    };
    for (const auto& f : fout) {
        ext w = 7;
        std::string melding;
        EXPECT_FALSE(leesgetal(f.tekst, w, melding)) << f.tekst;
        EXPECT_EQ(w, 7) << f.tekst;
        EXPECT_EQ(melding, std::string(f.schoon) + " is geen correct getal");
    }
    // Blank text also returns false, but it is told apart from a bad number by its outputs: the
    // value becomes 1e100 and the message stays as it was. A bad number does the reverse.
    for (const char* leeg : {"", "  "}) {
        ext w = 7;
        std::string melding = "oud";
        EXPECT_FALSE(leesgetal(leeg, w, melding));
        EXPECT_EQ(w, 1e100L);
        EXPECT_EQ(melding, "oud");
    }
}

TEST_P(NumberText, ReadsWholeNumbers)
{
    // Empty text counts as read here, unlike in leesgetal, and gives 2147483647, the same value as
    // the largest number that can be typed.
    const struct {
        const char* tekst;
        int32_t waarde;
    } goed[] = {{"", 2147483647}, {" 12 ", 12}, {"+7", 7}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}};
    for (const auto& g : goed) {
        int32_t w = 5;
        std::string melding;
        EXPECT_TRUE(leesgeheelgetal(g.tekst, w, melding)) << g.tekst;
        EXPECT_EQ(w, g.waarde) << g.tekst;
    }
    // 2147483648 and -2147483649 lie one step outside the 32-bit range. Whole numbers allow no
    // grouping blank and no exponent, though leesgetal accepts "1e3".
    for (const char* t : {"1,5", "1 2", "2147483648", "-2147483649", "99999999999999999999", "-", "abc", "1e3"}) {
        int32_t w = 5;
        std::string melding;
        EXPECT_FALSE(leesgeheelgetal(std::string(" ") + t, w, melding)) << t;
        EXPECT_EQ(w, 5);
        EXPECT_EQ(melding, std::string(t) + " is geen correct getal");
    }
}

TEST_P(NumberText, ReadsNumbersWordByWord)
{
    const std::string tekst = "12 3,25  1e-5 x 1.50 15e-1 2.0";
    // Positions count from 1. "12" fills 1 and 2 and the blank is 3, so the next read starts at 4;
    // "3,25" fills 4 to 7, which leaves the position at 9, on the second of the two blanks.
    int positie = 1;
    std::string woord;
    int dec = -9;
    ext w = 0;
    const int laatste = static_cast<int>(tekst.size());

    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(woord, "12");
    EXPECT_EQ(dec, 0);
    EXPECT_EQ(positie, 4);
    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(w, 3.25L);
    EXPECT_EQ(dec, 2);
    EXPECT_EQ(positie, 9);
    // A doubled blank does not end the list; an exponent form reports the decimals it needs.
    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(woord, "1e-5");
    EXPECT_EQ(w, 1e-5L);
    EXPECT_EQ(dec, 5);
    // A word that is no number is still handed back and stepped over, so the next call goes on
    // with 1.50.
    EXPECT_FALSE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(woord, "x");
    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(dec, 2); // the decimals as typed
    // 15e-1 is 1.5, which takes one decimal to write, although none was typed.
    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(w, 1.5L);
    EXPECT_EQ(dec, 1);
    ASSERT_TRUE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(dec, 0); // 2.0 is integral
    // The empty word tells the end of the text from a bad word, since both return false.
    EXPECT_FALSE(leesvolgendgetal(laatste, tekst, woord, dec, positie, w));
    EXPECT_EQ(woord, "");

    // The last position cuts the word; positions outside the text are safe.
    positie = 1;
    ASSERT_TRUE(leesvolgendgetal(2, "123 456", woord, dec, positie, w));
    EXPECT_EQ(w, 12);
    // A start before the text is taken as its beginning, and an end of 999 as its length. The call
    // after that finds nothing left and returns false.
    positie = -5;
    ASSERT_TRUE(leesvolgendgetal(999, "7", woord, dec, positie, w));
    EXPECT_EQ(w, 7);
    EXPECT_FALSE(leesvolgendgetal(999, "7", woord, dec, positie, w));
}

TEST_P(NumberText, CleansTypedLists)
{
    // Quotes, semicolons and tabs turn into single blanks between the numbers. Commas stay as
    // typed, as they may be decimal separators. One letter, even the e of an exponent, empties the
    // whole list instead of dropping only that item.
    EXPECT_EQ(schoonlijst(" \"1\";\t'2' ;  3 "), "1 2 3");
    EXPECT_EQ(schoonlijst("1,5;2,5"), "1,5 2,5");
    EXPECT_EQ(schoonlijst("1 2 a 3"), "");
    EXPECT_EQ(schoonlijst("1e5"), "");
    EXPECT_EQ(schoonlijst("  "), "");
}

TEST_P(NumberText, FixedPointRoundsTiesAwayFromZero)
{
    // Ties are judged on the exact binary value: 0.125 is exactly one eighth and goes up to 0,13,
    // while its nearest neighbour below gives 0,12. A carry may lengthen the text, as 9.9996 does
    // in 10,000. At most 18 decimals are honoured; -1 and 19 both give two.
    const Geval gevallen[] = {
        {0, 2.5L, "3"},
        {0, -2.5L, "-3"},
        {0, 0.5L, "1"},
        {2, 0.125L, "0,13"},
        {2, -0.125L, "-0,13"},
        {1, 0.25L, "0,3"},
        {0, 999.5L, "1000"},
        {3, 9.9996L, "10,000"},
        {2, static_cast<ext>(1.005), "1,00"}, // the double lies below 1.005
        {2, std::nextafterl(0.125L, 0), "0,12"},
        {2, std::nextafterl(0.125L, 1), "0,13"},
        {18, 0.1L, "0,100000000000000000"},
        {2, -0.001L, "0,00"}, // never "-0,00"
        {-1, 3.14159L, "3,14"},
        {19, 1, "1,00"},
        {0, 1e20L, "100000000000000000000"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(vastetekst(g.n, g.x), v(g.tekst)) << g.n << " " << static_cast<double>(g.x);
    // The third argument is a minimum width: a short text is padded on the left, and one that is
    // too long is never cut.
    EXPECT_EQ(vastetekst(2, 3.14159L, 8), v("    3,14"));
    EXPECT_EQ(vastetekst(2, -1.5L, 3), v("-1,50"));
}

TEST_P(NumberText, GeneralText)
{
    // At most 15 significant digits are written, without trailing zeros. The exponent form starts
    // at 1E15 and, on the small side, below 0,0001. The last two cases are the largest and the
    // smallest positive value of the type, where scaling could overflow or lose digits.
    const struct {
        ext x;
        const char* tekst;
    } gevallen[] = {
        {0, "0"},
        {1e20L, "1E20"},
        {1.5e-6L, "1,5E-6"},
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {-2.5L, "-2,5"},
        {0.1L, "0,1"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {999999999999999.5L, "1E15"}, // an exact tie at the 15th digit carries
        {LDBL_MAX, "1,18973149535723E4932"},
        {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(algemenetekst(g.x), v(g.tekst)) << static_cast<double>(g.x);
}

// At the ends of the range no text spells out thousands of digits: a huge
// value takes the exponent form, a tiny one is zero, and each text comes in
// microseconds (a probability tree of such values took seconds to draw).
// Significant digits of powers of two from Python's Decimal at 60 digits.
TEST_P(NumberText, ExtremeValuesGiveShortTextsQuickly)
{
    // Hexadecimal literals give these powers of two exactly, so a wrong digit can only come from
    // the conversion to text.
    const struct {
        ext x;
        const char* algemeen;
    } machten[] = {
        {0x1p-300L, "4,90909346529773E-91"},  {0x1p250L, "1,80925139433307E75"},
        {3 * 0x1p-5000L, "2,12394337831445E-1505"}, {0x1p-201L, "3,11150763893057E-61"},
        {0x1p201L, "3,21387608851798E60"},
    };
    for (const auto& m : machten)
        EXPECT_EQ(algemenetekst(m.x), v(m.algemeen)) << static_cast<double>(m.x);
    // The first digit that is not zero stands at the 1600th decimal.
    EXPECT_EQ(aantaldecimalen(1e-1600L), 1600);

    // 200 rounds of eight texts within 500 ms leave about 0.3 ms for each. The steady clock does
    // not jump when the system time is changed, and ASSERT stops at the first wrong text instead
    // of repeating it 200 times.
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(vastetekst(2, 1.5e3000L), v("1,5E3000"));
        ASSERT_EQ(vastetekst(0, -1e3000L), "-1E3000");
        ASSERT_EQ(vastetekst(3, -1e-1600L), v("0,000"));
        ASSERT_EQ(getalnaartekst(-1, 1.5e3000L), v("1,5E3000"));
        ASSERT_EQ(getalnaartekst(-1, -1e-1600L), "0");
        ASSERT_EQ(getalmetdecimalen(4, 2.5e200L), v("2,5E200"));
        ASSERT_EQ(algemenetekst(-1e-1600L), "-1E-1600");
        ASSERT_EQ(getaltekstbeperkt(8, 2, 1.25e3000L), v("1,25E3000"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
    // Below the switch the fixed text still has all its digits.
    EXPECT_EQ(vastetekst(0, 0x1p300L), "2037035976334486086268445688409378161051468393665936250636140449354381299763336706"
                                       "183397376");
}

TEST_P(NumberText, StandardNumberText)
{
    // With -1 the size of the value decides the decimals: 12345.678 keeps one and 1234567.8 none.
    // Values of like size can still differ, as 2/3 gets five decimals and 1/3 seven. With n given,
    // trailing zeros are dropped, so 3.10 with two decimals is 3,1.
    const Geval gevallen[] = {
        {-1, 2.0L / 3, "0,66667"},
        {-1, 0.3L, "0,3"},
        {-1, 1.0L / 3, "0,3333333"},
        {-1, 0.0123456789L, "0,01234568"},
        {-1, 12345.678L, "12345,7"},
        {-1, 1234567.8L, "1234568"},
        {-1, 1234567, "1234567"},
        {-1, -2.5L, "-2,5"},
        {-1, 0.00001L, "1E-5"},
        {-1, 0.000015L, "0,000015"},
        {-1, 0.0000031L, "0,000003"},
        {-1, 1e-13L, "0"},
        {2, 3.14159L, "3,14"},
        {2, 3.10L, "3,1"},
        {0, 2.6L, "3"},
        {-1, 0, "0"},
        {-1, 100, "100"},
        {-1, -0.000002L, "-2E-6"},
        {-1, 1e20L, "1E20"},
        {-1, 0.5L, "0,5"},
        {-1, 0.04L, "0,04"},
        {-1, 0.0004567891L, "0,0004567891"},
        {8, 0.001234567L, "0,00123457"},
        {0, 0.5L, "1"},
        {2, 0.125L, "0,13"},
        {-1, -1234567.5L, "-1234568"},
        {-1, 0.99999999L, "1"},
        {2, -0.001L, "0"}, // not "-0"
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(getalnaartekst(g.n, g.x), v(g.tekst)) << g.n << " " << static_cast<double>(g.x);
}

TEST_P(NumberText, VariantsOfTheStandardText)
{
    EXPECT_EQ(getaltekstminspatie(-1, -2.5L), v("- 2,5"));
    EXPECT_EQ(getaltekstminspatie(-1, 2.5L), v("2,5"));
    // Only the sign of the number gets a blank after it; the minus of the exponent stays attached.
    EXPECT_EQ(getaltekstminspatie(-1, 0.00001L), "1E-5");
    EXPECT_EQ(getaltekstminspatie(-1, -0.00001L), "- 1E-5");

    // At most two groups of three are split off from the right, so a 15-digit number keeps nine
    // digits together in front. Grouping follows rounding: 999999.7 first becomes 1000000 and then
    // 1 000 000. The exponent form is left alone.
    const Geval duizend[] = {
        {-1, 1234567, "1 234 567"},
        {-1, 12345.6L, "12 345,6"},
        {-1, -1234567, "-1 234 567"},
        {-1, 999, "999"},
        {-1, 1000, "1 000"},
        {-1, -1000.5L, "-1 000,5"},
        {-1, 123456789012345.0L, "123456789 012 345"},
        {-1, 999999.7L, "1 000 000"},
        {-1, 1e20L, "1E20"},
    };
    for (const auto& g : duizend)
        EXPECT_EQ(getaltekstduizend(g.n, g.x), v(g.tekst)) << static_cast<double>(g.x);
}

TEST_P(NumberText, DecimalsAndTrailingZeros)
{
    // With -1 both decimals of 3,10 stay, whereas with 2 the trailing zero goes. getalkort, below,
    // drops it for -1 as well.
    const Geval metdecimalen[] = {
        {2, 3.10L, "3,1"}, {2, 3, "3"},         {2, 100, "100"},       {0, 2.5L, "3"},
        {-1, 3.1L, "3,10"}, {3, 1234.5L, "1234,5"}, {20, 1.25L, "1,25"},
    };
    for (const auto& g : metdecimalen)
        EXPECT_EQ(getalmetdecimalen(g.n, g.x), v(g.tekst)) << g.n << " " << static_cast<double>(g.x);
    EXPECT_EQ(getalkort(-1, 3.1L), v("3,1"));
    EXPECT_EQ(getalkort(-1, 2), "2");

    // Zeros are dropped only behind a separator, so 100 stays whole, and the separator goes too
    // when nothing is left behind it. Both separators are recognised in either run, and the zero
    // of an exponent is kept.
    const struct {
        const char* in;
        const char* uit;
    } nullen[] = {{"2,500", "2,5"}, {"100", "100"}, {"3,000", "3"}, {"  2.50 ", "2.5"},
                  {"0,0", "0"},     {"1,5E10", "1,5E10"}, {"", ""}};
    for (const auto& t : nullen)
        EXPECT_EQ(verwijdernullen(t.in), t.uit) << t.in;
}

TEST_P(NumberText, LimitedText)
{
    // L limits the total length, separator and sign included, and D the decimals; -1 lifts a
    // limit. With L = 5, 3.14159 becomes 3,142, but -3.14159 only -3,14 because the sign takes a
    // place. Integer digits are never cut, so 12346 overruns L = 4.
    const struct {
        int L, D;
        ext x;
        const char* tekst;
    } gevallen[] = {
        {-1, -1, 3.14159L, "3,14159"},
        {-1, 2, 3.14159L, "3,14"},
        {-1, 6, 3.14159L, "3,14159"},
        {10, 2, 3.14159L, "3,14"},
        {4, 3, 3.14159L, "3,14"},
        {5, -1, 3.14159L, "3,142"},
        {10, -1, 3.14159L, "3,14159"},
        {5, -1, -3.14159L, "-3,14"},
        {10, 3, 2.5L, "2,5"},
        {10, 2, 3.001L, "3"},          // no dangling separator
        {4, 2, 12345.678L, "12346"},   // no room for decimals: none
        {3, 2, 1234, "1234"},
        {-1, -1, 1.5e20L, "1,5E20"},   // the exponent keeps its zero
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(getaltekstbeperkt(g.L, g.D, g.x), v(g.tekst)) << g.L << " " << g.D << " " << static_cast<double>(g.x);
}

TEST_P(NumberText, ClassBoundText)
{
    EXPECT_EQ(klassegrenstekst(6, 0, 10, 20), "10-<20");
    // The bounds of a range keep their own decimals although the second argument is 0.
    EXPECT_EQ(klassegrenstekst(0, 0, 1.25, 2.5), v("1,25-<2,5"));
    EXPECT_EQ(klassegrenstekst(0, 0, -5, 5), "-5-<5");
    // A class holding one shown value is labelled by that value.
    EXPECT_EQ(klassegrenstekst(6, 1, 2.5, 2.6), v("   2,5"));
    // From 5 to below 6, whole numbers leave only 5, padded to width 4. In the next case 30
    // decimals is out of range and falls back to two, giving 5,00.
    EXPECT_EQ(klassegrenstekst(4, 0, 5, 6), "   5");
    EXPECT_EQ(klassegrenstekst(4, 30, 5, 5.001), v("5,00"));
}

TEST_P(NumberText, NonFiniteValuesShowTheMark)
{
    // The last two entries put the value in the lower and then the upper bound: one bound that is
    // not finite turns the whole label into the mark. The cast to double keeps NaN and infinity as
    // they are.
    const std::function<std::string(ext)> schrijvers[] = {
        [](ext x) { return getalnaartekst(-1, x); },    [](ext x) { return getaltekstminspatie(2, x); },
        [](ext x) { return getaltekstduizend(-1, x); }, [](ext x) { return getalmetdecimalen(2, x); },
        [](ext x) { return getalkort(2, x); },          [](ext x) { return getaltekstbeperkt(5, 2, x); },
        [](ext x) { return vastetekst(2, x); },         [](ext x) { return algemenetekst(x); },
        [](ext x) { return klassegrenstekst(0, 1, static_cast<double>(x), 1.0); },
        [](ext x) { return klassegrenstekst(0, 1, 0.0, static_cast<double>(x)); },
    };
    for (ext x : {geenwaarde, oneindig, -oneindig})
        for (const auto& schrijf : schrijvers)
            EXPECT_EQ(schrijf(x), "*");
    EXPECT_EQ(vastetekst(2, geenwaarde, 3), "  *");
    for (ext x : {geenwaarde, oneindig}) {
        // ontbrekend is an ordinary value that compares equal to itself, which a NaN does not, so
        // callers can test for it with ==.
        EXPECT_EQ(afronden(2, x), ontbrekend);
        EXPECT_EQ(afrondenmin(2, x), ontbrekend);
        EXPECT_EQ(afrondenplus(2, x), ontbrekend);
        EXPECT_EQ(aantaldecimalen(x), 0);
    }
}

TEST_P(NumberText, RoundsThroughTheText)
{
    EXPECT_EQ(afronden(2, 3.14159L), 3.14L);
    EXPECT_EQ(afronden(0, 2.5L), 3);
    EXPECT_EQ(afronden(2, 0.125L), 0.13L);
    // Only the first 15 characters are read back ...
    EXPECT_EQ(afronden(10, 12345.6789012345L), 12345.678901234L);
    // ... but integer digits are never cut off.
    EXPECT_EQ(afronden(0, 1e20L), 1e20L);
    // The 16 integer digits already exceed 15 characters: they all stay and only the decimals are
    // lost.
    EXPECT_EQ(afronden(2, 1234567890123456.78L), 1234567890123456.0L);

    // afrondenmin goes down at 2.5, where afronden gives 3; afrondenplus goes up at 2.4, although
    // 2 is nearer.
    EXPECT_EQ(afrondenmin(0, 2.5L), 2);
    EXPECT_EQ(afrondenplus(0, 2.4L), 3);
    EXPECT_NEAR(static_cast<double>(afrondenmin(1, 2.6L)), 2.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(afrondenplus(2, 1.004L)), 1.01, 1e-15);
    // At the ends of the range: the same results, without writing the
    // thousands of digits of the exact text (a few milliseconds each, which
    // a run of the random-number lab paid at every step).
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(afronden(3, 1e-4900L), 0);
        ASSERT_EQ(afronden(3, -1e-4900L), 0);
        // However small a positive value is, rounding up still gives one whole step of 0.001.
        ASSERT_EQ(afrondenplus(3, 1e-4900L), 0.001L);
        // A step of 0.01 is far below the last bit of 1e4900, so the value must come back
        // unchanged.
        ASSERT_EQ(afrondenmin(2, 1e4900L), 1e4900L);
        ASSERT_EQ(afronden(0, -0x1p64L), -0x1p64L);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
    EXPECT_EQ(afronden(0, 0.2L), 0);
    EXPECT_EQ(afronden(3, 0.0004L), 0);
    // The largest odd integer that 64 mantissa bits can hold: losing one digit or bit on the way
    // through text would show.
    EXPECT_EQ(afronden(2, 0x1p64L - 1), 0x1p64L - 1);
    EXPECT_THROW(afrondenmin(21, 1), RangeError);
    EXPECT_THROW(afrondenplus(-21, 1), RangeError);

    // Exponents run from -20 to 20 inclusive, and one step beyond either end throws. The two
    // rounding calls above refuse 21 and -21 in the same way.
    EXPECT_EQ(machtvantien(20), 1e20L);
    EXPECT_EQ(machtvantien(-20), 1e-20L);
    EXPECT_EQ(machtvantien(-1), 0.1L);
    EXPECT_EQ(machtvantien(0), 1);
    EXPECT_THROW(machtvantien(21), RangeError);
    EXPECT_THROW(machtvantien(-21), RangeError);
}

TEST_P(NumberText, CountsDecimalsOfTheFirstDigit)
{
    // d counts the decimals up to and including the first digit that is not zero: 0.05 gives 2 and
    // 0.99 gives 1. From 1 upwards it is 0, the sign does not matter, and zero, which has no such
    // digit, gives -1.
    const struct {
        ext x;
        int d;
    } gevallen[] = {
        {0.004L, 3}, {-7, 0}, {0, -1}, {0.05L, 2}, {0.1L, 1}, {1, 0}, {0.99L, 1}, {1e-10L, 10},
        {0.001L, 3}, // its binary value lies just below a thousandth
        {static_cast<ext>(0.001), 3},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(aantaldecimalen(g.x), g.d) << static_cast<double>(g.x);
}

TEST(NumberTextInt, IntegerWriters)
{
    EXPECT_EQ(strbreedte(42, 5), "   42");
    EXPECT_EQ(strbreedte(-7, 1), "-7");
    EXPECT_EQ(strbreedte(12345, 3), "12345");
    EXPECT_EQ(strbreedte(5, 40), std::string(29, ' ') + "5"); // at most 30 characters, digit kept

    EXPECT_EQ(tweecijfers(7), "07");
    EXPECT_EQ(tweecijfers(0), "00");
    EXPECT_EQ(tweecijfers(10), "10");
    // The sign counts as a character, so -5 is already two wide and gets no zero.
    EXPECT_EQ(tweecijfers(-5), "-5");

    // Zeros inside a group are kept, as in 1 005. At most two blanks are put in, so the largest
    // value starts with four digits, and negative numbers are not grouped.
    const struct {
        int32_t i;
        const char* tekst;
    } duizend[] = {{1000000, "1 000 000"}, {1005, "1 005"},       {999, "999"},
                   {1000, "1 000"},        {999999, "999 999"},   {12345678, "12 345 678"},
                   {INT32_MAX, "2147 483 647"}, {-5000, "-5000"}};
    for (const auto& d : duizend)
        EXPECT_EQ(duizendtallen(d.i), d.tekst);

    // Only the last three digits are split off here, so 1234567 gets one blank where duizendtallen
    // puts two.
    EXPECT_EQ(getalmetspaties(999), "999");
    EXPECT_EQ(getalmetspaties(1000), "1 000");
    EXPECT_EQ(getalmetspaties(1234567), "1234 567");
    EXPECT_EQ(getalmetspaties(-1234), "-1234");

    // Zero is written as a lone point.
    EXPECT_EQ(inttekstpunt(0), ".");
    EXPECT_EQ(inttekstpunt(-3), "-3");
}

TEST(NumberTextDate, PutsTheDateSeparatorIn)
{
    // This test has no fixture to restore the global, so it uses EXPECT throughout: a failing
    // ASSERT would leave before the last line puts the old separator back.
    const char oud = systeemdatumteken;
    systeemdatumteken = '-';
    // Digits without separators are cut as four, two and two, so six digits give year and month,
    // and four stay as they are. Where separators are present, only they are replaced and the
    // order of the parts is kept.
    EXPECT_EQ(normaliseerdatum("20240131"), "2024-01-31");
    EXPECT_EQ(normaliseerdatum("2024/01/31"), "2024-01-31");
    EXPECT_EQ(normaliseerdatum("31\\01|2024"), "31-01-2024");
    EXPECT_EQ(normaliseerdatum("12:30"), "12-30");
    EXPECT_EQ(normaliseerdatum("202401"), "2024-01");
    EXPECT_EQ(normaliseerdatum("2024"), "2024");
    EXPECT_EQ(normaliseerdatum(""), "");
    systeemdatumteken = '.';
    EXPECT_EQ(normaliseerdatum("2024-01-31"), "2024.01.31");
    EXPECT_EQ(normaliseerdatum("20240131"), "2024.01.31");
    systeemdatumteken = oud;
}

// The tie rule differs from that of afronden, which gives 3 for 2.5 where rondaf gives 2. Just
// above the tie, 2.5000000001 does go to 3.
TEST(Numbertext, RondafHalfNaarEven)
{
    // Halves go to the even neighbour (as R's round()); out of 32 bits kept at the ends.
    const struct {
        ext x;
        int32_t verwacht;
    } gevallen[] = {{0.5L, 0},  {1.5L, 2},   {2.5L, 2},          {-2.5L, -2},         {2.5000000001L, 3},
                    {-0.4L, 0}, {12.5L, 12}, {1e12L, 2147483647}, {-1e12L, -2147483647 - 1}};
    for (const auto& g : gevallen)
        EXPECT_EQ(rondaf(g.x), g.verwacht) << static_cast<double>(g.x);
    // Converting a NaN straight to an integer is undefined in C++, so it needs a result of its
    // own, here 0.
    EXPECT_EQ(rondaf(std::numeric_limits<ext>::quiet_NaN()), 0);
}
} // namespace
