#pragma once
// The analysis-of-variance tables of the simulation, cell by cell.
#include <gtest/gtest.h>

#include <cstddef>

// The header row every table opens with.
inline const char* const anovatabelkop[6] = {"Bron", "df", "Kwadratensom", "Gemiddelde Kwadraten Som", "F",
                                             "p-waarde"};

// The header row, then `rijen` below it; `cel(kolom, rij)` gives a cell's
// text.
template <std::size_t R, class Cel>
void verwachtanovatabel(const Cel& cel, const char* const (&rijen)[R][6])
{
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(cel(c, 0), anovatabelkop[c]) << 0 << "," << c;
    for (int r = 1; r <= static_cast<int>(R); ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(cel(c, r), rijen[r - 1][c]) << r << "," << c;
}
