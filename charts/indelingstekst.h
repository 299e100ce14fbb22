#pragma once
// What the class-interval dialog computes without a window: the line of
// class bounds under the equal-width classes, the start and width that a
// new number of classes gives, and the freely typed boundaries with what
// OK makes of them.
#include <string>

#include "core/indeling.h"
#include "core/mylist.h"

// "Grenzen intervallen :" and the bounds of the division's equal-width
// classes, in the way of the division's variable (whole numbers for an
// integer variable, its decimals otherwise); empty when start or width is
// not set or the width is not positive.
std::string geefintervaltekst(const tindeling& d);

// The decimals that write the bounds s + i w of equal classes as they are:
// `basis` (the variable's own), or more when start or width has more, at
// most 6. A width of 2.5 on whole numbers then reads 2.5, never 2 or 3.
int klassengrensdecimalen(int basis, ext s, ext w);

// The shortest text of a start or width; empty for the missing value.
std::string indelingsgetaltekst(ext x);

// The number of classes typed: values outside 2..100 change nothing (false).
// Otherwise the count is stored and, when the variable has a source with
// values to go by, start and width are recomputed for it.
bool zetaantalklassen(tindeling& d, int n);

// One boundary as typed on the free page.
class tfreerecord {
public:
    ext waarde = 0;
    std::string tekst;
    bool geldig = false;  // the text reads as a number, which is `waarde`

    void zettekst(const std::string& t);
};

// The boundaries of the free page; a row may always be added or inserted.
class tfreerecords : public tmylistvan<tfreerecord> {
public:
    bool isleeg(int) const override { return false; }
    ptr nieuwitem() const override { return std::make_unique<tfreerecord>(); }
    bool isgoed(int) const override { return true; }
};

// The free division's texts as rows of the grid.
void vulvrijegrenzen(const tfreeindeling& vrij, tfreerecords& grenzen);

// OK: rows that are no number are dropped, the rest sorted by value with
// equal values once, and their texts become the free division. The kind
// becomes free only when the free page is active and at least three
// boundaries (two classes) remain; otherwise the division is equal-width.
void neemvrijegrenzenover(tfreerecords& grenzen, tindeling& d, bool vrijepagina);
