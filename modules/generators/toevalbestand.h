#pragma once
// The lab's settings to and from a saved random-experiment definition.
#include <string>

#include "formula/simulatie.h"
#include "modules/generators/toeval.h"

// Lines a definition may bring into the formula and list boxes, and their length.
inline constexpr size_t toevalmaxregels = 10000;
inline constexpr size_t toevalmaxregellengte = 10000;

// The controls into a new definition (the lab's save).
void toevalgetform(const ttoevalinstellingen& in, tsimulatie& d);
// A definition into the controls. A kind outside 0..14 is refused with its
// message and `in` stays as it was; every number is clamped into its
// control's range and the lines are bounded. The binomial trials are taken
// only when they lie in 1..1000 (older files stored no count there); a
// definition without the wild-shots fields (all four zero) keeps the
// controls' wild-shots values.
bool toevalsetform(const tsimulatie& d, ttoevalinstellingen& in, std::string& melding);

// The binomial trials as a 32-bit count in the four stored bytes of the field.
int32_t toevalleesbinomiaal(ext veld);
ext toevalzetbinomiaal(ext veld, int32_t n);
