#pragma once
// The benchmarks' own number stream for building large data sets: a plain
// linear congruential generator, so the data do not move when the
// program's generator or its seed handling changes.
#include <cmath>
#include <cstdint>

#include "core/base/ext80.h"

struct benchreeks {
    uint32_t s;

    uint32_t volgende() { return s = s * 134775813u + 1; }
    // A fraction in [0, 1).
    ext fractie() { return static_cast<ext>(volgende()) / 4294967296.0L; }
    // A value in [0, 100) on a grid of 0.001: many ties, as measured data have.
    ext duizendsten() { return std::round(fractie() * 100000) / 1000; }
    // A code 1 .. n, from the high bits.
    int32_t code(int32_t n) { return static_cast<int32_t>((static_cast<uint64_t>(volgende()) * static_cast<uint64_t>(n)) >> 32) + 1; }
};
