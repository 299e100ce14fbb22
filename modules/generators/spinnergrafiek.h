#pragma once
// The charts of the spinner window's result panes: the dot plot (fewer than
// 50 rounds) or the histogram of one result variable, and the pie chart of
// a spinner's outcomes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"
#include "modules/generators/spinnerrun.h"
#include "platform/canvas.h"

// Dots below this many records, bars from it on.
inline constexpr int32_t spinnerstaafvanaf = 50;

class t_as;

// The histogram's classes of variable v: counts per class and their titles;
// empty when v has no values.
struct tspinnerklassen {
    std::vector<int32_t> aantallen;
    std::vector<std::string> titels;
    int32_t grootste() const;
    int32_t totaal() const;
};
tspinnerklassen spinnerklassen(tsetup& setup, tvariabele& v);

// Draws the chart of tab 2 ("Dotplot/histogram") of variable v on `beeld`
// (which keeps its size): dots below 50 records, bars from then on. The
// colour kind takes the run's category colours.
void tekenspinnerverdeling(TBitmap& beeld, t_as& as, tspinnerrun& run, tvariabele& v);
// The pie of a chart `w` by `h`: its radius and centre, 20 pixels below the
// top and room for the title under it.
struct tspinnertaart {
    int straal = 1, cx = 0, cy = 0;
};
tspinnertaart spinnertaart(int w, int h);
// The slices of a pie of `aantallen` out of `totaal`, clockwise from twelve
// o'clock: each class with a count, from fraction `van` to `tot`, and the
// angle half way its edges where its label goes. None while `totaal` is 0.
struct tspinnersector {
    size_t klasse = 0;
    ext van = 0, tot = 0;
    ext labelhoek = 0;
};
std::vector<tspinnersector> spinnersectoren(const std::vector<int32_t>& aantallen, int32_t totaal);

// The pie chart of tab 3 for the spinner `spinner` (the up-down position)
// or, for the other kinds, the classes of v.
void tekenspinnertaart(TBitmap& beeld, tspinnerrun& run, tvariabele& v, int32_t spinner);
