/*
 * Works out the layout of the sequence plot and draws it. tekenvolgordeplot() first finds the
 * extremes of the values and widens them to a vertical range, then measures labels to place the
 * axes, and finally draws axes, frame, mean line and points. The page size from
 * volgordepuntenperpagina() sets both the scroll bar and the width of the horizontal axis, so the
 * two stay in step.
 */
#include "charts/volgorde.h"

#include <algorithm>
#include <cmath>

#include "core/assen.h"
#include "core/setup.h"
#include "platform/fonts.h"

// Whole blocks of 50 pixels count: 680 / 50 = 13 blocks, 65 points, and 699 pixels give no more.
// Under 50 pixels the result is 0, which the drawing raises to 1.
int volgordepuntenperpagina(int breedte) { return std::max(0, breedte / 50) * 5; }

tvolgordeschuif volgordeschuif(int records, int breedte)
{
    tvolgordeschuif s;
    const int p = volgordepuntenperpagina(breedte);
    if (records > p) {
        s.zichtbaar = true;
        // With 100 records and 65 points to a page the last position is 36.
        s.maximum = records - p + 1;
    }
    return s;
}

namespace {

// The extremes of the values drawn: every record is drawn, also those the
// filter leaves out, so their values must fit as well.
bool volgordeextremen(const tsetup& d, const tvariabele& v, ext& lo, ext& hi)
{
    // Without a single value lo and hi stay untouched and the answer is false.
    bool iets = false;
    for (const auto& p : d.personen->items()) {
        ext x;
        if (!d.geefgetal(v, p.get(), x))
            continue;
        if (!iets) {
            lo = hi = x;
            iets = true;
        }
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return iets;
}

} // namespace

bool volgordebereik(ext lo, ext hi, ext& minimum, ext& maximum)
{
    if (!bruikbaar(lo) || !bruikbaar(hi) || hi < lo)
        return false;
    // 2 to 12 becomes 1 to 13; two equal extremes of -5 become -5.5 to -4.5.
    ext marge = 0.1L * (hi - lo);
    // Equal values: a margin of a tenth of their size (or 1 around 0), so
    // the scale has a width to divide by.
    if (!(marge > 0))
        marge = lo != 0 ? 0.1L * fabsl(lo) : 1;
    minimum = lo - marge;
    maximum = hi + marge;
    return true;
}

void tekenvolgordeplot(TCanvas& canvas, int breedte, int hoogte, const tsetup& d, const tvariabele& v,
                       ext gemiddelde, int positie)
{
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.FillRect({0, 0, breedte, hoogte});
    canvas.Pen = TPen{clBlack, 1, psSolid};
    const int n = d.personen->Count();
    ext lo = 0, hi = 0, ymin = 0, ymax = 0;
    if (!volgordeextremen(d, v, lo, hi) || !volgordebereik(lo, hi, ymin, ymax)) {
        canvas.Font = kleinfont();
        const std::string t = "Geen waarden van " + v.naam + " om te tonen";
        canvas.TextOut(10, 10, t);
        return;
    }
    const int p = volgordepuntenperpagina(breedte);
    t_assen assen;
    assen.canvas = &canvas;
    t_as& x = assen.xas;
    t_as& y = assen.yas;
    x.minimum = positie;
    x.maximum = positie + std::max(p, 1);
    y.minimum = ymin;
    y.maximum = ymax;
    y.aantalstrepen = 5;
    x.aantalstrepen = 5;
    y.regelhoogte = 0;
    // The label width fixes the left edge, and so must be known before bepaalschaal() tests the
    // room along the axes.
    const int links = y.geeflabelbreedte(canvas);
    {
        const TFont oud = canvas.Font;
        canvas.Font = kleinfont();
        y.regelhoogte = canvas.TextHeight("h");
        canvas.Font = oud;
    }
    const int onder = hoogte - 3 * y.regelhoogte;
    y.x1 = y.x2 = links;
    y.y1 = 10;
    y.y2 = onder;
    {
        const TFont oud = canvas.Font;
        canvas.Font = kleinfont();
        x.x2 = breedte - canvas.TextWidth("999");
        canvas.Font = oud;
    }
    x.x1 = links + 10;
    x.y1 = x.y2 = onder;
    if (x.x2 <= x.x1 || onder <= 10)
        return;
    assen.bepaalschaal(false);
    // bepaalschaal() may widen a range, so the intended limits are put back. The vertical axis
    // keeps the step found; the horizontal one gets ticks at multiples of 5.
    x.minimum = positie;
    x.maximum = positie + std::max(p, 1);
    y.minimum = ymin;
    y.maximum = ymax;
    x.gelijkeverdeling = false;
    x.stap = 5;
    x.aantalstrepen = static_cast<int32_t>(nearbyintl((x.maximum - x.minimum) / 5));
    // The first multiple of 5 on the page: position 3 gives 5; position 7 rounds to 5, which lies
    // before the page, and moves on to 10.
    x.eerstestreep = nearbyintl(x.minimum / 5) * 5;
    if (x.eerstestreep < x.minimum)
        x.eerstestreep += 5;
    y.gelijkeverdeling = false;
    x.teken(canvas, false, true, "volgnummer");
    y.teken(canvas, false, true, v.naam);
    const int rechts = x.x2 + 10;
    canvas.Pen = TPen{clBlack, 1, psSolid};
    canvas.Brush = TBrush{clWhite, bsSolid};
    canvas.Rectangle(links, 10, rechts, onder);
    const int ym = y.geefpixel(gemiddelde);
    if (bruikbaar(gemiddelde)) {
        canvas.MoveTo(links, ym);
        canvas.LineTo(rechts, ym);
    }
    const int eerste = std::max(0, static_cast<int>(nearbyintl(x.minimum)));
    for (int i = eerste; i < n; ++i) {
        // A point is drawn while the place half a record further still falls inside the frame.
        // Pixels rise with i, so the first miss ends the loop.
        if (x.geefpixel(i + 0.5L) >= rechts)
            break;
        ext w;
        // A record without a value keeps its place and leaves a gap.
        if (!d.geefgetal(v, d.personen->Items(i), w))
            continue;
        const int xi = x.geefpixel(i);
        const int yi = y.geefpixel(w);
        canvas.Pen = TPen{clBlack, 1, psSolid};
        if (bruikbaar(gemiddelde)) {
            canvas.MoveTo(xi, yi);
            canvas.LineTo(xi, ym);
        }
        // Drawn after the stick, so the white circle covers its end.
        canvas.Brush = TBrush{clWhite, bsSolid};
        canvas.Ellipse(xi - 5, yi - 5, xi + 5, yi + 5);
    }
}
