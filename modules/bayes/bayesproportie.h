#pragma once
// The picture of the Bayes page "Proportie": a beta prior for a proportion,
// the data as X successes and n - X failures, the posterior beta and on
// request the likelihood, each with a marker at its mean, and the interval
// sliders with prior and posterior tail probabilities.
#include <string>

#include "core/base/ext80.h"
#include "core/schuiven.h"
#include "modules/bayes/bayesschuiven.h"
#include "platform/canvas.h"

struct tproportieinvoer {
    ext a = 3, b = 5;  // the prior beta
    ext x = 4;         // successes
    ext m = 2;         // failures, n - X
    bool toonlikelihood = false;
    bool schuiven = false;
};

// What the drawing computed, for the labels, the mouse and tests.
struct tproportiebeeld {
    std::string posteriora, posteriorb, n;  // the label texts
    bool leeg = true;          // only the legend: the posterior is no distribution
    bool metprior = false;     // the prior is a distribution (a, b > 0) and is drawn
    std::string melding;       // what cannot be drawn, and why; "" when all is
    ext verticaalmax = 0;      // top of the vertical axis
    int priorx = 0, posteriorx = 0, waargenomenx = 0;  // marker columns
    int rij = 0;               // row of the horizontal axis
    int eenrij = 0;            // row of density 1
    tbayesschuifas as;         // the sliders' scale, also for the mouse
    bool metschuiven = false;
    tbayesschuifbeeld schuiven;
};

// Draws the page on the bitmap at its present size with the canvas's font.
tproportiebeeld tekenproportie(TBitmap& bitmap, const tproportieinvoer& in, t_schuif& rechts, t_schuif& links,
                               t_schuif*& actief);
