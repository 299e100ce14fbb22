#pragma once
// The chart the binomial, hypergeometric and Poisson pages share: the values
// lo..hi as bars on the window's pair of axes, coloured by the table's
// selected cell, an approximation as dots or as the normal curve, and the
// boxplot recorded as the upper tail falls. Each page lays out its own
// vertical axis first and says what its distribution is.
#include <cstdint>
#include <functional>
#include <string>

#include "core/assen.h"
#include "modules/distributions/binomiaal.h"

struct tdiscreetmodel {
    int32_t lo = 0, hi = 0;
    std::string randtekst;                // its width stays free right of the axis
    const tlabelregel* labels = nullptr;  // null: the window's own rule
    std::function<ext(int32_t)> punt;     // P(X = k)
    std::function<ext(int32_t)> boven;    // P(X > k)
    std::function<ext(int32_t)> stip;     // the purple dot at k; empty: none
    bool normaal = false;                 // the green normal curve with mu and sigma
    ext mu = 0, sigma = 0;
};

// Draws the chart on a canvas of the given size that is its background
// already; the vertical axis's range and step are set by the caller.
tbinomiaaluitslag tekendiscreet(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tdiscreetmodel& model,
                                const tbinomiaalbeeld& beeld);

// The vertical axis from 0 to `maximum` with a step that
// `bepaalasindeling` gives 4 decimals over 0..`bereik`.
void discreteyas(t_as& y, ext maximum, ext bereik);

// The label rule of the hypergeometric and Poisson pages: 5 below a range
// of 50, 10 below 200, 25 below 500, else 50; every value below 20.
const tlabelregel& discretelabels();
