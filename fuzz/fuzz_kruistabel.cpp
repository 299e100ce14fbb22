// Fuzz target: any bytes as a cross-table document (".crs"). Reading must
// never crash, hang or leak; a refused stream leaves the table as it was,
// and what is read writes, reads back and writes again to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "modules/trees/kruistabeldoc.h"
#include "platform/taal.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzstil();
    tvulmat t(2, 2);
    tvulmat terug(1, 1);
    if (!fuzzrondgang(t, terug, data, size, [](tvulmat& m, MemoryStream& s) { m.leesstream(s); }))
        return 0;
    // Drawing inputs stay in range for whatever was read.
    for (int32_t a = -1; a <= terug.R + 1; ++a)
        for (int32_t b = -1; b <= terug.C + 1; ++b)
            (void)terug.geefaantal(a, b, false);
    return 0;
}
