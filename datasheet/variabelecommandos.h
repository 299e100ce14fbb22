#pragma once
// Adding, changing, removing and moving variables from the data sheet. Each
// leaves the data set consistent and the shown list rebuilt; variable
// objects may be replaced, so callers take the variables they need from the
// results and the shown list, never from before the call.
#include <memory>

#include "datasheet/toonlijst.h"

class tsetup;
class tvariabele;

enum class tinvoegplek { achteraan, na, voor };

// Adds a designed variable: at the end, or after or before `geklikt`. It
// shows at `kolom` (the last pressed column, 0 for none), so next to the
// clicked one on the chosen side. The split is lifted. Gives the added variable.
tvariabele* voegvariabeletoe(tsetup& d, ttoonlijst& toon, std::unique_ptr<tvariabele> nieuw, tvariabele* geklikt,
                             tinvoegplek plek, int kolom, bool labelsaan);

// Puts the designed copy in the place of `oud`. A new type restructures
// every record (values converted through their texts); otherwise the copy
// simply takes the old one's place. The split is lifted. Gives the copy.
tvariabele* wijzigvariabele(tsetup& d, ttoonlijst& toon, tvariabele* oud, std::unique_ptr<tvariabele> kopie);

// Removes the variable and restructures the records.
void verwijdervariabele(tsetup& d, ttoonlijst& toon, tvariabele* v);

// `n` new variables made from the template, appended with the next free
// names "V" and a number.
void maaknieuwevariabelen(tsetup& d, ttoonlijst& toon, const tvariabele& sjabloon, int n, bool labelsaan);

// A column moved in the sheet: the two shown variables change places,
// and so do their shown positions.
void verwisselkolommen(ttoonlijst& toon, int i, int j);

// The "Labels" choice applied: categorical variables show their labels
// exactly when it is on, every other variable never.
void zetlabels(tsetup& d, bool labelsaan);
