#pragma once
// Two groups of records by ranges of one numeric variable: the four bounds,
// the rule that puts a value in a group, and what the bounds dialog
// "Grenzen kiezen" does with its four texts.
#include <array>
#include <optional>
#include <string>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

struct tgrenzen {
    ext ondergrens1 = 0;
    ext bovengrens1 = 0;
    ext ondergrens2 = 0;
    ext bovengrens2 = 0;

    // 1 when ondergrens1 <= s < bovengrens1, else 2 when
    // ondergrens2 <= s <= bovengrens2, else 0: a value in both ranges is in
    // the first group.
    int groep(ext s) const;
};

// The captions beside the four edits, in edit order.
inline const std::array<std::string, 4> grenslabels = {
    "Ondergrens eerste groep",
    "Bovengrens (EXCLUSIEF) eerste groep",
    "Ondergrens (INCLUSIEF) tweede groep",
    "Bovengrens tweede groep",
};
inline const std::string grenzencaption = "Grenzen kiezen";
inline constexpr int grenzenhelp = 1210;

// The bounds of a variable with exactly two value labels a and b (in stored
// order): [a, a + 1) and [b, b + 1]. Integer variables always qualify,
// categorical ones only with `ookcategorie`; none for any other variable.
std::optional<tgrenzen> grenzenuitlabels(const tvariabele& v, bool ookcategorie);

// The starting texts of the four edits: the variable's minimum, the middle
// of its range twice and its maximum, refreshed from the data set first.
std::array<std::string, 4> grensstartteksten(tsetup& d, tvariabele& v);

// OK in the dialog: reads the four texts in edit order into `grenzen`,
// stopping at the first that is no number. That field's index 0..3 goes to
// `foutveld`, so the dialog can show its `grensmelding` as a warning and stay
// open with the edit focused; fields read before it are already stored.
// True when all four are numbers.
bool leesgrenzen(const std::array<std::string, 4>& teksten, tgrenzen& grenzen, int* foutveld = nullptr);

// The message of a field's text that is no number, or "" for a number.
std::string grensmelding(int veld, const std::string& tekst);
