#pragma once
// Starting the data sheet: the two modes of the start menu (module code 1000
// "Data analyse" on `huidigesetup`, 7000 "Zorovuze" on `dataplotsetup`) and
// the switch between them.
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

// The whole start of module 1000 or 7000: the mode's data set is made
// current (an empty one when there is none; Zorovuze takes a data file of
// the command line when it has none yet and keeps the data-analysis set
// aside), the sheet runs, and a result of 30 opens the other mode, again and
// again. Gives the last sheet's result; other codes open nothing and give 0.
int startdatablad(int32_t modulecode);

// Asks whether to save a changed data set ("Bestand ... is gewijzigd
// Opslaan?"). True to go on (saved, or not to be saved); false when the user
// cancelled or the save failed. The data set is not freed.
bool vraagbewaren(tsetup* d, QWidget* ouder);
