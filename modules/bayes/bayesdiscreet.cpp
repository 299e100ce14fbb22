/*
 * Draws three curves as spikes on a grid of 81 points and returns the geometry used for it. The
 * mouse functions index and waarde invert that same geometry, so they belong to the picture last
 * drawn. On a tdiscreetbeeld that was never drawn they give -1 and 0. Scales are negative because
 * rows grow downwards.
 */
#include "modules/bayes/bayesdiscreet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/tekenhulp.h"
#include "modules/bayes/bayeslegenda.h"

int tdiscreetbeeld::index(int x) const
{
    if (!(grafieklinks < x && x < grafiekrechts) || celbreedte <= 0)
        return -1;
    // The spike nearest to the mouse, so a press on a spike paints that spike.
    const int k = (x - grafieklinks + celbreedte / 2) / celbreedte - 1;
    // Left of the first spike by more than half a cell, k comes out as -1 and becomes 0. With
    // grafieklinks 30 and cells of 8, the first spike is at 38: column 41 still gives 0, column 42
    // gives 1.
    return std::clamp(k, 0, 80);
}

ext tdiscreetbeeld::waarde(int y, bool prior) const
{
    const ext schaal = prior ? priorschaal : likelihoodschaal;
    // A scale of 0 marks a curve that could not be scaled; dividing by it must be avoided.
    if (!(schaal != 0) || !std::isfinite(schaal))
        return 0;
    y = std::clamp(y, grafiekboven, grafiekonder);
    // Both parts are zero or negative: with the base at row 300 and scale -200, row 200 gives 0.5.
    return std::max((y - grafiekonder) / schaal, ext(0));
}

namespace {

void discreet_spike(TCanvas& c, int x, int onder, ext hoogte)
{
    c.MoveTo(x, onder);
    c.LineTo(x, begrensint(onder + hoogte));
}

} // namespace

tdiscreetbeeld tekendiscreet(TBitmap& bitmap, const tbayesdist& d, int muis, bool schuiven, t_schuif& rechts,
                             t_schuif& links, t_schuif*& actief)
{
    TCanvas& c = bitmap.Canvas();
    const int W = bitmap.Width(), H = bitmap.Height();
    c.Brush = {clWhite, bsSolid};
    c.Pen = {};
    c.FillRect({0, 0, W, H});
    const int tw = c.TextWidth("h"), h = c.TextHeight("h");
    bayes_legenda(c, W - bayes_legendabreedte(c) - 5 * h, h);

    tdiscreetbeeld g;
    // At least 1, so that a very narrow bitmap still gives usable columns.
    g.celbreedte = std::max(1, (W - 6 * tw) / 81);
    // Centres 80 cells, while the axis runs 81. With W 700 and tw 8 the cell is 8, the left end 30
    // and the right end 678, which is also the column of grid point 80.
    g.grafieklinks = (W - 80 * g.celbreedte) / 2;
    g.grafiekrechts = 81 * g.celbreedte + g.grafieklinks;
    g.grafiekonder = H - 3 * h;
    g.grafiekboven = 2 * h;

    c.MoveTo(g.grafieklinks, g.grafiekboven);
    c.LineTo(g.grafieklinks, g.grafiekonder);
    c.LineTo(g.grafiekrechts, g.grafiekonder);
    c.Brush.Style = bsClear;
    // Two grid points make one unit, so there is a tick per unit and a longer one with a number
    // per ten units.
    for (int i = 0; i <= 80; i += 2) {
        const int x = g.kolom(i);
        c.MoveTo(x, g.grafiekonder);
        if (i % 20 == 0) {
            c.LineTo(x, g.grafiekonder + h / 2);
            const std::string t = std::to_string(i / 2);
            c.TextOut(x - c.TextWidth(t) / 2, g.grafiekonder + h, t);
        } else
            c.LineTo(x, g.grafiekonder + h / 4);
    }
    c.Brush.Style = bsSolid;

    // Negative, since the top row is the smaller number.
    const ext hoogte = g.grafiekboven - g.grafiekonder;
    g.priorschaal = hoogte * d.cumpriormat[tbayesrij::hoog] / (2 * d.priormax);
    // The highest likelihood just reaches the top of the plot. A prior equal to priormax gets
    // cumpriormat[hoog] / 2 of the height, and the posterior's scale follows from the prior's.
    g.likelihoodschaal = hoogte / d.likelihoodmax;
    g.posteriorschaal = g.priorschaal * d.priortotaal / 2;
    // A maximum of 0 makes the division infinite or NaN; scale 0 draws that curve flat and makes
    // waarde return 0.
    for (ext* s : {&g.priorschaal, &g.likelihoodschaal, &g.posteriorschaal})
        if (!std::isfinite(*s))
            *s = 0;

    for (int i = 0; i <= 80; ++i) {
        const int x = g.kolom(i);
        c.Pen = {clRed, muis == discreetprior ? 3 : 2, psSolid};
        // Shifted 3 pixels left, and the posterior 3 right, so the three spikes of one grid point
        // stay side by side.
        discreet_spike(c, x - 3, g.grafiekonder, d.priormat[i] * g.priorschaal);
        c.Pen = {clLime, muis == discreetlikelihood ? 3 : 2, psSolid};
        discreet_spike(c, x, g.grafiekonder, d.likelihood[i] * g.likelihoodschaal);
        c.Pen = {clBlue, 2, psSolid};
        discreet_spike(c, x + 3, g.grafiekonder, d.posterior[i] * g.posteriorschaal);
    }
    // The spikes start on the base line and colour it, so it is drawn again over them.
    c.Pen = {};
    c.MoveTo(g.grafieklinks, g.grafiekonder);
    c.LineTo(g.grafiekrechts, g.grafiekonder);

    g.as.minimum = 0;
    g.as.maximum = 40;
    g.as.asrij = g.grafiekonder;
    g.as.askolom = g.grafieklinks;
    g.as.boven = g.grafiekboven;
    g.as.onder = g.grafiekonder;
    g.as.pixel0 = g.kolom(0);
    // Pixels per unit, measured from grid point 0 and not from the vertical axis: (678 - 38) / 40
    // = 16, two cells of 8.
    g.as.schaal = ext(g.grafiekrechts - g.kolom(0)) / 40;
    g.as.regelhoogte = h;
    g.as.breedte = W;
    if (schuiven) {
        g.metschuiven = true;
        // The callback gives the sliders the prior in p and the posterior in q for the side that l
        // selects.
        g.schuiven = tekenbayesschuiven(c, g.as, rechts, links, actief, [&d](ext v, bool l, ext& p, ext& q) {
            p = l ? d.priorlinks(v) : d.priorrechts(v);
            q = l ? d.posteriorlinks(v) : d.posteriorrechts(v);
        });
    }
    return g;
}
