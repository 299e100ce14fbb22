// Fuzz target: any bytes as a yes/no sampling document. Reading must never
// crash, hang or leak; what is read writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzzhulp.h"
#include "modules/sampling/janeedocument.h"
#include "platform/taal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    MemoryStream in(data, size);
    std::string fout;
    auto d = tprop::leesdocument(in, "fuzz.prop", fout);
    if (!d)
        return 0;
    MemoryStream een;
    d->schrijfstream(een);
    een.seek(0);
    auto terug = tprop::leesdocument(een, "fuzz.prop", fout);
    if (!terug || !terug->zelfdeinhoud(*d))
        std::abort();
    return 0;
}
