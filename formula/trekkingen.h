#pragma once
// Random draws of the formula language. Every uniform number comes from the
// program's one generator (core/toeval.h), so a fixed seed repeats a run.
#include <cstdint>

#include "core/base/ext80.h"

// A Poisson draw with mean m; 0 for m <= 0. OverflowError when the draw does
// not fit in 32 bits.
int32_t poissongetal(ext m);
// A binomial draw of round(n) trials with success probability p; 0 for
// fewer than one trial. OverflowError when n is beyond 32 bits.
int32_t binomiaalgetal(ext n, ext p);

// Random(x): for x = 0 a real in [0, 1), else an integer in 0..round(x) - 1.
// OverflowError for x < 0 or x > 2147483647.
ext randomgetal(ext x);
// Uniform(x): a real in [0, x).
ext uniformgetal(ext x);
// Bernouilli(p): 1 with probability p, else 0.
ext bernoulligetal(ext p);
// exponentieel(x): an exponential draw with mean x; false in `ok` for x <= 0.
ext exponentieelgetal(ext x, bool& ok);
// Norm(m; s): a normal draw; the missing value and false in `ok` for s <= 0.
ext normaletrekking(ext m, ext s, bool& ok);
