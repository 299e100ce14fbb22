#pragma once
// How every distribution picture starts: its axes draw on the canvas, in
// the small axis font, with a thin black pen over the picture's background.
#include "platform/canvas.h"

class t_assen;

void begintekening(TCanvas& c, t_assen& assen, TColor achtergrond);
