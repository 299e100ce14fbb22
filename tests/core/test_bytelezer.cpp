// The checked reads of the byte reader: counts, ranges and reals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/base/memorystream.h"
#include "core/streamtext.h"

namespace {
MemoryStream metgetal(int32_t v, size_t daarna = 0)
{
    MemoryStream s;
    s.writeI32(v);
    for (size_t i = 0; i < daarna; ++i)
        s.writeU8(0);
    s.seek(0);
    return s;
}

// A 10-byte real from its 64-bit significand and sign-and-exponent word,
// laid out by hand rather than by the real's own writer.
MemoryStream metreeel(uint64_t significand, uint16_t exponent)
{
    MemoryStream s;
    s.write(&significand, 8);
    s.write(&exponent, 2);
    s.seek(0);
    return s;
}

std::string melding(const std::function<void()>& lees)
{
    try {
        lees();
    } catch (const ReadError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(ByteLezer, AantalPastInWatResteert)
{
    struct geval {
        int32_t n;
        size_t minimum;
        size_t rest; // bytes after the count
        int64_t grens;
        tnegatiefaantal negatief;
        int32_t verwacht; // -1: refused
    };
    const geval gevallen[] = {
        {3, 4, 12, INT32_MAX, tnegatiefaantal::weiger, 3},   // exactly fits
        {4, 4, 12, INT32_MAX, tnegatiefaantal::weiger, -1},  // one record too many
        {0, 4, 0, INT32_MAX, tnegatiefaantal::weiger, 0},    // none, nothing left
        {5, 1, 10, 5, tnegatiefaantal::weiger, 5},           // at the cap
        {6, 1, 10, 5, tnegatiefaantal::weiger, -1},          // above the cap, though it fits
        {-1, 4, 12, INT32_MAX, tnegatiefaantal::weiger, -1}, // below zero
        {-7, 4, 12, INT32_MAX, tnegatiefaantal::geen, 0},    // below zero as none
        {INT32_MAX, 8, 16, INT32_MAX, tnegatiefaantal::weiger, -1}, // n * minimum overflows 32 bits
        {1000, 0, 0, 1000, tnegatiefaantal::weiger, 1000},   // records of no bytes: only the cap
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.n) + " x " + std::to_string(g.minimum) + " in " + std::to_string(g.rest));
        MemoryStream s = metgetal(g.n, g.rest);
        if (g.verwacht < 0) {
            EXPECT_EQ(melding([&] { s.leesaantal(g.minimum, g.grens, "knopen", g.negatief); }),
                      "onmogelijk aantal knopen");
        } else {
            EXPECT_EQ(s.leesaantal(g.minimum, g.grens, "knopen", g.negatief), g.verwacht);
            EXPECT_EQ(s.position(), 4u);
        }
    }
}

TEST(ByteLezer, BereikWeigertOfKlemt)
{
    struct geval {
        int32_t v;
        tbereikbeleid beleid;
        int32_t verwacht; // INT32_MIN: refused
    };
    const geval gevallen[] = {
        {-2, tbereikbeleid::weiger, -2},       {5, tbereikbeleid::weiger, 5},
        {-3, tbereikbeleid::weiger, INT32_MIN}, {6, tbereikbeleid::weiger, INT32_MIN},
        {-3, tbereikbeleid::klem, -2},         {INT32_MAX, tbereikbeleid::klem, 5},
        {INT32_MIN, tbereikbeleid::klem, -2},  {0, tbereikbeleid::klem, 0},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.v);
        MemoryStream s = metgetal(g.v);
        if (g.verwacht == INT32_MIN)
            EXPECT_EQ(melding([&] { s.leesbereik(-2, 5, "kleur", g.beleid); }),
                      "kleur buiten bereik: " + std::to_string(g.v) + " (-2 tot en met 5)");
        else
            EXPECT_EQ(s.leesbereik(-2, 5, "kleur", g.beleid), g.verwacht);
    }
}

