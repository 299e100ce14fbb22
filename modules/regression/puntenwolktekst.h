#pragma once
// The texts of the scatter-plot window and its tests window: the equations
// of the four models, the model titles, the key figures ("Kentallen") and
// the cells of the subgroup table; and the model box that shows a title
// with its equation.
#include <cstdint>
#include <string>
#include <vector>

#include "modules/regression/regressie.h"

class TCanvas;

// What a figure of a model that is not available shows.
inline constexpr const char* nietbeschikbaartekst = "...";

// A text with a raised part just after it (the exponent X or b).
struct tverheven {
    std::string tekst;
    std::string exponent;
    bool operator==(const tverheven&) const = default;
};

// "a + b X" with the signs written out; two decimals, or the program-wide
// digits with `selbol_veeldecimalen`.
std::string geefregressiestring(ext a, ext b, const std::string& xnaam);
// "a + b X + c X²" with three decimals; zero terms left out.
std::string geefkwadraatregressie(ext a, ext b, ext c, const std::string& xnaam);

// "Lineaire Model: Y  =  a + b X" and the other three, with the raised X or b.
tverheven modeltitel(int32_t soort);
// The model's equation as the model box writes it; "..." for the numbers of
// a model that is not available.
tverheven modelvergelijking(const tregression& m, int32_t soort, const std::string& ynaam,
                            const std::string& xnaam);
// The same with the program-wide digits, as the tests window writes it.
tverheven toetsvergelijking(const tregression& m, int32_t soort, const std::string& ynaam,
                            const std::string& xnaam);

// One line of the page "Kentallen": caption and value (a blank either side).
struct tkental {
    std::string caption;
    std::string waarde;
    bool operator==(const tkental&) const = default;
};
// `covdecimalen`: decimals of X plus decimals of Y plus 3.
std::vector<tkental> kentallen(const tregression& m, int32_t soort, int covdecimalen);

// The subgroup table: 5 columns for the linear model, 4 for the others.
int groeptabelkolommen(int32_t soort);
int groeptabelrijhoogte(int32_t soort);
// Row 0 the headers, row 1 the whole data set ("Populatie"), row 2 and on
// the subgroups; `m` is the row's model.
tverheven groeptabelcel(int32_t soort, int kolom, int rij, const tregression& m, const std::string& naam,
                        const std::string& ynaam, const std::string& xnaam);

// The model box: title in bold two points larger, the logarithmic form of
// the exponential and power models, then the equation.
void tekenmodelvak(TCanvas& c, const tregression& m, int32_t soort, const std::string& ynaam,
                   const std::string& xnaam);
