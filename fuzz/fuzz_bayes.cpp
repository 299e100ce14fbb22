// Fuzz target: any bytes as a category list (".bayes"). Reading must never
// crash, hang or leak; what is read writes, reads back and writes again to
// the same bytes, and computing, inserting and deleting keep the list whole.
#include <cstdint>
#include <cstdlib>

#include "modules/bayes/bayescat.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fout;
    auto l = fuzzleesdocument(
        data, size, [&fout](MemoryStream& s) { return tbayescatlist::leesdocument(s, "fuzz.bayes", fout); },
        [](const tbayescatlist& d, MemoryStream& s) { d.schrijfnaarstream(s); });
    if (!l)
        return fuzzweigering(fout);
    const int n = l->aantal();
    l->toevoegen(false, n);
    l->toevoegen(true, 0);
    l->berekenen();
    if (l->aantal() != n + 2 || !l->verwijderen(0) || l->aantal() != n + 1)
        std::abort();
    return 0;
}
