#pragma once
// Distribution of the studentized range (Tukey's test): the exact double
// integral over the normal rows and the chi variable by Gauss-Legendre
// quadrature (Copenhaver and Holland 1988), with AS 66 kept for callers that
// want a quick normal tail.
#include <cstdint>

#include "core/base/ext80.h"

ext alnorm(ext x, bool upper);
// kans = P(range / s <= q) for r means and v degrees of freedom (v may be
// infinite); fout = 1 (and kans = 0) when v < 1 or r < 2, fout = 2 when the
// quadrature did not settle (kans is then the last estimate). q <= 0 or NaN
// gives kans = 0.
void prtrng(int32_t& fout, ext& kans, ext q, ext v, ext r);
// P(Q > q), computed as the upper tail itself so that small p-values keep
// their relative accuracy; invalid arguments give 1, a quadrature that did not
// settle gives ontbrekend.
ext tukeykans(ext q, ext v, ext r);
