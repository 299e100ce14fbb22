#pragma once
// The program's one uniform random generator, a 32-bit linear congruential
// generator: seed := seed * 134775813 + 1 (mod 2^32). Every draw of the
// program takes its numbers from here, so a fixed seed repeats a run.
#include <cstdint>

#include "core/base/ext80.h"

extern uint32_t randseed;

// seed / 2^32 after one step: a real in [0, 1).
ext trekuniform();
// The high 32 bits of seed * n after one step: an integer in 0..n-1 (0 for n = 0).
uint32_t trekgeheel(uint32_t n);
