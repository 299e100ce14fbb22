#pragma once
// The program's one uniform random generator, a 32-bit linear congruential
// generator: seed := seed * 134775813 + 1 (mod 2^32). Every draw of the
// program takes its numbers from here, so a fixed seed repeats a run.
#include <cstdint>

#include "core/base/ext80.h"

extern uint32_t randseed;

// The generator's step, for inner loops that draw several numbers between
// two stores of randseed: trekgeheel(n) is geheeluitzaad(volgendzaad(randseed), n)
// with randseed set to that seed.
inline constexpr uint32_t toevalvermenigvuldiger = 134775813u;
inline uint32_t volgendzaad(uint32_t zaad) { return zaad * toevalvermenigvuldiger + 1u; }
// volgendzaad twice, as one multiplication that needs not wait for the first.
inline uint32_t tweedezaad(uint32_t zaad)
{
    return zaad * (toevalvermenigvuldiger * toevalvermenigvuldiger) + (toevalvermenigvuldiger + 1u);
}
inline uint32_t geheeluitzaad(uint32_t zaad, uint32_t n)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(zaad) * n) >> 32);
}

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
