#pragma once
// Descriptive statistics of groups and variables: the holders the statistics,
// box-plot, dot-plot and Lorenz windows read, and the standard deviation from
// sums. Results that cannot be computed are the missing value 1e100; nothing
// here shows a message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"

class tvariabele;

// One value of the sorted value list with the record's two group numbers.
struct tsort {
    ext waarde = 0;
    int32_t groep1 = 0;
    int32_t groep2 = 0;
};

// Standard deviation from a count n, a sum s and a sum of squares q, with the
// divisor n, n - 1, or the one the active profile chooses. Callers that hold
// the values pass sums of deviations from a value near the mean, so that a
// large common offset does not cancel every digit.
ext berekensdn(int32_t n, ext s, ext q);
ext berekensd(int32_t n, ext s, ext q);
ext berekensdinst(int32_t n, ext s, ext q);

// Count, mean and spread of one group of a split variable; the analysis of
// variance derives its group classes from it.
class tstatistic {
public:
    int32_t aantal = 0;
    ext som = 0;
    ext kwadratensom = 0;
    ext gemiddelde = ontbrekend;
    ext sd = ontbrekend;

    virtual ~tstatistic() = default;
    void wis();
};

// Descriptive statistics of one group or one variable; `eerste` and
// `laatste` index the block's slice of a sorted value list.
class tbesstat {
public:
    int32_t eerste = -1;
    int32_t laatste = -2;
    tvariabele* variabele = nullptr;   // not owned
    tvariabele* variabele2 = nullptr;  // not owned
    ext gemiddelde = 0;
    // Missing until an interval is computed, so an empty group never shows one.
    ext ondergrens = ontbrekend;
    ext bovengrens = ontbrekend;
    ext sdkeuze = 0;
    ext sdsteekproef = 0;
    ext sdpopulatie = 0;
    ext standaardafwijking = 0;
    ext mediaan = 0;
    ext kwartiel1 = 0;
    ext kwartiel3 = 0;
    ext modus = 0;
    ext scheefheid = ontbrekend;
    ext kurtosis = ontbrekend;
    int32_t aantal = 0;
    ext minimum = 0;
    ext maximum = 0;
    ext som = 0;
    ext kwadratensom = 0;
    std::unique_ptr<std::vector<tsort>> items;

    // Every statistic of the block from its slice of the sorted list.
    void bereken(const std::vector<tsort>& lijst);
    // Bounds of the confidence interval of the mean at a level such as 0.95;
    // missing when there is no interval.
    void betrouwbaarheidsinterval(ext niveau);
};

// The blocks of a statistics window: each block under its title, owned.
struct tbesstatitem {
    std::string titel;
    std::unique_ptr<tbesstat> blok;
};
using tbesstatlijst = std::vector<tbesstatitem>;

// Median and quartiles of the ascending values v(f) .. v(l), at least three
// of them, as the medians of the lower and upper half; `kwartned` puts the
// middle value of an odd count in both halves.
template <class V>
void berekenkwartielen(const V& v, int32_t f, int32_t l, bool kwartned, ext& mediaan, ext& kwartiel1,
                       ext& kwartiel3)
{
    const int64_t F = f, L = l;
    mediaan = (v((F + L) / 2) + v((F + L + 1) / 2)) / 2;
    int64_t p1, p3;
    if ((L - F + 1) % 2 == 0) {
        p1 = (F + L) / 2 + F;
        p3 = (F + L + 1) / 2 + L;
    } else if (kwartned) {
        p1 = (F + L + 1) / 2 + F;
        p3 = (F + L) / 2 + L;
    } else {
        p1 = (F + L) / 2 + F - 1;
        p3 = (F + L) / 2 + 1 + L;
    }
    kwartiel1 = (v(p1 / 2) + v((p1 + 1) / 2)) / 2;
    kwartiel3 = (v(p3 / 2) + v((p3 + 1) / 2)) / 2;
}
