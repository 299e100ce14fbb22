#pragma once
// What the fuzz targets share: the one application that text needs, and the
// checks that a document read from any bytes writes, reads back and writes
// again to the same bytes.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/base/memorystream.h"
#include "platform/taal.h"

// Layouts and drawings measure text, which needs the application's fonts;
// made at the first input and kept for the run.
inline void fuzzapplicatie(const char* naam)
{
    static int argc = 1;
    static std::string programma = naam;
    static char* argv[] = {programma.data(), nullptr};
    static QGuiApplication app(argc, argv);
}

// Every message answered "OK" unseen, so a refused file never waits for a
// user; set at the first input and kept for the run.
inline void fuzzstil()
{
    static const bool stil = [] {
        zetmeldingafhandelaar([](const std::string&, const std::string&, TMsgDlgType, TMsgDlgButtons) { return mrOk; });
        return true;
    }();
    (void)stil;
}

// Reads the bytes into `doc` with `lees`, false when it refuses the stream;
// a refused stream must leave `doc` as it was, as `bytes` gives it. What is
// read must give its bytes, read back into `terug` and give the same bytes
// again. False when refused.
template <class Doc, class Lees, class Bytes>
bool fuzzrondgang(Doc& doc, Doc& terug, const uint8_t* data, size_t size, Lees lees, Bytes bytes)
{
    const MemoryStream voor = bytes(doc);
    MemoryStream in(data, size);
    if (!lees(doc, in)) {
        if (bytes(doc).bytes() != voor.bytes())
            std::abort();
        return false;
    }
    MemoryStream een = bytes(doc);
    een.seek(0);
    if (!lees(terug, een))
        std::abort();
    if (bytes(terug).bytes() != een.bytes())
        std::abort();
    return true;
}

// The same for a document whose `lees` throws on a refused stream and that
// gives its bytes as a whole stream.
template <class Doc, class Lees>
bool fuzzrondgang(Doc& doc, Doc& terug, const uint8_t* data, size_t size, Lees lees)
{
    auto leesofweiger = [&lees](Doc& d, MemoryStream& s) {
        try {
            lees(d, s);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };
    return fuzzrondgang(doc, terug, data, size, leesofweiger, [](const Doc& d) { return d.alsstream(); });
}

template <class Doc>
bool fuzzrondgang(Doc& doc, Doc& terug, const uint8_t* data, size_t size)
{
    return fuzzrondgang(doc, terug, data, size, [](Doc& d, MemoryStream& s) { d.lees(s); });
}

// The same for a document that reads with `leesstream`, false when refused,
// and writes with `schrijfstream`.
template <class Doc>
bool fuzzleesstream(Doc& doc, Doc& terug, const uint8_t* data, size_t size)
{
    return fuzzrondgang(
        doc, terug, data, size, [](Doc& d, MemoryStream& s) { return d.leesstream(s); },
        [](const Doc& d) {
            MemoryStream s;
            d.schrijfstream(s);
            return s;
        });
}

// A reader that gives no document must say why; 0, the fuzzer's answer.
inline int fuzzweigering(const std::string& fout)
{
    if (fout.empty())
        std::abort();
    return 0;
}

// A document that was read writes with `schrijf`, reads back with
// `leesterug` and writes again to the same bytes; the document read back.
template <class Doc, class Lees, class Schrijf>
auto fuzzschrijfterug(const Doc& doc, Lees leesterug, Schrijf schrijf)
{
    MemoryStream een;
    schrijf(doc, een);
    een.seek(0);
    auto terug = leesterug(een);
    if (!terug)
        std::abort();
    MemoryStream twee;
    schrijf(*terug, twee);
    if (twee.bytes() != een.bytes())
        std::abort();
    return terug;
}

template <class Doc, class Lees>
auto fuzzschrijfterug(const Doc& doc, Lees leesterug)
{
    return fuzzschrijfterug(doc, leesterug, [](const Doc& d, MemoryStream& s) { d.schrijfstream(s); });
}

// The same for a document that gives its bytes as a whole stream.
template <class Doc, class Lees>
auto fuzzstreamterug(const Doc& doc, Lees leesterug)
{
    return fuzzschrijfterug(doc, leesterug, [](const Doc& d, MemoryStream& s) { s = d.alsstream(); });
}

// Reads the bytes with `leesterug`, which gives no document when it refuses;
// a document read writes with `schrijf`, reads back and writes again to the
// same bytes. The document read, or none.
template <class Lees, class Schrijf>
auto fuzzleesdocument(const uint8_t* data, size_t size, Lees leesterug, Schrijf schrijf)
{
    MemoryStream in(data, size);
    auto doc = leesterug(in);
    if (doc)
        fuzzschrijfterug(*doc, leesterug, schrijf);
    return doc;
}

// The same for a document that gives its bytes as a whole stream.
template <class Lees>
auto fuzzleesdocument(const uint8_t* data, size_t size, Lees leesterug)
{
    return fuzzleesdocument(data, size, leesterug, [](const auto& d, MemoryStream& s) { s = d.alsstream(); });
}
