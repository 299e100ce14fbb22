#pragma once
// The binomial test: X ~ Bin(n, p0) under the null hypothesis about the
// proportion, the critical values at a level, the exceedance probability of
// the observed k as a formula, the verdict, and the chart of the bars with
// the exceedance region or the critical region in red and the marker at k.
#include <cstdint>
#include <string>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/binomiaal.h"
#include "modules/distributions/hypothesetoets.h"
#include "platform/canvas.h"

// The levels the page computes critical values for lie strictly inside 0 .. this.
inline constexpr ext binomiaaltoetsmaxalfa = 0.9L;

// The critical region X <= onder together with X >= boven; -1 is no left
// part, n + 1 no right part.
struct tbinomiaalkritiek {
    int32_t onder = -1;
    int32_t boven = 0;
    bool operator==(const tbinomiaalkritiek&) const = default;
};

// At level alfa (alfa / 2 in each tail of a two-sided test); a tail equal to
// the level is critical. 0 < p0 < 1 and 0 < alfa < 1.
tbinomiaalkritiek binomiaalkritiek(int32_t n, ext p0, ext alfa, int zijde);

bool binomiaalverworpen(const tbinomiaalkritiek& k, int zijde, int32_t waargenomen);

// "De overschrijdingskans is " and the formula with its value, four decimals.
std::string binomiaaloverschrijding(const tbinomiaal& b, int zijde, int32_t k);

// The red region of the chart: the exceedance region of k, or the critical region.
ttoetsgebied binomiaalgebied(const tbinomiaal& b, int zijde, int kleuring, int32_t k, const tbinomiaalkritiek& kritiek);

// The normal approximation's labels: "Gemiddelde %f" and "Standaarddeviatie
// %f" while n p0 and n (1 - p0) both exceed 5, else "Te grote afwijking"
// and no second label.
struct tbenaderingslabels {
    std::string gemiddelde, standaarddeviatie;
    bool tweede = false;
};
tbenaderingslabels binomiaalbenadering(int32_t n, ext p0);

struct tbintoetsbeeld {
    int32_t k = 0;
    int zijde = zijdelinks;
    int kleuring = kleuroverschrijding;
    bool normaal = false;          // the normal curve over the bars
    tbinomiaalkritiek kritiek;
    TColor achtergrond = clWhite;
};

struct tbintoetsuitslag {
    tpixelschaal schaal;           // of the horizontal axis
    int sleeppositie = 0;          // the marker's column
    bool marker = false;           // n > 2
    tstaafas as;
};

// The chart of Bin(n, p0), n >= 2, on a canvas of the given size that is the
// drawing's background already.
tbintoetsuitslag tekenbinomiaaltoets(TCanvas& c, int breedte, int hoogte, t_assen& assen, const tbinomiaal& b,
                                     const tbintoetsbeeld& beeld);
