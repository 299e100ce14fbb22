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
