#pragma once
// The texts a test expects in cells of a result table.
#include <gtest/gtest.h>

#include <initializer_list>

#include "analyses/uitslagtekst.h"

struct tverwachtecel {
    int rij, kolom;
    const char* tekst;
};

// Each cell named holds its text, as `cel` gives it for the case's two
// numbers in the order written; a failure names the cell.
template <class Cel>
void verwachtcellen(const Cel& cel, std::initializer_list<tverwachtecel> cellen)
{
    for (const tverwachtecel& c : cellen)
        EXPECT_EQ(cel(c.rij, c.kolom), c.tekst) << "cel " << c.rij << ", " << c.kolom;
}

// The same for the cells of a result table.
inline void verwachtcellen(const tuitslagtabel& t, std::initializer_list<tverwachtecel> cellen)
{
    verwachtcellen([&t](int rij, int kolom) { return t.tekst(rij, kolom); }, cellen);
}
