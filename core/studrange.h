#pragma once
// Distribution of the studentized range (Tukey's test): AS 190 with the
// normal tail of AS 66.
#include <cstdint>

#include "core/base/ext80.h"

ext alnorm(ext x, bool upper);
// kans = P(range / s <= q) for r means and v degrees of freedom; fout = 1
// (and kans = 0) when v < 1 or r < 2.
void prtrng(int32_t& fout, ext& kans, ext q, ext v, ext r);
ext tukeykans(ext q, ext v, ext r);
