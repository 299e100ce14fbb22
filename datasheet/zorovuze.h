#pragma once
// The Zorovuze mode's new columns: from a column of counts, its percentages,
// its running sum and its running percentages, each as a new last variable
// of the data set. Plain code; the sheet's commands pick the source and
// refresh the grid.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

enum class tzorovuzekolom {
    procent,      // 100 x / S
    cumulatief,   // the running sum C
    cumulprocent  // 100 C / S
};

// Name, type and decimals of the new column. The menu commands give a
// decimal running sum 2 decimals; the pop-up commands keep the source's.
struct tkolomontwerp {
    std::string naam;
    uint16_t soort = 0;
    int16_t decimalen = 2;
};
tkolomontwerp zorovuzekolomontwerp(const tvariabele& bron, tzorovuzekolom soort, bool vanmenu);

// The sum S of the source over every record (included or not); false when
// the source has no value at all.
bool zorovuzekolomsom(const tsetup& d, const tvariabele& bron, ext& som);

// One value per record in list order: missing where the source has none (a
// missing value adds nothing to the running sum). A whole-number column
// gets the running sum rounded half to even, missing when it does not fit.
std::vector<ext> zorovuzekolomwaarden(const tsetup& d, const tvariabele& bron, tzorovuzekolom soort,
                                      uint16_t doelsoort);

// Appends the new column computed from `bron` and fills it. Appending
// rebuilds the variables: `bron` is set to its new instance. Percentages of
// a source whose sum is 0 (or that has no values) cannot be computed: false
// with a Dutch message, and the data set stays as it was.
bool voegzorovuzekolomtoe(tsetup& d, tvariabele*& bron, tzorovuzekolom soort, bool vanmenu,
                          tvariabele** nieuw, std::string& melding);
