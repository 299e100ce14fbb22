#pragma once
// The prior, likelihood and posterior curves of the Bayes pages as the
// shared distribution type: a kind with its one or two real parameters.
#include <cstdint>

#include "core/base/ext80.h"
#include "core/verdeling.h"

inline tverdeling bayesverdeling(int32_t soort, ext reeel1, ext reeel2 = 0)
{
    tverdeling v;
    v.soort = soort;
    v.reeel1 = reeel1;
    v.reeel2 = reeel2;
    return v;
}
