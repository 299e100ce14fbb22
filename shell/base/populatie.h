#pragma once
// The population data set of the dancing and many-samples windows for one
// opening. Opened as a module, `populatiesetup` is the current data set (the
// command line's data file taken over when there is none yet) and the data
// set current when the window closes is the population of the next opening.
// Opened from the data sheet, the sheet's data set is borrowed: the window
// works on it, never frees it, and it never becomes `populatiesetup`.
#include <functional>

class tsetup;

void toonoppopulatie(const std::function<void()>& toon);
void toonopgeleendepopulatie(tsetup& blad, const std::function<void()>& toon);

// A window that replaces its current data set lets the old one go here: a
// borrowed data set stays with its owner, any other is freed.
void laatpopulatiegaan(tsetup* oud);
bool isgeleendepopulatie(const tsetup* d);
