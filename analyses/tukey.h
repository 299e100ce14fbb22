#pragma once
// Tukey-Kramer comparisons of every pair of groups after a one-way analysis
// of variance, and the groups gathered into homogeneous subsets at the 5 %
// level.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"

inline constexpr ext posthocalfa = 0.05L;

// One compared pair, groep1 < groep2 in class order.
struct tposthocpaar {
    std::string naam;  // title of groep1, " - ", title of groep2
    int32_t groep1 = 0, groep2 = 0;
    bool berekend = false;  // both groups have observations
    ext verschil = 0;       // mean of groep1 minus mean of groep2
    ext kans = 0;           // P(Q > q) of the studentized range
};

struct tposthocuitslag {
    bool geldig = false;
    std::vector<tposthocpaar> paren;  // in class order
    // Class indices by ascending mean; groups without observations last.
    std::vector<int32_t> volgorde;
    // Per position of `volgorde`: the subsets (0-based) the group belongs to,
    // the maximal homogeneous runs (homogeneruns) at the 5 % level.
    std::vector<std::vector<int32_t>> deelverzamelingen;
    int32_t aantaldeelverzamelingen = 0;
};

// Index of pair (i, j), i < j, among the k (k - 1) / 2 pairs in class order.
int64_t paarindex(int32_t i, int32_t j, int32_t k);

// The homogeneous subsets of g groups in ascending order of mean: every
// maximal run of neighbouring positions in which no pair differs, as
// (first, last) from the lowest mean up. None repeats, none holds two
// groups that differ, and a group that differs from both neighbours is a
// subset of its own. `verschillen(p, q)`, p < q, tells whether two differ.
std::vector<std::pair<int32_t, int32_t>> homogeneruns(int32_t g,
                                                      const std::function<bool(int32_t, int32_t)>& verschillen);

// The comparisons from each group's count and mean (missing when empty), the
// error mean square and its degrees of freedom. Not computed (geldig false)
// with fewer than two groups with data, no error degrees of freedom or a
// zero error mean square.
tposthocuitslag berekenposthoc(const std::vector<std::string>& namen, const std::vector<int32_t>& aantallen,
                               const std::vector<ext>& gemiddelden, ext msbinnen, int32_t dfbinnen);
