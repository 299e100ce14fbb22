#pragma once
// Confidence bounds for a proportion: the exact (Clopper-Pearson) bounds of
// k ones out of n, found by bisection on the binomial distribution
// function, and the Wilson score interval. The confidence-interval window
// and the yes/no sampling window keep tables of the exact bounds for small
// counts.
#include <array>
#include <cstdint>

#include "core/base/ext80.h"

// P(X <= j) for X binomial(n, p), summed term by term from the nearer end
// (meant for small j or small n - j): 0 for j < 0, 1 for j >= n.
ext binomcumulatief(int32_t n, int32_t j, ext p);

// The bisection stops when the probability is within this of its target,
// or after `maxhalveringen` halvings of [0, 1].
inline constexpr ext grenstolerantie = 1e-6L;
inline constexpr int maxhalveringen = 100;

// The p with P(X <= j) = doel for X binomial(n, p), 0 <= j < n: the last
// midpoint of the bisection.
ext zoekgrens(int32_t n, int32_t j, ext doel);

// Tables of the exact bounds by count of ones, 0..21.
inline constexpr int exactegrenzenaantal = 22;
using tgrenstabel = std::array<ext, exactegrenzenaantal>;

// The exact bounds at level c (0 < c < 1) for the counts 0..tot (at most
// 21) out of n: lower 0 for no ones, else the p where P(X <= k - 1) is
// 1 - (1 - c)/2; upper 1 for k = n, else the p where P(X <= k) is
// (1 - c)/2. Entries not computed are 0.
void exactegrenzen(int32_t n, ext c, int32_t tot, tgrenstabel& onder, tgrenstabel& boven);

// Wilson's score interval for a proportion m of n with normal quantile z.
void wilsoninterval(ext m, int32_t n, ext z, ext& links, ext& rechts);
