/*
 * Converts texts, lists of lines and option sets between UTF-8 in memory and length-prefixed
 * code-page bytes on a MemoryStream. Writers convert first and measure afterwards, so lengths and
 * cuts count code-page bytes and not UTF-8 bytes. Readers take the length, claim that many bytes
 * from the stream and convert them back. The forms carry no type mark, so data must be read by the
 * counterpart of the function that wrote it, in the same order.
 */
#include "core/streamtext.h"

#include "core/base/codepage.h"
#include "core/vars.h"

namespace {
std::string leesbytes(MemoryStream& s, size_t n)
{
    const uint8_t* p = s.take(n);
    return cpnaarutf8(p, n);
}

// Bytes up to the first zero byte.
std::string totnul(const uint8_t* p, size_t n)
{
    const void* z = std::memchr(p, 0, n);
    if (z)
        n = static_cast<const uint8_t*>(z) - p;
    return cpnaarutf8(p, n);
}

// Returns code-page bytes, not UTF-8. Cutting after the conversion keeps a multi-byte UTF-8
// sequence from being split.
std::string kort(const std::string& tekst, size_t max)
{
    std::string cp = utf8naarcp(tekst);
    if (cp.size() > max)
        cp.resize(max);
    return cp;
}
} // namespace

void schrijfstring(MemoryStream& s, const std::string& tekst)
{
    const std::string cp = utf8naarcp(tekst);
    s.writeI32(static_cast<int32_t>(cp.size()));
    s.write(cp.data(), cp.size());
}

void leesstring(MemoryStream& s, std::string& tekst)
{
    const int32_t n = s.readI32();
    // A negative length reads as an empty text and consumes nothing beyond the length itself.
    tekst = n > 0 ? leesbytes(s, static_cast<size_t>(n)) : std::string();
}

void schrijfstringlist(MemoryStream& s, const tstrings& lijst)
{
    s.writeI32(static_cast<int32_t>(lijst.size()));
    for (const auto& t : lijst)
        schrijfstring(s, t);
}

tstrings leesstringlist(MemoryStream& s, int64_t grens, tnegatiefaantal negatief)
{
    tstrings lijst;
    const int32_t n = s.leesaantal(0, grens, "regels", negatief);
    // A line takes at least its length.
    s.eisruimte(static_cast<uint64_t>(n), 4);
    for (int32_t i = 0; i < n; ++i) {
        std::string t;
        leesstring(s, t);
        lijst.push_back(std::move(t));
    }
    return lijst;
}

void schrijfshortstring(MemoryStream& s, const std::string& tekst)
{
    // The reader ends a short text at its first zero byte; so does the writer.
    std::string cp = kort(tekst, 255);
    const size_t z = cp.find('\0');
    if (z != std::string::npos)
        cp.resize(z);
    // Tested after the cut at the zero byte, so a text that starts with one is also written as a
    // bare 0.
    if (cp.empty()) {
        s.writeI32(0);
        return;
    }
    // The count includes the length byte: "abc" gives 4, then 3, then the three characters.
    s.writeI32(static_cast<int32_t>(cp.size() + 1));
    s.writeU8(static_cast<uint8_t>(cp.size()));
    s.write(cp.data(), cp.size());
}

void leesshortstring(MemoryStream& s, std::string& tekst)
{
    const int32_t n = s.readI32();
    if (n < 1) {
        tekst.clear();
        return;
    }
    // 256 is the length byte plus the longest text of 255.
    if (n > 256)
        throw ReadError("korte tekst te lang");
    const uint8_t* p = s.take(static_cast<size_t>(n));
    // The stored length byte is skipped, not consulted: n and the first zero byte decide where the
    // text ends.
    tekst = totnul(p + 1, static_cast<size_t>(n - 1));
}

void schrijfpchar(MemoryStream& s, const std::optional<std::string>& tekst)
{
    if (!tekst) {
        s.writeI32(0);
        return;
    }
    std::string cp = utf8naarcp(*tekst);
    // The text ends at its first zero byte, as a zero-terminated text does.
    const size_t z = cp.find('\0');
    if (z != std::string::npos)
        cp.resize(z);
    // The count includes the closing zero, so an empty text gives 1 and stays distinct from the 0
    // of no text.
    s.writeI32(static_cast<int32_t>(cp.size() + 1));
    s.write(cp.data(), cp.size());
    s.writeU8(0);
}

std::optional<std::string> leespchar(MemoryStream& s)
{
    const int32_t n = s.readI32();
    if (n == 0)
        return std::nullopt;
    if (n < 0)
        throw ReadError("negatieve tekstlengte");
    const uint8_t* p = s.take(static_cast<size_t>(n));
    return totnul(p, static_cast<size_t>(n));
}

