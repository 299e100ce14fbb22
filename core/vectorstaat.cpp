/*
 * Clears the upper AVX register halves where the processor has them, checking for that just once.
 */
#include "core/vectorstaat.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {
// The target attribute permits AVX in this function alone, so it may run only after the processor
// check.
__attribute__((target("avx"))) void vsnulboven() { _mm256_zeroupper(); }

bool vsheeftavx()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
} // namespace

void maakavxschoon()
{
    static const bool avx = vsheeftavx();
    if (avx)
        vsnulboven();
}
#else
void maakavxschoon() {}
#endif
