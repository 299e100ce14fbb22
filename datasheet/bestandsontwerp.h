#pragma once
// The design of a data set as a whole: the checks of the design grid
// before it is accepted, moving variables in it, the lines of the variable
// output, and the template of the file description.
#include <string>
#include <vector>

class tsetup;
class tvariabele;
class tvarlist;

// The first variable that cannot stand, with its message: no name, a name
// that an earlier variable has (letter case ignored), no type yet, or a
// fault that the variable's own design check finds. -1 when all pass.
int controleerontwerp(tvarlist& lijst, std::string& melding);

// "Omhoog" and "Omlaag": the variable at `index` changes places with its
// neighbour; false at the top or bottom.
bool verschuifvariabele(tvarlist& lijst, int index, int richting);

// A division worth listing as bounds: equal widths with start and width
// set, or at least two free boundaries.
bool heeftbruikbareindeling(const tvariabele& v);

struct topzetkeuze {
    int van = 1, tot = 0;  // variables numbered from 1, both included
    bool toelichting = false;
    bool labels = false;
    bool grenzen = false;
};
// The lines of "Uitvoer variabelen": a heading with the data set's caption,
// the number of variables and the date, a column heading, and per variable
// its number, name and type (with comment, labels or bounds as chosen).
std::vector<std::string> bestandsopzetregels(const tsetup& d, const tvarlist& lijst, const topzetkeuze& k,
                                             const std::string& datum);

// The eleven lines "Default" adds to the file description.
std::vector<std::string> toelichtingsjabloon();
