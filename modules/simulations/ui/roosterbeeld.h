#pragma once
// The lattice diagram's picture on a canvas: the lattice turned on its side
// (right a success, up a failure) with the current route, the counts at the
// end points, and beside it the route table, the probability table or the
// bar chart of the chosen view.
#include "modules/simulations/galton.h"

class TCanvas;

// The whole picture in the lattice orientation; the board must be laid out
// (schikbord) for the canvas's size.
void tekenroosterbeeld(TCanvas& c, tgalton& bord);
