#pragma once
// The sums a least-squares line and its correlation are computed from,
// added up point by point, and from them n times the sums of squares and
// products about the means.
#include "core/base/ext80.h"

struct tkwadratensommen {
    ext sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;

    void tel(ext x, ext y)
    {
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    ext kxx(ext n) const { return n * sxx - sx * sx; }
    ext kyy(ext n) const { return n * syy - sy * sy; }
    ext kxy(ext n) const { return n * sxy - sx * sy; }
};
