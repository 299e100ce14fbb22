#pragma once
// What the variable design dialogs decide without a window: the types they
// offer, the value labels and multipoint options as OK leaves them, and the
// labels copied with "Kopieer labels" for pasting into another variable of
// the same data set.
#include <cstdint>
#include <vector>

class tindeling;
class tlabellist;
class tmultipuntlist;
class tsetup;
class tvariabele;

// The types in the order of the list: decimal, integer (when the profile
// offers it or the variable has it), text, categorical, multipoint (when
// the profile offers it or the variable has it); a memo variable keeps its
// own type at the end.
std::vector<uint16_t> aangebodensoorten(const tvariabele& v, bool geheeltoegestaan, bool multipunttoegestaan);

// Integer and categorical variables with no decimals get 3, so a later
// change to a decimal variable does not start at 0.
void zetstartdecimalen(tvariabele& v);

// The decimals spin edit stores only 0..10.
bool zetontwerpdecimalen(tvariabele& v, int decimalen);

// OK of the labels dialog: labels without a value or without text, and
// options without a letter, are removed.
void schoonlabelsop(tindeling& d, bool multipunt);

// Options sorted by letter (character code: capitals first).
void sorteeropties(tmultipuntlist& opties);

// The copied labels or options belong to the data set that was current
// when they were copied; another data set sees none.
void kopieerlabels(const tsetup* d, const tindeling& indeling, bool multipunt);
bool heeftgekopieerdelabels(const tsetup* d, bool multipunt);
// Replaces the division's labels or options by copies of the copied ones;
// false when there are none for this data set.
bool plaklabels(const tsetup* d, tindeling& indeling, bool multipunt);
