#pragma once
// The program names Windows fonts; these map them onto the metric-compatible
// Liberation fonts. Call once after the QGuiApplication exists.
#include <QFont>

#include "platform/canvas.h"

void installeerlettertypen();

// The shared fonts of the charts, to assign to `TCanvas::Font`.
TFont& grootfont();   // titles: Arial 18, black
TFont& kleinfont();   // axis labels: Arial 8, black
TFont& symboolfont(); // Greek letters: drawn as Unicode with an ordinary font, 12
// Measures text before drawing: a font of size 10 on a scratch surface.
QFont& kladfont();
