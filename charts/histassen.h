#pragma once
// The class axis (`t_xas`) and the frequency axis (`t_yas`) of the bar
// diagram, the line diagram and the histogram; the simulation windows that
// show counts draw them too. The owner sets a few fields, lays both out
// (`t_yas::bepaalmaten`, then `t_xas::bepaalmaten`), sets `t_yas::onder`
// and `t_xas::hoogte` from the x axis, and draws them.
//
// Layout measures text through a `tdiagrammaat` in its font; drawing uses
// the canvas font, which must be the same font. Both apply the profile's
// axis font rule. No position leaves the safe pixel range, whatever the
// division or the maximum.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/diagrammaat.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

class tindeling;

// A division between freely typed bounds of a numeric variable: its bars
// show densities and its frequency axis has no labels.
bool isvrijeindeling(const tindeling& indeling);

// One label of the class axis with its slot, left and right pixel.
struct txaslabel {
    std::string tekst;
    int32_t links = 0;
    int32_t rechts = 0;
};

class t_xas {
public:
    std::vector<txaslabel> teksten;
    int32_t xbegin = 0;
    int32_t xeind = 0;
    int32_t ybegin = 0;  // the axis line; ticks and labels hang from it
    int32_t yeind = 0;
    // True: each label names a slot and stands in its middle; false: labels
    // are class bounds at the left edge of their slot.
    bool midden = false;
    // Some label is wider than its slot: odd labels drop one line.
    bool verspringen = false;
    bool pijl = false;              // set by the owner
    int32_t regelhoogte = 0;        // set by the owner
    int32_t aantalintervallen = 0;  // slots between the ends, at least 1
    int32_t hoogte = 0;             // plot height, set by the owner
    ext dichtheidsschaal = 0;       // pixels per unit of density (negative), set by the owner
    ext maxwaarde = 0;              // values at the two ends, set by the owner
    ext minwaarde = 0;

    // Labels, slots and the axis line for the area links..rechts above
    // `onder`. The division must be prepared and have its variable.
    void bepaalmaten(tdiagrammaat& maat, int32_t links, int32_t rechts, int32_t onder, tindeling& indeling);
    // Axis line, ticks, the labels when `labels`, and the arrow head.
    void teken(TCanvas& canvas, int32_t dx, int32_t dy, bool labels) const;
    // The x of a value between `minwaarde` and `maxwaarde`; `xbegin` when
    // that range has no width or the value is no number.
    int32_t geefx(ext waarde) const;
};

class t_yas {
public:
    int32_t breedte = 0;    // from the drawing offset to the axis: widest label + 10
    int32_t aspositie = 0;
    int32_t boven = 0;      // top of the plot
    int32_t onder = 0;      // bottom of the plot, set by the owner
    std::vector<std::string> teksten;  // six labels, top first
    int32_t pijlgrootte = 0;           // set by the owner
    bool procent = false;

    // Six labels from the maximum (rounded half to even) down to 0 in fifths.
    void bepaalmaten(tdiagrammaat& maat, ext maximum);
    // Frame, ticks, grid lines, labels and arrow head; the frame and grid end
    // at the absolute x `rechts`. A free division gets no labels.
    void teken(TCanvas& canvas, int32_t dx, int32_t dy, int32_t rechts, const tindeling& indeling) const;
    void teken(TCanvas& canvas, int32_t dx, int32_t dy, int32_t rechts, bool labels) const;
    // The y of tick i, 0 at the top to 5 at the bottom, before dy.
    int32_t geefy(int i) const;
};
