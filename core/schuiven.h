#pragma once
// What the charts draw on their axes besides ticks and curves: the
// horizontal grid of a pair of axes, the sliders that windows hang on an
// axis, and the dot diagram that stacks the values of one variable above a
// horizontal axis. Each comes as a layout that tests call without painting
// and a drawing routine that draws only what the layout computed.
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

class tsetup;
class tvariabele;

// ---- Grid ----

// The rows of the horizontal grid lines: the ticks of the vertical axis from
// its last drawing that lie strictly inside the plot.
std::vector<int> berekenraster(const t_assen& assen);
// Silver lines at those rows, from the vertical axis to the right end of the
// horizontal one; the pen is black afterwards.
void tekenraster(t_assen& assen);

// ---- Sliders ----

// A press closer than this many pixels to a slider grabs it.
inline constexpr int schuifvangst = 5;

// One slider on an axis. The window owns it and hangs it in the axis's
// `schuiven`; the position routines keep `waarde`, `relatief` and
// `pixelpositie` in step and within the axis.
class t_schuif {
public:
    int32_t nummer = 0;
    ext waarde = 0;        // in axis units
    ext relatief = 0;      // fraction of the axis length, from its low end
    int32_t pixelpositie = 0;  // along the axis: x on a horizontal one, y on a vertical one
    bool zichtbaar = true;
    int32_t groep1 = 0, groep2 = 0, groepnummer = 0;
    bool actief = false;

    // At a value; a value outside the axis is moved to its nearer end.
    void plaatsopwaarde(const t_as& as, ext w);
    // At a fraction of the axis length, kept within 0..1.
    void plaatsoprelatief(const t_as& as, ext r);
    // To the value under the mouse: the pixel along the axis.
    void sleep(const t_as& as, int pixel);
    // Whether a press at this pixel along the axis grabs the slider.
    bool raakt(int pixel) const;
};

// The slider a press grabs: the first visible one of the list within reach
// of the pixel along the axis, or nullptr.
t_schuif* pakschuif(const t_schuiven& schuiven, int pixel);
// Keeps a pair in order: when `rechts` lies left of `links` the two
// pointers change places. True when they did.
bool ordenschuiven(t_schuif*& links, t_schuif*& rechts);

// How a slider is drawn: a dashed line from the axis across the plot to
// `einde`, and a handle there, a triangle pointing at the axis.
struct tschuifbeeld {
    QPoint van, tot;
    std::vector<QPoint> greep;
};
// Empty `greep` when the slider is hidden or the axis has no scale.
tschuifbeeld berekenschuif(const t_schuif& schuif, const t_as& as, int einde);
// The pen and brush are as they were afterwards.
void tekenschuif(TCanvas& canvas, const t_schuif& schuif, const t_as& as, int einde, TColor kleur);

// ---- Dot diagram ----

// A free dot: a value and where the diagram placed it.
struct tstip {
    ext waarde = 0;
    int32_t stipx = 0;       // offset in pixels from the axis start
    int32_t stiphoogte = 0;  // height of the centre above the axis
    bool stipgeplaatst = false;
};

// Offset of a dot whose value is no number: off the chart.
inline constexpr int32_t stipbuiten = -100;
inline constexpr TColor stipkleur = 0xFFDDFF;  // light pink

// How the passes of the stacking rise. The dot diagram's first pass takes
// every dot whose height lies below 3r; the dot plot first lays the base row
// (height r) and then takes heights up to 2r, 3r, ... . Each later pass
// accepts r more.
enum class tstapelpas { diagram, dotplot };

// Stacks the dots: each climbs from the axis past every placed dot it would
// overlap, and the lower layers are filled before the higher ones. A
// dot at `stipbuiten` is left out (unplaced, height 0). Sets `stiphoogte`
// and `stipgeplaatst` from `stipx` and the radius.
void stapelstippen(std::vector<tstip>& stippen, int straal, tstapelpas pas = tstapelpas::diagram);

struct tdotlabel {
    int x = 0;
    std::string tekst;
};

struct tdotcirkel {
    int x = 0, y = 0;  // centre
    TColor kleur = stipkleur;
};

struct tdotdiagram {
    enum asvorm {
        asmetschaal,  // the axis with its ticks and labels and a title
        asmetlabels,  // a line with the value labels of a category variable
        alleenlijn,   // a variable without values: the line and its name
    };
    asvorm vorm = asmetschaal;
    std::string titel;
    int asy = 0;                  // row of the axis line
    std::vector<tdotlabel> labels;  // of a category variable
    std::vector<tdotcirkel> cirkels;
    int straal = 1;
    bool metcentrum = false;
    int centrumx = 0, centrumtop = 0;
};

// Lays out the dot diagram on a picture of breedte x hoogte measured with
// the canvas's font: the axis gets its range, ticks and place, and every dot
// item (without a data set) or every record (with one) its offset and
// height. A centre of `ontbrekend` means none. In record colours a record's
// dot takes its colour from its `groepnummer`.
tdotdiagram berekendotdiagram(TCanvas& canvas, int breedte, int hoogte, t_as& as, std::vector<tstip>& stippen,
                              tsetup* setup, tvariabele* variabele, int straal, ext centrum,
                              bool inrecordkleuren);
// Lays out and draws the dot diagram on the bitmap; the brush is white
// afterwards.
void tekendotdiagram(TBitmap& bitmap, t_as& as, std::vector<tstip>& stippen, tsetup* setup,
                     tvariabele* variabele, int straal, ext centrum, bool inrecordkleuren);
