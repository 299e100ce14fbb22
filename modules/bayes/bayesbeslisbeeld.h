#pragma once
// The picture of the decision page: prior, likelihood and posterior of the
// shortage above, and with the costs shown the loss function, the expected
// loss as a function of the observed mean, the running loss and the value at
// the present mean below. Gives back the pixel mappings and the handle the
// mouse needs.
#include <QPoint>

#include <optional>
#include <string>

#include "core/base/ext80.h"
#include "modules/bayes/bayesbeslis.h"
#include "platform/canvas.h"

struct tbeslisinvoer {
    ext xbar = 0.05L;
    bool toonkosten = false;
    int stap = -1;          // the runner's strip, 1..199
    std::string gemtekst;   // x-bar as its spin edit shows it
};

struct tbeslisbeeld {
    ext xbar = 0;                  // after being set back into 0..0.3
    int xbarpixel = 0;
    ext waardeperpixel = 0, waardebijpixel0 = 0;
    ext verliesperpixel = 0, verliesbijpixel0 = 0;
    int handvatx = -10, handvaty = -10;
    int hoogte = 0;                // H, for the marker's pick-up
    ext ymax = 0;                  // top of the density axis
    ext cumulatief = 0;            // S at the end of the running loss
    ext verliesbijxbar = 0;        // the square's value
    std::string verwachtverlies;   // "Expected loss " and S
};

// Places in the decision pictures that give way to what else is drawn.
// The column of the density and cost axes: 4h, further right when the
// density axis's labels and title need more room than that.
int beslis_askolom(TCanvas& c, int h, ext ymax, int stappen);
// The legend's left end: at the top right, or just left of the x-bar
// marker spanning markerlinks..markerrechts when that would lie under it.
int beslis_legendax(int W, int h, int legendabreedte, int markerlinks, int markerrechts);
// The top row for the text box `label`: its own, or when it would cover
// `vast` the row just above it (below when above lies over `boven`).
int beslis_labelrij(const TRect& label, const TRect& vast, int boven);

// The cost chart's rows under the density chart: its top (no loss) and its
// bottom (12 millions), and a loss's row.
struct tbeslisverliesrijen {
    int top2 = 0, bodem2 = 0;
    int operator()(ext w2) const;
};

// Where both decision pictures put their charts on a picture of W x H with
// line height h and the density axis at column `askolom`: the density
// chart's frame, the column of no shortage (the left end, or the middle on
// the two-sided page, whose axis spans 0.6 instead of 0.3), the x-bar
// marker's column, the pixel mappings and the cost chart's rows.
struct tbeslisindeling {
    int links = 0, rechts = 0, onder = 0, boven = 0;
    int nul = 0;
    ext bereik = 0;
    int xbarpixel = 0;
    ext waardeperpixel = 0, waardebijpixel0 = 0;
    ext verliesperpixel = 0, verliesbijpixel0 = 0;
    tbeslisverliesrijen kosten;
};
tbeslisindeling beslis_indeling(int W, int H, int h, int askolom, bool tweezijdig, ext xbar);
// The quadratic loss's handle, at step 40 of the 200 across.
QPoint beslis_handvat(const tbeslisindeling& d, const tbeslisenkel& model);

// Rebuilds the table first when the model asks for it.
tbeslisbeeld tekenbeslisbeeld(TBitmap& bitmap, tbeslisenkel& model, const tbeslisinvoer& in);
// The same on any canvas of W x H.
tbeslisbeeld tekenbeslisbeeld(TCanvas& c, int W, int H, tbeslisenkel& model, const tbeslisinvoer& in);

// The mouse on the decision page.
bool beslis_opmarker(const tbeslisbeeld& b, int x, int y);
bool beslis_ophandvat(const tbeslisbeeld& b, int x, int y);
ext beslis_xbarbijpixel(const tbeslisbeeld& b, int x);
// The coefficient a for the handle dragged to row y; nothing when it would
// be 1 or less or stays the same.
std::optional<ext> beslis_abijpixel(const tbeslisbeeld& b, int y, ext huidig);

// ---- The two-sided page ----
struct ttweezijdiginvoer {
    ext xbar = 0.05L;
    bool toonkosten = false;
    std::string gemtekst;
};

struct ttweezijdigbeeld {
    ext xbar = 0;                  // after being set back into -0.3..0.3
    int xbarpixel = 0;
    int rechts = 0;                // right end of the horizontal axis
    ext waardeperpixel = 0, waardebijpixel0 = 0;
    ext verliesperpixel = 0, verliesbijpixel0 = 0;
    int handvatx = -10, handvaty = -10;    // quadratic loss, right
    int handvat2x = -10, handvat2y = -10;  // linear loss, left
    int kostenpixel = -100;                // row of the stopping-cost line
    int hoogte = 0;
    ext ymax = 0;
    ext cumulatief = 0;
    ext verliesbijxbar = 0;
    std::string verwachtverlies;
};

// The two-sided page's handles: the quadratic loss's 33 of the 100 steps
// right of the middle, the linear loss's a third of the way from the middle
// to the left end, and the row of the stopping cost.
struct ttweezijdighandvatten {
    QPoint kwadratisch, lineair;
    int kostenrij = 0;
};
ttweezijdighandvatten tweezijdig_handvatten(const tbeslisindeling& d, const tbeslistweezijdig& model);

ttweezijdigbeeld tekentweezijdigbeeld(TBitmap& bitmap, tbeslistweezijdig& model, const ttweezijdiginvoer& in);
ttweezijdigbeeld tekentweezijdigbeeld(TCanvas& c, int W, int H, tbeslistweezijdig& model,
                                      const ttweezijdiginvoer& in);
// The panel "Klassieke aanpak": hypotheses, levels, H0's distribution of
// x-bar with the boundaries, and the conclusion for x-bar.
void tekenklassiek(TBitmap& bitmap, const tbeslistweezijdig& model, ext xbar);
// Its text lines as drawn (for tests and the window's reading aloud).
std::string klassiek_niveau(ext alfa);
std::string klassiek_grens(const char* kant, ext grens);
std::string klassiek_conclusie(const tbeslistweezijdig& model, ext xbar);

enum class ttweezijdigsleep { niets, marker, kwadratisch, lineair, kosten };
ttweezijdigsleep tweezijdig_raak(const ttweezijdigbeeld& b, int x, int y);
// The value a drag to row y sets, when it is taken: B and A above 1, C above 0,
// and each different from the present one.
std::optional<ext> tweezijdig_waardebijpixel(const ttweezijdigbeeld& b, ttweezijdigsleep wat, int y, ext huidig);
