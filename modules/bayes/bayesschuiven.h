#pragma once
// The two interval sliders of the Bayes pages "Proportie" and "Discreet":
// the left one shows the prior and posterior probability at or below its
// value, the right one at or above it. The layout is computed apart from
// the drawing, so tests read the texts and places without painting.
#include <array>
#include <functional>
#include <string>

#include "core/base/ext80.h"
#include "core/schuiven.h"
#include "platform/canvas.h"

// Where the sliders live on the page's picture.
struct tbayesschuifas {
    ext minimum = 0, maximum = 1;  // of the horizontal axis
    int asrij = 0;                 // row of the horizontal axis
    int askolom = 0;               // column of the vertical axis
    int boven = 0, onder = 0;      // its top and bottom rows
    ext schaal = 1;                // pixels per unit
    ext pixel0 = 0;                // column of the value 0
    int regelhoogte = 0;           // text height of "h"
    int breedte = 0;               // of the picture
    // The value under a column: column / schaal + waarde0.
    ext waarde0() const { return -pixel0 / schaal; }
};

// The prior and posterior percentages of a slider value: at or below it for
// the left slider, at or above it for the right one.
using tbayespercentages = std::function<void(ext waarde, bool links, ext& prior, ext& posterior)>;

struct tbayesschuiftekst {
    std::string tekst;
    int x = 0, y = 0;
    TColor kleur = clBlack;
};

struct tbayesschuifbeeld {
    int links = 0, rechts = 0;  // columns of the two sliders
    int tekstregel = 0;
    // Left: value, prior, posterior; then the same for the right slider.
    std::array<tbayesschuiftekst, 6> teksten;
};

// Puts the pair in order (a left slider beyond the right one makes the two
// exchange, and a slider being dragged stays the one under the mouse),
// clamps both to the axis, places them and lays out their texts in the
// canvas's font made bold.
tbayesschuifbeeld berekenbayesschuiven(TCanvas& canvas, const tbayesschuifas& as, t_schuif& rechts,
                                       t_schuif& links, t_schuif*& actief, const tbayespercentages& percentages);
// The same, drawn: yellow handles below the axis, dashed lines up to the top
// and the texts. The font is black and normal afterwards.
tbayesschuifbeeld tekenbayesschuiven(TCanvas& canvas, const tbayesschuifas& as, t_schuif& rechts, t_schuif& links,
                                     t_schuif*& actief, const tbayespercentages& percentages);

// The slider a press at column x picks up: the left one first, each within
// fewer than 5 pixels; nullptr for none.
t_schuif* pakbayesschuif(int x, t_schuif& links, t_schuif& rechts);
// Whether the column is within reach of either slider (the hand cursor).
bool bijbayesschuif(int x, const t_schuif& links, const t_schuif& rechts);
// Moves a picked-up slider to the column; false when it is already there.
bool sleepbayesschuif(t_schuif& schuif, int x, const tbayesschuifas& as);
