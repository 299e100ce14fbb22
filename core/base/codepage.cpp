/*
 * Converts text through single Unicode code points: bytes become code points by table and are then
 * encoded as UTF-8, while the way back decodes UTF-8 and searches the same table. Converting back,
 * counting and cutting share one decoder, so they agree on what a character is, even in broken
 * text. The decoder moves forward at least one byte per call, which guarantees that their loops
 * end.
 */
#include "core/base/codepage.h"

#include <array>

namespace {
// 0x80..0x9F of Windows-1252. The five unassigned bytes map to the C1 control
// of the same value, as Windows' own conversion does, so they round-trip.
constexpr std::array<char32_t, 32> hoog = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form needed, since the code page yields nothing above U+FFFF. The
// euro sign U+20AC becomes E2 82 AC.
void voegutf8toe(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at s[i], advancing i; returns U+FFFD for a
// broken sequence (one byte consumed).
char32_t volgendteken(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + extra is the index of the last byte needed, so a sequence cut off by the end of the text
    // is refused before any byte is read beyond it.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Smallest code point per number of extra bytes; a lower one is an overlong form. C1 81
    // decodes to 0x41, below 0x80, and is refused.
    static constexpr char32_t kleinste[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kleinste[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return c;
}
} // namespace

char32_t cpnaarunicode(uint8_t b)
{
    if (b >= 0x80 && b < 0xA0)
        return hoog[b - 0x80];
    return b;
}

int unicodenaarcp(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // U+0080 to U+009F come here too: U+0081 is in the table, but U+0080 is not and gives -1.
    for (int k = 0; k < 32; ++k)
        if (hoog[k] == c)
            return 0x80 + k;
    return -1;
}

std::string cpnaarutf8(const uint8_t* p, size_t n)
{
    std::string s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = p[i];
        if (b < 0x80)
            s += static_cast<char>(b);
        else
            voegutf8toe(s, cpnaarunicode(b));
    }
    return s;
}

std::string cpnaarutf8(std::string_view bytes)
{
    return cpnaarutf8(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string utf8naarcp(std::string_view utf8)
{
    std::string s;
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            s += static_cast<char>(b);
            ++i;
            continue;
        }
        const int cp = unicodenaarcp(volgendteken(utf8, i));
        s += cp < 0 ? '?' : static_cast<char>(cp);
    }
    return s;
}

// Equals the length of the utf8naarcp result, a broken byte counting as one.
size_t cplengte(std::string_view utf8)
{
    size_t n = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        volgendteken(utf8, i);
        ++n;
    }
    return n;
}

// Cuts only between decoded characters; with n beyond the end the whole text returns.
std::string cplinks(std::string_view utf8, size_t n)
{
    size_t i = 0;
    size_t k = 0;
    while (i < utf8.size() && k < n) {
        volgendteken(utf8, i);
        ++k;
    }
    return std::string(utf8.substr(0, i));
}
