#pragma once
// The pictures of the regression, control-chart and time-series windows,
// drawn on a bitmap's canvas so that the screen, the picture output and
// Word get the same picture.
#include <string>
#include <utility>
#include <vector>

#include "analyses/regelkaart.h"
#include "analyses/tijdreeks.h"
#include "core/base/ext80.h"

class TBitmap;

// A control chart: the points in order, the centre line and both limits in
// red with their labels.
struct tregrkaartbeeld {
    std::vector<std::pair<ext, ext>> punten;  // (place on the horizontal axis, value)
    tkaartgrenzen grenzen;
    ext xmin = 0, xmax = 1;
    int xdecimalen = 0, ydecimalen = 0;
    std::string xtitel, ytitel;
    int labeldecimalen = 2;
    // The horizontal axis lies this many text heights above the bottom.
    int onderregels = 4;
};
void regrtekenkaart(TBitmap& b, int breedte, int hoogte, const tregrkaartbeeld& k);
// The same on any canvas of breedte x hoogte.
void regrtekenkaart(TCanvas& c, int breedte, int hoogte, const tregrkaartbeeld& k);
// In place of a chart whose values were refused: a white picture that says why.
void regrtekenweigering(TBitmap& b, int breedte, int hoogte, const std::string& waarom);

// The time series with the derived series that are ticked, and their legend.
void regrtekentijdreeks(TBitmap& b, int breedte, int hoogte, const ttijdreeks& r, const ttijdopties& o);
void regrtekentijdreeks(TCanvas& c, int breedte, int hoogte, const ttijdreeks& r, const ttijdopties& o);

// The residual plot: residual against the chosen variable, symmetric about 0.
struct tregrresidubeeld {
    std::vector<std::pair<ext, ext>> punten;  // (value of the chosen variable, residual)
    ext xmin = 0, xmax = 1;
    ext ymax = 1;
    std::string xtitel, ytitel;
};
void regrtekenresiduplot(TBitmap& b, int breedte, int hoogte, const tregrresidubeeld& p);
void regrtekenresiduplot(TCanvas& c, int breedte, int hoogte, const tregrresidubeeld& p);
