// Fuzz target: any bytes as a spinner (".spin"). Reading must never crash,
// hang or leak; what is read writes, reads back and writes again to the same
// bytes, and its sector tables and spins stay inside the wheel.
#include <cstdint>
#include <cstdlib>

#include "core/toeval.h"
#include "modules/generators/spinner.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const tvastzaad vast(7);
    MemoryStream in(data, size);
    std::string fout;
    auto s = tspinner::leesdocument(in, "fuzz.spin", size % 2 == 0, fout);
    if (!s)
        return 0;
    fuzzschrijfterug(*s, [&fout](MemoryStream& m) { return tspinner::leesdocument(m, "fuzz.spin", true, fout); });
    s->verwerklijst();
    s->maakkleursectoren();
    s->maakgetalsectoren();
    s->willekeurigeposities = true;
    s->aantalballen = s->totaal;
    for (ext u : {ext(0), ext(0.5L), ext(0.999999L)}) {
        const int32_t k = s->uitkomst(0, u);
        if (k >= static_cast<int32_t>(s->ballen.size()))
            std::abort();
        const int32_t g = s->uitkomst(1, u);
        if (g >= static_cast<int32_t>(s->getallen.size()))
            std::abort();
    }
    return 0;
}
