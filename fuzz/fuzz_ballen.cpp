// Fuzz target: any bytes as a ball box (".ball"). Reading must never crash,
// hang or leak; what is read writes, reads back and writes again to the same
// bytes, and a few samples of a run can be drawn from it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/toeval.h"
#include "modules/generators/ballenrun.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const tvastzaad vast(7);
    std::string fout;
    auto b = fuzzleesdocument(
        data, size, [&fout](MemoryStream& s) { return tball::leesdocument(s, "fuzz.ball", true, fout); },
        [](const tball& d, MemoryStream& s) { d.schrijfstream(s); });
    if (!b)
        return 0;
    b->verwerklijst();
    b->aantalkeer = std::min(b->aantalkeer, 3);
    b->aantalperkeer = std::min(b->aantalperkeer, 50);
    if (!ballenkanstarten(*b, fout))
        return 0;
    tballenrun r(*b);
    while (r.steekproef()) {
    }
    return 0;
}
