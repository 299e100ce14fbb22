#include "modules/trees/regellijst.h"

#include <algorithm>

#include "core/base/codepage.h"
#include "core/base/errors.h"

namespace {

// A line the reader takes whole: up to 255 bytes with its length byte, a
// longer one as that many bytes after a 16-bit length above 256.
void regl_schrijfregel(MemoryStream& s, const std::string& regel)
{
    std::string cp = utf8naarcp(regel);
    if (cp.size() <= 255) {
        s.writeI16(static_cast<int16_t>(cp.size() + 1));
        s.writeU8(static_cast<uint8_t>(cp.size()));
    } else {
        // 256 bytes would read as a short string: a zero byte more, which
        // the reader drops again (typed text never holds one).
        if (cp.size() == 256)
            cp += '\0';
        cp.resize(std::min<size_t>(cp.size(), 32767));
        s.writeI16(static_cast<int16_t>(cp.size()));
    }
    s.write(cp.data(), cp.size());
}

}  // namespace

void schrijfregellijst(MemoryStream& s, const tstrings& lijst)
{
    s.writeI32(static_cast<int32_t>(lijst.size()));
    for (const auto& regel : lijst)
        regl_schrijfregel(s, regel);
}

void leesregellijst(MemoryStream& s, tstrings& lijst, size_t minimum)
{
    leesstringsshort(s, lijst, INT32_MAX, tnegatiefaantal::weiger);
    if (lijst.size() < minimum)
        throw ReadError("te weinig namen");
    // Only the writer's pad goes: the zero after a 256-byte line. Other zero
    // bytes of a damaged file stay, so the line writes back as it read.
    for (auto& regel : lijst)
        if (!regel.empty() && regel.back() == '\0' && utf8naarcp(regel).size() == 257)
            regel.pop_back();
}
