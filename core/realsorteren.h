#pragma once
// Sorting many 80-bit reals ascending by their bits, a radix sort that does
// in a few linear passes what comparisons do in log n.
#include <vector>

#include "core/base/ext80.h"

// Sorts v ascending; the outcome is bit for bit that of std::sort with
// operator<. Values whose order by bits could differ from that (NaN,
// infinities, bit patterns the FPU does not accept, both zeros in one list)
// and short lists are sorted by comparison.
void sorteerreals(std::vector<ext>& v);
