#pragma once
// Reliability of the variables of a correlation matrix taken as the items of
// one scale: Cronbach's alpha, the standardized item alpha and the alpha of
// the scale without each item.
//   alpha = p / (p - 1) (1 - sum of item variances / variance of the total)
//   standardized = p / (p - 1) (1 - p / variance of the sum of z-scores)
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

struct tcorrelatiematrix;

struct tbetrouwbaarheid {
    // False when the matrix was not computed (too few records).
    bool berekend = false;
    // A value that cannot be computed (a total without spread, an item
    // without spread for the standardized alpha, fewer than three items for
    // the alpha without an item) stays 0 and is shown as 0.0000.
    ext alfa = 0;
    ext standaardalfa = 0;
    std::vector<ext> alfazonder;  // per item
};

tbetrouwbaarheid berekenbetrouwbaarheid(const tcorrelatiematrix& m);

inline const std::string betrouwbaarheidtitel = "Betrouwbaarheidsanalyse";
// The caption above the item list; the output writes "Alpha" instead.
inline const std::string alfazondercaption = "ALPHA als variabele verwijderd is";

std::string alfaregel(const tbetrouwbaarheid& b);          // "ALPHA 0.8123"
std::string standaardalfaregel(const tbetrouwbaarheid& b); // "Standarized item alpha  0.8200"
std::string alfazondertekst(const tbetrouwbaarheid& b, int32_t item);
// The lines the reliability page sends to the output.
std::vector<std::string> betrouwbaarheidsregels(const tbetrouwbaarheid& b, const std::vector<std::string>& namen);
