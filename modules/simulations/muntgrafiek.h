#pragma once
// What the coin line chart draws besides the history, in chart units
// (throw t, percentage of heads q): the lattice of every path a run can
// take, the funnel of the normal approximation around 100p, and the
// theoretical box plot of the percentage of heads. The window maps the
// units onto pixels.
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"

struct tmuntlijn {
    ext t0, q0, t1, q1;
};

// The lattice is drawn up to this many throws; beyond it the lines would
// fill the chart.
inline constexpr int32_t muntrastergrens = 200;

// Every step from (t, 100k/t) to t + 1 by a tail or a head, without the
// lines along 0 % and 100 %; empty above the limit.
std::vector<tmuntlijn> muntraster(int32_t n);

// z of the funnel item "90 %", "95 %", "99 %"; 0 for "Geen" (item 3).
ext munttrechterz(int32_t item);
// The lower and upper funnel segments for t x p > 5, each kept when its
// start lies inside 0..100 %.
std::vector<tmuntlijn> munttrechter(int32_t n, ext p, int32_t item);

// The theoretical box plot in percentages: median 100p, box at 0.68 and
// whiskers at 2 standard deviations of the percentage of heads.
struct tmuntbox {
    ext mediaan, boxonder, boxboven, snoronder, snorboven;
};
tmuntbox munttheoretischebox(int32_t n, ext p);

// The pixel layout of the coin window's three pictures: the one-coin bars
// (box 1), the line chart (box 2) and the two-coin bars (box 3). Pixels are
// whole numbers, rounded half to even.
struct tmuntindeling {
    // One-coin bars: count axis at x0, area to x1, baseline, scale s1 < 0.
    int32_t top1 = 1, x0 = 0, x1 = 0, boven1 = 0, basis1 = 0;
    ext s1 = -1;
    // Line chart: percentage axis x and its top and bottom, throw axis end.
    int32_t asx2 = 0, boven2 = 0, onder2 = 0, eind2 = 0;
    ext sx = 1, ox = 0, sy = -1, oy = 0;
    // Two-coin bars.
    int32_t x0b = 0, x1b = 0, boven3 = 0, basis3 = 0;
    ext s3 = -1;
    int32_t n = 1;

    // A point (throw t, percentage q) of the line chart.
    int32_t x(ext t) const;
    int32_t y(ext q) const;
    // A heads count of an experiment as a row of the box-plot strip.
    int32_t kopy(ext kop) const { return y(100 * kop / n); }

    struct tbalk {
        int32_t links, rechts, boven, onder, tekstmidden;
    };
    // One coin: bar 0 heads, bar 1 tails; two coins: bar k of k heads.
    tbalk muntbalk(int32_t kant, int32_t aantal) const;
    tbalk tweemuntbalk(int32_t k, int32_t aantal) const;
};

struct tmuntmaten {
    int32_t breedte1, hoogte1, breedte2, hoogte2, breedte3, hoogte3;
    int32_t regelhoogte;
    int32_t labelbreedte1;  // of the count axis on box 1's canvas
    int32_t labelbreedte2;  // of the percentage axis on box 2's canvas
    int32_t titelruimte;    // twice the width of "Brood" on box 2's canvas
};
tmuntindeling muntindeling(const tmuntmaten& m, int32_t n, ext p);
