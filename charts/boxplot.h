#pragma once
// The box plot: one box per variable, or per subgroup of one variable, on a
// shared value axis, horizontal or vertical, with whiskers to the extremes
// or to the 1.5-interquartile-range fences and the values beyond drawn as
// outliers. The model computes the statistics (`maakuitvoer`), the layout
// turns them into positions (`maakboxplotbeeld`), and the picture is
// painted from those (`tekenboxplotbeeld`).
#include <cstdint>
#include <string>
#include <vector>

#include "charts/diagrammaat.h"
#include "core/assen.h"
#include "core/base/ext80.h"
#include "core/statistiek.h"
#include "platform/canvas.h"

class tinstelobject;
class tsetup;
class tvariabele;

// Fewer values than this draw as crosses, without a box.
inline constexpr int32_t boxplotminimum = 5;

// The numbers one box shows.
struct tboxplotgetallen {
    int32_t aantal = 0;
    ext kwartiel1 = 0, mediaan = 0, kwartiel3 = 0;
    // Whiskers end at the most extreme values within the fences; a value
    // exactly on a fence is within.
    ext onderhek = 0, bovenhek = 0;
    ext onderwhisker = 0, bovenwhisker = 0;
    std::vector<ext> uitschieters;  // ascending
    bool metdoos() const { return aantal >= boxplotminimum; }
};

// The numbers of a block whose values are lijst[eerste..laatste], ascending;
// the fences are the 1.5-IQR fences with `uitschieters`, else the extremes.
// A value as a fence test compares it: rounded to 12 significant digits,
// so a value that lies on a fence in the data's own digits counts as on it.
ext boxhekmaat(ext x);

tboxplotgetallen berekenboxplotgetallen(const tbesstat& blok, const std::vector<tsort>& lijst, bool uitschieters);

class tboxplot {
public:
    tboxplot();

    // Set by the opener.
    std::vector<tvariabele*> varlijst;  // not owned: side by side when not split
    tvariabele* variabele = nullptr;    // not owned: per subgroup when split
    // The window's state.
    std::string titel;
    bool uitschieters = false;
    bool horizontaal = true;
    bool gesloten = false;  // once set, `maakboxplotbeeld` is not asked again by the window
    TFont lettertype;

    // Kept by the model.
    tbesstatlijst namen;              // one block per box under its label
    std::vector<tsort> sorteerlijst;  // all subgroups' values when split
    bool gesplitst = false;           // the data set was split when counted
    ext minwaarde = 0, maxwaarde = 1; // the axis range before the ticks

    // The statistics blocks and the widened value range.
    void maakuitvoer(tsetup& setup);
    // After the split dialog: unsplit, the one variable is shown alone.
    void volgsplitsing(const tsetup& setup);
    // The options the profile does not offer are switched off.
    void pasprofieltoe(const tinstelobject& profiel);
    std::string caption(const tsetup& setup) const;
    // The ascending values box i reads from its block's positions.
    const std::vector<tsort>& waardenvan(int i) const;
    tboxplotgetallen getallen(int i) const;
};

// One box in its band. "Langs" is along the value axis (x of a horizontal
// box, y of a vertical one), "dwars" across it.
struct tboxplotdoos {
    std::string label;
    int32_t labelx = 0, labely = 0;
    int32_t bandbegin = 0, bandeind = 0;  // across
    int32_t doosbegin = 0, dooseind = 0;  // the box's thickness, across
    int32_t midden = 0;                   // the whisker line, across
    tboxplotgetallen getallen;
    // Along: the box, the median and the whisker ends; the crosses are the
    // outliers, or every value when there are too few for a box.
    int32_t kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, onderwhisker = 0, bovenwhisker = 0;
    std::vector<int32_t> kruisen;
};

struct tboxplotbeeld {
    int32_t breedte = 0, hoogte = 0;  // the picture, which the window scrolls
    bool horizontaal = true;
    TFont font;
    int32_t regelhoogte = 0;  // one box band: three text lines
    int32_t titelhoogte = 0;
    int32_t labelbreedte = 0;
    int32_t teksthoogte = 0;  // of "h"
    std::string titel;
    std::string variabeleregel;  // "Variabele: " and the name, when split
    int32_t variabelex = 0, variabeley = 0;
    int asdecimalen = 10;
    ext eerstestreep = 0, tweedestreep = 1;
    int aantalintervallen = 1;
    t_as as;
    TRect kader;
    std::vector<int32_t> rasterlijnen;  // along: the inner ticks
    std::vector<tboxplotdoos> dozen;    // the boxes with values, in block order
};

// Lays the box plot out for a scroll box of vakbreedte x vakhoogte.
tboxplotbeeld maakboxplotbeeld(const tboxplot& boxplot, tdiagrammaat& maat, int32_t vakbreedte, int32_t vakhoogte);
void tekenboxplotbeeld(TCanvas& canvas, const tboxplotbeeld& beeld, TColor achtergrond);
// Lays out, measuring on the canvas, and paints; false when drawing failed.
bool drawboxplot(TCanvas& canvas, const tboxplot& boxplot, int32_t vakbreedte, int32_t vakhoogte, TColor achtergrond,
                 tboxplotbeeld* beeld = nullptr);
