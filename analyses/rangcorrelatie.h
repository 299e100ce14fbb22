#pragma once
// Spearman's rho and Kendall's tau of two numeric variables, with the
// statistic D** (the sum of squared rank differences), its expectation and
// standard deviation under independence, and the standard deviation of tau.
// Ties get midranks and enter every variance; rho itself is the plain
// formula 1 - 6 D** / (n³ - n), tau is tau-b.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"

class tsetup;
class tvariabele;

struct trangcorrelatie {
    int32_t aantal = 0;
    // False below three pairs or when one variable has a single value: the
    // formulas then divide by zero.
    bool berekend = false;
    ext knopenx = 0, knopeny = 0;  // sum of t³ - t over the tie groups
    ext dsterster = 0;
    ext rho = ontbrekend;
    ext verwachting = ontbrekend;  // of D**
    ext variantie = ontbrekend;    // of D**
    int64_t concordant = 0, discordant = 0;
    ext tau = ontbrekend;
    ext spreidingtau = ontbrekend;
};

// Pair i is (x[i], y[i]); values past the shorter vector are no pairs.
trangcorrelatie berekenrangcorrelatie(const std::vector<ext>& x, const std::vector<ext>& y);
// The pairs of every included record with a value for both variables.
trangcorrelatie berekenrangcorrelatie(const tsetup& d, const tvariabele& x, const tvariabele& y);

inline const std::string rangcorrelatiecaption = "Kendall'tau en Sperman's rho";
inline constexpr int rangcorrelatiehelp = 900;

// The lines of the window's memo, which are also what it sends to the output.
std::vector<std::string> rangcorrelatieregels(const trangcorrelatie& r, const std::string& naamx,
                                              const std::string& naamy);
