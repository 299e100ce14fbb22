// Fuzz target: any bytes through the reader of our own rich-text format.
// A failure leaves the document empty; a success writes and reads back.
#include <QByteArray>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "platform/richtext/eigenformaat.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapplicatie("fuzz_eigenformaat");

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    const teigenformaatfout fout = leeseigenformaat(bytes, doc);
    if (fout != teigenformaatfout::geen) {
        if (!doc.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray een = schrijfeigenformaat(doc);
    QTextDocument terug;
    if (leeseigenformaat(een, terug) != teigenformaatfout::geen)
        std::abort();
    if (schrijfeigenformaat(terug) != een)
        std::abort();
    return 0;
}
