#pragma once
// What the windows of the chance simulations share on the screen besides
// their frame (modules/gedeeld/ui/simkader.h): grid cell texts and centred
// chart texts.
#include <string>

#include "modules/gedeeld/ui/simkader.h"

class QPainter;
class QRect;
class QWidget;
class TCanvas;

enum class tsimuitlijning { links, midden, rechts };
// A grid cell's text, `marge` pixels from the side it is aligned to and
// `boven` pixels below the cell top.
void simceltekst(QPainter& p, const QRect& r, const std::string& tekst, tsimuitlijning uitlijning, int marge,
                 int boven);
// A result grid marks no cell: the selected one is drawn as any other.
void simcelgrond(QPainter& p, const QRect& r, bool vast, const QWidget* grid);

// A text on the canvas centred on x: it starts half its width to the left.
void simtekstmidden(TCanvas& c, int x, int y, const std::string& tekst);
