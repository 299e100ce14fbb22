#pragma once
// The pictures of "Kies de verdeling": the two distributions of the active
// page (urns of numbered balls or their bar charts, urns of black and white
// balls or their two bars, two normal curves) and the sample drawn so far
// with the box plots of the simulated samples. Everything is drawn on a
// work picture that the window copies onto the screen in one step.
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "core/positie.h"
#include "modules/bayes/gokspel.h"
#include "platform/canvas.h"

inline constexpr TColor gokkleur1 = 0x0080FF;  // orange: distribution 1
inline constexpr TColor gokkleur2 = clBlue;    // distribution 2

// Where the balls of the two number urns lie.
struct tgokurnen {
    int32_t balstraal = 10;
    int32_t vaklinks = 0, vakboven = 0, vakbreedte = 0, vakhoogte = 0;
    tpositionarray ballen1, ballen2;
    std::vector<int32_t> volgorde1, volgorde2;
    int32_t breedte = 0, hoogte = 0;  // the picture size they were placed for
};

// The horizontal scale of the normal curves, which the normal page's
// sample picture keeps.
struct tgokkrommeas {
    ext minimum = 0, maximum = 1;
    int32_t x1 = 0, x2 = 1;
};

// Number page, "Ballen": the urn of list 1 (or 2) of size w x h. The balls
// of both urns are placed anew when `nieuw` is set or the size changed.
// Nothing is drawn when the lists do not parse.
bool tekengokurn(TBitmap& b, int w, int h, tgok& gok, tgokurnen& urnen, bool lijst1, bool nieuw);
// Places the balls of both urns at random in the ball area of a w x h urn.
void gokrandomposities(tgokurnen& urnen, const tgok& gok, int w, int h);
// Number page, "Histogram": the relative frequencies of list 1 (or 2), on
// a vertical scale both lists share.
bool tekengokbakhistogram(TBitmap& b, int w, int h, tgok& gok, bool lijst1);
// Proportions page: an urn of 1000 balls ("Ballen") or two bars.
void tekengokproportieurn(TBitmap& b, int w, int h, ext p, TColor kleur, bool ballen);
// Normal page: both curves with their mean markers; gives their scale.
tgokkrommeas tekengokkrommen(TBitmap& b, int w, int h, const tgok& gok);

// The sample picture of the active page with the values shown so far
// (`getoond` of them; the counts the game keeps); sets the game's mapping
// of values and counts. `boxplots`: with the simulated samples' box plots.
// `krommeas` is the normal page's horizontal scale.
void tekengoksample(TBitmap& b, int w, int h, tgokspel& spel, int32_t getoond, bool boxplots,
                    const tgokkrommeas& krommeas);
// The falling ball over a copy of the sample picture.
void tekengokbal(TCanvas& c, int32_t x, int32_t y);

// The class of a value in the histogram of 81 classes over [start, eind];
// -1 when it lies at or below the start or above the end. The end itself
// falls in the last class.
int gokklasse(ext waarde, ext start, ext eind);
