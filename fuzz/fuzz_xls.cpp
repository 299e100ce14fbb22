// Fuzz target: any bytes as an .xls file, read by our own .xls code (the
// library's cells into the cell store) in this process as well as in the
// child the program reads such files in, so a fault of ours is seen here.
// The library's known faults are no finding: its over-reads are suppressed
// (fuzz/freexl.supp), its leaks too, and a file on which it runs past its
// memory, faults in a way no suppression reaches (a block freed twice) or
// asks for a huge block is left to the child (leesxlsinditproces).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "output/spreadsheetlezer.h"

#if defined(QBX_FREEXL_SUPP)
extern "C" const char* __asan_default_options() { return "suppressions=" QBX_FREEXL_SUPP; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfreexl.so\n"; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tspreadsheetinhoud s = leesxlsinditproces(bytes, "fuzz.xls");
    if (!s.melding.empty()) {
        if (!s.cellen.empty())
            std::abort();
        return 0;
    }
    if (s.kolommen < 0 || (s.kolommen == 0 && !s.cellen.empty()) ||
        (s.kolommen > 0 && s.cellen.size() % static_cast<size_t>(s.kolommen) != 0))
        std::abort();
    return 0;
}
