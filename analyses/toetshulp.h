#pragma once
// Helpers of the rank and two-group tests: the value pairs of the included
// records, runs of tied values in a sorted sequence with their midranks, and
// means and centred sums of squares that keep their digits for data far
// from 0.
#include <cstddef>
#include <vector>

#include "core/base/ext80.h"
#include "core/setup.h"

// Calls run(s, e) for every run of tied values at the 0-based positions
// s .. e - 1 of the ascending sequence waarde(begin) .. waarde(eind - 1);
// gelijk(first of the run, candidate) decides whether the candidate joins.
template <class Waarde, class Gelijk, class Run>
void voorelkeknoop(size_t begin, size_t eind, Waarde waarde, Gelijk gelijk, Run run)
{
    size_t s = begin;
    while (s < eind) {
        size_t e = s + 1;
        while (e < eind && gelijk(waarde(s), waarde(e)))
            ++e;
        run(s, e);
        s = e;
    }
}

// The mean of the 1-based ranks s + 1 .. e of a run.
inline ext middenrang(size_t s, size_t e) { return (static_cast<ext>(s) + static_cast<ext>(e) + 1) / 2; }

// Mean and sum of squared deviations of values, shifted by the first value:
// constant data give their value as the mean and exactly 0 as the sum.
struct tcentraal {
    size_t n = 0;
    ext gemiddelde = 0;
    ext kwadratensom = 0;
};

inline tcentraal centreer(const std::vector<ext>& x)
{
    tcentraal c;
    c.n = x.size();
    if (x.empty())
        return c;
    const ext x0 = x.front();
    ext s = 0;
    for (const ext v : x)
        s += v - x0;
    c.gemiddelde = x0 + s / static_cast<ext>(c.n);
    for (const ext v : x)
        c.kwadratensom += (v - c.gemiddelde) * (v - c.gemiddelde);
    return c;
}

// The values of the two variables of every included record that has both.
inline void leesparen(const tsetup& d, const tvariabele& v1, const tvariabele& v2, std::vector<ext>& x1,
                      std::vector<ext>& x2)
{
    for (const auto& p : d.personen->items()) {
        ext a = 0, b = 0;
        if (p->meetellen && d.geefgetal(v1, p.get(), a) && d.geefgetal(v2, p.get(), b)) {
            x1.push_back(a);
            x2.push_back(b);
        }
    }
}
