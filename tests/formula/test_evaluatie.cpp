// Evaluating compiled formulas over the small data set: every operator and
// function group, missing values, and the arithmetic faults that end an
// evaluation with the missing value.
#include <gtest/gtest.h>

#include <cmath>

#include "core/toeval.h"
#include "formulebouwer.h"

using formuletest::bereken;
using formuletest::berekenzonderrecord;

namespace {
constexpr ext Meval = ontbrekend;
// The flag of a result: true for a value or an arithmetic fault, false for a missing formula.
constexpr bool J = true, N = false;

struct Geval {
    const char* tekst;
    std::vector<formuletest::Uitkomst> verwacht;  // per record, x = 2, 4, 6, missing
};

void controleer(const std::vector<Geval>& gevallen, const tsetup& d, ext tolerantie = 0)
{
    for (const auto& g : gevallen) {
        const auto u = bereken(g.tekst, d);
        ASSERT_EQ(u.size(), g.verwacht.size()) << g.tekst;
        for (size_t i = 0; i < u.size(); ++i) {
            EXPECT_EQ(u[i].gelukt, g.verwacht[i].gelukt) << g.tekst << " record " << i + 1;
            EXPECT_TRUE(std::isfinite(u[i].waarde));
            if (tolerantie == 0 || g.verwacht[i].waarde == Meval)
                EXPECT_EQ(u[i].waarde, g.verwacht[i].waarde) << g.tekst << " record " << i + 1;
            else
                EXPECT_NEAR(u[i].waarde, g.verwacht[i].waarde, tolerantie * std::fabs(g.verwacht[i].waarde))
                    << g.tekst << " record " << i + 1;
        }
    }
}

// The same value, with success, for all four records.
std::vector<formuletest::Uitkomst> overal(ext w, bool ok = J) { return {{w, ok}, {w, ok}, {w, ok}, {w, ok}}; }
} // namespace

TEST(Evaluatie, OperatorsPrecedenceAndMissingValues)
{
    auto d = formuletest::maakproefset();
    controleer({
        {"2 + 3 * 4", overal(14)},
        {"(2 + 3) * 4", overal(20)},
        {"8 - 2 - 1", overal(5)},
        {"8 / 4 / 2", overal(1)},
        {"-2^2", overal(-4)},
        {"2*-3", overal(-6)},
        {"2^10", overal(1024)},
        {"2^-1", overal(0.5L)},
        {"(-2)^3", overal(-8)},
        {"0^0", overal(1)},
        {"2+3=5", overal(1)},
        {"[x] + 1", {{3, J}, {5, J}, {7, J}, {Meval, N}}},
        {"[n] * [x]", {{2, J}, {8, J}, {Meval, N}, {Meval, N}}},
        {"[c] - 1", {{0, J}, {1, J}, {0, J}, {1, J}}},
        // Unary operators and functions do not look for the missing value.
        {"-[x]", {{-2, J}, {-4, J}, {-6, J}, {-Meval, J}}},
        {"sqrt([x])", {{std::sqrt(2.0L), J}, {2, J}, {std::sqrt(6.0L), J}, {std::sqrt(Meval), J}}},  // about 1e50,
        {"min([x]; 3)", {{2, J}, {3, J}, {3, J}, {3, J}}},
        {"[Recordnummer] * 10", {{10, J}, {20, J}, {30, J}, {40, J}}},
        {"[x] = 4", {{0, J}, {1, J}, {0, J}, {Meval, N}}},
        {"2[x]", {{4, J}, {8, J}, {12, J}, {Meval, N}}},
        {"[x].[x]", {{4, J}, {16, J}, {36, J}, {Meval, N}}},
        {"|[x] - 5|", {{3, J}, {1, J}, {1, J}, {Meval, N}}},
        {"||[x]-5|-2|", {{1, J}, {1, J}, {1, J}, {Meval, N}}},
        {"{-[n]}", {{1, J}, {2, J}, {Meval, J}, {5, J}}},
        {"max(1; min(5; 2; 7); 3)", overal(3)},
        {"min(3; 1; 2)", overal(1)},
        {"max([x]; [n])", {{2, J}, {4, J}, {Meval, J}, {Meval, J}}},
        // The separator count of perm is its own: max still reads two arguments.
        {"perm(5;2) + max(1;2)", overal(22)},
        {"max(1;2) + comb(5;2) + Binomial(3;1) + max(4;5)", overal(20)},
        {"code([x]; 0; 3; 1; 3,5; 5; 2)", {{1, J}, {2, J}, {6, J}, {Meval, J}}},
        {"code([x]; 0; 3)", overal(Meval, N)},
        {"if\xC2\xAF(2;3)", {{Meval, N}, {1, J}, {1, J}, {Meval, N}}},
    }, *d);
    EXPECT_EQ(berekenzonderrecord("[x] + 1", *d).gelukt, false);
    EXPECT_EQ(berekenzonderrecord("[Recordnummer]", *d).waarde, 1);
}

