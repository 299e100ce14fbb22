#pragma once
// The pictures of the confidence-interval window: the population with the
// newest sample above the grid, and the ball box of the yes/no population.
// Drawn on a bitmap, so the screen and the picture output share them.
#include "core/base/ext80.h"
#include "platform/canvas.h"

class ttrouwmodel;

// Violet stands for the ones of the yes/no population, yellow for the zeros.
inline constexpr TColor trouwviolet = 0xEE82EE;

// What the top picture is drawn for: the page, and on the normal page the
// population from the mu and sigma edits.
struct ttrouwbeeld {
    bool normaal = true;
    ext mu = 0, sigma = 1;
};

// Sizes the bitmap to breedte x hoogte and draws the picture; sets the
// model's horizontal scale, which the grid shares. On the normal page the
// model's population takes mu and sigma.
void tekentrouwtop(TBitmap& plaatje, int breedte, int hoogte, ttrouwmodel& m, const ttrouwbeeld& beeld);

// The ball box for p: violet balls for p, yellow for 1 - p, a silver box.
void tekentrouwbalk(TBitmap& plaatje, int breedte, int hoogte, ext p);
