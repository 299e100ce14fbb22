#pragma once
// The drag rule of the charts of the distributions and hypothesis-test
// windows: a handle is taken within fewer than 10 pixels of it, and the
// pointer's pixel is turned back into a value on the axis as the last
// drawing laid it out.
#include <cstdlib>

#include "core/assen.h"
#include "core/base/ext80.h"

inline constexpr int sleepafstand = 10;

// Nine pixels beside a handle take it, ten do not.
inline bool binnensleepafstand(int muis, int plek) { return std::abs(muis - plek) < sleepafstand; }

// pixel = a * value + b along a horizontal axis.
struct tpixelschaal {
    ext a = 0, b = 0;

    // The mapping of the axis's range onto its pixels x1..x2.
    static tpixelschaal van(const t_as& as);
    bool geldig() const { return a != 0; }
    ext waarde(int pixel) const { return geldig() ? (pixel - b) / a : 0; }
    // The same as value = pixel * waardeperpixel + waardebijnul.
    ext waardeperpixel() const { return geldig() ? 1 / a : 0; }
    ext waardebijnul() const { return geldig() ? -b / a : 0; }
};
