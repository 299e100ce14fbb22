#pragma once
// The title at the top of a chart drawn on any canvas (screen, picture or
// printer), in the shared large font.
#include <string>

#include "platform/canvas.h"

// The height the title takes: 0 for an empty title. The canvas font is kept.
int meetgrafiektitel(TCanvas& canvas, const std::string& tekst);
// Draws the title centred over the width with its top at 0 and gives its
// height. The canvas font is kept.
void tekengrafiektitel(TCanvas& canvas, int breedte, const std::string& tekst, int& hoogte);
