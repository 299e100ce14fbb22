// The scanner: numbers, comparisons, bracketed names, names, and the search
// that labels absolute-value bars.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>

#include "formula/scanner.h"
#include "formulebouwer.h"

namespace {
struct Tok {
    int soort;
    int positie;
    ext waarde;  // number, variable index or error code; opcode for comparisons
    std::string tekst;
    bool operator==(const Tok&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Tok& t)
{
    return o << "{" << t.soort << "," << t.positie << "," << static_cast<double>(t.waarde) << ",\"" << t.tekst
             << "\"}";
}

// Every token of a code-page text.
std::vector<Tok> tokens(const std::string& tekst, const tsetup& d)
{
    std::array<char, 256> buf{};
    std::memcpy(buf.data(), tekst.data(), tekst.size());
    TScanner s(buf.data(), &d);
    std::vector<Tok> r;
    for (int i = 0; i < 300; ++i) {
        auto t = s.geeftoken();
        const ext w = t->soort == tkvergelijking ? t->opcode : t->waarde;
        r.push_back({t->soort, t->positie, w, t->tekst});
        if (t->soort == tkeinde)
            break;
    }
    return r;
}

// The text after labelling from its first bar, or "-" when no labelling fits.
std::string label(const std::string& tekst)
{
    std::array<char, 256> buf{};
    std::memcpy(buf.data(), tekst.data(), tekst.size());
    TScanner s(buf.data(), nullptr);
    TToken t;
    do
        s.scan(t);
    while (t.soort != '|' && t.soort != tkeinde);
    const int32_t na = s.positie();
    const bool gelukt = koppelabsoluutstrepen(s, t);
    EXPECT_EQ(s.positie(), na);
    return gelukt ? std::string(buf.data()) : "-";
}
} // namespace

TEST(Scanner, Numbers)
{
    auto d = formuletest::maakproefset();
    struct Geval {
        const char* tekst;
        std::vector<Tok> verwacht;
    } gevallen[] = {
        {"3,5", {{4, 0, 3.5L, "3,5"}, {0, 3, 0, ""}}},
        {"3.5", {{4, 0, 3.5L, "3.5"}, {0, 3, 0, ""}}},
        {"3,", {{4, 0, 3, "3,"}, {0, 2, 0, ""}}},
        {",5", {{',', 0, 0, ","}, {4, 1, 5, "5"}, {0, 2, 0, ""}}},
        {".5", {{4, 0, 0.5L, ".5"}, {0, 2, 0, ""}}},
        {"1.5.5", {{4, 0, 1.5L, "1.5"}, {4, 3, 0.5L, ".5"}, {0, 5, 0, ""}}},
        {" . ", {{42, 1, 0, "."}, {0, 3, 0, ""}}},
        {"[x].[x]", {{2, 0, 0, "[x]"}, {42, 3, 0, "."}, {2, 4, 0, "[x]"}, {0, 7, 0, ""}}},
        {"[x] . 5", {{2, 0, 0, "[x]"}, {42, 4, 0, "."}, {4, 6, 5, "5"}, {0, 7, 0, ""}}},
        {"..5", {{185, 0, 0, ".."}, {4, 2, 5, "5"}, {0, 3, 0, ""}}},
        {"1234567", {{4, 0, 1234567, "1234567"}, {0, 7, 0, ""}}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tokens(g.tekst, *d), g.verwacht) << g.tekst;
    // The fraction adds digit times a factor that is 0.1 multiplied again per digit.
    const ext f = 0.1L;
    EXPECT_EQ(tokens("2,675", *d)[0].waarde, 2 + 6 * f + 7 * (f * f) + 5 * (f * f * f));
}

TEST(Scanner, ComparisonsNamesAndVariables)
{
    auto d = formuletest::maakproefset();
    struct Geval {
        const char* tekst;
        std::vector<Tok> verwacht;
    } gevallen[] = {
        {"<=", {{7, 0, 172, "<="}, {0, 2, 0, ""}}},
        {"=<", {{7, 0, 172, "=<"}, {0, 2, 0, ""}}},
        {">=", {{7, 0, 173, ">="}, {0, 2, 0, ""}}},
        {"=>", {{7, 0, 173, "=>"}, {0, 2, 0, ""}}},
        {"<>", {{7, 0, 174, "<>"}, {0, 2, 0, ""}}},
        {"< >", {{7, 0, 165, "<"}, {7, 2, 164, ">"}, {0, 3, 0, ""}}},
        {"=", {{61, 0, 0, "="}, {0, 1, 0, ""}}},
        {"[ x ]", {{2, 0, 0, "[ x ]"}, {0, 5, 0, ""}}},
        {"[C]", {{2, 0, 2, "[C]"}, {0, 3, 0, ""}}},
        {"[recordNUMMER]", {{2, 0, 32000, "[recordNUMMER]"}, {0, 14, 0, ""}}},
        // A name of no variable: no text, the scanner just after the "[".
        {"[geen]", {{2, 0, -2, ""}, {5, 1, -3, "geen"}, {']', 5, 0, "]"}, {0, 6, 0, ""}}},
        {"[x", {{5, 0, -1, "["}, {5, 1, -3, "x"}, {0, 2, 0, ""}}},
        {"SIN 2", {{3, 0, 0, "SIN"}, {4, 4, 2, "2"}, {0, 5, 0, ""}}},
        {"sinx", {{3, 0, 0, "sin"}, {5, 3, -3, "x"}, {0, 4, 0, ""}}},
        {"en Of NIET and", {{6, 0, 0, "en"}, {6, 3, 0, "Of"}, {6, 6, 0, "NIET"}, {6, 11, 0, "and"}, {0, 14, 0, ""}}},
        {"lengte2*", {{5, 0, -3, "lengte2"}, {'*', 7, 0, "*"}, {0, 8, 0, ""}}},
        {"\xE3", {{5, 0, -3, "\xE3"}, {0, 1, 0, ""}}},
        {"\x88", {{3, 0, 0, "\x88"}, {0, 1, 0, ""}}},
        {"1\t2", {{4, 0, 1, "1"}, {9, 1, 0, "\t"}, {4, 2, 2, "2"}, {0, 3, 0, ""}}},
        {"\xB2", {{0xB2, 0, 0, "\xB2"}, {0, 1, 0, ""}}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tokens(g.tekst, *d), g.verwacht) << g.tekst;
}

TEST(Scanner, AbsoluteValueBars)
{
    struct Geval {
        const char* tekst;
        const char* gelabeld;
    } gevallen[] = {
        {"|[a]-[b]|", "{[a]-[b]}"},
        // The first try to close the fourth bar leaves the last one alone.
        {"||[a]|-|[b]||", "{{[a]}-{[b]}}"},
        {"|[a]| + |[b]|", "{[a]} + {[b]}"},
        // After an operator a bar can only open.
        {"|[a]+|[b]||", "{[a]+{[b]}}"},
        {"2*|sin(|[a]|)|", "2*{sin(|[a]|)}"},
        {"|[a]", "-"},
        {"|[a]||", "-"},
        // An unknown name after a bar is consumed, so the search ends.
        {"|x|", "{x}"},
        {"|x", "-"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(label(g.tekst), g.gelabeld) << g.tekst;
}

TEST(Scanner, BarSearchStaysFastOnManyBars)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(label(std::string(255, '|')), "-");
    std::string paren = "|", verwacht = "{";
    for (int i = 0; i < 63; ++i) {
        paren += "[a]|";
        verwacht += i % 2 == 0 ? "[a]}" : "[a]{";
    }
    EXPECT_EQ(label(paren), verwacht);
    // An odd number of bars: every choice is tried before the search gives up.
    EXPECT_EQ(label(paren.substr(0, paren.size() - 1)), "-");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