TEST(ByteLezer, EindigGetal)
{
    // Significand and exponent word of the 80-bit format.
    EXPECT_EQ(metreeel(0xC000000000000000ull, 0x3FFF).leeseindig(), 1.5L);
    EXPECT_EQ(metreeel(0x8000000000000000ull, 0xC000).leeseindig(), -2.0L);
    // The smallest denormal, 2^-16445, and the largest finite value are numbers.
    EXPECT_EQ(metreeel(1, 0).leeseindig(), std::numeric_limits<long double>::denorm_min());
    EXPECT_EQ(metreeel(~0ull, 0x7FFE).leeseindig(), std::numeric_limits<long double>::max());
    EXPECT_EQ(metreeel(0, 0x8000).leeseindig(), 0.0L); // minus zero
    for (const auto& [significand, exponent] : std::vector<std::pair<uint64_t, uint16_t>>{
             {0x8000000000000000ull, 0x7FFF}, // +inf
             {0x8000000000000000ull, 0xFFFF}, // -inf
             {0xC000000000000000ull, 0x7FFF}, // quiet NaN
             {0x8000000000000001ull, 0xFFFF}, // signalling NaN
         }) {
        MemoryStream s = metreeel(significand, exponent);
        EXPECT_EQ(melding([&] { s.leeseindig("kans"); }), "kans is geen eindig getal");
    }
    MemoryStream kort = metgetal(0);
    EXPECT_THROW(kort.leeseindig(), ReadError);
}

// The list reads check their count before they make a line: a count of two
// billion lines in a short file is refused at once, as the stream ending
// early, the message it always had; below zero stays the
// empty list it always was, unless the reader refuses it.
TEST(ByteLezer, RegellijstenTellenZelf)
{
    using lezer = std::function<size_t(MemoryStream&, int64_t, tnegatiefaantal)>;
    const std::vector<std::pair<const char*, lezer>> lezers{
        {"strings",
         [](MemoryStream& s, int64_t g, tnegatiefaantal n) {
             tstrings l{"oud"};
             leesstrings(s, l, g, n);
             return l.size();
         }},
        {"stringsshort",
         [](MemoryStream& s, int64_t g, tnegatiefaantal n) {
             tstrings l{"oud"};
             leesstringsshort(s, l, g, n);
             return l.size();
         }},
        {"stringlist", [](MemoryStream& s, int64_t g, tnegatiefaantal n) { return leesstringlist(s, g, n).size(); }},
    };
    for (const auto& [naam, lees] : lezers) {
        SCOPED_TRACE(naam);
        MemoryStream groot = metgetal(2'000'000'000, 64);
        EXPECT_EQ(melding([&] { lees(groot, INT32_MAX, tnegatiefaantal::geen); }), "stroom eindigt te vroeg");
        EXPECT_EQ(groot.position(), 4u); // no line was read
        groot.seek(0);
        EXPECT_EQ(melding([&] { lees(groot, 1000, tnegatiefaantal::geen); }), "onmogelijk aantal regels");
        MemoryStream leeg = metgetal(0, 8);
        EXPECT_EQ(lees(leeg, 0, tnegatiefaantal::weiger), 0u);
        MemoryStream min = metgetal(-5, 8);
        EXPECT_EQ(lees(min, INT32_MAX, tnegatiefaantal::geen), 0u);
        min.seek(0);
        EXPECT_THROW(lees(min, INT32_MAX, tnegatiefaantal::weiger), ReadError);
        // Two empty lines (8 bytes hold them in every layout) fit; three
        // above a cap of two do not.
        MemoryStream twee = metgetal(2, 8);
        EXPECT_EQ(lees(twee, 2, tnegatiefaantal::weiger), 2u);
        MemoryStream drie = metgetal(3, 12);
        EXPECT_THROW(lees(drie, 2, tnegatiefaantal::weiger), ReadError);
    }
}
