#pragma once
// Bar diagrams of a table: one group of bars per category of one variable
// along the horizontal axis, one bar (or one part of a stacked column) per
// category of the other, with a value axis, grid lines and a legend.
//
// `tekenstaafdiagram` draws whatever groups and bars it is given; the bar
// diagram of a cross table (`maakkruisdiagram`) is one such input.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tvulmat;

struct tstaafdiagram {
    std::vector<std::string> groepnamen;     // below the axis, left to right
    std::vector<std::string> staafnamen;     // legend, in bar order
    std::vector<TColor> staafkleuren;        // per bar
    // [group][bar]; no value: that bar is left out.
    std::vector<std::vector<std::optional<ext>>> waarden;
    std::string groepvariabele;  // under the group names
    std::string staafvariabele;  // beside the legend
    std::string astitel;         // of the value axis
    bool gestapeld = false;      // one column per group
    // The largest value to show; the axis runs to a nice value at or above
    // it, or from 0 to 1 when it is not above 0.
    ext grootste = 0;
    bool vastehonderd = false;   // 0 to 100 in 5 steps, whatever `grootste` says
    int regelhoogte = 0;         // h
    int asboven = 0;             // top of the value axis
    int plaatsen = 0;              // bar widths the room right of the axis is divided into
    int legendarij = 1;          // line (in h) of the first legend item
    // Side by side: an empty slot in each group before this bar (-1: none).
    int leegvoor = -1;
    // A second legend column at the right, one name per bar (may be empty).
    std::vector<std::string> legendarechts;
    // Line (in h below the base line) of the group names; the group
    // variable's name stands one line lower.
    int groepnaamregel = 1;
};

// Where the diagram came to stand.
struct tstaafplaats {
    int asx = 0;         // the value axis
    int onder = 0;       // its bottom, the base line
    int staafbreedte = 0;
    ext asmaximum = 0;   // the value at its top
    int begin = 0;       // left edge of the first group's first slot
};

// Draws the diagram on a canvas of breedte x hoogte (already white).
tstaafplaats tekenstaafdiagram(TCanvas& canvas, int breedte, int hoogte, const tstaafdiagram& d);

// The bar diagram of a cross table: with `volgorde` the groups are the row
// categories and the bars the column categories, else the other way round;
// values are counts or percentages of the group total. `h` is the text
// height of "h" in the window's font.
tstaafdiagram maakkruisdiagram(const tvulmat& tabel, bool volgorde, bool percentages, bool gestapeld, int h);
