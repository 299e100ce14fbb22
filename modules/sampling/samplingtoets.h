#pragma once
// The test page of the sampling-distribution window: every sample's z, t or
// chi-square value stacked over the curve of the test statistic's
// distribution. What the page computes lives here: that distribution, the
// sliders' default places and the expected range of the statistic.
#include <cstdint>

#include "core/base/ext80.h"
#include "core/verdeling.h"

enum tsamplingtoets : int32_t {
    toetsz = 0,
    toetst = 1,
    toetschi = 2,
};

// Degrees of freedom of samples of n: n - 1, and at least 1 so that the
// curve and the critical values exist (samples of one have no t or chi-square).
int32_t toetsvrijheidsgraden(int32_t n);

// The statistic's distribution: standard normal for z (and for the yes/no
// population's test), Student t and chi-square with n - 1 degrees of freedom.
tverdeling toetsverdelingvan(int32_t toets, bool janee, int32_t n);

// Where the two sliders stand when the test is chosen: ±1.96 for z, the t
// value with 2.5 % in each tail, and n/4 and 3n/2 for chi-square.
void standaardschuiven(int32_t toets, bool janee, int32_t n, ext& links, ext& rechts);

// What the expected range depends on.
struct tverwachtvraag {
    bool toetspagina = false;
    bool janee = false;
    int32_t toets = toetsz;
    int32_t n = 0;              // "Omvang"
    ext p = 0;                  // the yes/no population's proportion
    bool proportie = false;     // yes/no: "Proportie groen" rather than the count
};
// The range the picture's own axis takes before any sample exists. A
// yes/no population without a spread (n < 1, p of 0 or 1) keeps the range given.
void verwachtbereik(const tverwachtvraag& v, ext& onder, ext& boven);
