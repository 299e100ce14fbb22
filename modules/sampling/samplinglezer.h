#pragma once
// Reads the fields of a sampling document in order. A real that is no
// finite number marks the stream as damaged; the caller decides once the
// whole body is read.
#include <cmath>
#include <cstdint>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

struct tsamplinglezer {
    MemoryStream& s;
    bool goed = true;

    int32_t geheel() { return s.readI32(); }
    bool vlag() { return s.readU8() != 0; }
    ext reeel()
    {
        const ext x = s.readExt();
        if (!std::isfinite(x))
            goed = false;
        return x;
    }
};
