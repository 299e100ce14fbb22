#pragma once
// The groups of an analysis of variance: what the grouping dialog shows and
// stores, and the observations gathered per group from the data set. The
// analyses work on their own division and their own group numbers, so the
// data set's split and every record's group numbers stay as the user left
// them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analyses/uitslagtekst.h"
#include "core/base/ext80.h"

class tsetup;
class tindeling;
class tvariabele;

// Most groups of a one-way analysis: a class division has at most 1000 classes.
inline constexpr int32_t maxanovagroepen = 1000;

// ---- the grouping dialog ----

// The label above the grid.
std::string groepindelingkop(const tindeling& d);
// Rebuilds the division's titles and gives the grid: the header row
// "Nummer", "Naam deelgroep", then one row per group (number, title). A
// division that cannot be made (more classes than a division holds) gives
// the header alone and the Dutch message for the message box.
tuitslagtabel groepindelingrooster(tindeling& d, std::string& melding);
// "Indeling" (redesign the classes) only for a grouping variable that is not categorical.
bool indelingknopzichtbaar(const tindeling& d);
// "Variabele": the slot receives a copy of the variable's own division,
// linked to the variable, and the variable's summary is refreshed.
void kiesgroepvariabele(tsetup& s, tvariabele& v, std::unique_ptr<tindeling>& slot);
// OK: the class bounds are rebuilt and the typed names become the group
// names, in order (a missing name is an empty one).
void neemgroepnamenover(tindeling& d, const std::vector<std::string>& namen);

// ---- group numbers and observations ----

// Each record's 0-based class in the prepared division `d` (its titles and
// bounds made), or `ontbrekendint` when its value is missing or in no class.
// Excluded records get a number too; callers skip them. Reads only.
std::vector<int32_t> bepaalgroepnummers(const tsetup& s, const tindeling& d);

// Counts of the included records per class of `d`, for the groups grid
// before a dependent variable is chosen.
std::vector<int32_t> telgroepen(const tsetup& s, const tindeling& d);

// The observations of a one-way analysis: for every class of the division
// (empty ones too) its title and the values of the dependent variable of the
// included records in that class.
struct tanovainvoer {
    std::string variabelenaam;
    int decimalen = 2;  // stored decimals of the dependent variable
    std::vector<std::string> namen;
    std::vector<std::vector<ext>> waarden;
};

// Fills `invoer` from the data set. False with a Dutch message when the
// division has more than `maxanovagroepen` classes, false with an empty
// message when it has none.
bool verzamelanova(const tsetup& s, const tindeling& groepering, const tvariabele& afhankelijke, tanovainvoer& invoer,
                   std::string& melding);
