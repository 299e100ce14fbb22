#pragma once
// A chance simulation window for the screenshots in docs/screenshots.
#include <memory>

#include "core/loper.h"
#include "core/toeval.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

// The window with seeded draws, on the test's tick source and clock, shown
// on the whole screen.
template <class F>
struct tschermsim {
    const tvastzaad vast{20261216};
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    F f{nullptr, std::unique_ptr<ttikbron>(timer), &klok};
    tschermsim() { schermopen(f); }
    void tik(int n)
    {
        for (int i = 0; i < n; ++i)
            timer->tik();
    }
};
