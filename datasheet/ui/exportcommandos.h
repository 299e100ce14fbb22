#pragma once
// The data sheet's export commands: JSON, tab-separated text (plain and for
// SPSS) and the spreadsheet.
#include <string>

class Tppnform;

// Writes the whole file or, on failure, leaves an existing one as it was
// and says so in the message box.
bool schrijfexportbestand(const std::string& naam, const std::string& bytes);

// "JSON": the save dialog (which asks before replacing a file), then the file.
void JSON1Click(Tppnform& blad);
// "ASCII" (tag 0) and "ASCII-SPSS" (tag 1).
void ASCII2Click(Tppnform& blad, int tag);
// "Excel" and the "Excel" buttons.
void SpeedButton7Click(Tppnform& blad);
