#pragma once
// The hypergeometric and Poisson pages as plain code: their refusals,
// scales, extents, charts and table cells. X ~ H(N, D, n) counts the members
// of a subgroup of D in a sample of n drawn without replacement from N;
// X ~ Poisson(lambda) with exact tails through the incomplete gamma function.
#include <cstdint>
#include <string>

#include "core/assen.h"
#include "modules/distributions/binomiaal.h"

// ---- Hypergeometric ----

inline constexpr int32_t hypermax = 1000;

// In order: n >= N, D >= N, D = 0; empty when it can be drawn.
std::string hyperweigering(int32_t N, int32_t D, int32_t n);

struct thyper {
    int32_t N = 30, D = 10, n = 15;
    int32_t kmax() const;  // the smaller of D and n
    ext verwachting() const;
    ext variantie() const;
    ext standaardafwijking() const;
    ext punt(int32_t k) const;   // P(X = k)
    ext boven(int32_t k) const;  // P(X >= k)
    // The height the vertical axis is made for: 0.84 in the cumulative view,
    // else the peak of the approximating normal density, or 1 when the
    // variance is 0 or that peak is above 0.6.
    ext referentiehoogte(bool cumulatief) const;
};

// The chart; `binomiaal` adds the purple dots of Bin(n, D/N).
tbinomiaaluitslag tekenhypergrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, const thyper& h, bool binomiaal,
                             const tbinomiaalbeeld& beeld);

// The table: " k ", "P( X <= k )", "P( X = k )", "P( X >= k)", and a cell
// at k ("-" where k or D lies beyond what the population allows).
const char* hyperkop(int kolom);
std::string hypercel(const thyper& h, int kolom, int32_t k);
// Rows of the table: the larger of D and n, plus 2.
int32_t hyperrijen(const thyper& h);

// ---- Poisson ----

inline constexpr ext poissonmaxlambda = 1000;

// Lambda at most 0 or above 1000 (or not a number), on the Poisson and the
// exponential page: "Kies lambda >0 en <1000".
std::string lambdaweigering(ext lambda);

// P(X >= k) exactly: the incomplete gamma function, or where that runs out
// of steps (lambda in the hundreds, k near it) the sum of the tail's terms.
ext poissonboven(int32_t k, ext lambda);

struct tpoissonbereik {
    ext hoogte = 0;          // the vertical axis's maximum
    int32_t kmax = 0;        // the last value shown, at a tick of the horizontal axis
    int32_t tabelrijen = 0;  // rows of the table
};
tpoissonbereik poissonbereik(ext lambda, bool cumulatief);

tbinomiaaluitslag tekenpoissongrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, ext lambda,
                                      const tpoissonbereik& bereik, const tbinomiaalbeeld& beeld);

// The table: "k", "P(X<=k)", "P(X=k)", "P(X>=k)", and a cell at k ("%.4f").
const char* poissonkop(int kolom);
std::string poissoncel(ext lambda, int kolom, int32_t k);

// The first value the table shows after a key in it: Up on row 1 and Down
// on row 11 move the values and are consumed; Page Up and Page Down move
// them by 10 and go on to the grid. The first value never drops below 0.
struct tpoissontoets {
    int32_t eerste = 0;
    bool verbruikt = false;
    bool verschoven = false;
};
tpoissontoets poissontoets(int32_t eerste, int rij, int toets);
