// Fuzz target: any bytes as a set of game trees (".games"). Reading must
// never crash, hang or leak; what is read writes, reads back and writes
// again to the same bytes, and a small enough tree is checked and solved.
#include <cstdint>
#include <cstdlib>

#include "core/base/errors.h"
#include "modules/games/gametree/spelboom.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryStream in(data, size);
    std::string fout;
    auto a = tgamesarray::leesdocument(in, "fuzz.games", fout);
    if (!a)
        return fuzzweigering(fout);
    MemoryStream een = a->alsstream();
    een.seek(0);
    auto terug = tgamesarray::leesdocument(een, "fuzz.games", fout);
    if (!terug)
        std::abort();
    if (terug->alsstream().bytes() != een.bytes())
        std::abort();
    for (auto& b : terug->bomen) {
        try {
            b->bepaalstrategieen();
            b->herbereken();
            std::string melding;
            (void)b->wortel->controleer(melding);
            const int64_t n = b->aantalprofielen();
            if (n >= 0 && n <= 4096) {
                b->berekennash();
                b->reduceer();
                b->terugwaarts();
            }
            std::vector<std::string> regels;
            b->schrijfefg(regels);
        } catch (const OverflowError&) {
        }
    }
    return 0;
}
