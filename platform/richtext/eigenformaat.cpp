// Our own rich-text format (docs/richtext-formaat.md): an 18-byte header
// that names, versions and checks the payload, then the document as our RTF,
// so that one writer and one reader carry everything a document holds.
#include "platform/richtext/eigenformaat.h"

#include <QTextDocument>
#include <array>
#include <cstring>

#include "core/base/errors.h"
#include "core/base/memorystream.h"
#include "platform/richtext/rtf.h"

namespace {

constexpr char magie[6] = {'Q', 'B', 'X', 'R', 'T', '\0'};
constexpr size_t kopgrootte = 18;

// CRC-32 as zlib and PNG compute it (polynomial 0xEDB88320, reflected).
uint32_t crc32van(const uint8_t* p, size_t n)
{
    static const std::array<uint32_t, 256> tabel = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
        c = tabel[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace

bool iseigenformaat(const QByteArray& bytes)
{
    return bytes.size() >= qsizetype(sizeof magie) && std::memcmp(bytes.constData(), magie, sizeof magie) == 0;
}

// The header and the CRC; `rtf` gets the payload when they hold.
static teigenformaatfout leeskop(const QByteArray& bytes, QByteArray& rtf)
{
    if (!iseigenformaat(bytes))
        return teigenformaatfout::geenformaat;
    try {
        MemoryStream in(bytes.constData(), size_t(bytes.size()));
        in.take(sizeof magie);
        const uint16_t versie = in.readU16();
        if (versie > eigenformaatversie)
            return teigenformaatfout::nieuwereversie;
        if (versie == 0)
            return teigenformaatfout::beschadigd;
        in.readU16(); // flags: none defined yet
        const uint32_t lengte = in.readU32();
        const uint32_t crc = in.readU32();
        // A length past the end throws, read as damage below.
        const uint8_t* p = in.take(lengte);
        if (crc32van(p, lengte) != crc)
            return teigenformaatfout::beschadigd;
        rtf = QByteArray(reinterpret_cast<const char*>(p), qsizetype(lengte));
        return teigenformaatfout::geen;
    } catch (const ReadError&) {
        return teigenformaatfout::beschadigd;
    }
}

teigenformaatfout controleereigenformaat(const QByteArray& bytes)
{
    QByteArray rtf;
    const teigenformaatfout f = leeskop(bytes, rtf);
    if (f != teigenformaatfout::geen)
        return f;
    // As the RTF reader does: white space, then the header.
    qsizetype i = 0;
    while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n'))
        ++i;
    return QByteArrayView(rtf).sliced(i).startsWith("{\\rtf") ? teigenformaatfout::geen
                                                              : teigenformaatfout::beschadigd;
}

teigenformaatfout leeseigenformaat(const QByteArray& bytes, QTextDocument& doc)
{
    doc.clear();
    QByteArray rtf;
    const teigenformaatfout f = leeskop(bytes, rtf);
    if (f != teigenformaatfout::geen)
        return f;
    if (!leesrtf(rtf, doc)) {
        doc.clear();
        return teigenformaatfout::beschadigd;
    }
    return teigenformaatfout::geen;
}

QByteArray schrijfeigenformaat(const QTextDocument& doc)
{
    const QByteArray rtf = schrijfrtf(doc);
    MemoryStream uit;
    uit.write(magie, sizeof magie);
    uit.writeU16(eigenformaatversie);
    uit.writeU16(0);
    uit.writeU32(uint32_t(rtf.size()));
    uit.writeU32(crc32van(reinterpret_cast<const uint8_t*>(rtf.constData()), size_t(rtf.size())));
    uit.write(rtf.constData(), size_t(rtf.size()));
    static_assert(kopgrootte == sizeof magie + 2 + 2 + 4 + 4);
    return QByteArray(reinterpret_cast<const char*>(uit.data()), qsizetype(uit.size()));
}
