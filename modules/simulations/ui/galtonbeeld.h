#pragma once
// The Galton board's picture on a canvas: pins, the latest ball's path,
// and the bins with their counts or the bar chart.
#include "modules/simulations/galton.h"

class TCanvas;

// u, w and the width of "START" measured on the canvas's current font.
tgaltonmaten galtonmaten(TCanvas& c);
// The whole picture in the Galton orientation; the board must be laid out
// (schikbord) for the canvas's size.
void tekengaltonbeeld(TCanvas& c, tgalton& bord);
