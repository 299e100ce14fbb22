#pragma once
// Pies drawn by the program itself on any canvas (screen, picture or
// printer): a pie in its cell with its title, legend and marks; several
// pies of one chart in a grid with one radius; the legend of a split pie
// window. Slices with a value of 0 or less are not drawn, and a pie with
// nothing to draw says so in its cell.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charts/grafiekmodel.h"

struct ttaartsector {
    int punt = 0;          // the point of the series
    double start = 0;      // degrees, counter-clockwise from 3 o'clock
    double hoek = 0;       // sweep, degrees
};
// The slices of a pie: clockwise from 12 o'clock, one per point with a
// value above 0, sized by its share of their sum; none when the sum is 0.
std::vector<ttaartsector> taartsectoren(const tgrafiekreeks& r);

// A slice's mark: an arrow 10 pixels out from the rim at the middle of the
// slice, and the text in a box at its end, on the side away from the pie.
struct ttaartmerk {
    int punt = 0;
    std::string tekst;
    int x1 = 0, y1 = 0;  // on the rim
    int x2 = 0, y2 = 0;  // the arrow's end
    TRect vak;           // the text stands 3 pixels right and 2 below its corner
};
// A text's width and height in the font of the marks.
using ttekstmaat = std::function<std::pair<int, int>(const std::string&)>;
// The marks of the slices of a pie centred at (mx, my) with radii rx and ry;
// none when the series hides them, and none for a slice without a text.
std::vector<ttaartmerk> taartmerken(const tgrafiek& g, int reeks, const std::vector<ttaartsector>& sectoren, int mx,
                                    int my, int rx, int ry, const ttekstmaat& maat);

// The legend box of a pie at the right of its cell, for lines `regel` high:
// a square and the text of each point that is not empty, at most half the
// cell wide; empty when there are no such points.
TRect taartlegendavak(const tgrafiek& g, int reeks, const TRect& cel, int regel, const ttekstmaat& maat);

// Where a pie goes in its cell and the largest radius the cell allows.
struct ttaartplan {
    TRect titel;    // empty when there is none
    TRect legenda;  // empty when there is none
    int mx = 0, my = 0;  // centre
    int rx = 0, ry = 0;  // what the cell allows (rx = ry when round)
};
ttaartplan plantaart(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& cel, bool mettitel,
                     bool metlegenda);

// Draws pie series `reeks` in the cell, at its own radius when it has one.
void tekentaart(TCanvas& canvas, const tgrafiek& g, int reeks, const TRect& cel, bool mettitel, bool metlegenda);

// The radius that pies in the given cells share: the smallest each way;
// a round pie gets the smaller of the two both ways. Sets it on each pie.
void zetgemeenschappelijkestraal(TCanvas& canvas, std::vector<tgrafiek*>& grafieken, const std::vector<TRect>& cellen);

// The pies of one chart (the chart window with pie series): the chart's
// title above and its foot below the area, the legend of the first pie on
// the right, the pies in a grid with one radius, each titled by its series
// when there are several.
void tekentaartgrafiek(TCanvas& canvas, const tgrafiek& g, const TRect& gebied);

// The legend of a split pie window: the variable's name, then a coloured
// square and the title of each class, in a white box with a shadow.
void tekentaartlegenda(TCanvas& canvas, int breedte, int blokgrootte, const std::string& naam,
                       const std::vector<std::string>& klassen);
