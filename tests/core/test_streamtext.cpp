/*
 * Checks the conversion between UTF-8 and the single-byte code page, the byte layouts in which
 * texts are stored in a stream, and the text form of option sets. Texts are UTF-8 in memory and
 * one byte per character in the stream. The layout tests compare raw bytes first, so that a writer
 * and reader with the same mistake cannot agree unnoticed. A stream that was written must be set
 * back to 0 before it is read.
 */
#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/streamtext.h"

namespace {
std::vector<uint8_t> bytes(const MemoryStream& s) { return s.alsvector(); }
}

TEST(Codepage, RoundTripsEveryByte)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    EXPECT_EQ(utf8naarcp(cpnaarutf8(alle)), alle);
    EXPECT_EQ(cpnaarutf8("\x80"), "\xE2\x82\xAC"); // euro sign
    EXPECT_EQ(utf8naarcp("\xE2\x82\xAC \xC3\xA9 \xE4\xB8\xAD"), "\x80 \xE9 ?");
    // Length and cut count characters, not bytes: three characters here take five bytes.
    EXPECT_EQ(cplengte("\xC3\xA9t\xC3\xA9"), 3u);
    EXPECT_EQ(cplinks("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(utf8naarcp("\xC3"), "?"); // cut sequence
}

TEST(StreamText, ShortAndLongForms)
{
    MemoryStream s;
    schrijfstring(s, "");
    schrijfshortstring(s, "");
    schrijfshortstring(s, "abc");
    // A short text has a four-byte size, then a length byte and the text, so "abc" gives 4 and 3.
    // An empty one is just a size of 0.
    EXPECT_EQ(bytes(s), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 3, 97, 98, 99}));

    MemoryStream t;
    const std::string lang(300, 'x');
    schrijfshortstring(t, std::string(255, 'y'));
    schrijfshortstring(t, lang);
    t.seek(0);
    std::string a, b;
    leesshortstring(t, a);
    leesshortstring(t, b);
    EXPECT_EQ(a, std::string(255, 'y'));
    EXPECT_EQ(b, std::string(255, 'x'));
}

TEST(StreamText, ShortLineList)
{
    MemoryStream s;
    schrijfstringsshort({"", "x"}, s);
    // After the count, each line has a two-byte size that includes its length byte. An empty line
    // is therefore 1, 0, 0.
    EXPECT_EQ(bytes(s), (std::vector<uint8_t>{2, 0, 0, 0, 1, 0, 0, 2, 0, 1, 120}));
    s.seek(0);
    tstrings l{"oud"};
    leesstringsshort(s, l);
    EXPECT_EQ(l, (tstrings{"", "x"}));
}

TEST(StreamText, ZeroTerminatedKeepsNoneApartFromEmpty)
{
    MemoryStream s;
    schrijfpchar(s, std::nullopt);
    schrijfpchar(s, std::string());
    schrijfpchar(s, std::string("h\xC3\xA9"));
    // The stored length includes the closing zero, so 0 means no text and 1 an empty text.
    EXPECT_EQ(bytes(s), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 'h', 0xE9, 0}));
    s.seek(0);
    EXPECT_FALSE(leespchar(s).has_value());
    EXPECT_EQ(leespchar(s), std::string());
    EXPECT_EQ(leespchar(s), std::string("h\xC3\xA9"));
}

TEST(StreamText, ShortTextCutAtZeroByte)
{
    const uint8_t raw[] = {5, 0, 0, 0, 4, 'a', 0, 'b', 'c'};
    MemoryStream s(raw, sizeof raw);
    std::string t;
    leesshortstring(s, t);
    EXPECT_EQ(t, "a");
}

TEST(StreamText, DamagedStreamsThrow)
{
    const std::vector<std::vector<uint8_t>> gevallen = {
        {1, 1, 0, 0},          // short text n = 257
        {10, 0, 0, 0, 1, 2},   // long text past the end
        {1, 0},                // count cut off
        {0xff, 0xff, 0xff, 0x7f}, // huge zero-terminated length
    };
    for (const auto& g : gevallen) {
        MemoryStream s(g.data(), g.size());
        std::string t;
        EXPECT_THROW({
            if (g.size() == 4 && g[0] == 1)
                leesshortstring(s, t);
            else if (g.size() == 4)
                leespchar(s);
            else
                leesstring(s, t);
        }, ReadError);
    }
}

TEST(StreamText, OptionSets)
{
    // Capitals start at member 10, but member 31 is \xff, so Z is 36 and a is 37.
    EXPECT_EQ(utf8naarcp(settotekst((1ull << 0) | (1ull << 10) | (1ull << 36) | (1ull << 37))), "0AZa");
    EXPECT_EQ(utf8naarcp(settotekst((1ull << 0) | (1ull << 9) | (1ull << 10) | (1ull << 31) | (1ull << 45) | (1ull << 62))),
              "09A\xff" "ez");
    EXPECT_EQ(settotekst(1ull << 41), "e");
    EXPECT_EQ(settotekst(1ull << 45), "e");
    tset64 s = 99;
    EXPECT_TRUE(tekstnaarset("e", s));
    EXPECT_EQ(s, 1ull << 41);
    s = 99;
    // A refused text leaves the target set untouched.
    EXPECT_FALSE(tekstnaarset("j", s));
    EXPECT_EQ(s, 99u);
    EXPECT_TRUE(tekstnaarset("1 2", s));
    EXPECT_EQ(s, (1ull << 1) | (1ull << 2));
    EXPECT_TRUE(tekstnaarset(cpnaarutf8("\xff"), s));
    EXPECT_EQ(s, 1ull << 31);
    EXPECT_TRUE(tekstnaarset("", s));
    EXPECT_EQ(s, 0u);
}

TEST(StreamText, ShortTextWriterStopsAtZeroByteAsTheReaderDoes)
{
    MemoryStream s;
    // The explicit length keeps the zero byte and what follows in the string.
    schrijfshortstring(s, std::string("ab\0cd", 5));
    s.seek(0);
    std::string t;
    leesshortstring(s, t);
    EXPECT_EQ(t, "ab");
    EXPECT_EQ(s.size(), 4u + 1 + 2);
}
