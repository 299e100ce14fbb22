#pragma once
// The chart of the state development: one line per category and one for the
// sum, from the start vector up to the step shown.
#include <vector>

#include "modules/games/markov/markov.h"

class TCanvas;

namespace varsmarkov {

// The right end of the step axis: 10 below step 10, then the next multiple of
// five past the step, with room for its last point.
ext grafiekxmaximum(int32_t stap);

struct tgrafiekbeeld {
    int32_t stap = 0;
    std::vector<bool> lijnen;  // 1..n the categories, n + 1 the sum; index 0 unused
    ext maximum = 0;           // the running maximum of the values shown
    ext startsom = 0;
    bool somaan = false;       // the sum's line is on: the axis holds the start sum
    const std::vector<tvector>* toestanden = nullptr;
};

// Draws the chart on a white canvas of w by h; nothing but white without a matrix.
void tekengrafiek(TCanvas& canvas, int32_t w, int32_t h, const tmatrix* m, const tgrafiekbeeld& beeld);

} // namespace varsmarkov
