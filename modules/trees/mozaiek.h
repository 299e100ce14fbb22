#pragma once
// Mosaic plots of a table: a square cut into strips, one per category of
// the first variable as high as its share of the grand total, each strip
// cut into tiles, one per category of the second variable as wide as its
// share of the strip (or the same with columns of the second variable).
//
// `tekenmozaiek` draws whatever counts, names and colours it is given; the
// mosaic of a cross table (`maakkruismozaiek`) is one such input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tvulmat;

struct tmozaiek {
    std::string eerstevariabele;   // written upwards left of the square
    std::string tweedevariabele;   // written above the square
    std::vector<std::string> eerstenamen, tweedenamen;
    // [first][second] counts and tile colours; the totals of each first and
    // second category and the grand total, as the table holds them.
    std::vector<std::vector<int32_t>> aantallen;
    std::vector<std::vector<TColor>> kleuren;
    std::vector<int32_t> eerstetotalen, tweedetotalen;
    int32_t totaal = 0;
};

// One piece of the mosaic in the order it is drawn: a tile of categories
// (eerste, tweede) from (x1, y1) to (x2, y2), or a name of the first or
// second variable centred along [x1, x2), across for a name above the
// square, downwards for one left of it (y1 and y2 unused).
struct tmozaiekstuk {
    enum tsoort { tegel, naamboven, naamlinks } soort = tegel;
    ext x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    size_t eerste = 0, tweede = 0;
};

// The pieces of the mosaic in the rectangle, as `tekenmozaiektegels` draws them.
std::vector<tmozaiekstuk> berekenmozaiekstukken(const TRect& vlak, const tmozaiek& m, bool stroken, bool tweedenamen,
                                                bool eerstenamen);
// The tiles of the mosaic in the rectangle, with the names of the second
// variable 20 pixels above it and of the first 20 pixels left of it. With
// `stroken` strips of the first variable from the top, else columns of the
// second from the left. A strip or column whose total is 0 has no tiles.
void tekenmozaiektegels(TCanvas& canvas, const TRect& vlak, const tmozaiek& m, bool stroken, bool tweedenamen,
                        bool eerstenamen);
// The square of the plot on a canvas of breedte x hoogte (empty when there
// is no room): room for titles above and left of it.
TRect mozaiekvierkant(int breedte, int hoogte);
// The whole plot on a canvas of breedte x hoogte: nothing when the grand
// total is not above 0, else the square, its titles in bold and the tiles.
void tekenmozaiek(TCanvas& canvas, int breedte, int hoogte, const tmozaiek& m, bool stroken);

// The mosaic of a cross table: the row variable first, the column variable
// when the table is shown swapped.
tmozaiek maakkruismozaiek(const tvulmat& tabel);