void schrijfstringsshort(const tstrings& lijst, MemoryStream& s)
{
    s.writeI32(static_cast<int32_t>(lijst.size()));
    for (const auto& regel : lijst) {
        const std::string cp = kort(regel, 255);
        // At most 256, which fits the i16. An empty line is written as 1 and a zero length byte,
        // where schrijfshortstring would write a bare 0.
        s.writeI16(static_cast<int16_t>(cp.size() + 1));
        s.writeU8(static_cast<uint8_t>(cp.size()));
        s.write(cp.data(), cp.size());
    }
}

void leesstringsshort(MemoryStream& s, tstrings& lijst, int64_t grens, tnegatiefaantal negatief)
{
    lijst.clear();
    const int32_t c = s.leesaantal(0, grens, "regels", negatief);
    // Every line needs at least its i16, so a count of 1000 requires 2000 bytes.
    s.eisruimte(static_cast<uint64_t>(c), 2);
    for (int32_t i = 0; i < c; ++i) {
        const int16_t n = s.readI16();
        if (n <= 0) {
            lijst.emplace_back();
        } else if (n <= 256) {
            const uint8_t* p = s.take(static_cast<size_t>(n));
            // Unlike leesshortstring, a zero byte does not end the line here; n = 1 gives an empty
            // one.
            lijst.push_back(cpnaarutf8(p + 1, static_cast<size_t>(n - 1)));
        } else {
            // schrijfstringsshort never produces such a size; these lines are read as plain
            // characters without a length byte.
            lijst.push_back(leesbytes(s, static_cast<size_t>(n)));
        }
    }
}

void schrijfstrings(const tstrings& lijst, MemoryStream& s)
{
    s.writeI32(static_cast<int32_t>(lijst.size()));
    for (const auto& regel : lijst) {
        const std::string cp = utf8naarcp(regel);
        // Checked per line, when the count and the earlier lines are already on the stream; after
        // this exception the stream holds a partial list.
        if (cp.size() > 32767)
            throw RangeError("regel langer dan 32767 tekens");
        s.writeI16(static_cast<int16_t>(cp.size()));
        s.write(cp.data(), cp.size());
    }
}

void leesstrings(MemoryStream& s, tstrings& lijst, int64_t grens, tnegatiefaantal negatief)
{
    lijst.clear();
    const int32_t c = s.leesaantal(0, grens, "regels", negatief);
    s.eisruimte(static_cast<uint64_t>(c), 2);
    for (int32_t i = 0; i < c; ++i) {
        const int16_t n = s.readI16();
        lijst.push_back(n > 0 ? leesbytes(s, static_cast<size_t>(n)) : std::string());
    }
}

void settotekst(tset64 set, std::string& tekst)
{
    std::string cp;
    // Characters come out in ascending member order, so equal sets give equal texts: members 0 and
    // 2 give settabel[0] followed by settabel[2].
    for (int m = 0; m < 64; ++m)
        if (set & (tset64(1) << m))
            cp += static_cast<char>(settabel[m]);
    tekst = cpnaarutf8(cp);
}

std::string settotekst(tset64 set)
{
    std::string t;
    settotekst(set, t);
    return t;
}

bool tekstnaarset(const std::string& tekst, tset64& set)
{
    const std::string cp = utf8naarcp(tekst);
    // Collected apart from the caller's set, which is assigned only after the last character has
    // been recognised.
    tset64 nieuw = 0;
    for (const char ch : cp) {
        if (ch == ' ')
            continue;
        int p = -1;
        for (int k = 0; k < 63; ++k)
            if (settabel[k] == static_cast<uint8_t>(ch)) {
                p = k;
                break;
            }
        if (p < 0)
            return false;
        // Order and repeats make no difference, and a text of only spaces gives the empty set.
        nieuw |= tset64(1) << p;
    }
    set = nieuw;
    return true;
}

void schrijfvastestring(MemoryStream& s, const std::string& tekst, int maxlen)
{
    const std::string cp = kort(tekst, static_cast<size_t>(maxlen));
    // The field is always maxlen + 1 bytes, whatever the text. maxlen may not exceed 255, or the
    // length would not fit in the first byte.
    std::vector<uint8_t> b(static_cast<size_t>(maxlen) + 1, 0);
    b[0] = static_cast<uint8_t>(cp.size());
    std::memcpy(b.data() + 1, cp.data(), cp.size());
    s.write(b.data(), b.size());
}

std::string leesvastestring(MemoryStream& s, int maxlen)
{
    const uint8_t* p = s.take(static_cast<size_t>(maxlen) + 1);
    // The whole field has been taken by now, so the next read starts right after it. A length byte
    // of 200 in a field of 10 is cut to 10, which keeps the conversion inside the field.
    size_t n = p[0];
    if (n > static_cast<size_t>(maxlen))
        n = static_cast<size_t>(maxlen);
    return cpnaarutf8(p + 1, n);
}
