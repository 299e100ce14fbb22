#pragma once
// Probability trees of a table pair, one per pane of "Kruistabellen
// vergelijken": of group 1, of group 2, of the pooled table, or split out
// (group, row category, outcome). They use the node, layout and drawing of
// the cross-table trees (modules/trees/kruisboom.h).
#include <cstdint>
#include <memory>

#include "modules/trees/kruisboom.h"

class tsimpmat;

// The views of a pane, as its choice numbers them.
enum : int32_t { simpgroep1 = 0, simpgroep2 = 1, simpsamen = 2, simpuitgesplitst = 3 };

class tsimpboomtabel {
public:
    // 0 the outcome variable first, 1 the row (or group) variable first.
    explicit tsimpboomtabel(uint8_t orientatie) : orientatie(orientatie) {}

    std::unique_ptr<tmybranch> wortel;
    uint8_t orientatie = 0;
    bool samen = false, uitgesplitst = false;
    int32_t view = simpgroep1;
    bool overgangspercentages = false;
    bool resultaatpercentages = false;

    // A new tree of the view's shape, filled.
    void maakboom(const tsimpmat& paar, int32_t view);
    // Names and counts anew, the shape kept.
    void vulboom(const tsimpmat& paar);
    // The widest end-level name plus twice "ww".
    int labelbreedte(TCanvas& canvas, const tsimpmat& paar) const;
    tboomopmaak opmaak(TCanvas& canvas, const tsimpmat& paar) const;
    // Lays the tree out for the container and draws it on the bitmap.
    void teken(TBitmap& bitmap, const tsimpmat& paar, int containerbreedte, int containerhoogte);
};
