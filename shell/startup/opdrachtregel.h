#pragma once
// The command line: its items, the settings file and start code they name,
// and the documents they hand to the modules.
#include <string>
#include <vector>

// Fills `parameterlijst` with the arguments (none: no list). An argument that
// names an existing ".WNQBX" file replaces all of them by that file's lines.
void leesparameters(const std::vector<std::string>& argumenten);

// From the items: the settings file (an address that answers, a name without
// folder found in the program folder, or a file that exists), the start code
// and "TOONINFO".
void kiesuitparameters();

// Applies every item in order: data files, experiment definitions,
// assignment texts and lessons are read now (a failed data download is shown
// and the start goes on); a module document is read now by the reader its
// module registered, or waits by name while the module is not in the
// program; "NOSHOW", a start code, and L, T, W, H with 0 to 100 placing the
// assignment window in percent of the screen. With an assignment, its
// window's rectangle and visibility come from these.
void openparameters(int schermbreedte, int schermhoogte);
// The same on the primary screen.
void openparameters();

// The extension with its dot ("" for none), as written.
std::string extensievan(const std::string& item);
// Everything up to and including the last folder separator.
std::string mapvan(const std::string& item);
// The full name of a local file that the item names, relative names taken
// from the folder the program was started in; "" when there is no such file.
std::string lokaalbestand(const std::string& item);
