#pragma once
// Bar diagrams and mosaic plots of a table pair, one view per pane (group 1,
// group 2, pooled, split out), on the cross-table drawing of
// modules/trees/kruisdiagram.h and modules/trees/mozaiek.h.
#include <cstdint>
#include <string>

#include "modules/trees/kruisdiagram.h"
#include "modules/trees/mozaiek.h"

class tsimpmat;

struct tsimpdiagramkeuze {
    int32_t view = 0;           // simpgroep1 .. simpuitgesplitst
    bool volgorde = false;      // the pane's order flag
    bool percentages = false;   // else counts
    bool gestapeld = false;     // else side by side
    int regelhoogte = 0;        // h
};

// The bars of a view: with `volgorde` the groups along the axis are the row
// categories (the groups in the pooled view) and the bars the outcomes.
tstaafdiagram maaksimpdiagram(const tsimpmat& paar, const tsimpdiagramkeuze& k);
// The whole diagram on a white canvas of breedte x hoogte, `titel` (the
// pane's view name) at its top left.
tstaafplaats tekensimpdiagram(TCanvas& canvas, int breedte, int hoogte, const tsimpmat& paar,
                              const tsimpdiagramkeuze& k, const std::string& titel);

// Side by side, the split-out view names each outcome under its two bars:
// the centre of that pair for group g and outcome oc (both 0-based).
int simpuitkomstmidden(const tstaafplaats& plaats, int g, int oc);

// The mosaic of table t (1, 2 or the pooled 3): rows the row categories
// (the groups in the pooled table), columns the outcomes.
tmozaiek maaksimpmozaiek(const tsimpmat& paar, int32_t t);
// The whole mosaic of a view on a white canvas; nothing when the view's
// table is empty. `stroken`: bands of the rows from the top.
void tekensimpmozaiek(TCanvas& canvas, int breedte, int hoogte, const tsimpmat& paar, int32_t view, bool stroken,
                      const std::string& titel);
// Where the split-out view puts group 1's part (its hatching), for tests.
TRect simpgroep1deel(const tsimpmat& paar, int breedte, int hoogte);
