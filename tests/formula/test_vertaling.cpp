// Compiling formulas: the byte code and constants of every construct, the
// first error with its position, and the limits of code and constants.
#include <gtest/gtest.h>

#include "formula/trekkingaggregaten.h"
#include "formulebouwer.h"

using formuletest::vertaal;

namespace {
// One formula with the code and constants it must compile to. Operands come before their operator,
// and a small byte on its own pushes the constant at that one-based place: "2*[x]+1" pushes
// constant 1 (the 2), then x, multiplies with 130, pushes constant 2 (the 1) and adds with 129.
// Constants are kept in the order in which the code takes them up, and equal numbers are not
// shared, so "-2^2" needs {2, 2}.
struct Codegeval {
    const char* tekst;
    std::vector<int> code;
    std::vector<ext> constanten;
};

// Compiles every case against the variables of `d` and compares code and constants exactly. The
// ASSERT returns only from this helper: a formula that does not compile ends the rest of its list,
// while the calling test goes on.
void controleer(const std::vector<Codegeval>& gevallen, const tsetup& d)
{
    for (const auto& g : gevallen) {
        const auto v = vertaal(g.tekst, d);
        ASSERT_TRUE(v.gelukt) << g.tekst << ": " << v.fout;
        EXPECT_EQ(v.bytes(), g.code) << g.tekst;
        EXPECT_EQ(v.getallen(), g.constanten) << g.tekst;
        // A compiled formula has position -1 and no message.
        EXPECT_EQ(v.positie, -1);
        EXPECT_TRUE(v.fout.empty());
    }
}
} // namespace

