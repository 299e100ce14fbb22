/*
 * Draws the rain field in two layers: tekenregenveld() paints margin, background and grid lines,
 * then tekenregenbui() puts the coloured cells and the drops over it. Both place their lines
 * through regenlijn(), so cells and grid coincide when they get the same size, margin and numbers
 * of rows and columns.
 */
#include "modules/simulations/regenveld.h"

#include <cmath>

#include "core/numbertext.h"
#include "modules/simulations/regen.h"

int32_t regendruppelmaat(int32_t rijen, int32_t kolommen) { return rijen < 21 && kolommen < 20 ? 7 : 5; }

// Multiplying before dividing puts the last line exactly at lengte + m. Ten cells over 305 pixels
// have lines at 0, 30, 61 and 91 after the margin, so widths differ by a pixel at most.
int32_t regenlijn(int32_t i, int32_t aantal, int32_t lengte, int32_t m) { return i * lengte / aantal + m; }

TRect regendruppel(ext x, ext y, int32_t gw, int32_t gh, int32_t m, int32_t maat)
{
    const int32_t half = maat / 2;
    const int32_t px = rondaf(x * gw + m), py = rondaf(y * gh + m);
    return {px - half, py - half, px - half + maat, py - half + maat};
}

void tekenregenveld(TCanvas& c, int32_t breedte, int32_t hoogte, int32_t m, int32_t rijen, int32_t kolommen)
{
    c.Brush = {regenveldkleur, bsSolid};
    c.FillRect({0, 0, breedte, hoogte});
    c.Brush.Color = clWhite;
    c.FillRect({m, m, breedte - m, hoogte - m});
    // Also keeps regenlijn() from dividing by zero.
    if (rijen <= 0 || kolommen <= 0)
        return;
    const int32_t gw = breedte - 2 * m, gh = hoogte - 2 * m;
    c.Pen = {clRed, 1, psSolid};
    for (int32_t i = 0; i <= kolommen; ++i) {
        const int32_t x = regenlijn(i, kolommen, gw, m);
        c.MoveTo(x, m);
        c.LineTo(x, gh + m);
    }
    for (int32_t i = 0; i <= rijen; ++i) {
        const int32_t y = regenlijn(i, rijen, gh, m);
        c.MoveTo(m, y);
        c.LineTo(gw + m, y);
    }
}

void tekenregenbui(TCanvas& c, const tregen& regen, int32_t breedte, int32_t hoogte, int32_t m,
                   const tregenkleuren& kleuren)
{
    if (!regen.heeftcellen())
        return;
    // The size of the field that was rained on, which indexes the cell counts.
    const int32_t R = regen.celrijen(), C = regen.celkolommen();
    const int32_t gw = breedte - 2 * m, gh = hoogte - 2 * m;
    c.Pen = {clRed, 1, psSolid};
    for (int32_t i = 0; i < R; ++i)
        for (int32_t j = 0; j < C; ++j) {
            const int32_t n = regen.cel(i, j);
            const bool kleur = n == 0 ? kleuren.leeg : n == 1 ? kleuren.een : kleuren.meer;
            if (!kleur)
                continue;
            c.Brush = {n == 0 ? regenleegkleur : n == 1 ? regeneenkleur : regenmeerkleur, bsSolid};
            // The right and bottom edges lie one pixel past the next cell's start, so neighbours
            // overlap on the grid line between them.
            c.Rectangle(regenlijn(j, C, gw, m), regenlijn(i, R, gh, m), regenlijn(j + 1, C, gw, m) + 1,
                        regenlijn(i + 1, R, gh, m) + 1);
        }
    const int32_t maat = regendruppelmaat(R, C);
    c.Brush = {clBlue, bsSolid};
    // Last, so that no cell colour covers a drop.
    for (const tdruppel& d : regen.druppels())
        c.FillRect(regendruppel(d.x, d.y, gw, gh, m, maat));
}
