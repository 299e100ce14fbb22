// Fuzz target: any bytes as a random-experiment definition. Reading must
// never crash, hang or leak; a refused stream leaves the definition as it
// was, and what is read writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>

#include "formula/simulatie.h"
#include "platform/taal.h"

namespace {
MemoryStream bytesvan(const tsimulatie& d)
{
    MemoryStream s;
    d.schrijfstream(s);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool stil = [] {
        zetmeldingafhandelaar([](const std::string&, const std::string&, TMsgDlgType, TMsgDlgButtons) { return mrOk; });
        return true;
    }();
    (void)stil;
    tsimulatie d;
    const MemoryStream voor = bytesvan(d);
    MemoryStream in(data, size);
    if (!d.leesstream(in)) {
        if (bytesvan(d).bytes() != voor.bytes())
            std::abort();
        return 0;
    }
    MemoryStream een = bytesvan(d);
    een.seek(0);
    tsimulatie terug;
    if (!terug.leesstream(een))
        std::abort();
    if (bytesvan(terug).bytes() != een.bytes())
        std::abort();
    return 0;
}