// x is variable 0 (255 1 1), n variable 1 (255 2 1).
TEST(Vertaling, ByteCodeOfEveryConstruct)
{
    auto d = formuletest::maakproefset();
    // A jump distance counts from the byte that holds it. In "als([x] > 0; [x]; 0)" the 6 after
    // 170 stands at index 6 and leads to index 12, the push of the second value; the 2 after 171
    // stands at index 11 and leads to 13, the end. An @-function instead has after 210 the
    // distance from 210 itself to the 211 behind its body, and the byte after 211 is the number of
    // a constant 0 added for its result. Nested ones number the inner function first. A list of
    // arguments gets one 181 fewer than it has values.
    const std::vector<Codegeval> gevallen = {
        {"2*[x]+1", {1, 255, 1, 1, 130, 2, 129}, {2, 1}},
        {"2 + 3 * 4", {1, 2, 3, 130, 129}, {2, 3, 4}},
        {"8 - 2 - 1", {1, 2, 128, 3, 128}, {8, 2, 1}},
        {"8/4/2", {1, 2, 131, 3, 131}, {8, 4, 2}},
        {"-2^2", {1, 2, 132, 158}, {2, 2}},
        {"+[x]", {255, 1, 1, 161}, {}},
        {"2*-3", {1, 2, 158, 130}, {2, 3}},
        {"[x] = 2", {255, 1, 1, 1, 162}, {2}},
        {"(1+2)*3", {1, 2, 129, 3, 130}, {1, 2, 3}},
        // Juxtaposition: a number, variable, name, "(" or bar after a power.
        {"2[x]", {1, 255, 1, 1, 130}, {2}},
        {"[x].[n]", {255, 1, 1, 255, 2, 1, 130}, {}},
        {"2(1+[x])", {1, 2, 255, 1, 1, 129, 130}, {2, 1}},
        {"3sin[x]", {1, 255, 1, 1, 144, 130}, {3}},
        {"sin 2[x]", {1, 255, 1, 1, 130, 144}, {2}},
        {"sin(2)[x]", {1, 144, 255, 1, 1, 130}, {2}},
        {"sin^2 [x]", {255, 1, 1, 144, 1, 132}, {2}},
        {"^2 log 8", {1, 150, 2, 150, 131}, {8, 2}},
        {"cos(0)+tan(1)+cot(1)+exp(1)+ln(2)+log(3)", {1, 145, 2, 146, 129, 3, 147, 129, 4, 148, 129, 5, 149, 129, 6, 150, 129}, {0, 1, 1, 1, 2, 3}},
        {"abs(-1)+sqrt(4)+sqr(2)+sgn(3)+int(2)", {1, 158, 137, 2, 151, 129, 3, 152, 129, 4, 154, 129, 5, 155, 129}, {1, 4, 2, 3, 2}},
        {"\xC3\xBB" "4+\xE2\x88\x9A" "9", {1, 151, 2, 151, 129}, {4, 9}},
        {"\xCB\x86", {163}, {}},
        {"|[x]-1|", {255, 1, 1, 1, 128, 137}, {1}},
        {"{[x]}", {255, 1, 1, 137}, {}},
        {"||[x]|-|[n]||", {255, 1, 1, 137, 255, 2, 1, 137, 128, 137}, {}},
        {"[Recordnummer]", {255, 1, 161}, {}},
        {"max(1; 2; 3)", {1, 2, 3, 181, 181, 134}, {1, 2, 3}},
        {"min(1;max(2;3))", {1, 2, 3, 181, 134, 181, 133}, {1, 2, 3}},
        {"code([x]; 0; 3; 1)", {255, 1, 1, 1, 2, 3, 181, 181, 181, 184}, {0, 3, 1}},
        {"fac(3)+perm(5;2)-comb(4;2)", {1, 186, 2, 3, 181, 188, 129, 4, 5, 181, 189, 128}, {3, 5, 2, 4, 2}},
        {"if\xC2\xAF(2;3)", {1, 2, 181, 159}, {2, 3}},
        {"Random(6)+Uniform(1)+Poisson(2)", {1, 202, 2, 205, 129, 3, 200, 129}, {6, 1, 2}},
        {"Binomial(10;0,5)+Norm(0;1)+Bernouilli(0,5)+exponentieel(2)", {1, 2, 181, 187, 3, 4, 181, 203, 129, 5, 201, 129, 6, 206, 129}, {10, 0.5L, 0, 1, 0.5L, 2}},
        {"als([x] > 0; [x]; 0)", {255, 1, 1, 1, 164, 170, 6, 255, 1, 1, 171, 2, 2}, {0, 0}},
        // An "als" in the first value of another jumps over the whole inner one.
        {"als([x]<1; als([n]=2; 7; 8); 9)", {255, 1, 1, 1, 165, 170, 14, 255, 2, 1, 2, 162, 170, 4, 3, 171, 2, 4, 171, 2, 5}, {1, 2, 7, 8, 9}},
        // "NOT" takes the negation that follows, so NOT [n] >= 1 is (NOT [n]) >= 1.
        {"if(niet([x] > 1) en [n] <= 3 of [x] <> 2 AND NOT [n] >= 1 or [x] =< 2 ;4;5)",
         {255, 1, 1, 1, 164, 168, 255, 2, 1, 2, 172, 166, 255, 1, 1, 3, 174, 167, 255, 2, 1, 168, 4, 173, 166, 255, 1, 1, 5, 172, 167, 170, 4, 6, 171, 2, 7},
         {1, 3, 2, 1, 2, 4, 5}},
        {"als(([x] + 1) > 2; 1; 0)", {255, 1, 1, 1, 129, 2, 164, 170, 4, 3, 171, 2, 4}, {1, 2, 1, 0}},
        {"als([x] = [n]; 1; 0)", {255, 1, 1, 255, 2, 1, 162, 170, 4, 1, 171, 2, 2}, {1, 0}},
        {"@gem([x])", {210, 6, 255, 1, 1, 191, 211, 1}, {0}},
        {"@z([x])", {210, 6, 255, 1, 1, 198, 211, 1, 128, 2, 131}, {0, 0}},
        {"@gem(@gem([x]))", {210, 11, 210, 6, 255, 1, 1, 191, 211, 1, 191, 211, 2}, {0, 0}},
        {"[x]-@som([x]^2)", {255, 1, 1, 210, 8, 255, 1, 1, 1, 132, 190, 211, 2, 128}, {2, 0}},
    };
    controleer(gevallen, *d);
}

