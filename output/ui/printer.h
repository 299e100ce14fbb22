#pragma once
// The program's one printer and the one gate every print path passes.
// The printer keeps its orientation, page size and printer font for the
// whole run, so a choice made once stays in force. On a machine without a
// printer it writes a PDF file.
class QPrinter;
class QFont;
class QWidget;

// Created on first use; lives until the program ends.
QPrinter& programmaprinter();

// True when the active profile allows printing; otherwise shows
// "Printen niet toegestaan" in a warning box and returns false.
bool magprinten();

// The printer font chosen in the printer settings (a default until then).
QFont& printerlettertype();

// Qt's print dialog on the program's printer ("Printerinstellingen").
// Returns true when the user confirmed. Passes the print gate first.
bool printerinstellingen(QWidget* ouder);
