#pragma once
// Splitting the current data set into subgroups by one or two variables:
// the working division of a split variable, and installing the divisions
// in the data set, which gives every record its group numbers (the second
// split running fastest in the combined number).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class tsetup;
class tvariabele;
class tindeling;

// A copy of the variable's own division, prepared for the variable, its
// titles prefixed with the variable's name for integer and decimal
// variables. The variable's summary is computed first.
std::unique_ptr<tindeling> nieuwesplitsindeling(tsetup& d, tvariabele& v);

// Installs the divisions (the data set takes them over) and numbers every
// record: groep1 and groep2 the 0-based class, the missing integer for a
// missing value or one in no class, 0 without that split; groepnummer
// groep1 * N2 + groep2. Only a second division becomes the first. A
// division without classes counts as none, so no split has zero groups.
// Both null: every split removed, one group.
void installeersplitsing(tsetup& d, std::unique_ptr<tindeling> eerste, std::unique_ptr<tindeling> tweede);

// The data set's split as its tables head their columns: whether it is
// split (and by a second variable too), each split's class count, titles
// and variable name.
struct tsplitskop {
    bool gesplitst = false;
    bool twee = false;  // a second split
    int32_t aantal1 = 1, aantal2 = 1;
    std::string splitsnaam1, splitsnaam2;
    std::vector<std::string> titels1, titels2;

    void leessplitsing(const tsetup& d);
};

// The rows of the dialog's grid: "   " and the number, and the title.
std::vector<std::pair<std::string, std::string>> splitsrijen(const tindeling& d);
