#pragma once
// Showing the data sheet in one of the two modes of the start menu (module
// code 1000 "Data analyse" on `huidigesetup`, 7000 "Zorovuze" on
// `dataplotsetup`). The dispatcher makes the mode's data set current and
// switches between the modes on the result `databladwisselmodus`.
#include <cstdint>

class QWidget;
class tsetup;

// The sheet's modal result that asks its starter to open the other mode.
inline constexpr int databladwisselmodus = 30;

// The data set of the data-analysis sheet, set when that sheet opens (and
// when it replaces its data set); with `dataplotsetup` it tells whether both
// modes have been visited in this run.
extern tsetup* analysesetup;
// A Zorovuze sheet has been used in this run.
extern bool dataplotgebruikt;

// One visit: a data sheet on the current data set in data-analysis or
// Zorovuze mode, run modally; gives its modal result. The caller has made
// the mode's data set current.
int toondatablad(bool zorovuze);

// Asks whether to save a changed data set ("Bestand ... is gewijzigd
// Opslaan?"). True to go on (saved, or not to be saved); false when the user
// cancelled or the save failed. The data set is not freed.
bool vraagbewaren(tsetup* d, QWidget* ouder);
