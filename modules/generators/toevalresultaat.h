#pragma once
// The layout of the lab's results picture: the histogram of one variable
// (classes, counts, bars, the normal curve), the two sliders with their
// tail counts and percentages, and the line with mean and spread. The
// window draws what these compute (modules/generators/ui/).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include "charts/histassen.h"
#include "core/base/ext80.h"
#include "core/indeling.h"
#include "platform/canvas.h"

class t_schuif;
class tsetup;
class tverdeling;
class tvariabele;
struct ttoevallopend;

// From this many records on the picture is a histogram, below it dots.
inline constexpr int32_t toevalhistogramvanaf = 50;

// Classes of the histogram: 20 above 30 values, else max(2, values div 3);
// a typed count above 1 wins.
int32_t toevalklassen(int32_t waarden, int32_t getypt);
// The top of the count axis for the largest class count.
int32_t toevalvertmax(int32_t grootste);

// pixel = value * schaalx + verschuivingx and back.
struct ttoevalschaal {
    ext schaalx = 1, verschuivingx = 0, waardebijnul = 0;
    // A range without width maps its one value to `links`.
    void zet(int32_t links, int32_t rechts, ext minimum, ext maximum);
    int32_t pixel(ext waarde) const;
    ext waarde(int32_t pixel) const { return pixel / schaalx + waardebijnul; }
};

struct ttoevalstaaf {
    int32_t links = 0, rechts = 0, top = 0; // the bar, down to the axis
    int32_t aantal = 0;
    TColor kleur = clWhite;
    bool mettekst = false; // the count fits over the class
    int32_t tekstx = 0, teksty = 0;
};

struct ttoevalhist {
    bool getekend = false; // false: no values, the picture stays cleared
    std::unique_ptr<tindeling> indeling;
    t_xas xas;
    t_yas yas;
    int32_t regelhoogte = 0;
    int32_t klassen = 0;
    int32_t vertmax = 0;
    std::vector<int32_t> aantallen;
    std::vector<ttoevalstaaf> staven;
    // The normal curve: n, mean and spread of the values, and its points.
    bool kromme = false;
    int32_t n = 0;
    ext gemiddelde = 0, sd = 0;
    std::vector<QPoint> krommepunten;
    // The value range under the sliders.
    ext asmin = 0, asmax = 0;
};

// Lays out the histogram of v on a picture of breedte x hoogte, measured in
// the canvas's font. `intervallen` below 2 chooses the class count itself.
ttoevalhist berekentoevalhist(TCanvas& canvas, int32_t breedte, int32_t hoogte, tsetup& setup, tvariabele& v,
                              int32_t intervallen, bool normaal);

// Draws that histogram on a picture of breedte x hoogte in the canvas
// font: both axes, the bars with their counts, the normal curve, and the
// variable's name and comment at the bottom.
void tekentoevalhist(TCanvas& c, int32_t breedte, int32_t hoogte, const ttoevalhist& h, const std::string& naam,
                     const std::string& commentaar);

struct ttoevalschuiftekst {
    std::string tekst;
    int32_t x = 0, y = 0;
    bool waargenomen = false; // blue; the theoretical ones in the font colour
};

struct ttoevalschuifbeeld {
    int32_t linksx = 0, rechtsx = 0; // pixel columns of the dashed lines
    int32_t onder = 0;               // the lines run from here up to 0
    std::vector<ttoevalschuiftekst> teksten;
};

// Where the slider texts may go: the vertical axis's column and its top and
// bottom pixel, and the picture width.
struct ttoevalschuifvlak {
    int32_t breedte = 0;
    int32_t yaskolom = 0;
    int32_t boven = 0, onder = 0;
};

// Orders the pair (swapping the pointers), holds both in
// asmin..asmax, counts the values at or below the left and at or above the
// right one, and the tails of `normaal` (null: no theoretical texts); lays
// out the lines and percentages.
ttoevalschuifbeeld berekentoevalschuiven(TCanvas& canvas, const ttoevalschuifvlak& vlak, const ttoevalschaal& schaal,
                                         ext asmin, ext asmax, t_schuif*& links, t_schuif*& rechts,
                                         tsetup& setup, tvariabele& v, const tverdeling* normaal);

// "x = ...   Stand.Afw. = ..." from the running sums; empty below 2 values.
std::string toevalgemiddeldetekst(const ttoevallopend& l, int32_t decimalen);
