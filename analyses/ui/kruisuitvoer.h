#pragma once
// Cross tables on their way out: the laid-out tables as the output layer's
// tables, the picture the window shows, and the printer, text, clipboard,
// Word and rich-text outputs the window and the bulk run share. Only the
// printer and rich-text paths need widgets; the rest is plain.
#include <string>
#include <vector>

#include "analyses/kruistabel.h"
#include "analyses/ui/opmaakuitvoer.h"
#include "output/ttabel.h"

class QWidget;
class TBitmap;
class TCanvas;


// What the window's picture needs, measured on the canvas it is drawn on.
struct tkruismaten {
    int breedte = 0;      // widest table
    int hoogte = 0;       // title, tables with their gaps, chi-square lines
    int titelhoogte = 0;  // 0 without a title
    int regelhoogte = 0;  // row height of the last table
};

// Measures with thin pen 1 and thick pen 2; a titled table is followed by a
// gap of two row heights.
tkruismaten meetkruistabellen(TBitmap& plaatje, const std::string& titel, std::vector<ttabel>& tabellen,
                              size_t chiregels);
// Fills the picture white and draws the title, the tables (thick pen 3)
// from x and the chi-square lines below them.
void tekenkruistabellen(TBitmap& plaatje, int x, const std::string& titel, std::vector<ttabel>& tabellen,
                        const std::vector<std::string>& chiregels);

// One print job, through the print gate: tables one below the other (thick
// pen 4), a new page when a table after the first does not fit, then the
// chi-square lines. False when refused or failed (said so).
bool printkruistabellen(std::vector<ttabel>& tabellen, const std::vector<std::string>& chiregels, QWidget* ouder);
// Every table as a real table at the end of Word-uitvoer, then the lines.
void kruistabellennaarword(std::vector<ttabel>& tabellen, const std::vector<std::string>& chiregels);
// The caption line, the tables and the lines to the rich-text window; with
// `tonen` the window is shown modally.
void kruistabellennaarrichview(const std::string& caption, std::vector<ttabel>& tabellen,
                               const std::vector<std::string>& chiregels, bool tonen);
// Lines on the clipboard, as the text output puts them there.
void kruisregelsnaarklembord(const std::vector<std::string>& regels);
