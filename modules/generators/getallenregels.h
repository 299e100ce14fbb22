#pragma once
// The numbers of a typed list whose lines are cleaned to words with single
// blanks between them: the balls of a numbered bowl, the values of a list
// to draw from.
#include <functional>
#include <string>
#include <vector>

#include "core/base/ext80.h"

// Every number of `regels` in order to `getal` (its word, value and
// decimals); a line is read up to its first word that is no number.
void leesgetallenregels(const std::vector<std::string>& regels,
                        const std::function<void(const std::string& woord, ext waarde, int decimalen)>& getal);
