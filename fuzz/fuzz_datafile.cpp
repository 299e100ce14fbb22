// Fuzz target: any bytes through the data-file reader. The reader must never
// crash, hang or leak, and what it reads must write and read back unchanged.
#include <cstdint>
#include <cstdlib>

#include "core/setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryStream in(data, size);
    tleesuitkomst uitkomst;
    auto d = tsetup::Createuitstream(in, &uitkomst);
    if (!uitkomst.gelukt)
        return 0;
    MemoryStream een;
    d->schrijf(een);
    een.seek(0);
    auto terug = tsetup::Createuitstream(een, &uitkomst);
    if (!uitkomst.gelukt)
        std::abort();
    MemoryStream twee;
    terug->schrijf(twee);
    if (twee.bytes() != een.bytes())
        std::abort();
    return 0;
}
