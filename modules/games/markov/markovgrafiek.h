#pragma once
// The chart of the state development: one line per category and one for the
// sum, from the start vector up to the step shown.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/ext80.h"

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

// Where the chart's values land: step x.. and share y.. as pixels of the
// plot area between its axes.
struct tgrafiekschaal {
    ext xminimum = 0, xmaximum = 1;
    int32_t x1 = 0, x2 = 1;
    ext yminimum = 0, ymaximum = 1;
    int32_t y1 = 0, y2 = 1;
    int32_t kolom(ext v) const;
    int32_t rij(ext v) const;
};

// The line of one category (1..n) or of the sum (n + 1), as pixel points.
struct tgrafieklijn {
    struct tpixel {
        int32_t x = 0, y = 0;
    };
    int32_t lijn = 0;
    std::vector<tpixel> punten;
};

// The lines that are on, up to step `stap`: from the axis at the start
// value, then the value after k steps at step k + 1; at step 0 a stub of 20
// pixels.
std::vector<tgrafieklijn> grafieklijnen(const tgrafiekbeeld& beeld, int32_t n, int32_t stap, const tgrafiekschaal& s);
// The whole steps on the step axis and the pixel column of each.
std::vector<std::pair<int32_t, int32_t>> grafiekstreepjes(const tgrafiekschaal& s);

// Draws the chart on a white canvas of w by h; nothing but white without a matrix.
void tekengrafiek(TCanvas& canvas, int32_t w, int32_t h, const tmatrix* m, const tgrafiekbeeld& beeld);

} // namespace varsmarkov
