#pragma once
// The record card's layout: the shown variables as labelled fields top to
// bottom, in as many column pairs (names, values) as the card's height
// needs, and how the cursor walks through them.
#include <string>

class tsetup;
class tvariabele;

inline constexpr int kaartveldhoogte = 25;  // pixels per field row

struct tkaartindeling {
    int rijen = 1;       // fields per pair
    int paren = 1;       // column pairs
    bool eenpaar = true; // one pair: the card is as narrow as its fields, not as wide as the window
    int kolommen() const { return 2 * paren; }
};

// The layout for a card grid `hoogte` pixels high showing `aantal` variables.
tkaartindeling berekenkaart(int hoogte, int aantal);

// The shown variable of a cell, or -1 outside the shown ones.
int kaartveld(const tkaartindeling& k, int kolom, int rij, int aantal);

// The cursor moved by `delta` fields up (-1) or down (1): past the last row
// to the top of the next pair, above the first row to the bottom of the
// previous one; false where there is no next or previous pair.
bool kaartomhoog(const tkaartindeling& k, int& kolom, int& rij, int delta);
// The cursor moved to the same row of the pair `delta` / 2 to the side; in
// the last value column a row past the last field moves up to it.
bool kaartverplaats(const tkaartindeling& k, int& kolom, int& rij, int delta, int aantal);

// One line of the search list: "%4d   %s" with the record number from 1.
std::string zoekregel(int record, const std::string& tekst);
