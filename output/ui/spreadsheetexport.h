#pragma once
// Exporting data sets to the spreadsheet program: one workbook for the
// whole program run, each export adding a sheet; the workbook is rewritten
// as a real .xlsx file after every export and opened in the desktop's
// spreadsheet program. A progress dialog with "Annuleren" lets the user stop
// a long export; the rows written until then stay in the sheet.
#include <functional>
#include <string>

class QWidget;
class tsetup;
class tspreadsheetblad;

// Makes a fresh sheet ready: the first of a new workbook ("Sheet 1"), or,
// while the workbook of this run still exists, a new one named "Sheet "
// and its number.
tspreadsheetblad& startexcel();

// Writes the data set into the sheet of the last `startexcel`, then writes
// the workbook and opens it. False when the user stopped the export or the
// workbook could not be written (both said in the message box).
bool vulsheet(const tsetup& d, QWidget* ouder = nullptr);

// `startexcel` and `vulsheet`: the data sheet's "Excel" command, and what
// modules call to export a data set they made.
bool exporteernaarspreadsheet(const tsetup& d, QWidget* ouder = nullptr);

// The workbook file of this run (empty before the first export).
std::string exportwerkboekpad();

// Takes the place of the desktop's spreadsheet program, for tests; it gets
// the workbook's path. An empty opener restores the desktop's.
using twerkboekopener = std::function<bool(const std::string& pad)>;
void zetwerkboekopener(twerkboekopener o);
// Forgets the workbook of this run, so the next export starts a new one.
void vergeetexportwerkboek();
