#pragma once
// The data sheet's launch pads: the commands of the menus "&Grafiek",
// "&Tabel", "Kentallen", "&Opties" > "&Bulk uitvoer", "&Meer statistiek" and
// "Resampling". Each lets the user choose variables with the shared pickers
// and opens its results window through the window table
// (datasheet/ui/vensterregister.h); a window that is not in the program says
// so, before anything is asked.
#include <string>
#include <vector>

#include "core/setup.h"

// Registers every launch-pad command on the sheet under its handler name,
// and the show-all container's row of the window table (through the shell's
// show-all starter) unless a library registered one.
void koppellanceercommandos();
// The handler names koppellanceercommandos registers.
std::vector<std::string> lanceerhandlers();

// The shared one-variable picker for a results window's "Variabele" button:
// always shown, on the window's candidates and help context, with the
// caption the sheet gave it and the last choice selected. Null on
// "Annuleren".
tvariabele* kiesandervariabele(const tkeuzelijst& kandidaten, int helpcontext);
