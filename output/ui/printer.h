#pragma once
// The program's one printer and the one gate every print path passes.
// The printer keeps its orientation, page size and printer font for the
// whole run, so a choice made once stays in force. On a machine without a
// printer it writes a PDF file, whose name is asked when a job begins.
#include <QString>

#include <functional>

class QPainter;
class QRect;
class QPrinter;
class QFont;
class QFontMetrics;
class QWidget;
struct TFont;

// Created on first use; lives until the program ends.
QPrinter& programmaprinter();

// True when the active profile allows printing; otherwise shows
// "Printen niet toegestaan" in a warning box and returns false.
bool magprinten();

// The printer font chosen in the printer settings (a default until then).
QFont& printerlettertype();
void zetprinterlettertype(const QFont& f);
// The printer font as the drawing layer names fonts.
TFont printercanvasfont();
// Metrics of the printer font on the printer itself.
QFontMetrics printerfontmetriek();

// Qt's print dialog on the program's printer ("Printerinstellingen").
// Returns true when the user confirmed. Passes the print gate first.
bool printerinstellingen(QWidget* ouder);

// Portrait or landscape, for every later job of the program.
bool printerislandschap();
void zetprinterlandschap(bool landschap);

// Whether the program prints to PDF files (no printer on this machine).
bool printnaarpdf();
// The PDF file of the next jobs, asked no more (tests, tools). Empty: ask.
void zetpdfbestand(const QString& pad);

// When the program prints to PDF files: asks the file's name (unless one was
// set with zetpdfbestand) and makes it the printer's; false when cancelled.
// Without PDF output it does nothing and gives true.
bool kiesprintbestand(QWidget* ouder);

// Begins a job on the program's printer: asks the PDF file's name when there
// is no printer (false when the user cancels), then begins the painter with
// the printer font. A failure is reported in the message box and gives false.
// Callers pass the gate (magprinten) first.
bool beginprintopdracht(QPainter& p, QWidget* ouder, const QString& titel = QString());
// Ends the job. False, said in the message box, when the PDF file could not
// be written to the end (a full disk, a removed folder): the job is not done.
bool eindprintopdracht(QPainter& p);
// After a job that Qt began itself (a document's print): false, said so,
// when its PDF file was not written to the end.
bool printbestandgeschreven();

// A print preview of a drawing on the program's printer, through the gate;
// printing from it goes to the printer (or asks for the PDF's name).
void printvoorbeeld(QWidget* ouder, const std::function<void(QPainter& p, const QRect& pagina)>& teken);

// The width of "WWWWWW" in the printer font divided by 6, stored in
// printerletterbreedte; false with "Geen printer verbonden" when the
// printer cannot measure.
bool maakletters();
