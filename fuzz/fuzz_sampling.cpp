// Fuzz target: any bytes as a sampling document, for either window. Reading
// must never crash, hang or leak; what is read writes and reads back
// unchanged.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzzhulp.h"
#include "modules/sampling/distsampling.h"
#include "platform/taal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    for (tsamplingsoort soort : {tsamplingsoort::een, tsamplingsoort::twee}) {
        MemoryStream in(data, size);
        std::string fout;
        auto d = tdistsampling::leesdocument(in, "fuzz.sample", soort, fout);
        if (!d)
            continue;
        MemoryStream een;
        d->schrijfstream(een);
        if (een.size() != distsamplinglengte)
            std::abort();
        een.seek(0);
        auto terug = tdistsampling::leesdocument(een, "fuzz.sample", soort, fout);
        if (!terug || !(*terug == *d))
            std::abort();
    }
    return 0;
}
