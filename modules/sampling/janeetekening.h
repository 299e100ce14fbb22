#pragma once
// The pictures of the yes/no sampling window: the sample panel with its two
// bars, the sampling distribution of the count (or share) of green units,
// and the distribution of the test statistic under H0 with its critical
// region. Every picture is composed on a bitmap; the layout each leaves
// behind (value-to-column maps) is what the window's sliders and falling
// dot use, and what the tests read.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/schuiven.h"
#include "modules/sampling/janeemodel.h"
#include "platform/canvas.h"

// Text measures of the picture font (8-point).
struct tpropmaten {
    int32_t tekenhoogte = 13;   // height of "h"
    int32_t cijferbreedte = 7;  // width of "123456" div 6
};
tpropmaten propmaten(TCanvas& c);

// The frame the three pictures share: 81 units across, the vertical axis at
// x0, the horizontal axis from x0 + 10 units to x0 + 70 units.
struct tpropvlak {
    int32_t breedte = 0, hoogte = 0;
    int32_t eenheid = 1;
    int32_t x0 = 0, boven = 0, basis = 0;  // vertical axis from `boven` down to the base line
    int32_t links = 0, rechts = 0;         // the horizontal axis
    int32_t bovenmarge = 0;
    ext asmin = 0, asmax = 1;
    ext schaal = 1, nulpunt = 0;  // column = value * schaal + nulpunt
    tpropklassen klassen;

    int32_t kolom(ext v) const;
    ext waardevan(int32_t kolom) const { return (kolom - nulpunt) / schaal; }
};
tpropvlak propvlak(int32_t breedte, int32_t hoogte, const tpropmaten& m);

// ---- Sample panel ----

struct tpropsamplebeeld {
    bool toon = true;
    int32_t n = 1;
    ext p = 0.5L;
    int32_t kental = 0;
    int32_t rood = 0, groen = 0;
};
// What the panel sets: the count scale and the proportion scale (0 at the
// red bar, 1 at the green one) that the interval grid takes over.
struct tpropsampleschaal {
    int32_t asmax = 5;
    ext schaal = -1, basis = 0;  // row = count * schaal + basis
    ext proportielinks = 0, proportiebreedte = 1;
    int32_t xrood = 0, xgroen = 0;
    int32_t tekenhoogte = 13;
};
// Without `toon` the bitmap is white and the scale stays as it was.
void tekenpropsample(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m, const tpropsamplebeeld& s,
                     tpropsampleschaal& schaal);
// The two bars, and for a complete sample the counts and the statistic.
void tekenpropstaven(TCanvas& c, const tpropsampleschaal& schaal, const tpropsamplebeeld& s);
// The statistic written under the bars: "Aantal Groen 12", "Percentage  Groen 6,0%", "Proportie Groen 0,060".
std::string propkentaltekst(int32_t kental, int32_t groen, int32_t n);

// ---- Interval grid ----

// The x of proportion `v` on the sample panel's proportion scale, which the
// interval grid's bars line up with.
int32_t propschaalx(const tpropsampleschaal& s, ext v);
// The text of column `kolom` of the interval grid's row for sample `nummer`
// (from 1): the number, the proportion, the interval "(0,225 ; 0,475 )",
// with three decimals and a minus set apart; empty for the bar column.
std::string propintervaltekst(int kolom, int64_t nummer, const tpropwaarde& w);

// ---- Sampling distribution ----

struct tpropverdelingsbeeld {
    const tpropmodel* model = nullptr;
    bool toon = true;
    bool histogram = false;
    bool normaal = false;
    bool inzoomen = true;
    bool schuiven = false;
    int32_t kental = 0;
};
// The dot plot shows at most this many samples; beyond, the histogram.
inline constexpr int32_t propmaxstippen = 250;
// Draws the picture; with `schuiven` also the sliders, which get their
// first places at a fifth and four fifths of the axis and are kept in
// order (the pointers change places when the right one passed the left).
void tekenpropverdeling(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m,
                        const tpropverdelingsbeeld& v, tpropvlak& vlak, t_schuif*& links, t_schuif*& rechts);
// The sliders' counts: samples at or below the left one, else at or
// above the right one, in the unit of the statistic shown.
void proptelschuiven(const tpropmodel& m, bool proportie, t_schuif& links, t_schuif& rechts);
// The slider's label: "<=" or ">=" and its value, a percentage for kental 1.
std::string propschuiftekst(bool links, ext waarde, int32_t kental);

// ---- Test chart ----

// The chart's dots and bars stand for counts (binomial test) or z values.
void tekenprophypo(TBitmap& b, int32_t breedte, int32_t hoogte, const tpropmaten& m, const tpropmodel& model,
                   bool toon, tpropvlak& vlak);
// The value a sample's dot takes on the test chart, missing for a z without spread.
ext prophypowaarde(const tpropmodel& model, const tpropwaarde& w);

// The critical region in words: the left and right texts, empty when that
// side has none. Binomial "[0; 3]" and "[9; 20]"; z "( ← ;-1,9600]" and
// "[1,9600 ; →)", the arrows as the symbol codes 128 and 129.
void propkritiekteksten(const tprop& d, int32_t alternatief, std::string& links, std::string& rechts);
