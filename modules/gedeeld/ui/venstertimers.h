#pragma once
// The timers and clock a window's test moves by hand, passed to the window
// it makes; null members get real ones.
#include <memory>

#include "core/loper.h"

struct ttweetimers {
    std::unique_ptr<ttikbron> timer1, timer2;
    const tmsklok* klok = nullptr;
};
struct tdrietimers : ttweetimers {
    std::unique_ptr<ttikbron> timer3;
};
