#pragma once
// Statistics of frequency data: the count, median, mean and standard
// deviation of a value variable whose records are observed values, each
// weighted by a whole-number frequency from a second variable of the same
// record (or counting once each). The records and their order stay as they
// are.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

struct tfrekstat {
    bool getoond = false;  // the results can be shown: a value variable, a total above 0
    int32_t aantal = 0;    // the total frequency n
    ext mediaan = 0;
    ext gemiddelde = 0;
    ext sd = 0;            // the missing value for n < 2
    ext somfx = 0;
    ext somfx2 = 0;
    // Why a record was skipped (the last one); empty when all were used.
    std::string melding;
    bool metfrequentie = false;  // "Klasse mediaan" instead of "Mediaan"
    int decimalen = 2;           // the value variable's display decimals + 2
};

// `frekvar` null: every record counts once. The same variable twice, or
// no value variable, gives nothing to show. Missing values, frequencies
// that are no whole number and negative frequencies skip their record.
tfrekstat berekenfrekstat(const tsetup& d, const tvariabele* waardevar, const tvariabele* frekvar);

// The grid: four rows of caption and value text.
struct tfrekstatregel {
    std::string kop, waarde;
};
std::vector<tfrekstatregel> frekstatrooster(const tfrekstat& s);

// The lines for the text output.
std::vector<std::string> frekstatuitvoer(const tfrekstat& s, const tvariabele& waardevar, const tvariabele* frekvar);

// The text of the frequency list's first item.
inline constexpr const char* elkewaardeeenkeer = "Elke waarde telt één keer";
