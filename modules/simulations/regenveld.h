#pragma once
// The rain window's field: the empty grid of cells, then the last shower's
// coloured cells and drops over it.
#include <cstdint>

#include "core/vars.h"
#include "platform/canvas.h"

class tregen;

inline constexpr TColor regenveldkleur = 0x0069D200;  // RGB (0, 210, 105)
inline constexpr TColor regenleegkleur = clYellow;
inline constexpr TColor regeneenkleur = clAqua;
inline constexpr TColor regenmeerkleur = clLime;

// Which kinds of cell are coloured ("Leeg", "1 punt", ">1 punt").
struct tregenkleuren {
    bool leeg = true, een = false, meer = false;
};

// Side of a drop's square: 7 pixels on grids below 21 rows and 20 columns, else 5.
int32_t regendruppelmaat(int32_t rijen, int32_t kolommen);

// The place of grid line `i` of `aantal` cells over `lengte` pixels after
// the margin m; cell i runs from line i to line i + 1.
int32_t regenlijn(int32_t i, int32_t aantal, int32_t lengte, int32_t m);
// The square of a drop at (x, y), fractions of the grid's gw x gh pixels.
TRect regendruppel(ext x, ext y, int32_t gw, int32_t gh, int32_t m, int32_t maat);

// The empty field on a canvas of breedte x hoogte with margin m.
void tekenregenveld(TCanvas& c, int32_t breedte, int32_t hoogte, int32_t m, int32_t rijen, int32_t kolommen);
// The coloured cells and the drops of the last shower, when it has cells.
void tekenregenbui(TCanvas& c, const tregen& regen, int32_t breedte, int32_t hoogte, int32_t m,
                   const tregenkleuren& kleuren);
