#pragma once
// The z test of a mean with a known standard deviation: the sampling
// distribution of the mean, N(mu0, SE) with SE = sigma / sqrt(n), on an axis
// of the mean with a z axis beneath it; the critical bounds, the p-value as
// a formula in two notations, the verdict, and the chart with the p-value
// area or the critical region in red and the marker at the observed mean.
#include <string>
#include <vector>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "core/vars.h"
#include "modules/distributions/hypothesetoets.h"
#include "platform/canvas.h"

// The level is kept inside these bounds, so the normal quantile always exists.
inline constexpr ext zminalfa = 1e-9L;
inline constexpr ext zmaxalfa = 0.99999999L;
ext zniveau(ext alfa);

// The subscript of the mean in the worked conclusion's notation.
inline constexpr const char* gemsubschrift = "gem.";

// The range of the mean before the axis layout: mu0 -+ 4 SE, widened
// symmetrically about mu0 so that it holds the observed mean.
void zbereik(ext mu0, ext se, ext xgem, ext& onder, ext& boven);

// The critical bounds of the mean; `ontbrekend` where the test has none.
struct tzgrenzen {
    ext links = ontbrekend, rechts = ontbrekend;
};
tzgrenzen zgrenzen(ext mu0, ext se, ext alfa, int zijde);
bool zverworpen(const tzgrenzen& g, int zijde, ext xgem);

// The p-value and its sentence: `tekst` in the chart's notation with a bar
// over X, `uitgewerkt` with the subscript "gem." for the worked conclusion.
// A one-sided sentence quotes the mean as typed.
struct tzoverschrijding {
    ext p = 0;
    std::string tekst, uitgewerkt;
};
tzoverschrijding zoverschrijding(ext mu0, ext se, ext xgem, int zijde, const std::string& xtekst);

// The labels of the z axis over zmin..zmax on the columns links..rechts:
// every whole number below 10, every third below 20, else every fifth of
// the whole part of zmax; only values strictly inside the axis.
struct tzlabel {
    ext waarde = 0;
    int kolom = 0;
};
std::vector<tzlabel> zaslabels(ext zmin, ext zmax, int links, int rechts);

struct tzbeeld {
    ext mu0 = 6, se = 1, xgem = 6;
    ext alfa = standaardniveau;   // clamped already
    int zijde = zijdetwee;
    int kleuring = kleuroverschrijding;
    bool tweekleuren = true;      // both tails of a two-sided p-value
    std::string xtekst;           // the mean as typed
    TColor achtergrond = clWhite;
};

struct tzuitslag {
    tzgrenzen grenzen;
    bool verworpen = false;
    tzoverschrijding overschrijding;
    tpixelschaal schaal;
    int sleeppositie = 0;
};

// The whole chart; throws NumeriekeFout when the mean's axis cannot be
// laid out (a standard error too small for the mean's digits).
tzuitslag tekenzgrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tzbeeld& b);
