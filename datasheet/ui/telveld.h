#pragma once
// A whole-number field of a dialog that is used as it reads. The spin edit
// clamps a typed number or puts back the value before when the field is
// left, which happens as soon as OK is clicked; so the field keeps, apart
// from what it shows, what the user last typed or stepped to, and the
// dialog reads that on OK: an empty field, a text that is no whole number
// (a decimal sign is taken, so "2,5" is refused rather than read as 25) or
// a number outside the range gets one Dutch message and nothing runs with
// another number.
#include <optional>
#include <string>

class QWidget;
class TRVSpinEdit;

// A field for the whole numbers van .. tot, showing `waarde`. Left with a
// text that does not read as one of them, it keeps showing that text.
TRVSpinEdit* maaktelveld(QWidget* ouder, int van, int tot, int waarde);

// Sets the range and the value as the program does (what was typed goes).
void zettelveld(TRVSpinEdit* veld, int van, int tot, int waarde);

// The number typed when it is a whole number of the field's range.
// Otherwise a warning names the field ("de omvang van de steekproef") and
// its range, the field gets back what was typed and the focus, and nothing.
std::optional<int> leestelveld(TRVSpinEdit* veld, const std::string& naam);

// For a field that is used while it is typed: the number typed as
// `leestelveld` reads it, or nothing and `waarom`, the Dutch message.
std::optional<int> telveldgetal(const TRVSpinEdit* veld, const std::string& naam, std::string& waarom);
// What the user last typed or stepped to, as it reads now.
std::string telveldtekst(const TRVSpinEdit* veld);
// Puts back what the user typed, where the field put back another value
// when it was left.
void toongetypt(TRVSpinEdit* veld);
