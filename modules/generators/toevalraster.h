#pragma once
// The lab's results grid: which column shows which variable, the cell
// texts, and the data set the data sheet gets.
#include <cstdint>
#include <string>

#include "core/setup.h"

class ttoevallab;

struct ttoevalkolommen {
    int32_t kolomteller = 0; // statistics columns shown (0..3)
    int32_t kolomsom = -1, kolomgemiddelde = -1, kolomspreiding = -1;
    int32_t aantalkolommen = 1;
};

// The columns for the lab's current data set and the three ticks.
ttoevalkolommen bepaalkolommen(const ttoevallab& lab, bool som, bool gemiddelde, bool spreiding);

// The variable grid column `kolom` shows (column 0 and columns past the
// variables show none).
tvariabele* toevalkolomvariabele(const ttoevallab& lab, const ttoevalkolommen& k, int32_t kolom);

// The text of a cell; `rechts` says whether it is right-aligned. Row 0 is
// the header, row r record r.
std::string toevalceltekst(const ttoevallab& lab, const ttoevalkolommen& k, int32_t rij, int32_t kolom, bool& rechts);

// Removes from `kopie` (a copy of the lab's data set) the statistics
// variables whose box is not ticked, as the data sheet is to get it.
void toevalzonderstatistieken(const ttoevallab& lab, tsetup& kopie, bool som, bool gemiddelde, bool spreiding);
