/*
 * Moves an assignment text between a stream, a file or a download and its memory form. The stream
 * form is 44 bytes ahead of the text: a length of 4, then blocks of 16, 8 and 16.
 */
#include "shell/opdracht/trtf.h"

#include "core/base/errors.h"
#include "core/fileio.h"
#include "core/base/memorystream.h"
#include "core/mynet.h"

void trtf::leesstream(MemoryStream& s)
{
    const int32_t n = s.leesbereik(0, INT32_MAX, "tekstlengte");
    std::array<uint8_t, 16> k1;
    std::array<uint8_t, 8> k2;
    std::array<uint8_t, 16> k3;
    s.read(k1.data(), k1.size());
    s.read(k2.data(), k2.size());
    s.read(k3.data(), k3.size());
    const uint8_t* p = s.take(static_cast<size_t>(n));
    inhoud = QByteArray(reinterpret_cast<const char*>(p), n);
    // Members change only now, after the last read that can throw.
    kop1 = k1;
    kop2 = k2;
    kop3 = k3;
}

void trtf::schrijfstream(MemoryStream& s) const
{
    // Must keep the order leesstream reads: length, blocks, text.
    s.writeI32(static_cast<int32_t>(inhoud.size()));
    s.write(kop1.data(), kop1.size());
    s.write(kop2.data(), kop2.size());
    s.write(kop3.data(), kop3.size());
    s.write(inhoud.constData(), static_cast<size_t>(inhoud.size()));
}

std::unique_ptr<trtf> trtf::laadurl(const std::string& naam)
{
    // Failure returns this still empty object, so callers never get null.
    auto t = std::make_unique<trtf>();
    std::string adres = naam;
    MemoryStream s;
    if (isurl(adres)) {
        if (!downloadurl(adres, s))
            return t;
    } else {
        try {
            s = leesbestand(naam);
        } catch (const FileError&) {
            return t;
        }
    }
    t->inhoud = QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
    return t;
}
