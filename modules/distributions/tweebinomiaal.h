#pragma once
// What the power window and the two-alternatives window share: two binomial
// distributions with the same n side by side, the range of k that shows
// them, the tallest bar, the vertical scale over it, and the bar chart in
// which every k has a slot of its own.
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

// The windows take n from 2 to this.
inline constexpr int32_t tweebinmaxn = 1000;
// Orange, the colour of an error of the second kind.
inline constexpr TColor tweebinoranje = 0x0080FF;

struct tkbereik {
    int32_t links = 0, rechts = 0;
    bool operator==(const tkbereik&) const = default;
};

// The values of k shown: 0..n for n <= 20, else four standard deviations
// either side of n p for p0 and p1 and, with `gespiegeld` (a two-sided
// test), the mirrored alternative 2 p0 - p1 too, clipped to 0..n.
tkbereik tweebinbereik(int32_t n, ext p0, ext p1, bool gespiegeld);
// The tallest single probability among the same distributions.
ext tweebinmaximum(int32_t n, ext p0, ext p1, bool gespiegeld);

// The probability axis: ticks with four decimals over 0 .. 1.2 maxkans.
struct tkansschaal {
    ext maximum = 0, eerste = 0, stap = 0;
    int aantal = 0;
};
tkansschaal tweebinschaal(ext maxkans);

// A chart's linear pixel mapping, x = sx v + ox and y = sy P + oy, over
// the plot area from (links, boven) to (rechts, onder).
struct ttweebinindeling {
    int links = 0, rechts = 0, boven = 0, onder = 0;
    ext sx = 0, ox = 0, sy = 0, oy = 0;

    int x(ext v) const;
    int y(ext kans) const;
    // The value under a pixel column.
    ext waarde(int kolom) const { return sx != 0 ? (kolom - ox) / sx : 0; }
};

// The slot of each k of `bereik` in the chart: from the end of the slot
// before (the plot's left edge for the first) to the column of k + 0.5.
struct tkvak {
    int32_t k = 0;
    int links = 0, rechts = 0;
    bool operator==(const tkvak&) const = default;
};
std::vector<tkvak> tweebinvakken(const ttweebinindeling& d, const tkbereik& bereik);

// The left edge of the plot areas: the room the labels of a vertical axis
// from 0 to `maximum` in `aantal` even steps need, plus `extra` (the width
// of "WWWWW" in the window's font).
int tweebinlinkerkolom(TCanvas& c, const t_assen& assen, ext maximum, int aantal, int extra);

// Lays out and draws the axes of the bars of k = bereik on a canvas of the
// given size: the probability axis (labels, no line) from 10 pixels below
// the top down to `onder`, the base line, and every k with a tick and, by
// the label rule, its number. The horizontal axis runs from `links` to the
// width less the width of n's text, shortened to whole slots of at least
// 3 pixels. The canvas font is `kleinfont` afterwards.
ttweebinindeling tekentweebinassen(TCanvas& c, t_assen& assen, int breedte, int onder, int links, int32_t n,
                                   const tkbereik& bereik, const tkansschaal& schaal);

// Labels of k on a range of `aantal` values: every value below 20; else
// the multiples of 5 (below 50 values), 10 (below 200), 25 (below 500) or
// 50 up to n less one step, and the last value shown.
bool tweebinlabel(int32_t k, int32_t aantal, int32_t n, int32_t rechts);

// A bar from `links` to `rechts` (exclusive) up from row `voet` to the
// height of `kans`, only when that lies above the axis line; pen and
// brush in the one colour.
void tekentweebinstaaf(TCanvas& c, const ttweebinindeling& d, int links, int rechts, int voet, ext kans,
                       TColor kleur);
