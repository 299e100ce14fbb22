#pragma once
// Checking the answers a student gave on a question page.
#include <string>

#include "core/base/ext80.h"

class tquestion;

// The answer mode from an edit's hint: a whole number, 0 when the hint is
// empty or no number.
int antwoordmodus(const std::string& hint);

// An answer text as the mode compares it: odd modes without blanks, modes
// from 2 in upper case.
std::string normaliseerantwoord(const std::string& tekst, int modus);

// A typed number: blanks dropped, either decimal separator, a trailing minus
// makes it negative. False (and 1e100) when it is no number.
bool leesantwoordgetal(const std::string& tekst, ext& waarde);

// Sets each answer's `isgoed`, adds to the question's `goed` and `fout`, and
// sets `allesingevuld` and `allesgoed`. Answers without a control are skipped.
void controleerantwoord(tquestion& q);
