/*
 * Fits a grid of cells into a view, paints it and maps points back to cells. schikraster works out
 * the cell size and offsets; tekenraster, rasterkolom and rasterrij read that result, so they
 * agree only when given the same layout. Points are in the drawing's coordinates, not the view's.
 */
#include "modules/trees/rastertekening.h"

#include <algorithm>

#include "modules/trees/frektabel.h"

trasterindeling schikraster(const tfrektabel& t, int32_t W, int32_t H)
{
    trasterindeling r;
    r.breedte = W;
    r.hoogte = H;
    // One extra cell is reserved, half a cell of margin on each side. Ten columns in 440 give
    // cells of 40 and links 20; in 110 the cells grow from 10 to 20 and breedte becomes 220.
    r.celbreedte = W / (t.kolommen + 1);
    r.celhoogte = H / (t.rijen + 1);
    if (r.celbreedte < rastermincel) {
        r.celbreedte = rastermincel;
        r.breedte = (t.kolommen + 1) * rastermincel;
    }
    r.horizontaal = r.celbreedte <= rastermincel && r.breedte > W;
    r.celbreedte = std::min(r.celbreedte, rastermaxcel);
    if (r.celhoogte < rastermincel) {
        r.celhoogte = rastermincel;
        r.hoogte = (t.rijen + 1) * rastermincel;
    }
    r.verticaal = r.celhoogte <= rastermincel && r.hoogte > H;
    r.celhoogte = std::min(r.celhoogte, rastermaxcel);
    r.links = (r.breedte - t.kolommen * r.celbreedte) / 2;
    r.boven = (r.hoogte - t.rijen * r.celhoogte) / 2;
    return r;
}

void tekenraster(const tfrektabel& t, const trasterindeling& r, TCanvas& canvas)
{
    canvas.Brush.Color = clBtnFace;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(TRect{0, 0, r.breedte, r.hoogte});
    auto vak = [&](int32_t c, int32_t k) {
        return TRect{c * r.celbreedte + r.links + 2, k * r.celhoogte + r.boven + 2,
                     (c + 1) * r.celbreedte + r.links - 2, (k + 1) * r.celhoogte + r.boven - 2};
    };
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    for (int32_t c = 0; c < t.kolommen; ++c)
        for (int32_t k = 0; k < t.rijen; ++k) {
            const uint8_t w = t.cel(c, k);
            canvas.Brush.Color = (w & celuitgesloten) ? clSilver : (w & celblauw) ? clAqua : (w & celgroen) ? clLime : clWhite;
            canvas.Brush.Style = bsSolid;
            canvas.Rectangle(vak(c, k));
        }
    // The marks are drawn with a clear brush, so the circle does not paint over the cross.
    canvas.Brush.Style = bsClear;
    for (int32_t c = 0; c < t.kolommen; ++c)
        for (int32_t k = 0; k < t.rijen; ++k) {
            const uint8_t w = t.cel(c, k);
            if (w & celuitgesloten)
                continue;
            const TRect v = vak(c, k);
            if (w & celkruis) {
                // The circle of an earlier cell may have left the width at 2.
                canvas.Pen.Width = 1;
                canvas.MoveTo(v.Left, v.Top);
                canvas.LineTo(v.Right, v.Bottom);
                canvas.MoveTo(v.Right, v.Top);
                canvas.LineTo(v.Left, v.Bottom);
            }
            if (w & celcirkel) {
                canvas.Pen.Width = 2;
                canvas.Ellipse(v.Left + 3, v.Top + 3, v.Right - 3, v.Bottom - 3);
            }
        }
    canvas.Pen.Width = 1;
}

int32_t rasterkolom(const trasterindeling& r, int32_t x)
{
    // Division rounds toward zero, so without the test a point just left of the grid would land in
    // column 0. With links 10 and cells of 20, x = 9 gives -1 and x = 30 gives 1. There is no
    // upper limit: right of the grid the result is kolommen or more.
    return x < r.links ? -1 : (x - r.links) / std::max(r.celbreedte, 1);
}

int32_t rasterrij(const trasterindeling& r, int32_t y)
{
    return y < r.boven ? -1 : (y - r.boven) / std::max(r.celhoogte, 1);
}
