#pragma once
// The variables the data sheet shows, in column order, with the widths each
// remembers and the texts of the caption and the status line. The sheet
// never shows the data set's own variable order directly: each variable's
// shown position decides, so the order survives every restructuring.
#include <cstdint>
#include <string>
#include <vector>

class tsetup;
class tvariabele;
class tvarlist;

using ttoonlijst = std::vector<tvariabele*>;  // not owned; rebuilt after every restructuring

// The shown position, a signed 16-bit number: hidden, not placed (taken in
// data-set order where the list meets it), or a column from 0 up.
inline constexpr int16_t positieverborgen = -2;
inline constexpr int16_t positieongeplaatst = -1;
int16_t toonpositie(const tvariabele& v);
void zettoonpositie(tvariabele& v, int16_t p);

// Rebuilds the shown list from the positions: hidden variables are left
// out, unplaced ones appended, placed ones put before the first entry with a
// larger position. The shown variables then get the positions 1, 2, 3 ...
void maaktoonlijst(const tvarlist& lijst, ttoonlijst& toon);

// The pixel width of the variable's column in its current view (labels or
// codes): the remembered one, else its own width in characters times the
// character width, which is then remembered.
int kolompixels(tvariabele& v, int letterbreedte);
// Remembers a column width of the current view in pixels and in characters.
void bewaarlengte(tvariabele& v, int pixels, int letterbreedte);

// Autofit: the width in characters of the longest display text (for a
// variable showing labels, of its longest label, at least 2), plus 1, and
// wide enough for the name (given in pixels). Large data sets are measured
// on an evenly spread sample of at most `maxrecords` records.
inline constexpr int autofitmaxrecords = 20000;
// The longest display text in characters, measured as autofit does; with
// `optietekst` a multipoint variable counts its longest option text instead
// of its code letters (the record card shows options by name).
int langstewaarde(const tsetup& d, const tvariabele& v, bool optietekst, int maxrecords = autofitmaxrecords);
int autofitletters(const tsetup& d, const tvariabele& v, int naampixels, int letterbreedte,
                   int maxrecords = autofitmaxrecords);

// "Variabelen in beeld": with fewer than all variables chosen every other
// one is hidden; `vast` (the fixed first column, or null) stays first.
void zetinbeeld(const tvarlist& lijst, tvariabele* vast, const ttoonlijst& gekozen);

// Records left out by the current filter.
int32_t telnietgeselecteerd(const tsetup& d);
// "Records: 40  Geselecteerd: 25" (the second part only when some are left
// out); `nietgeselecteerd` is what telnietgeselecteerd gives, when known.
std::string statustekst(const tsetup& d, int32_t nietgeselecteerd = -1);
// The window caption: the mode, then the data set's own caption.
std::string databladcaption(bool zorovuze, const tsetup* d);
// A display text's length in characters (texts are UTF-8).
int tekenlengte(const std::string& tekst);
