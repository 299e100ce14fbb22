// Fuzz target: any bytes as a population grid (".qxf"). Reading must never
// crash, hang or leak; what is read writes, reads back and writes again to
// the same bytes, and it counts, sorts and builds its frequency tree in
// every order.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "modules/trees/frektabel.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fout;
    auto t = fuzzleesdocument(data, size, [&fout](MemoryStream& s) { return tfrektabel::leesdocument(s, "fuzz.qxf", fout); });
    if (!t)
        return 0;
    std::array<uint8_t, 3> orde{volgordekleur, volgordekruis, volgordecirkel};
    do {
        std::copy(orde.begin(), orde.end(), t->volgorde.begin());
        t->telbladeren();
        t->maakboom();
        t->telboom();
        if (t->wortel->aantal != t->populatiesom)
            std::abort();
    } while (std::next_permutation(orde.begin(), orde.end()));
    const int32_t populatie = t->populatie;
    t->sorteer();
    t->tel();
    if (t->populatie != populatie)
        std::abort();
    t->maakvolgorde();
    t->maakboom();
    t->telboom();
    return 0;
}
