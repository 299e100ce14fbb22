#pragma once
// The binomial page: X ~ Bin(n, p) as bars, its table of tails and point
// probabilities, the cumulative view, the normal and Poisson
// approximations, the boxplot and the zoom to the values whose bars are at
// least one pixel high. All probabilities come from the upper tails
// P(X >= k) = I_p(k, n - k + 1), each computed once per distribution.
#include <cstdint>
#include <string>
#include <vector>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/discretegrafiek.h"
#include "platform/canvas.h"

// The refusal of a drawing that failed.
inline constexpr const char* binomiaalnietgelukt = "Het tekenen is niet gelukt";

// The largest n the page draws.
inline constexpr int32_t binomiaalmaxn = 4000;

// One probability of Bin(n, p) from the regularised incomplete beta function.
ext binomboven(int32_t n, ext p, int32_t k);  // P(X >= k): 1 for k <= 0, 0 for k > n
ext binompunt(int32_t n, ext p, int32_t k);   // P(X = k) = L(k) + U(k) - 1
// The highest point probability: for m = floor(n p) the larger of P(X = m)
// and, for m < n, P(X = m + 1).
ext binomtop(int32_t n, ext p);

class tbinomiaal {
public:
    tbinomiaal() = default;
    // 0 < p < 1 and 0 <= n; the n + 1 upper tails are computed here.
    tbinomiaal(int32_t n, ext p);

    int32_t n() const { return n_; }
    ext p() const { return p_; }
    bool leeg() const { return boven_.empty(); }
    ext boven(int32_t k) const;  // U(k) = P(X >= k)
    ext onder(int32_t k) const;  // L(k) = P(X <= k) = 1 - U(k + 1)
    ext punt(int32_t k) const;   // P(X = k)
    ext top() const;
    ext verwachting() const { return n_ * p_; }
    ext standaardafwijking() const;

private:
    int32_t n_ = 0;
    ext p_ = 0;
    std::vector<ext> boven_;  // U(0) .. U(n + 1)
};

// Why the page cannot draw n (the field's value, rounded) and p; empty when
// it can. In order: n below 2 or p outside (0, 1), n above the field's value
// or above binomiaalmaxn, p within 1e-15 of 0 or 1.
std::string binomiaalweigering(ext aantal, ext p);

// The range of values shown: 0..n, or with the zoom the first value from
// below and from above whose point probability reaches `pixelkans`.
void binomiaalbereik(const tbinomiaal& b, bool inzoomen, ext pixelkans, int32_t& lo, int32_t& hi);

// What the page asks of one drawing.
struct tbinomiaalbeeld {
    bool cumulatief = false;
    bool boxplot = false;
    bool normaal = false;   // the normal approximation as a curve
    bool poisson = false;   // the Poisson approximation as dots
    bool inzoomen = false;
    bool balken = true;     // bars; otherwise sticks with a dot
    int kolom = 1;          // the table's selected column: 1 P(X <= k), 2 P(X = k), 3 P(X >= k)
    int32_t gekozen = 0;    // and its value k
    int regelhoogte = 13;
    TColor achtergrond = clWhite;
};

// What one drawing laid out.
struct tbinomiaaluitslag {
    ext pixelkans = 0;      // the probability of one pixel of the chart's height
    int32_t lo = 0, hi = 0;
    tstaafas as;
    tboxplotposities boxplot;
};

// The fill colour of bar k: yellow in the cumulative view, otherwise red
// for the event the selected column names at the selected value.
TColor binomiaalkleur(const tbinomiaalbeeld& beeld, int32_t k);

// Draws the whole chart on the canvas of the given size, which is the
// drawing's background already; the pair of axes is laid out anew.
tbinomiaaluitslag tekenbinomiaal(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tbinomiaal& b,
                                 const tbinomiaalbeeld& beeld);

// The table: its header texts, and the text of column 1..3 at k (" %6.4f").
const char* binomiaalkop(int kolom);
std::string binomiaalcel(const tbinomiaal& b, int kolom, int32_t k);
// The same without a table of tails, for a distribution not drawn.
std::string binomiaalcel(int32_t n, ext p, int kolom, int32_t k);
