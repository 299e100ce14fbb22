#pragma once
// The table of text cells a stem-and-leaf display is drawn and written as:
// cells with an alignment, solid lines along cell edges, measured for the
// canvas it is drawn on (screen or printer) and turned into text lines. Its
// fields follow the results table of the output services, so a display can
// be handed to that table's Word and rich-text outputs cell by cell.
#include <cstdint>
#include <string>
#include <vector>

#include "core/celmaten.h"
#include "platform/canvas.h"

struct tsteelbladcel {
    std::string tekst;
    uint8_t uitlijning = 0;     // 0 left, 1 right, 2 centred
};

// A line along cell edges. Kind 0 the right and 1 the left edge of the
// first column, from the top of the first row to the bottom of the last;
// 2 the bottom and 3 the top edge of the first row, from the left of the
// first column to the right of the last.
struct tsteelbladlijn {
    int32_t kolom1 = 0, rij1 = 0, kolom2 = 0, rij2 = 0;
    uint8_t soort = 0;
};

class tsteelbladtabel : public tcelmaten {
public:
    tsteelbladtabel(int32_t rijen, int32_t kolommen);

    int32_t aantalrijen = 0;
    int32_t aantalkolommen = 0;
    std::string titel;
    std::vector<std::vector<tsteelbladcel>> cellen;  // [row][column]
    std::vector<tsteelbladlijn> lijnen;
    int32_t dikkepen = 0;       // width of the lines; 0 draws one pixel

    // Fills the measures for a canvas and its font.
    void berekenmaten(TCanvas& canvas);
    // Draws the measured table with its top-left corner at (x, y).
    void teken(int x, int y, TCanvas& canvas) const;
    // The title line (empty when there is no title), then each row's cell
    // texts joined by tabs.
    std::vector<std::string> maaklijst() const;
};
