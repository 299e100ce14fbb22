#pragma once
// The cases every module document reader must refuse the same way: a newer
// version, a damaged body, a short file, an empty file and a file of another
// kind each give the kind's message and no document, so the window keeps the
// one it has open. One row a kind; `toetsleesgevallen` runs the cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/base/memorystream.h"
#include "tests/meldingvanger.h"

struct tleessoort {
    std::string naam; // the file name the reader is given
    std::vector<uint8_t> goed; // a whole file of the kind
    // The kind's reader: true when a document came back.
    std::function<bool(MemoryStream&, const std::string& naam, std::string& fout)> lees;
    // The current version (the first four bytes), when the kind has one.
    std::optional<int32_t> versie{};
    // A newer file: read as the current one, refused with `nieuwer` in
    // `fout`, or refused with `nieuwer` shown as a warning.
    enum { gelezen, melding, waarschuwing } bijnieuwer = melding;
    std::string nieuwer = "File is made with a more recent version of quibex";
    std::string beschadigd; // the damaged-file message for `naam`
    bool beschadigdbegin = false; // only its beginning: the reason follows
    std::function<void(std::vector<uint8_t>&)> beschadig; // makes the body impossible
    std::vector<uint8_t> anderesoort{}; // a file of another kind
    // Its first word reads as a newer version of this kind; else it is damage.
    bool anderesoortnieuwer = false;
};

// The farthest a version word may lie above the current version and still
// be taken for a later version; one above it is damage.
inline constexpr int32_t verstenieuwereversie = 10;

// Files of no kind of ours that users open by mistake: random bytes and
// the beginnings of a renamed word-processor document and of a PDF. None
// of their first words is anywhere near a version.
inline const std::vector<std::pair<const char*, std::vector<uint8_t>>>& vreemdebestanden()
{
    static const std::vector<std::pair<const char*, std::vector<uint8_t>>> b = [] {
        std::vector<uint8_t> willekeurig;
        uint32_t x = 2463534242u; // xorshift32, fixed: the same bytes every run
        for (int i = 0; i < 256; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            willekeurig.push_back(static_cast<uint8_t>(x >> 24));
        }
        std::vector<uint8_t> docx = {'P', 'K', 3, 4, 20, 0, 6, 0, 8, 0, 0, 0, 33, 0};
        const std::string naam = "[Content_Types].xml";
        docx.insert(docx.end(), 16, 0);
        docx.insert(docx.end(), naam.begin(), naam.end());
        docx.insert(docx.end(), willekeurig.begin(), willekeurig.begin() + 64);
        const std::string pdftekst = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
        std::vector<uint8_t> pdf(pdftekst.begin(), pdftekst.end());
        return std::vector<std::pair<const char*, std::vector<uint8_t>>>{
            {"random bytes", willekeurig}, {"a renamed .docx", docx}, {"a renamed .pdf", pdf}};
    }();
    return b;
}

// The good file with its version word set to `versie`.
inline std::vector<uint8_t> metversie(std::vector<uint8_t> b, int32_t versie)
{
    std::memcpy(b.data(), &versie, sizeof versie);
    return b;
}

inline void toetsleesgevallen(const tleessoort& k)
{
    SCOPED_TRACE(k.naam);
    struct tuitslag {
        bool gelezen;
        std::string fout;
        std::vector<tmeldingvanger::tmelding> meldingen;
    };
    auto lees = [&](const std::vector<uint8_t>& b) {
        tmeldingvanger m;
        MemoryStream s(b);
        std::string fout = "oud";
        const bool gelezen = k.lees(s, k.naam, fout);
        return tuitslag{gelezen, fout, m.meldingen};
    };
    auto beschadigd = [&](const char* wat, const std::vector<uint8_t>& b) {
        SCOPED_TRACE(wat);
        const tuitslag u = lees(b);
        EXPECT_FALSE(u.gelezen);
        if (k.beschadigdbegin)
            EXPECT_EQ(u.fout.rfind(k.beschadigd, 0), 0u) << u.fout;
        else
            EXPECT_EQ(u.fout, k.beschadigd);
        EXPECT_TRUE(u.meldingen.empty());
    };
    auto nieuwer = [&](const char* wat, const std::vector<uint8_t>& b) {
        SCOPED_TRACE(wat);
        const tuitslag u = lees(b);
        EXPECT_EQ(u.gelezen, k.bijnieuwer == tleessoort::gelezen);
        if (k.bijnieuwer == tleessoort::waarschuwing) {
            ASSERT_EQ(u.meldingen.size(), 1u);
            EXPECT_EQ(u.meldingen[0].tekst, k.nieuwer);
            EXPECT_EQ(u.meldingen[0].type, mtWarning);
            EXPECT_EQ(u.fout, "");
        } else {
            EXPECT_TRUE(u.meldingen.empty());
            EXPECT_EQ(u.fout, k.bijnieuwer == tleessoort::melding ? k.nieuwer : "");
        }
    };

    // The good file reads, and so does it with bytes behind it.
    const tuitslag goed = lees(k.goed);
    EXPECT_TRUE(goed.gelezen) << goed.fout;
    EXPECT_TRUE(goed.meldingen.empty());
    auto langer = k.goed;
    langer.insert(langer.end(), {0x5a, 0xa5, 0, 7});
    EXPECT_TRUE(lees(langer).gelezen);

    auto kapot = k.goed;
    k.beschadig(kapot);
    beschadigd("damaged body", kapot);
    beschadigd("short", {k.goed.begin(), k.goed.begin() + static_cast<std::ptrdiff_t>(k.goed.size() / 2)});
    beschadigd("three bytes", {k.goed.begin(), k.goed.begin() + 3});
    beschadigd("empty", {});
    if (k.anderesoortnieuwer)
        nieuwer("another kind", k.anderesoort);
    else
        beschadigd("another kind", k.anderesoort);
    for (const auto& [wat, b] : vreemdebestanden())
        beschadigd(wat, b);
    if (k.versie) {
        nieuwer("newer", metversie(k.goed, *k.versie + 1));
        nieuwer("newer, at the margin", metversie(k.goed, *k.versie + verstenieuwereversie));
        beschadigd("beyond any later version", metversie(k.goed, *k.versie + verstenieuwereversie + 1));
    }
}

// The bytes a writer of the kind gives.
template <class D>
std::vector<uint8_t> geschrevenbytes(const D& d)
{
    MemoryStream s;
    d.schrijfstream(s);
    return s.alsvector();
}

inline void zeti32op(std::vector<uint8_t>& b, size_t plaats, int32_t v) { std::memcpy(b.data() + plaats, &v, sizeof v); }

// A text file: its first word is far above any version.
inline const std::vector<uint8_t> tekstbestandbytes = {'N', 'a', 'a', 'm', ';', 'x', '\r', '\n'};

// The reader of a kind whose `leesdocument` takes the stream, name and message.
template <class D>
auto leesdocumentvan()
{
    return [](MemoryStream& s, const std::string& naam, std::string& fout) {
        return D::leesdocument(s, naam, fout) != nullptr;
    };
}
