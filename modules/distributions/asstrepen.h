#pragma once

// Tick layout shared by the module's plots of a density or probability.

#include "core/assen.h"
#include "core/base/ext80.h"

// Lays the ticks bepaalasindeling finds over [lo, hi] on the axis; a density
// axis starts at zero, any other at its first tick.
void legstrepen(t_as& as, int decimalen, ext lo, ext hi, bool vanafnul);
