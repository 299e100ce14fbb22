#pragma once
// Reads the fields of a sampling document in order. A real that is no
// finite number is damage.
#include <cstdint>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"

struct tsamplinglezer {
    MemoryStream& s;

    int32_t geheel() { return s.readI32(); }
    bool vlag() { return s.readU8() != 0; }
    ext reeel() { return s.leeseindig(); }
};
