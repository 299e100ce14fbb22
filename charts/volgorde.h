#pragma once
// The sequence plot: the values of one variable in record order, each a
// point at its place in the record list joined by a stick to the line of
// the mean. About 65 points fit 680 pixels; a scroll position pages
// through longer data sets.
#include <string>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tsetup;
class tvariabele;

// Points on one page of a plot `breedte` pixels wide: (breedte div 50) x 5.
int volgordepuntenperpagina(int breedte);

// The scroll bar: shown when there are more records than fit, from 0 to
// records - points per page + 1.
struct tvolgordeschuif {
    bool zichtbaar = false;
    int maximum = 0;
};
tvolgordeschuif volgordeschuif(int records, int breedte);

// The value range of the vertical axis: the extremes lo and hi with 10 %
// of their range as margin; equal extremes get a margin of their own.
// False when they are no usable range.
bool volgordebereik(ext lo, ext hi, ext& minimum, ext& maximum);

// Draws the plot on a canvas of breedte x hoogte from record `positie` on.
// A variable without values draws only a message.
void tekenvolgordeplot(TCanvas& canvas, int breedte, int hoogte, const tsetup& d, const tvariabele& v,
                       ext gemiddelde, int positie);
