#pragma once
// Texts of the two-way analysis: the cells of its grids and the pieces its
// output button sends. The level grids are those of the one-way groups grid
// without means (`anovagroepentabel` with counts).
#include <string>

#include "analyses/tweeweg.h"
#include "analyses/uitslagtekst.h"

inline constexpr const char* tweewegmetkop = "Variantie analyse met interactie";
inline constexpr const char* tweewegzonderkop = "Variantie analyse zonder interactie";
inline constexpr const char* tweewegmiddelkop = "Gemiddeldes";

// The means grid, (a + 2) x (b + 2). A cell holds two lines separated by
// "\n": the mean (or "*" for an empty cell) and "(" count ")"; the corner
// holds the column factor's name, then the row factor's name. The last row
// and column are the margins, headed "Totaal".
tuitslagtabel tweewegmiddeltabel(const ttweeweguitslag& u, const ttweeweginvoer& invoer);

// The table with interaction (6 x 6) or without (5 x 6). Values only while
// the table is current; the header of column 3 holds a line break.
tuitslagtabel tweewegtabel(const ttweeweguitslag& u, const ttweeweginvoer& invoer, bool metinteractie);

// Everything the output button sends: the variable line, the means table,
// then per model its Levene table, its analysis-of-variance table and the
// place of its plot (picture 0 with interaction, 1 without).
tuitslaglijst tweeweguitvoer(const ttweeweguitslag& u, const ttweeweginvoer& invoer);
