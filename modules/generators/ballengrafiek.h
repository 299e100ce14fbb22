#pragma once
// The rules of the balls window's chart and box that do not depend on
// drawing: what the pictures place and label, as numbers.
#include <cstdint>
#include <string>
#include <utility>

#include "core/base/ext80.h"

// Dots while there are fewer than 50 samples, bars from 50 on.
inline constexpr int32_t ballenstaafvanaf = 50;
inline bool ballenstaafdiagram(int32_t records) { return records >= ballenstaafvanaf; }

// The largest class as the bar chart scales it: with percentages its
// rounded percentage of the total.
int32_t ballengrootste(int32_t grootste, int32_t totaal, bool procenten);

// The top of the count axis: the next multiple of 5 above the largest below
// 30, of 25 below 80, otherwise of 50.
int32_t ballenastop(int32_t grootste);

// Whether the record of a sample still being revealed at "Stap" is charted:
// only when the charted column is a ball column already revealed (`getoond`
// balls shown so far, the column's place among the balls `balkolom`, -1 for
// a statistic column).
bool ballenonvolledigzichtbaar(int32_t balkolom, int32_t getoond);

// The box picture `breedte` by `hoogte`: its thick frame (a twentieth of the
// width and a tenth of the height in) and where the centres of balls of
// radius `straal` may fall, a radius and 5 pixels inside the frame.
struct tballenvaas {
    int32_t links = 0, boven = 0, rechts = 0, onder = 0;  // the frame
    int32_t x0 = 0, y0 = 0, xspan = 1, yspan = 1;         // centres in [x0, x0 + xspan)
};
tballenvaas ballenvaas(int32_t breedte, int32_t hoogte, int32_t straal);

// A coloured ball's radius: smaller as the box fills (20 below 30 balls, 10
// below 50, then 5).
int32_t ballenkleurstraal(int32_t aantal);
// A number ball's radius: its widest text `tekstbreedte` fits with 5 pixels
// to spare, and never below 10.
int32_t ballengetalstraal(int32_t tekstbreedte);

// One bar of the chart for a class of `frek` of `totaal` records: what it
// stands for (a percentage with `procenten`), what the window keeps of it
// (the count, or the percentage rounded), the y of its top over the axis at
// `ybegin` that is `hoogte` high up to `top`, and its label.
struct tballenstaaf {
    ext waarde = 0;
    int32_t bewaard = 0;
    int32_t boven = 0;
    std::string tekst;
};
tballenstaaf ballenstaaf(int32_t frek, int32_t totaal, bool procenten, int32_t ybegin, int32_t hoogte, int32_t top);
// The left and right of a bar over the class from `links` to `rechts`: a
// tenth narrower on each side when the labels stand under the classes'
// middles, otherwise the class less its left pixel.
std::pair<int32_t, int32_t> ballenstaafrand(int32_t links, int32_t rechts, bool midden);