TEST(Vertaling, VariableReferenceBytes)
{
    // A variable's index is split in base 200 with 1 added to both parts, so neither byte is 0:
    // 199 gives 200 1, 200 gives 1 2, and 250 gives 51 2. The 251 variables reach past the point
    // where the second byte changes.
    tsetup d;
    for (int i = 0; i < 251; ++i)
        d.variabelen->voegtoe("v" + std::to_string(i), soortreal);
    d.maaklegerecord();
    controleer({{"[v250]", {255, 51, 2}, {}}, {"[v199]+[v200]", {255, 200, 1, 255, 1, 2, 129}, {}}}, d);
}

TEST(Vertaling, DrawAggregates)
{
    auto d = formuletest::maakproefset();
    // Must be in place before the first formula is compiled: its 5 draws become the upper bound in
    // the constants of "Som(V)".
    formuletest::MetSimulaties lab(5, 0);
    // Sum, count, mean, standard deviation, skewness and kurtosis push a first and last draw
    // before their opcode; the body follows and ends at 215. The whole and the part form share an
    // opcode and differ only in these bounds: gem(V) has {1, 5}, gemdeel(V; 2; 3) has {2, 3}.
    // Bounds precede the constants of the body, so "TelDeel(V > 2; 1; 3)" gives {1, 3, 2}, not the
    // order of the text. The whole forms of max, min, median and quartiles push no bounds, and
    // meddeel has an opcode of its own, 235 against 234.
    const std::vector<Codegeval> gevallen = {
        {"Som(V)", {1, 2, 227, 211, 1, 1, 215}, {1, 5}},
        {"Tel(V = 6)", {1, 2, 210, 211, 1, 1, 3, 162, 215}, {1, 5, 6}},
        {"gem(V)+SD(V)", {1, 2, 221, 211, 1, 1, 215, 3, 4, 223, 211, 1, 1, 215, 129}, {1, 5, 1, 5}},
        {"Scheefheid(V)-Kurtosis(V)", {1, 2, 241, 211, 1, 1, 215, 3, 4, 242, 211, 1, 1, 215, 128}, {1, 5, 1, 5}},
        {"gemdeel(V; 2; 3)", {1, 2, 221, 211, 1, 1, 215}, {2, 3}},
        {"TelDeel(V > 2; 1; 3)", {1, 2, 210, 211, 1, 1, 3, 164, 215}, {1, 3, 2}},
        {"meddeel(V;2;4)", {1, 2, 235, 211, 1, 1, 215}, {2, 4}},
        {"max(V)", {224, 211, 1, 1, 215}, {}},
        {"min(V*2)", {226, 211, 1, 1, 1, 130, 215}, {2}},
        {"med(V)+q1(V)+q3(V)+uniekegetallen(V)", {234, 211, 1, 1, 215, 232, 211, 1, 1, 215, 129, 233, 211, 1, 1, 215, 129, 231, 211, 1, 1, 215, 129}, {}},
        {"nvar", {230}, {}},
        // V inside a draw aggregate is not V of the max around it.
        {"max(med(V); 3)", {234, 211, 1, 1, 215, 1, 181, 134}, {3}},
        {"Som((V-gem(V))^2)", {1, 2, 227, 211, 1, 1, 3, 4, 221, 211, 1, 1, 215, 128, 5, 132, 215}, {1, 5, 1, 5, 2}},
    };
    controleer(gevallen, *d);
    // The number of draws is fixed when the formula is compiled.
    aantaltrekkingen = 8;
    // The same text gave {1, 5} above. Code compiled earlier keeps its old bound, so a change in
    // the number of draws calls for a new compilation.
    EXPECT_EQ(vertaal("Som(V)", *d).getallen(), (std::vector<ext>{1, 8}));
}

