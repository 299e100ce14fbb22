#pragma once
// The worked-out binomial test of the conclusion tests: 5 of 20 throws of
// a coin, tested against p = 0.5 at level 0.05.
#include <string>

#include "modules/distributions/uitgewerkt.h"

inline tbinomiaalconclusie muntconclusie(const std::string& onderwerp)
{
    tbinomiaalconclusie c;
    c.titel = "Binomiale toets";
    c.onderwerp = onderwerp;
    c.p0 = "0.5";
    c.statistiek = "aantal";
    c.niveau = "0.05";
    c.n = 20;
    c.k = 5;
    c.kritiek = {5, 21};
    return c;
}
