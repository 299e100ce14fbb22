#pragma once
// Count holders of the frequency and cross tables, and the class of a value
// in a prepared division. The data set fills them (tsetup::telfrequenties,
// tsetup::maakkruistabel); the windows read counts and totals.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"
#include "core/mylist.h"
#include "core/streamtext.h"

class tgegrecord;
class tindeling;

// A column holds at most this many classes (indexes 0..1000).
inline constexpr int32_t maxklassen = 1001;

// The counts of one group, one per class.
class tfrekcolumn {
public:
    std::vector<int32_t> frek;
    std::vector<int32_t> cumfrek;
    int32_t aantal = 0;
    int32_t totaal = 0;

    // n classes (at most 1001), all zero.
    explicit tfrekcolumn(int32_t n);
    // One more in class k: RangeError outside the column, OverflowError past 32 bits.
    void verhoog(int32_t k);
    // One more in the class of every option of the division that is in the set.
    void telmultipunt(const tindeling& d, tset64 set);
    void teltotaal();
};

// One column per group; the caller keeps the total over all groups apart.
class tfreklist : public townedlist<tfrekcolumn> {
public:
    void maaktotaal(tfrekcolumn& totaal) const;
};

// One cross table: a column per class of the column division, each counting
// over the classes of the row division, and the row totals.
class tcross : public townedlist<tfrekcolumn> {
public:
    std::unique_ptr<tfrekcolumn> totaalkolom;

    tcross(int32_t klassen, int32_t kolommen);
    void teltotalen();
};

// One cross table per group and, when the caller made it, their sum.
class tcrosslist : public townedlist<tcross> {
public:
    std::unique_ptr<tcross> totaaltabel;
};

// The class of a value in a prepared division, built once per counting.
// Ascending boundaries are searched by bisection and labels through a table;
// the answers are those of the first-match rule of tsetup::geefklasse.
class tklassezoeker {
public:
    explicit tklassezoeker(const tindeling& d);
    int32_t klasse(const tgegrecord& w) const;
    int32_t klasseint(int32_t w) const;
    int32_t klassereal(ext x) const;

private:
    int32_t klasselabel(int32_t w) const;

    uint16_t soort_ = 0;
    // Boundaries b[0..n] and the thresholds b[i] - 1e-15 of classes 1..n.
    std::vector<ext> grenzen_;
    std::vector<ext> drempels_;
    bool oplopend_ = true;
    // For a first guess of the class: classes per unit from b[0].
    ext perkeer_ = 0;
    // Labels: the first label index per value, by table or by sorted pairs.
    int32_t labelbasis_ = 0;
    std::vector<int32_t> labeltabel_;
    std::vector<std::pair<int32_t, int32_t>> labelparen_;
};

// The members of an option set whose character is the given code byte.
tset64 setleden(uint8_t code);
