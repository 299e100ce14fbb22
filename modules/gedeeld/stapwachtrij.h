#pragma once
// The runner row most module windows start from: "Stap" switches the timer
// off and waits for "Volgende", and Start makes the first step at once.
#include <cstdint>

#include "core/loper.h"

// Such a row with "Normaal" every `traag` ms, "Snel" every `snel` ms and
// the keys `toetsen`; the rest as a row has it by default.
tloperrij stapwachtrij(int32_t traag, int32_t snel, ttoetsen toetsen);
