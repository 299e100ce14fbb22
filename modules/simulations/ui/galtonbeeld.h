#pragma once
// The Galton board's picture on a canvas: pins, the latest ball's path,
// and the bins with their counts or the bar chart.
#include "modules/simulations/galton.h"

class QScrollArea;
class QWidget;
class TBitmap;
class TCanvas;

// u, w and the width of "START" measured on the canvas's current font.
tgaltonmaten galtonmaten(TCanvas& c);
// Every pin with the lines to its children, the current path in blue; the
// lattice draws its own the same way.
void tekengaltonpinnen(TCanvas& c, const tgalton& bord);
// The picture cleared to white and the brush left clear for text; false
// when the board has no nodes to draw yet.
bool begingaltonbeeld(TCanvas& c, const tgalton& bord);
// The whole picture in the Galton orientation; the board must be laid out
// (schikbord) for the canvas's size.
void tekengaltonbeeld(TCanvas& c, tgalton& bord);

// The board laid out for the scroll box's room, drawn on the bitmap in its
// orientation, and the paint box in the scroll box given the bitmap's size.
void tekenbordinvak(tgalton& bord, TBitmap& beeld, QScrollArea* vak, QWidget* vlak);
