#pragma once
// Special functions and tail probabilities on 80-bit reals: log-gamma, the
// normal density and tails, the regularised incomplete beta and gamma
// functions, and the tails of t, F, chi-square, Poisson, binomial and
// hypergeometric distributions. No state.
#include <cstdint>
#include <stdexcept>

#include "core/base/ext80.h"

// An iteration that did not converge or an argument outside a routine's
// domain; carries the routine's fixed text.
struct NumeriekeFout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Stand-ins for the floating-point traps the numerics rely on: each raises
// OverflowError instead of giving an infinity or a NaN.
ext checkedDiv(ext a, ext b);
ext checkedLog(ext x);
ext checkedExp(ext x);
ext checkedSqrt(ext x);
ext checkedFinite(ext x);
// Integer results that leave the 32-bit range raise OverflowError.
int32_t checkedInt32(int64_t k);

// The stopping test of every iteration: true while x and y still differ,
// by ratio when they have the same sign, else absolutely.
bool verschillend(ext x, ext y, ext eps);

int32_t kleinste(int32_t i, int32_t j);
ext macht(ext x, ext y);
ext gammln(ext x);
ext lnfaculteit(ext x);

ext normdichtheid(ext x);
ext normoverschrijding(ext x);
ext normverdeling(ext x);
ext normtweezijdig(ext x);
ext tweezijdig(ext p);

ext betacf(ext x, ext a, ext b);
ext betai(ext x, ext a, ext b);
ext betadichtheid(ext x, ext a, ext b);

ext gser(ext a, ext x);
ext gcf(ext a, ext x);
// Note the argument order: x first.
ext gammp(ext x, ext a);
ext gammq(ext x, ext a);
ext gammaverdeling(ext x, ext a, ext c);
ext gammaoverschrijding(ext x, ext a, ext c);

ext tkans(int32_t df, ext t);
ext fkans(int32_t d1, int32_t d2, ext f);
ext chikans(int32_t df, ext x);

ext poissonkans(int32_t k, ext lambda);
ext poissonstaartexact(int32_t k, ext lambda);
ext poissonstaartbenadering(int32_t k, ext lambda);
ext poissonstaart(int32_t k, ext lambda);

ext binomkans(int32_t n, int32_t k, ext p);
ext binomtussen(int32_t a, int32_t b, int32_t n, ext p);

// Binomial tails come from betai, whose continued fraction stops at a
// relative change of 1e-10; a tail that close to a level is that level, so
// a tail exactly equal to it (1/64 for six of six at p 0.5) falls on the
// side exact arithmetic puts it, whichever way betai rounded.
inline constexpr ext binomgelijktolerantie = 1e-10L;
// -1, 0 or 1 as the tail lies below, at or above the level.
int vergelijkstaart(ext staart, ext niveau);

ext hyperkans(int32_t N, int32_t A, int32_t B, int32_t k);
ext hypercumulatief(int32_t N, int32_t A, int32_t B, int32_t k);
