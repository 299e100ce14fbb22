#pragma once
// Turning the texts of a text variable into numbers: dates into day
// numbers from a start date, distinct texts into the labels of a
// categorical variable, and a search text into found / not found. Every
// record is converted, selected or not.
#include <cstdint>
#include <memory>
#include <string>

class tsetup;
class tvariabele;

// Day number of a calendar date (day 0 is 30-12-1899); false for no date.
bool startdagvan(int jaar, int maand, int dag, int32_t& dagnummer);

// Dates in the text variable, read in format 0..7 ("d-m-jj" .. "jjjj-m-d"),
// become date - start + 1 in the numeric target: the start date is day 1.
// Texts that are no date, and empty cells, give the missing value.
void datumnaardagen(tsetup& d, tvariabele& bron, tvariabele& doel, int formaat, int32_t startdag);
// The formats as the dialog lists them.
inline constexpr const char* datumformaatnamen[] = {"d-m-jj",   "m-d-jj",   "d-m-jjjj", "m-d-jjjj",
                                                    "jj-d-m",   "jj-m-d",   "jjjj-d-m", "jjjj-m-d"};

// The distinct texts (letter case ignored, the spelling met first kept,
// the empty text included) sorted become the labels 1, 2, 3 ... of the
// target, which shows labels; each record gets its text's code.
void tekstnaarlabels(tsetup& d, const tvariabele& bron, tvariabele& doel);

// Each record's target gets the "found" value when its text contains the
// search text, else "not found": the values of the target's second and
// first label when it has two or more, else 2 and 1. Without
// `hoofdlettergevoelig` the letters a to z match either case.
void tekstvinden(tsetup& d, const tvariabele& bron, tvariabele& doel, const std::string& zoektekst,
                 bool hoofdlettergevoelig);

// A new target for a page of the dialog (1 dates, 2 labels, 3 found):
// decimal, categorical, or categorical with the labels 0 "Nee" and 1 "Ja".
std::unique_ptr<tvariabele> nieuwtekstdoel(int pagina);
// Whether a variable suits the target of a page.
bool pastalsdoel(int pagina, const tvariabele& v);
