#pragma once
// The outputs of a table of text cells that need the printer, the
// clipboard or the document window.
#include <vector>

class QWidget;
class ttabel;

// Each table on a page of its own, in one print job, through the print
// gate: thin pen 1, thick pen 4 (printer dots), measured in the printer
// font. False when refused or failed (said so).
bool printtabellen(const std::vector<ttabel*>& tabellen, QWidget* ouder);
bool printtabel(ttabel& tabel, QWidget* ouder);

// Tab-separated text on the clipboard.
void tabelnaarclipboard(const ttabel& tabel);

// A real table at the end of the Word-uitvoer document.
void tabelnaarword(ttabel& tabel);
