#pragma once
// What the runner keeps track of while respondents fill in a survey, apart
// from its window: the pre-order walk over the content tree, the tree's
// icons, the completeness check of "Klaar" and the response count's text.
#include <optional>
#include <string>
#include <vector>

#include "survey/designer/boomzetten.h"

namespace enq {

class tquestion;

// "Volgend onderdeel": the first child, else the next sibling of the node or
// of its nearest ancestor that has one; none at the end.
std::optional<tboompad> volgendepad(const tboompad& knoop, const tkindertelling& tel);
// "Vorige": the deepest last descendant of the previous sibling, else the parent.
std::optional<tboompad> vorigepad(const tboompad& knoop, const tkindertelling& tel);

// The content tree's icon of an item: 3 unseen and nothing required, 2
// unseen with something required or seen but not read, 0 read and
// complete, 1 read and incomplete.
int boomicoon(const tquestion& q);
// Whether every required page was read and every read page was complete.
bool allescompleet(const std::vector<const tquestion*>& items);

// Whether a text field of the kind (0 text, 1 whole number, 2 decimal)
// takes the typed character: numbers take "*", "-" and the digits, decimals
// also "," and "."; a text takes every one.
bool tekentoegestaan(int soort, char32_t teken);

// "De enquête is nu door 0 personen ingevuld" and the like.
std::string aantaltekst(int records);

} // namespace enq
