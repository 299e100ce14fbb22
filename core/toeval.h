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

// Seeds the generator from the clock: the high-resolution counter and the
// wall clock, mixed so that nearby instants (two quick starts, two windows
// opened in one second) give unrelated seeds. The program calls it once at
// start-up; windows that seed when they start a run call it again. While a
// fixed seed is set it sets randseed to that seed instead.
void zaaitoeval();

// For tests and benchmarks: randseed becomes `zaad` now and at every later
// zaaitoeval(), so a run that seeds repeats exactly. wisvastzaad() returns
// to the clock.
void zetvastzaad(uint32_t zaad);
void wisvastzaad();

// A fixed seed for the lifetime of the object; the earlier state (a fixed
// seed or the clock) comes back afterwards.
class tvastzaad {
public:
    explicit tvastzaad(uint32_t zaad);
    ~tvastzaad();
    tvastzaad(const tvastzaad&) = delete;
    tvastzaad& operator=(const tvastzaad&) = delete;

private:
    bool hadvast_;
    uint32_t vorige_;
};
