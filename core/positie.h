#pragma once
// The outcome record of the sampling and resampling simulations: the value a
// dot plot shows and where the dot went. Samples, sample summaries, simulated
// intervals and F outcomes derive from it, so one dot stacking serves them
// all (modules/gedeeld/stippen.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"

class tposition {
public:
    virtual ~tposition() = default;

    ext waarde = 0;         // the plotted value
    int32_t xpos = 0;       // dot centre, pixel column
    int32_t ypos = 0;       // dot centre, pixel row; set by the stacking
    bool geplaatst = false; // placed by the stacking
    bool zichtbaar = false; // shown: its animation is over
};

// The outcome records of one sample or run; the array owns them.
using tpositionarray = std::vector<std::unique_ptr<tposition>>;

// `n` new zeroed records.
inline tpositionarray maakposities(size_t n)
{
    tpositionarray a;
    a.reserve(n);
    for (size_t i = 0; i < n; ++i)
        a.push_back(std::make_unique<tposition>());
    return a;
}
