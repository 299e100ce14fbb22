#pragma once
// One level curve of a function on a square grid (marching squares): inside
// every cell the curve of the bilinear interpolant of the corners, traced in
// short straight pieces so that it looks smooth on a coarse grid.
#include <array>

#include "core/base/ext80.h"
#include "platform/canvas.h"

// The normal page's grids: [i][j], i along the horizontal axis, 1..150 used.
inline constexpr int normaalpunten = 150;
using tnormaalrooster = std::array<std::array<ext, normaalpunten + 1>, normaalpunten + 1>;

// A unit-square point (u, v) is drawn at (links + u * breedte, onder + v * hoogte);
// hoogte is negative because screen rows grow downward.
struct tplotvlak {
    ext links = 0, breedte = 0, onder = 0, hoogte = 0;
};

// Receives the pieces in unit-square coordinates.
class tniveaulijndoel {
public:
    virtual ~tniveaulijndoel() = default;
    virtual void lijn(ext u1, ext v1, ext u2, ext v2) = 0;
};

// Grid points 1..n in each direction, point (i, j) at ((i - 1) h, (j - 1) h).
// A piece whose solve meets a zero denominator is left out, so nothing that
// is not a number reaches the target.
void niveaulijnstukken(int n, const tnormaalrooster& rooster, ext h, ext niveau, tniveaulijndoel& doel);
// The same, drawn with the canvas's current pen; pixels are kept within
// -16000..16000.
void tekenniveaulijn(TCanvas& canvas, const tplotvlak& vlak, int n, const tnormaalrooster& rooster, ext h,
                     ext niveau);
