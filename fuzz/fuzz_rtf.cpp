// Fuzz target: any bytes through the RTF reader. It must never crash, hang
// or leak, and what it read must write and read back to the same RTF.
#include <QByteArray>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "platform/richtext/rtf.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Fonts and pictures need the application object.
    fuzzapplicatie("fuzz_rtf");

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    if (!leesrtf(bytes, doc))
        return doc.isEmpty() ? 0 : (std::abort(), 0);
    const QByteArray een = schrijfrtf(doc);
    for (char c : een)
        if (uint8_t(c) >= 0x80)
            std::abort();
    QTextDocument terug;
    if (!leesrtf(een, terug))
        std::abort();
    if (schrijfrtf(terug) != een)
        std::abort();
    return 0;
}
