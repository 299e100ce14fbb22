#pragma once
// What the charts of discrete distributions share: the values lo..hi as
// bars of equal width side by side on a horizontal axis, which of them get
// a label, and the boxplot of the distribution from five recorded values.
// The distributions window and the hypothesis-test window both draw with it.
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

// The layout the charts share, in pixels and line heights of the axis font.
inline constexpr int grafiekboven = 10;         // top of the vertical axis
inline constexpr int grafieklabelregels = 3;    // under the horizontal axis for its labels
inline constexpr int boxplotmiddenregels = 3;   // the box's centre above its own axis

// ---- Labels ----

// Ranges below `onder` values wide are labelled every `stap` values.
struct tlabelstap {
    int32_t onder = 0;
    int32_t stap = 1;
};

// The label rule of a discrete axis: the step by the width of the range
// (the first row whose bound lies above it, else `anders`), every value
// labelled while the range is below `allemaalonder`, and otherwise the
// multiples of the step up to one step below the last value, which is
// always labelled.
struct tlabelregel {
    std::vector<tlabelstap> stappen;
    int32_t anders = 1;
    int32_t allemaalonder = 0;
};

// The distributions window: 1 below 15, 5 below 50, 10 below 200, 25 below
// 500, 50 below 1000, else 200; every value below a range of 20.
const tlabelregel& verdelinglabels();

int32_t labelstap(const tlabelregel& regel, int32_t bereik);
bool krijgtlabel(const tlabelregel& regel, int32_t k, int32_t lo, int32_t hi);
// The same with the step given: the multiples of `stap` up to one step
// below hi, and hi; a step of 1 labels every value.
bool krijgtlabel(int32_t k, int32_t hi, int32_t stap);

// ---- Bars ----

// Values lo..hi as bars of equal width from x0 to x1. In the cumulative view
// value k stands at the left end of its unit interval [k, k + 1), otherwise
// at the centre of its bar. Pixels are rounded to the nearest.
struct tstaafas {
    int x0 = 0, x1 = 0;
    int32_t lo = 0, hi = 0;
    bool cumulatief = false;

    int32_t bereik() const { return hi - lo; }
    int links(int32_t k) const;   // left edge of bar k
    int rechts(int32_t k) const { return links(k + 1); }
    int midden(int32_t k) const;  // centre of bar k
    int plek(int32_t k) const { return cumulatief ? links(k) : midden(k); }
};

// The ticks and labels of the values on the axis line at row y: a label is
// the whole number centred on the value with its top 15 pixels below the
// line, on the background colour, with a 5-pixel tick; other values get a
// 2-pixel tick. The line itself is not drawn.
// The step of the labels is the rule's, made larger (the next of 1, 2, 5
// times a power of ten) while two neighbouring labels would touch.
void tekenwaardelabels(TCanvas& canvas, const tstaafas& as, int y, const tlabelregel& regel, TColor achtergrond);
// That step for labels at most `labelbreedte` pixels wide; the rule's own
// (1 for a range that is labelled in full) where they fit.
int32_t passendelabelstap(const tlabelregel& regel, const tstaafas& as, int labelbreedte);

// ---- Boxplot ----

// The five values of a boxplot of a discrete distribution, as whole values:
// the 0.47 % point, the lower quartile, the median, the upper quartile and
// the 99.53 % point.
struct tboxplotposities {
    int32_t laag = 0, kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, hoog = 0;
    bool operator==(const tboxplotposities&) const = default;
};

// Follows the upper tail T(k) = P(X > k) as the bars are drawn from lo to hi
// and records each value where it falls through one of the five levels:
// when T(k - 1) >= c > T(k) the position for c is k. T(lo - 1) counts as 1,
// so a level already passed before lo is recorded at lo; a level the tail
// never falls through within the range stays at hi.
class tboxplotvolger {
public:
    tboxplotvolger(int32_t lo, int32_t hi);
    void volgende(int32_t k, ext staart);
    const tboxplotposities& posities() const { return pos_; }

private:
    tboxplotposities pos_;
    ext vorige_ = 1;
};

// Pixels of the five values across the axis.
struct tboxplotpixels {
    int laag = 0, kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, hoog = 0;
    bool operator==(const tboxplotpixels&) const = default;
};

// On a bar axis: in the cumulative view each value at its place; otherwise
// the 0.47 % point and the lower quartile at the left edge of their bars,
// the median at the centre of its bar, the upper quartile and the 99.53 %
// point at the right edge of theirs.
tboxplotpixels boxplotpixels(const tstaafas& as, const tboxplotposities& p);

// The boxplot in red with a pen of width 2 and no fill: the box from the
// lower to the upper quartile reaching 2 line heights above and below the
// centre row, whiskers on the centre row out to the two outer points with
// end caps of one line height up and down, and the median across the box.
// The pen is black and 1 wide and the brush solid afterwards.
void tekenboxplot(TCanvas& canvas, const tboxplotpixels& x, int midden, int regelhoogte);
