#pragma once
// The Poisson test: the count X in one period, Poisson with mean lambda0
// under the null hypothesis; the critical values searched from the normal
// approximation, the exceedance probability of the observed k as a formula,
// the verdict, and the chart of the bars with the region in red.
#include <cstdint>
#include <string>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/hypothesetoets.h"
#include "platform/canvas.h"

// The largest mean the page draws: beyond it the bars would run into the
// hundreds of thousands, and their values out of a whole number.
inline constexpr ext poissontoetsmaxlambda = 10000;
// No left part, no right part of the critical region.
inline constexpr int32_t poissongeenonder = -2147483647;
inline constexpr int32_t poissongeenboven = 2147483647;

struct tpoissonkritiek {
    int32_t onder = poissongeenonder;
    int32_t boven = poissongeenboven;
    bool operator==(const tpoissonkritiek&) const = default;
};

// The critical region at level alfa (alfa / 2 in each tail of a two-sided
// test): the largest j with P(X <= j) <= the level and the smallest c with
// P(X >= c) <= the level, searched from the normal approximation on the
// tails of `poissonstaart` (approximated where c lambda exceeds 1000).
// 0 < lambda, 0 < alfa < 1.
tpoissonkritiek poissonkritiek(ext lambda, ext alfa, int zijde);

bool poissonverworpen(const tpoissonkritiek& k, int zijde, int32_t waargenomen);

// "De overschrijdingskans is " and the formula with its exact value; a
// two-sided test takes the tail on the side of k against lambda.
std::string poissonoverschrijding(ext lambda, int zijde, int32_t k);

// The last bar before the axis layout: 10 for a mean below 1.1 (k + 1 when
// larger), else from the mode in steps of the square root until the bar is
// below a thousandth of the highest.
int32_t poissonlaatstestaaf(ext lambda, int32_t k);

// The normal approximation's labels: "Kan niet: Gemiddelde > =  10" alone
// below 10, else "Gemiddelde <typed mean> " and "Standaarddeviatie  %f".
struct tpoissonbenadering {
    std::string gemiddelde, standaarddeviatie;
    bool tweede = false;
};
tpoissonbenadering poissonbenadering(ext lambda, const std::string& lambdatekst);

struct tpoissontoetsbeeld {
    int32_t k = 0;
    int zijde = zijdetwee;
    int kleuring = kleuroverschrijding;
    bool normaal = false;
    tpoissonkritiek kritiek;
    TColor achtergrond = clWhite;
};

struct tpoissontoetsuitslag {
    tpixelschaal schaal;
    int sleeppositie = 0;
    int32_t laatste = 0;  // the last bar, the axis's rounded end
    tstaafas as;
};

tpoissontoetsuitslag tekenpoissongrafiek(TCanvas& c, int breedte, int hoogte, t_assen& assen, ext lambda,
                                       const tpoissontoetsbeeld& beeld);
