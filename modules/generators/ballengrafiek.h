#pragma once
// The rules of the balls window's chart that do not depend on drawing.
#include <cstdint>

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