TEST(Evaluatie, ConditionsAndLogic)
{
    auto d = formuletest::maakproefset();
    controleer({
        {"als(0; 1; 2)", overal(2)},
        {"als(niet(0); 1; 2)", overal(1)},
        {"als([x] > 3; [x]; 0)", {{0, J}, {4, J}, {6, J}, {Meval, N}}},
        {"als([x] >= 4 en [n] <> 5; 1; 0)", {{0, J}, {1, J}, {Meval, N}, {Meval, N}}},
        {"als([x] < 3 of [x] = 6; 1; 0)", {{1, J}, {0, J}, {1, J}, {Meval, N}}},
        {"if([x] <= 4 AND NOT ([n] = 1); 1; 0)", {{0, J}, {1, J}, {Meval, N}, {Meval, N}}},
        {"als([c] =< 1; als([x] => 6; 10; 20); 30)", {{20, J}, {30, J}, {10, J}, {30, J}}},
        {"als(([x] + 1) > 4; 1; 0)", {{0, J}, {1, J}, {1, J}, {Meval, N}}},
        // The record filter's wrapping.
        {"als([x] > 3 ;1 ; 0)", {{0, J}, {1, J}, {1, J}, {Meval, N}}},
    }, *d);
}

TEST(Evaluatie, Functions)
{
    auto d = formuletest::maakproefset();
    // Reference values from Python's math and scipy.special (double precision).
    controleer({
        {"tan(1)", overal(1.5574077246549023L)},                  // math.tan(1)
        {"cot(1)", overal(0.6420926159343306L)},                  // 1/math.tan(1)
        {"sin^2 [x] + cos^2 [x]", overal(1)},  // sin and cos of the missing value are numbers
        {"exp(1)", overal(2.718281828459045L)},                   // math.e
        {"\xCB\x86", overal(2.718281828459045L)},
        {"log(3)", overal(0.47712125471966244L)},                 // math.log10(3)
        {"^2 log 8", overal(3)},
        {"\xE2\x88\x9A" "2", overal(1.4142135623730951L)},       // math.sqrt(2)
        {"2^0,5", overal(1.4142135623730951L)},
        {"fac(2,5)", overal(3.3233509704478426L)},                // gamma(3.5)
        {"comb(4,5;2)", overal(7.875L)},                          // scipy comb(4.5, 2)
        {"perm(4,5;2)", overal(15.75L)},                          // gamma(5.5)/gamma(3.5)
    }, *d, 1e-15L);
    controleer({
        {"abs(-3) + sqr(3)", overal(12)},
        {"ln(1)", overal(0)},
        {"log(1000)", overal(3)},
        {"int(-2.5)", overal(-3)},
        {"int(2.5)", overal(2)},
        {"int(-3)", overal(-3)},
        {"sgn(-5) + 10 sgn(0) + 100 sgn(7)", overal(99)},
        {"fac(5)", overal(120)},
        {"fac(0)", overal(1)},
        {"fac(20)", overal(2432902008176640000.0L)},
        {"perm(5;2)", overal(20)},
        {"comb(10;3)", overal(120)},
        {"comb(52;5)", overal(2598960)},
        {"comb(3;5)", overal(0)},
        {"perm(3;5)", overal(0)},
        {"fac(30)", overal(Meval, N)},
        {"fac(-1)", overal(Meval, N)},
        {"perm(-1;2)", overal(Meval, N)},
        {"comb(5;-2)", overal(Meval, N)},
        {"Norm(0; 0)", overal(Meval, N)},
        {"exponentieel(0)", overal(Meval, N)},
    }, *d);
}

TEST(Evaluatie, ArithmeticFaultsGiveTheMissingValue)
{
    auto d = formuletest::maakproefset();
    // The formula ends with the missing value; the success flag stays true.
    controleer({
        {"1/0", overal(Meval)},
        {"0/0", overal(Meval)},
        {"[x]/([n]-1)", {{Meval, J}, {4, J}, {Meval, N}, {Meval, N}}},
        {"sqrt(-1)", overal(Meval)},
        {"ln(0)", overal(Meval)},
        {"log(-1)", overal(Meval)},
        {"exp(100000)", overal(Meval)},
        {"cot(0)", overal(Meval)},
        {"10^5000", overal(Meval)},
        {"sqr(10^3000)", overal(Meval)},
        {"Random(-1)", overal(Meval)},
        {"Random(3000000000)", overal(Meval)},
        {"Poisson(10^20)", overal(Meval)},
        // A fault in a power makes only the power missing.
        {"(-8)^(1/3)", overal(Meval)},
        {"0^-1", overal(Meval)},
        {"(-8)^(1/3) + 1", overal(Meval, N)},
    }, *d);
    // 0 to a positive fraction is 0, not the logarithm of 0.
    controleer({{"0^0,5", overal(0)}, {"1^(10^30)", overal(1)}, {"(-1)^(10^30)", overal(1)}}, *d);
}

