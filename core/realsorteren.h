#pragma once
// Sorting many 80-bit reals ascending by their bits, a radix sort that does
// in a few linear passes what comparisons do in log n.
#include <vector>

#include "core/base/ext80.h"
#include "core/statistiek.h"

// Sorts v ascending; the outcome is bit for bit that of std::sort with
// operator<. Values whose order by bits could differ from that (NaN,
// infinities, bit patterns the FPU does not accept, both zeros in one list)
// and short lists are sorted by comparison.
void sorteerreals(std::vector<ext>& v);

// Sorts a value list by value, within the first split's group numbers when
// `groep1`, and those within the second's when `groep2`: the order of
// tsetup::maaksorteerlijst. Entries with equal keys may stand in another
// order than std::sort leaves them, which only the fields outside the key
// can show; the values come out bit for bit as std::sort gives them.
void sorteerwaarden(std::vector<tsort>& lijst, bool groep1, bool groep2);
