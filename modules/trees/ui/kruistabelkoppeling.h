#pragma once
// How the cross-table window "Kruistabel analyse" joins the program: its
// module code, the ".crs" documents named at start-up, the data sheet's
// cross-table window and the hand-over from the simulations.
#include <memory>
#include <string>

class QWidget;
class tvulmat;
struct tmodulestart;
struct tstartdocument;

// Module 6009: the window on the current table (the example when there is none).
void startkruistabel(const tmodulestart& module);

// A ".crs" document named at start-up becomes the current table; a damaged
// one is refused with the message in `fout` and the table stays.
bool leeskruistabeldocument(tstartdocument& document, std::string& fout);

// Module 6009 and the ".crs" reader; the window in the data sheet's window
// table (the cross-table window's
// "Kruistabel Analyse", with its counted table) and in the hand-over
// registry (a table with names and counts, e.g. expected counts).
void koppelkruistabelvensters();

// Runs the window on `tabel` as the current table and gives its modal
// result; afterwards the previous current table is back and whatever table
// was current at the end (the one handed in, or one the user opened or
// started in its place) is freed. `vastecategorien` hides the reshaping.
int toonkruistabel(QWidget* ouder, std::unique_ptr<tvulmat> tabel, bool vastecategorien);
