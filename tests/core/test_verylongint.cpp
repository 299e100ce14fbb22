// Exact values from Python's integers (/usr/bin/python3: math.factorial,
// math.comb, ** and //); shortest decimals of 80-bit reals from
// numpy.format_float_positional(numpy.longdouble(x), unique=True).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "core/base/errors.h"
#include "core/specfun.h"
#include "core/verylongint.h"

namespace {

using V = tverylongint;

// Works on its own copy, so the caller's string keeps its spaces. Long results are compared, or
// their digits counted, without regard to grouping.
std::string zonderspaties(std::string s)
{
    std::erase(s, ' ');
    return s;
}

// Builds n! by repeated multiplication from 1; for n below 2 the loop does not run and the result
// is 1. Tests that use it also depend on vermenigvuldig being right.
V faculteit(int n)
{
    V f = V::Create(1);
    for (int i = 2; i <= n; ++i)
        f = V::vermenigvuldig(f, V::Create(i));
    return f;
}

const char* const honderdfaculteit = // math.factorial(100)
    "93326215443944152681699238856266700490715968264381621468592963895217599993229915608941463976156518286253697920827223758251185210916864000000000000000000000000";

} // namespace

TEST(VeryLongInt, TextWithDigitGroups)
{
    // Grouping starts at five digits: 1234 stays whole, 12345 becomes 12 345. The minus sign does
    // not count as a digit, so -1234 stays whole too. The magnitude of INT32_MIN, 2147483648, does
    // not fit in an int32_t.
    struct {
        int32_t n;
        const char* tekst;
    } gevallen[] = {
        {1234567, "1 234 567"}, {1234, "1234"}, {12345, "12 345"}, {100000, "100 000"}, {0, "0"},
        {-5, "-5"}, {999, "999"}, {-1234, "-1234"}, {INT32_MAX, "2 147 483 647"},
        {INT32_MIN, "-2 147 483 648"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(V::Create(g.n).alstekst(), g.tekst) << g.n;
    EXPECT_EQ(V::createnul().alstekst(), "0");
    EXPECT_TRUE(V::createnul().isnul());
    // Groups are base 1000 with the lowest first: 567 + 234 * 1000 + 1 * 1000000.
    EXPECT_EQ(V::Create(1234567).groepen, (std::vector<int32_t>{567, 234, 1}));
}

TEST(VeryLongInt, AdditionAndSubtraction)
{
    // The rows cover a carry into a new group, a borrow that drops one, and results whose sign
    // differs from that of the first operand, as in 5 - 12 = -7.
    struct {
        int32_t a, b;
        char op;
        const char* uit;
    } gevallen[] = {
        {999, 1, '+', "1000"},      {1000, 1, '-', "999"},      {1000000, 1, '-', "999 999"},
        {5, -5, '+', "0"},          {5, 12, '-', "-7"},         {-5, -12, '-', "7"},
        {-5, -12, '+', "-17"},      {-1000000, 1, '+', "-999 999"}, {1, -1000000, '+', "-999 999"},
        {INT32_MAX, INT32_MAX, '+', "4 294 967 294"}, {INT32_MIN, INT32_MAX, '-', "-4 294 967 295"},
    };
    for (const auto& g : gevallen) {
        // Both operands are converted first and combined as V, so INT32_MAX + INT32_MAX can give
        // 4294967294 without overflowing an int32_t.
        const V r = g.op == '+' ? V::optellen(V::Create(g.a), V::Create(g.b))
                                : V::aftrekken(V::Create(g.a), V::Create(g.b));
        EXPECT_EQ(r.alstekst(), g.uit) << g.a << g.op << g.b;
    }
    const V nul = V::optellen(V::Create(5), V::Create(-5));
    // Zero has one form: positive, with a single group 0. A sum that cancels out must end in that
    // form, not as a row of zero groups or a negative zero.
    EXPECT_TRUE(nul.positief);
    EXPECT_EQ(nul.groepen, std::vector<int32_t>{0});

    // 10**30 - 1: the borrow runs through nine zero groups.
    V miljard = V::Create(1000000000);
    // 10**9 * 10**9 = 10**18 and 10**9 * 10**3 = 10**12; their product is 10**30, far beyond what
    // Create takes as an int32_t.
    V tien30 = V::vermenigvuldig(V::vermenigvuldig(miljard, miljard), V::vermenigvuldig(miljard, V::Create(1000)));
    EXPECT_EQ(zonderspaties(V::aftrekken(tien30, V::Create(1)).alstekst()), std::string(30, '9'));
}

TEST(VeryLongInt, MultiplicationAndFactorials)
{
    // 123456789 * 987654321, 999999999 ** 2
    EXPECT_EQ(V::vermenigvuldig(V::Create(123456789), V::Create(987654321)).alstekst(),
              "121 932 631 112 635 269");
    EXPECT_EQ(V::vermenigvuldig(V::Create(999999999), V::Create(999999999)).alstekst(),
              "999 999 998 000 000 001");
    EXPECT_EQ(V::vermenigvuldig(V::Create(-12), V::Create(12)).alstekst(), "-144");
    // The sign of -12 must not survive a product of zero, or the text would read -0.
    EXPECT_EQ(V::vermenigvuldig(V::Create(-12), V::Create(0)).alstekst(), "0");
    EXPECT_EQ(zonderspaties(faculteit(100).alstekst()), honderdfaculteit);

    // a * g * 1000^j, not carried until asked.
    V g = V::vermenigvuldiggroep(V::Create(123), 2, 45);
    // Two zero groups for the shift j = 2, then 123 * 45 = 5535 left uncarried, then a spare top
    // group that gives the carry room.
    EXPECT_EQ(g.groepen, (std::vector<int32_t>{0, 0, 5535, 0}));
    // Carrying splits 5535 into 535 and 5, and the 5 moves into the spare group.
    g.verwerkoverdracht();
    EXPECT_EQ(g.alstekst(), "5 535 000 000");
    // The sign of the multiplier ends up in positief, not in the groups: 123 * -2 * 1000 =
    // -246000.
    const V m = V::vermenigvuldiggroep(V::Create(123), 1, -2);
    EXPECT_FALSE(m.positief);
    EXPECT_EQ(m.alstekst(), "-246 000");
    V ongedragen;
    // Set directly, since carried groups stay below 1000 and their largest product, 999 * 999 =
    // 998001, fits easily. Here the product is 2997000000, above INT32_MAX.
    ongedragen.groepen = {3000000}; // 3000000 * 999 leaves 32 bits
    EXPECT_THROW(V::vermenigvuldiggroep(ongedragen, 0, 999), OverflowError);
}

TEST(VeryLongInt, Division)
{
    // One quotient serves all calls, so each division has to replace the digits and the sign left
    // by the one before.
    tverylongint q;
    // math.factorial(52) // math.factorial(47)
    V::deel(faculteit(52), faculteit(47), q);
    EXPECT_EQ(q.alstekst(), "311 875 200");
    // math.comb(100, 50)
    V::deel(faculteit(100), V::vermenigvuldig(faculteit(50), faculteit(50)), q);
    EXPECT_EQ(zonderspaties(q.alstekst()), "100891344545564193334812497256");
    V::deel(faculteit(100), faculteit(98), q);
    EXPECT_EQ(q.alstekst(), "9900");

    // Not exact: truncated toward zero; by zero: zero.
    struct {
        int32_t a, b;
        const char* q;
    } gevallen[] = {
        {100, 7, "14"}, {-100, 7, "-14"}, {100, -7, "-14"}, {-100, -7, "14"}, {7, 100, "0"},
        {-7, 100, "0"}, {100, 0, "0"}, {0, 5, "0"},
    };
    for (const auto& g : gevallen) {
        // -100 / 7 gives -14, where rounding down would give -15.
        V::deel(V::Create(g.a), V::Create(g.b), q);
        EXPECT_EQ(q.alstekst(), g.q) << g.a << "/" << g.b;
        // A zero quotient must be positive: -7 / 100 has operands of unlike sign but may not give
        // a negative zero.
        EXPECT_TRUE(q.positief || !q.isnul());
    }
    // Off by one from exact: 100! + 1 over 98!.
    V::deel(V::optellen(faculteit(100), V::Create(1)), faculteit(98), q);
    EXPECT_EQ(q.alstekst(), "9900");
}

TEST(VeryLongInt, FromReals)
{
    // Fractions are cut off, not rounded: 0.5 gives 0 and -1234.7 gives -1234. Only a value that
    // falls short of a whole number by a hair, such as 1 - 1e-9, is taken as that number.
    struct {
        ext x;
        const char* tekst;
    } gevallen[] = {
        {0.4L, "0"},
        {0.5L, "0"},
        {1 - 1e-9L, "1"},
        {-1234.7L, "-1234"},
        {3000 - 5e-9L, "3000"},           // within 1e-8 of a whole number
        {2999999999.0L, "2 999 999 999"}, // exact, not rounded up to 3 000 000 000
        {999999999999999999.0L, "999 999 999 999 999 999"},
        {1e25L, "10 000 000 000 000 000 000 000 000"},       // unique shortest: 1e25
        {0x1p70L, "1 180 591 620 717 411 303 400"},          // unique shortest of 2**70
        {0x3p64L + 0x1p12L, "55 340 232 221 128 658 944"},   // int(3*2**64 + 2**12)
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(V::createwaarde(g.x).alstekst(), g.tekst) << static_cast<double>(g.x);
    // Neither value has digits to convert, so both are refused with an exception instead of
    // becoming some number.
    EXPECT_THROW(V::createwaarde(NAN), OverflowError);
    EXPECT_THROW(V::createwaarde(INFINITY), OverflowError);
    // The largest 80-bit real has 4933 digits.
    EXPECT_EQ(zonderspaties(V::createwaarde(LDBL_MAX).alstekst()).size(), 4933u);
}

TEST(VeryLongInt, FromALogarithm)
{
    // str(math.factorial(20)) = 2432902008176640000: ten leading digits, zeros below.
    EXPECT_EQ(V::createreal(lnfaculteit(20)).alstekst(), "2 432 902 008 000 000 000");
    // str(math.factorial(100))[:8] with 150 zeros below
    const std::string f100 = zonderspaties(V::createreal(lnfaculteit(100)).alstekst());
    EXPECT_EQ(f100, "93326215" + std::string(150, '0'));
    // e**0 is 1, while e**-5 is about 0.007 and becomes zero below.
    EXPECT_EQ(V::createreal(0).alstekst(), "1");
    EXPECT_EQ(V::createreal(std::log(12345.0L)).alstekst(), "12 345");
    EXPECT_TRUE(V::createreal(-5).isnul());
    // e**100000000 would have over 43 million digits.
    EXPECT_THROW(V::createreal(1e8L), OverflowError);
    EXPECT_THROW(V::createreal(NAN), OverflowError);
}

TEST(VeryLongInt, NaturalLogarithm)
{
    // 1000**20 has 21 groups: 60 ln 10 = 138.15510557964276
    V g = V::vermenigvuldiggroep(V::Create(1), 20, 1);
    // Drops the spare top group that vermenigvuldiggroep leaves; without this there would be 22
    // groups, not 21.
    g.normaliseer();
    ASSERT_EQ(g.groepen.size(), 21u);
    EXPECT_NEAR(static_cast<double>(g.alsreal()), 138.15510557964276, 1e-12);
    // math.lgamma(101), math.lgamma(53)
    EXPECT_NEAR(static_cast<double>(faculteit(100).alsreal()), 363.73937555556347, 1e-12);
    EXPECT_NEAR(static_cast<double>(faculteit(52).alsreal()), 156.3608363030788, 1e-12);
    // The sign is ignored: the result is the logarithm of the magnitude. Zero has none and throws.
    EXPECT_NEAR(static_cast<double>(V::Create(-1000).alsreal()), std::log(1000.0), 1e-15);
    EXPECT_THROW(V::createnul().alsreal(), OverflowError);
    // The index is the exponent: entry 3 is 1000**3.
    EXPECT_EQ(machtenvan1000[0], 1);
    EXPECT_EQ(machtenvan1000[3], 1e9L);
}
