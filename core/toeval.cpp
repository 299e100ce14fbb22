#include "core/toeval.h"

uint32_t randseed = 0;

namespace {
constexpr uint32_t vermenigvuldiger = 134775813u;

void stap() { randseed = randseed * vermenigvuldiger + 1u; }
} // namespace

ext trekuniform()
{
    stap();
    return static_cast<ext>(randseed) / 4294967296.0L;
}

uint32_t trekgeheel(uint32_t n)
{
    stap();
    return static_cast<uint32_t>((static_cast<uint64_t>(randseed) * n) >> 32);
}
