#pragma once
// The small picture of the chosen kind's distribution beside the parameter
// pages: ranges, spikes and curves of each page, computed without drawing.
// The window maps them onto its axes (modules/generators/ui/).
#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/ext80.h"
#include "modules/generators/toeval.h"
#include "platform/canvas.h"

// The probability that the k-th success, at success probability p, falls on
// trial n; 0 for k > n.
ext negbinkans(int32_t k, int32_t n, ext p);
// Sorts waarden[lo..hi] ascending in place (quicksort on the middle element).
void sorteerwaarden(int32_t lo, int32_t hi, std::vector<ext>& waarden);

// Throwing a fair die with `vlakken` faces until `verschillend` different
// faces have shown: kans[t] is the probability that this happens at throw t
// (index 0 unused). Stops at the table length or at the first throw after
// the most likely one whose probability is below 1% of it.
struct tverschillendkansen {
    std::vector<ext> kans;
    ext grootste = 0;
    int32_t laatste = 0; // the last throw with at least 1% of the largest
};
tverschillendkansen verschillendkansen(int32_t vlakken, int32_t verschillend);

// The parameter page of a kind: both list kinds share page 9.
inline int32_t toevalpagina(int32_t soort) { return soort <= 9 ? soort : soort - 1; }

struct tverdelingbeeld {
    enum class tfiguur { geen, rechthoek, spaken, bernoulli, normaal, exponentieel, wild, driehoek };
    tfiguur figuur = tfiguur::geen; // geen: background, top line and title only
    bool xlijn = true;               // the horizontal axis with its line
    ext xmin = 0, xmax = 1, ymax = 1;
    std::vector<std::pair<ext, ext>> spaken; // value, height
    // Outline in values, for the filled areas (exponential, mixture, triangle,
    // rectangle), closed along the axis.
    std::vector<std::pair<ext, ext>> omtrek;
    // Normal curves: mean, spread and the factor of their height.
    struct tkromme {
        ext mu = 0, sigma = 1, factor = 1;
        TColor kleur = clBlack;
    };
    std::vector<tkromme> krommen;
};

// Lays out the picture of the chosen kind: checks the parameters with
// `startparameters` and sets the display range and decimals of some kinds,
// and sorts the list of the list kinds, as the drawing does.
tverdelingbeeld berekenverdelingbeeld(ttoeval& t, const ttoevalinstellingen& in);
