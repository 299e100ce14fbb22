#pragma once
// A sorted list of fixed observations with its statistics, as the models
// keep a sample.
#include <vector>

#include "modules/gedeeld/sortlijst.h"

template <class T>
tsortlist gesorteerdelijst(const std::vector<T>& waarden)
{
    tsortlist s;
    for (T x : waarden)
        s.Add(x);
    s.sorteer();
    s.berekenkentallen();
    return s;
}
