#pragma once
// The least-squares line of a set of (x, y) pairs for the dancing
// scatterplots, its equation text and the data set of one record per sample.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"

class tsetup;
class tpersoon;

class tregres {
public:
    int32_t n = 0;
    ext somx = 0, somx2 = 0, somxy = 0;
    ext gemx = 0, gemy = 0;
    ext sxx = 0;
    ext r = 0;
    ext covariantie = 0;
    ext s = 0;
    ext somy = 0, somy2 = 0;
    ext b1 = 0, b0 = 0;
    ext syy = 0;
    ext residu = 0;
    ext r2 = 0;
    ext sb0 = 0, sb1 = 0;
    bool geldig = false;

    void voegtoe(ext x, ext y)
    {
        ++n;
        somx += x;
        somx2 += x * x;
        somy += y;
        somy2 += y * y;
        somxy += x * y;
    }
    // The line from the sums; without a fit (fewer than 3 pairs, all x or
    // all y equal) `geldig` is false and the coefficients stay as they were.
    void bereken();
    // Standard deviations with divisor n - 1; missing below two pairs.
    ext sdx() const;
    ext sdy() const;
};

// "y-part" of the equation: the constant, then the signed slope times x.
// `decimalen` as getalnaartekst takes it.
std::string maakvergelijking(ext b1, ext b0, const std::string& xnaam, int decimalen);

// The results data set: the nine columns r, b0, sb0, b1, sb1, the means and
// standard deviations of x and y.
std::unique_ptr<tsetup> maakregressieresultaten();
// Appends one sample's record; a sample without a fit leaves r, b0, sb0,
// b1 and sb1 missing.
void voegregressieresultaattoe(tsetup& resultaten, const tregres& steekproef);