TEST(Evaluatie, StackHoldsTwentyFiveValues)
{
    auto d = formuletest::maakproefset();
    auto genest = [](int n) {
        std::string s;
        for (int i = 1; i < n; ++i)
            s += "1+(";
        return s + "1" + std::string(static_cast<size_t>(n - 1), ')');
    };
    controleer({{genest(25).c_str(), overal(25)}, {genest(26).c_str(), overal(Meval)}}, *d);
}

TEST(Evaluatie, DamagedCodeNeverReadsOutsideIt)
{
    auto d = formuletest::maakproefset();
    tconstanten c{};
    tgegrecord cel;
    const tpersoon* r = d->personen->Items(0);
    for (std::string code : {std::string("\xFF\x01"), std::string("\xAA"), std::string("\x81"), std::string("\xAB\xF0"),
                             std::string("\x01\xAA\x05"), std::string("\xD3\x01\x01"), std::string("\x01\x01\xDD"),
                             std::string("\xFF\xC8\xFF"), std::string("\x85"), std::string("\xB5\xB5\x86"), std::string()}) {
        bool ok = true;
        const ext w = evalueerformule(code, c, ok, *d, cel, r, 1);
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_TRUE(ok || w == Meval);
    }
}

TEST(Evaluatie, RawCodeKeepsTheMeaningOfEveryByte)
{
    auto d = formuletest::maakproefset();
    tconstanten c{};
    c[1] = 2;
    c[2] = 3;
    c[3] = 0;
    c[4] = Meval;
    c[5] = 10;
    struct Code {
        std::vector<uint8_t> bytes;
        ext waarde;  // for the first record: x = 2
        bool gelukt;
    } gevallen[] = {
        // Bytes 32..127 do nothing, also between an operand and its operator.
        {{1, '<', 2, 'M', 129}, 5, J},
        {{255, 1, 1, 'x', 1, 130}, 4, J},
        // A jump over a constant lands on the operator it would feed: 10 + 3.
        {{5, 2, 3, 170, 2, 1, 129}, 13, J},
        // Not taken: 3 + 2 leaves 10 at the bottom of the stack, which is the result.
        {{5, 2, 1, 170, 2, 1, 129}, 10, J},
        // A missing constant makes the operator's formula missing.
        {{255, 1, 1, 4, 129}, Meval, N},
        {{4, 1, 131}, Meval, N},
        // A comparison feeding a jump; 0 selects the second value: 2 > 3 is false.
        {{255, 1, 1, 2, 164, 170, 4, 5, 171, 2, 3}, 0, J},
        {{255, 1, 1, 3, 164, 170, 4, 5, 171, 2, 3}, 10, J},
    };
    tgegrecord cel;
    const tpersoon* r = d->personen->Items(0);
    for (const auto& g : gevallen) {
        const std::string code(g.bytes.begin(), g.bytes.end());
        tformuleprogramma programma(code, c, *d);
        bool ok = !g.gelukt;
        EXPECT_EQ(programma.evalueer(ok, r, 1), g.waarde) << testing::PrintToString(g.bytes);
        EXPECT_EQ(ok, g.gelukt) << testing::PrintToString(g.bytes);
        ok = !g.gelukt;
        EXPECT_EQ(evalueerformule(code, c, ok, *d, cel, r, 1), g.waarde);
        EXPECT_EQ(ok, g.gelukt);
    }
}

TEST(Evaluatie, MinAndMaxOfPlusAndMinusZero)
{
    // The sign a tie gives is the one the engine has always given.
    auto d = formuletest::maakproefset();
    for (auto [tekst, negatief] : {std::pair{"max(0; -0)", false}, {"max(-0; 0)", true}, {"min(0; -0)", true},
                                   {"min(-0; 0)", false}}) {
        const auto u = berekenzonderrecord(tekst, *d);
        EXPECT_EQ(u.waarde, 0) << tekst;
        EXPECT_EQ(std::signbit(u.waarde), negatief) << tekst;
    }
}
