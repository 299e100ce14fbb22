// Fuzz target: any bytes as a distribution set. Reading must never crash,
// hang or leak; a refused stream leaves the set as it was, and what is read
// writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>

#include "formula/functielijst.h"

namespace {
MemoryStream bytesvan(const tfunctielijst& l)
{
    MemoryStream s;
    l.schrijfstream(s);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tfunctielijst l;
    l.Add(std::make_unique<tverdeling>());
    const MemoryStream voor = bytesvan(l);
    MemoryStream in(data, size);
    if (!l.leesstream(in)) {
        if (bytesvan(l).bytes() != voor.bytes())
            std::abort();
        return 0;
    }
    MemoryStream een = bytesvan(l);
    een.seek(0);
    tfunctielijst terug;
    if (!terug.leesstream(een))
        std::abort();
    if (bytesvan(terug).bytes() != een.bytes())
        std::abort();
    return 0;
}
