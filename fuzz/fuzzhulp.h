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

// Reads the bytes into `doc` with `lees`, which throws on a refused stream;
// a refused stream must leave `doc` as it was. What is read must write, read
// back into `terug` and write again to the same bytes. False when refused.
template <class Doc, class Lees>
bool fuzzrondgang(Doc& doc, Doc& terug, const uint8_t* data, size_t size, Lees lees)
{
    const MemoryStream voor = doc.alsstream();
    MemoryStream in(data, size);
    try {
        lees(doc, in);
    } catch (const std::exception&) {
        if (doc.alsstream().bytes() != voor.bytes())
            std::abort();
        return false;
    }
    MemoryStream een = doc.alsstream();
    een.seek(0);
    lees(terug, een);
    if (terug.alsstream().bytes() != een.bytes())
        std::abort();
    return true;
}

template <class Doc>
bool fuzzrondgang(Doc& doc, Doc& terug, const uint8_t* data, size_t size)
{
    return fuzzrondgang(doc, terug, data, size, [](Doc& d, MemoryStream& s) { d.lees(s); });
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
