#pragma once
// A computed category list from rows of name, prior and likelihood texts.
#include <array>
#include <initializer_list>

#include "modules/bayes/bayescat.h"

inline tbayescatlist bayescat_lijst(std::initializer_list<std::array<const char*, 3>> rijen)
{
    tbayescatlist l;
    l.namen.clear();
    for (const auto& r : rijen) {
        tbayescategorie c;
        c.naam = r[0];
        c.cat.prior.settekst(r[1]);
        c.cat.likelihood.settekst(r[2]);
        l.namen.push_back(c);
    }
    l.berekenen();
    return l;
}
