#pragma once
// The picture of the Bayes page "Discreet": prior (red), likelihood (green)
// and posterior (blue) as spikes at the grid points x = 0, 0.5, ..., 40, the
// interval sliders, and the mapping from the mouse to a grid point and a
// value for painting a curve.
#include "core/base/ext80.h"
#include "core/schuiven.h"
#include "modules/bayes/bayesdist.h"
#include "modules/bayes/bayesschuiven.h"
#include "platform/canvas.h"

// What the mouse paints: "Niet", "Prior", "Likelihood".
enum tdiscreetmuis : int { discreetniet = 0, discreetprior = 1, discreetlikelihood = 2 };

struct tdiscreetbeeld {
    int celbreedte = 1;
    int grafieklinks = 0, grafiekrechts = 0, grafiekonder = 0, grafiekboven = 0;
    // Pixels per unit of value, negative as rows grow downwards.
    ext priorschaal = 0, likelihoodschaal = 0, posteriorschaal = 0;
    tbayesschuifas as;
    bool metschuiven = false;
    tbayesschuifbeeld schuiven;

    // The column of grid index i (0..80).
    int kolom(int i) const { return (i + 1) * celbreedte + grafieklinks; }
    // The grid index nearest to a column strictly inside the plot, or -1.
    int index(int x) const;
    // The value a row stands for on the curve's scale, never below 0.
    ext waarde(int y, bool prior) const;
};

// Draws the page on the bitmap at its present size with the canvas's font.
tdiscreetbeeld tekendiscreet(TBitmap& bitmap, const tbayesdist& d, int muis, bool schuiven, t_schuif& rechts,
                             t_schuif& links, t_schuif*& actief);
