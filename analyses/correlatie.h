#pragma once
// The Pearson correlation matrix of two or more variables over the included
// records that have a value for every one of them (listwise), with the grid
// cells and output lines of the correlation window.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"

class tsetup;
class tvariabele;

// The most variables the matrix takes (the cross products have one more index).
inline constexpr int32_t maxcorrelatievariabelen = 999;

struct tcorrelatiematrix {
    // False with fewer than p + 3 complete records; nothing else is filled then.
    bool berekend = false;
    // Why it was not computed, for the window to show as a warning; empty
    // for no variables or too many.
    std::string melding;
    int32_t aantal = 0;
    std::vector<std::string> namen;
    std::vector<ext> gemiddelden;
    std::vector<ext> spreidingen;  // divisor n
    // Sums of products of deviations from the means, (i, j) for variables i and j.
    std::vector<std::vector<ext>> kruisproducten;
    // Missing in the row and column of a variable without spread.
    std::vector<std::vector<ext>> correlaties;

    int32_t p() const { return static_cast<int32_t>(namen.size()); }
};

// From the columns of the complete records, each of the same length.
tcorrelatiematrix berekencorrelaties(const std::vector<std::vector<ext>>& kolommen,
                                     const std::vector<std::string>& namen);
// From the data set; with too few complete included records the matrix is
// not computed and `melding` says "Te weinig waarnemingen".
// Marks the records used (`tpersoon.kruisgebruikt`).
tcorrelatiematrix berekencorrelaties(tsetup& d, const std::vector<tvariabele*>& variabelen);

inline const std::string correlatiecaption = "Correlatiematrix";
inline constexpr int correlatiehelp = 230;

// The grid: p + 1 rows and columns with the names in row and column 0 and
// the correlations to 4 decimals, "*" where there is none.
std::string correlatiecel(const tcorrelatiematrix& m, int32_t kolom, int32_t rij);
// The grid's rows, cells joined by a tab.
std::vector<std::string> correlatieregels(const tcorrelatiematrix& m);
