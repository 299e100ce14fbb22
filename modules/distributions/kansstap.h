#pragma once
// The step and decimals of a probability field follow the size of its
// smaller tail, so a pupil can step through 0.0012 as easily as through 0.5.
#include "core/base/ext80.h"

struct tkansstap {
    ext stap = 0.1L;
    int cijfers = 2;
    bool operator==(const tkansstap&) const = default;
};

// For the value v, folded to 1 - v above one half: up to 0.0015 steps of
// 0.0001 with 4 decimals, up to 0.015 steps of 0.001 with 3, up to 0.15
// steps of 0.01 with 2, else steps of 0.1 with 2.
tkansstap kansstapvoor(ext v);
