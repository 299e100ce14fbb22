#pragma once
// The chart of the normal page: the density of N(mu, sigma) with the areas
// beside the bounds shaded, an optional z-axis and boxplot, and the handles
// that can be dragged: the mean, the bounds and the two sigma handles.
#include <cstdint>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/sleepregel.h"
#include "platform/canvas.h"

// The drag handles, as the Part's drag kinds.
enum tnormaalhandvat : int {
    geenhandvat = 0,
    muhandvat = 1,
    linkerhandvat = 2,
    rechterhandvat = 3,
    sigmalinkshandvat = 4,
    sigmarechtshandvat = 5,
};

struct tnormaalbeeld {
    ext mu = 0, sigma = 1, links = -2, rechts = 2;
    bool tweegrenzen = false;
    bool zas = false;
    bool boxplot = false;
    int regelhoogte = 13;
    TColor achtergrond = clWhite;
};

// Where the last drawing put the handles.
struct tnormaalhandvatten {
    int asy = 0;  // the row of the horizontal axis
    int mu = 0, links = 0, rechts = 0, sigmalinks = 0, sigmarechts = 0;
    bool muzichtbaar = false, linkszichtbaar = false, rechtszichtbaar = false;
    bool sigmalinkszichtbaar = false, sigmarechtszichtbaar = false;
    tpixelschaal schaal;
};

// Both axes for N(mu, sigma): the density axis from 0 past 0.5 / sigma with
// 6 decimals, the value axis over mu -+ 4 sigma with decimals by sigma.
void schaalnormaal(t_assen& assen, ext mu, ext sigma);

// Draws on the canvas of the given size, on the axes' current scale.
tnormaalhandvatten tekennormaalgrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tnormaalbeeld& b);

// The handle a press at (x, y) takes: the mean's disc unless the mean is
// sought, a bound's line away from the axis, the sigma handles only while
// the bound or probability is sought.
int normaalraak(const tnormaalhandvatten& h, int x, int y, int32_t gezocht);
