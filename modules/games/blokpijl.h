#pragma once
// What the game lessons' draggable arrows share: the seven-point block arrow,
// the sign that says which way a player's payoff or profit moves, and the
// comparison that gives that sign.
#include <QPoint>

#include <cstdint>
#include <vector>

#include "core/base/ext80.h"

// The arrow from its foot `voet` along (dx, dy), one of the four axis
// directions: a shaft `halfschacht` wide on either side and `schacht` long,
// then a head `halfkop` wide on either side whose point lies `lengte` from
// the foot.
std::vector<QPoint> blokpijl(QPoint voet, int dx, int dy, int halfschacht, int halfkop, int schacht, int lengte);

// 0 the value falls, 1 it stays (within 1e-9), 2 it rises after a step.
uint8_t richtingvan(ext nu, ext verschoven);
// "-", "=" or "+".
const char* richtingteken(uint8_t r);

// A pixel coordinate kept inside the range a painter can take, so that a
// value far off the picture still draws (off the picture) and never wraps.
int32_t veiligpixel(ext v);
