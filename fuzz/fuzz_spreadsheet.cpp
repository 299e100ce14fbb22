// Fuzz target: any bytes as a spreadsheet file (.xlsx, .ods or .xls, told
// apart by their content). Reading must never crash, hang or leak; what it
// reads goes on through the column analysis and the data set it builds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/setup.h"
#include "datasheet/importexcel.h"
#include "output/spreadsheetlezer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tspreadsheetinhoud s = leesspreadsheet(bytes, "fuzz");
    if (!s.melding.empty()) {
        if (!s.cellen.empty())
            std::abort();
        return 0;
    }
    if (s.kolommen < 0 || (s.kolommen == 0 && !s.cellen.empty()) ||
        (s.kolommen > 0 && s.cellen.size() % static_cast<size_t>(s.kolommen) != 0))
        std::abort();
    // Large sheets are sound but slow to build: the reader is what is fuzzed.
    if (s.kolommen == 0 || s.cellen.size() > 20000)
        return 0;
    texcelcellen c;
    c.kolommen = s.kolommen;
    c.cellen = std::move(s.cellen);
    std::vector<Tpoll> k = vertaalkolommen(c);
    // Every type the user may choose, in turn.
    for (int32_t type : exceltypes) {
        for (Tpoll& p : k)
            p.type = type;
        std::string melding;
        auto d = bouwexcelsetup(c, k, melding);
        if (!d && melding.empty())
            std::abort();
        if (d && d->personen->Count() != c.rijen() - 1)
            std::abort();
    }
    return 0;
}
