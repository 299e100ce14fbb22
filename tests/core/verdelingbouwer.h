#pragma once
// Distributions for the tests of densities, quantiles and the distribution
// windows.
#include <cstdint>

#include "core/vars.h"
#include "core/verdeling.h"

// A distribution of kind `soort` with its whole and real parameters.
inline tverdeling maakverdeling(int32_t soort, int32_t g1 = 0, int32_t g2 = 0, int32_t g3 = 0, ext r1 = 0,
                                ext r2 = 0)
{
    tverdeling v;
    v.soort = soort;
    v.geheel1 = g1;
    v.geheel2 = g2;
    v.geheel3 = g3;
    v.reeel1 = r1;
    v.reeel2 = r2;
    return v;
}
