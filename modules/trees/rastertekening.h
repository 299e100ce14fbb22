#pragma once
// The population grid as coloured squares: cell size for the view (at least
// 20 and at most 50 pixels, the drawing growing past the view when the grid
// does not fit), the grid centred, and which cell a point lies in.
#include <cstdint>

#include "platform/canvas.h"

class tfrektabel;

struct trasterindeling {
    int32_t celbreedte = 20, celhoogte = 20;
    int32_t links = 0, boven = 0;       // the grid's offset in the drawing
    int32_t breedte = 0, hoogte = 0;    // the drawing's size
    bool horizontaal = false, verticaal = false;  // scroll bars needed
};

inline constexpr int32_t rastermincel = 20, rastermaxcel = 50;

// The layout of `t` for a view of `W` by `H`.
trasterindeling schikraster(const tfrektabel& t, int32_t W, int32_t H);
// Draws the grid on a canvas of the drawing's size.
void tekenraster(const tfrektabel& t, const trasterindeling& r, TCanvas& canvas);
// Column (or row) under x (or y) of the drawing; -1 left of (above) the grid.
int32_t rasterkolom(const trasterindeling& r, int32_t x);
int32_t rasterrij(const trasterindeling& r, int32_t y);
