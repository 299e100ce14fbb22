#pragma once
// Inverses of the distribution functions: the normal quantile, the inverse of
// the beta upper tail, the Student t quantile, the critical value of a
// right-sided binomial test and the end of a binomial chart's axis.
#include <cstdint>

#include "core/base/ext80.h"

ext ZET1(ext p);
ext ZET(ext p);
ext Be(ext p, ext a, ext b);
ext tkwantiel(int32_t df, ext p);
int32_t binomkwantiel(int32_t n, ext& staart, ext p, ext alpha);
int32_t binomasmaximum(int32_t n, ext p);