TEST(Vertaling, FirstErrorAndItsPosition)
{
    auto d = formuletest::maakproefset();
    // Positions count from 0, and an error at the end of the text gets the length: "(1+2" fails at
    // 4. In "A verwacht ipv B", A is what the parser wanted, a blank where the formula should have
    // ended, and B is what it met, empty at the end of the text. So "[x] < 3" reports a blank
    // before "verwacht": outside a condition only "=" may compare.
    struct Geval {
        const char* tekst;
        std::string fout;
        int positie;
    } gevallen[] = {
        {"", "foute formule", 0},
        {"   ", "foute formule", 3},
        {"[x] < 3", "  verwacht ipv <", 4},
        {"2^3^2", "  verwacht ipv ^", 3},
        {"(1+2", ") verwacht ipv ", 4},
        {"max(1; 2", ") verwacht ipv ", 8},
        {"perm(5; 2; 1)", ") verwacht ipv ;", 9},
        {"perm(5)", "te weinig argumenten voor perm", 6},
        {"Binomial(10)", "te weinig argumenten voor Binomial", 11},
        {"als([x] > 1; 1; 2; 3)", ") verwacht ipv ;", 17},
        {"als([x] > 1; 1)", "te weinig argumenten voor als", 14},
        {"als([x] > 1)", "; verwacht ipv )", 11},
        {"als(([x] + 1) * 2 > 2; 1; 0)", "; verwacht ipv *", 14},
        {"als [x]", "( verwacht ipv [x]", 4},
        // An unknown name or a "[" without "]" is reported by the construct
        // that meets it, as the character it expected there.
        {"(y)", ") verwacht ipv y", 1},
        {"(wortel(4))", ") verwacht ipv wortel", 1},
        {"2 lengte", "  verwacht ipv lengte", 2},
        {"sinx", "  verwacht ipv x", 3},
        {"|y|", "} verwacht ipv y", 1},
        {"max(1; y)", ") verwacht ipv y", 7},
        {"als(y > 1; 1; 0)", "; verwacht ipv y", 4},
        {"[x", "  verwacht ipv [", 0},
        {"(1 + [x)", ") verwacht ipv [", 5},
        {"\xC3\xA3", "  verwacht ipv \xC3\xA3", 0},
        {"[geen] + 1", "[ wordt niet gevolgd door een geldige gebruikersfunctie", 0},
        {"|[x]", "fout absoluut teken", 0},
        {"1 + |[x]||", "fout absoluut teken", 4},
        {"^2 sin 8", "logaritme verwacht", 3},
        {"2 + * 3", "dit symbool wordt niet verwacht: *", 4},
        {")", "dit symbool wordt niet verwacht: )", 0},
        {"..5", "dit symbool wordt niet verwacht: ..", 0},
        {"1 ..5", "  verwacht ipv ..", 2},
        // A tab is a token of its own, written as itself.
        {"2\t+ 3", "  verwacht ipv \t", 1},
        {"\t2", "dit symbool wordt niet verwacht: \t", 0},
        {"[x]\xC2\xB2", "  verwacht ipv \xC2\xB2", 3},
        {"2 = 3 = 4", "  verwacht ipv =", 6},
        {"niet(0)", "dit symbool wordt niet verwacht: niet", 0},
        {"1;2", "  verwacht ipv ;", 1},
        {"[t] + 1", "variabele t (Tekst) kan niet in een formule staan", 0},
        {"2*[ M ]", "variabele m (Memo) kan niet in een formule staan", 2},
        {"[mp]", "variabele mp (Multipunt) kan niet in een formule staan", 0},
        // Only the first error counts.
        {"(y) + [geen]", ") verwacht ipv y", 1},
        {"[geen] + (y)", "[ wordt niet gevolgd door een geldige gebruikersfunctie", 0},
    };
    for (const auto& g : gevallen) {
        const auto v = vertaal(g.tekst, *d);
        EXPECT_FALSE(v.gelukt) << g.tekst;
        EXPECT_EQ(v.fout, g.fout) << g.tekst;
        EXPECT_EQ(v.positie, g.positie) << g.tekst;
        // No partial result is left behind, even where valid text precedes the error, as in "2 = 3
        // = 4".
        EXPECT_TRUE(v.code.empty());
        EXPECT_EQ(v.aantal, 0);
    }
}

