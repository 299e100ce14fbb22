#pragma once
// The top of a chart's count axis: rounded up past its largest count to a
// step that grows with it, so the bars never touch the top.
#include <cstdint>

// The next multiple of 5 above `grootste` below 30, of 25 below 80, and of
// `grootstestap` from 80 on.
int32_t telastop(int32_t grootste, int32_t grootstestap = 50);
