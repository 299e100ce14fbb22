#pragma once
// Dot stacking of the sampling, resampling, ANOVA-simulation and guessing
// windows: one filled circle per outcome, dots that would overlap piled on
// each other so the plot reads as a histogram of beads. Dots are placed in
// passes under a ceiling that rises by the radius, so low places fill before
// high ones, and a pile taller than the room is shrunk to fit.
//
// Not the dot diagram of the charts (core/schuiven.h), whose passes and
// climbing rule differ.
//
// A dot rises past a placed dot d it overlaps (centres less than 2r apart
// across, and d's centre above its own height minus r) to the height where
// it touches d: d's height plus round(sqrt(4r² - dx²)). The placed dots are
// met in index order, and the height is the last one reached, not the
// largest.
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"

// Stacks stippen[van..tot] (the part of it that exists), whose `xpos` the
// caller has set, with radius r (at least 1). `basis` is the canvas row of
// the base line and `hoogte` the room above it. On return every dot of the
// range is placed and its `ypos` is its centre's canvas row.
void stapelposities(int32_t basis, int32_t hoogte, int32_t van, int32_t tot, std::span<tposition* const> stippen,
                    int32_t r);

// Sets `xpos` to round(waarde * schaal + verschuiving) for every dot of the
// list and stacks them with radius 4: the dots 0..k (k lowered to the last
// dot of a shorter list) in passes, the others one by one on top, each at
// the highest point of its climb and without a ceiling. k <= 0 puts every
// dot on top.
void stapelstippenlijst(std::span<tposition* const> lijst, int32_t basis, int32_t hoogte, int32_t k, ext schaal,
                        ext verschuiving);

// The records of an owning array or list as the pointers the stacking takes.
template <class C>
std::vector<tposition*> positieverwijzingen(C& lijst)
{
    std::vector<tposition*> p;
    p.reserve(lijst.size());
    for (auto& e : lijst)
        p.push_back(&*e);
    return p;
}

template <class C>
void stapelposities(int32_t basis, int32_t hoogte, int32_t van, int32_t tot, C& stippen, int32_t r)
{
    const std::vector<tposition*> p = positieverwijzingen(stippen);
    stapelposities(basis, hoogte, van, tot, std::span<tposition* const>(p), r);
}

template <class C>
void stapelstippenlijst(C& lijst, int32_t basis, int32_t hoogte, int32_t k, ext schaal, ext verschuiving)
{
    const std::vector<tposition*> p = positieverwijzingen(lijst);
    stapelstippenlijst(std::span<tposition* const>(p), basis, hoogte, k, schaal, verschuiving);
}
