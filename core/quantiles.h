#pragma once
// Inverses of the distribution functions: the normal quantile, the inverse of
// the beta upper tail, the Student t, chi-square and F quantiles, the
// critical value of a right-sided binomial test and the end of a binomial
// chart's axis.
#include <cstdint>

#include "core/base/ext80.h"

ext ZET1(ext p);
ext ZET(ext p);
ext Be(ext p, ext a, ext b);
ext tkwantiel(int32_t df, ext p);
// The x with P(X <= x) = p, 0 < p < 1, for X chi-square with df > 0 degrees
// of freedom, and for X F-distributed with d1, d2 > 0; both as R's qchisq
// and qf. Arguments outside these ranges raise NumeriekeFout.
ext chikwantiel(ext df, ext p);
ext fkwantiel(ext d1, ext d2, ext p);
int32_t binomkwantiel(int32_t n, ext& staart, ext p, ext alpha);
int32_t binomasmaximum(int32_t n, ext p);