TEST(Vertaling, DrawCheckRefusals)
{
    auto d = formuletest::maakproefset();
    formuletest::MetSimulaties lab(5, 0);
    // Each of these has a V that no draw aggregate encloses; sin works on one number, so it does
    // not count as one.
    for (const char* t : {"V", "V+1", "max(V;3)+V", "Som(V)+sin(V)"}) {
        const auto v = vertaal(t, *d);
        EXPECT_FALSE(v.gelukt) << t;
        EXPECT_EQ(v.fout, "V kan alleen binnen een functie over de trekkingen staan") << t;
        // These refusals concern the formula as a whole and carry no position. Since success gives
        // -1 too, only `gelukt` tells the two apart.
        EXPECT_EQ(v.positie, -1);
    }
    // Each level of nesting runs its body once per draw.
    const auto diep = vertaal("Som(V - gem(V - med(V)))", *d);
    EXPECT_FALSE(diep.gelukt);
    EXPECT_EQ(diep.fout, "functies over de trekkingen staan hoogstens twee diep in elkaar");
    // The limit is on depth, not on number: four aggregates, none more than two deep. The bounds
    // of a part may themselves be computed from the draws.
    EXPECT_TRUE(vertaal("gemdeel(V - gem(V); Som(V) - 14; med(V))", *d).gelukt);
    // Both halves are valid alone; only the combination is refused.
    const auto gemengd = vertaal("Som(V)+@gem([x])", *d);
    EXPECT_FALSE(gemengd.gelukt);
    EXPECT_EQ(gemengd.fout, "@-functies en functies over de trekkingen gaan niet samen in één formule");
}

TEST(Vertaling, LimitsOfTextCodeAndConstants)
{
    auto d = formuletest::maakproefset();
    // Joins `n` copies of `deel` with `tussen` between them, so there are n - 1 separators; an `n`
    // below 1 still gives one copy.
    auto herhaal = [](const std::string& deel, const std::string& tussen, int n) {
        std::string s = deel;
        for (int i = 1; i < n; ++i)
            s += tussen + deel;
        return s;
    };
    // 31 constants fit; the 32nd has no push opcode.
    const auto eenendertig = vertaal(herhaal("1", "+", 31), *d);
    EXPECT_TRUE(eenendertig.gelukt);
    EXPECT_EQ(eenendertig.aantal, 31);
    // The code still ends in the last addition, so the 31st constant was not dropped.
    EXPECT_EQ(eenendertig.bytes().back(), 129);
    const auto tweeendertig = vertaal(herhaal("1", "+", 32), *d);
    EXPECT_FALSE(tweeendertig.gelukt);
    EXPECT_EQ(tweeendertig.fout, "te veel getallen in de formule: hoogstens 31");
    // 64 juxtaposed variables are exactly 255 bytes; 65 are one too many.
    const auto vol = vertaal(herhaal("[x]", "", 64), *d);
    EXPECT_TRUE(vol.gelukt);
    EXPECT_EQ(vol.code.size(), 255u);
    const auto telang = vertaal(herhaal("[x]", "", 65), *d);
    EXPECT_FALSE(telang.gelukt);
    EXPECT_EQ(telang.fout, "formule te lang: de vertaalde formule is groter dan 255 bytes");
    // 255 characters of text fit (counted in the code page: "é" is one).
    EXPECT_TRUE(vertaal(herhaal("[x]", "+", 64), *d).gelukt);
    // 255 characters but 256 bytes in UTF-8. The formula need not compile; only the refusal for
    // length must stay away.
    EXPECT_TRUE(vertaal("2" + std::string(253, ' ') + "\xC3\xA9", *d).fout != "formule te lang: hoogstens 255 tekens");
    // The text above is exactly 255 characters, 64 * 3 + 63. The added blank would not change the
    // code, but blanks count towards the length.
    const auto tekstlang = vertaal(herhaal("[x]", "+", 64) + " ", *d);
    EXPECT_FALSE(tekstlang.gelukt);
    EXPECT_EQ(tekstlang.fout, "formule te lang: hoogstens 255 tekens");
    // The explicit length 4 keeps the text from ending at the zero character, and the split
    // literal keeps "\0" and "2" from being read as one octal escape. The zero is reported at its
    // own position, 2.
    const auto nul = vertaal(std::string("1+\0" "2", 4), *d);
    EXPECT_FALSE(nul.gelukt);
    EXPECT_EQ(nul.positie, 2);
    // No byte of any code is 0, however long the jumps.
    const auto lang = vertaal("als([x]>0;" + herhaal("[x]", "+", 40) + ";" + herhaal("[n]", "+", 20) + ")", *d);
    ASSERT_TRUE(lang.gelukt) << lang.fout;
    EXPECT_EQ(lang.code.find('\0'), std::string::npos);
}
