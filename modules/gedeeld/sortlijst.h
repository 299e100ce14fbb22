#pragma once
// A sample kept sorted on its values, and the summaries the sampling windows
// collect: the statistics of one sample (`tuitkomst`) and of a pair of
// samples (`tuitkomst2`). A statistic that cannot be computed is the missing
// value `ontbrekend` (1e100).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"

// One value of a sample.
class tmysort {
public:
    explicit tmysort(ext waarde = 0) : waarde(waarde) {}
    virtual ~tmysort() = default;
    ext waarde = 0;
};

// The statistics of one sample; as an outcome record its `waarde` is what a
// dot plot shows, which the window sets.
class tuitkomst : public tposition {
public:
    bool geldig = false;  // on a list's previous statistics: they are available
    int32_t aantal = 0;
    ext minimum = 0;
    ext maximum = 0;
    ext gemiddelde = 0;
    ext mediaan = 0;
    ext scheefheid = 0;          // adjusted skewness
    ext kurtosis = 0;            // adjusted excess kurtosis
    ext standaardafwijking = 0;  // divisor n - 1
    ext kwartiel1 = 0;
    ext kwartiel3 = 0;
    ext som = 0;
    ext somkwadraten = 0;      // sum of squared deviations from the mean
    ext somderdemachten = 0;   // sum of cubed deviations; g1 once n >= 3
    ext somvierdemachten = 0;  // sum of fourth powers; g2 once n >= 3
    ext somabsafwijkingen = 0; // sum of the absolute deviations
    // The sum of squares of the absolute deviations about their own mean:
    // the within-sample part of Levene's statistic.
    ext kwadratenabsafwijkingen = 0;
    ext ztoetswaarde = 0;
    ext ttoetswaarde = 0;
    ext chitoetswaarde = 0;
    int32_t somafgerond = 0;  // the sum rounded when 0 <= sum < 100000, else 0
    tpositionarray waarden;   // the sample's values, made and filled by the window
    tpositionarray waarden2;  // of a pair: the second sample's values
};

// The statistics of one summary into another (not `geldig`, the values or
// the outcome record's own fields).
void kopieerkentallen(const tuitkomst& van, tuitkomst& naar);

// A sample kept in ascending order, with the statistics of its values and
// those of the sample before.
class tsortlist {
public:
    std::vector<std::unique_ptr<tmysort>> items;
    tuitkomst kentallen;
    tuitkomst vorigekentallen;

    int Count() const { return static_cast<int>(items.size()); }
    ext sleutel(int i) const { return items[static_cast<size_t>(i)]->waarde; }
    // Appends without keeping the order; `sorteer` restores it.
    tmysort* Add(std::unique_ptr<tmysort> item);
    tmysort* Add(ext waarde) { return Add(std::make_unique<tmysort>(waarde)); }

    // Frees every item and clears `geldig` of the previous statistics.
    void leeg();
    // Ascending; equal values keep no particular order.
    void sorteer();
    // Inserts into an ascending list at its place, by binary search: in front
    // of an equal value that the search meets, after the last one when it is
    // not below it.
    tmysort* voegsorteertoe(std::unique_ptr<tmysort> item);
    tmysort* voegsorteertoe(ext waarde) { return voegsorteertoe(std::make_unique<tmysort>(waarde)); }
    // The statistics of `kentallen` into `vorigekentallen` (not `geldig` and
    // not the values).
    void kopieeruitkomst();
    // Every statistic of `kentallen` from the items, which must be in
    // ascending order. The quartiles follow the profile's `selbol_kwartned`,
    // or the switch given.
    void berekenkentallen();
    void berekenkentallen(bool kwartned);
};

// Ascending, by the sort of `tsortlist::sorteer`: the values end where that
// sort would leave items with these values.
void sorteerlijstwaarden(std::vector<ext>& waarden);

// The outcome of a pair of samples with its two-sample statistics; its
// `waarde` is the statistic the window plots.
class tuitkomst2 : public tposition {
public:
    int32_t omvang1 = 0, omvang2 = 0;
    int32_t totaal = 0;
    ext gemiddelde1 = 0, gemiddelde2 = 0;
    ext sd1 = 0, sd2 = 0;
    int32_t groen1 = 0, groen2 = 0;
    int32_t groentotaal = 0;
    int32_t nietgroentotaal = 0;
    ext gepooldevariantie = 0;
    ext rangsomw = 0;
    ext tgepooldwaarde = 0;
    ext zongepooldwaarde = 0;
    ext fverhoudingwaarde = 0;
    ext chikwadraatwaarde = 0;
    ext levene = 0;
    ext zproportie = 0;
    ext minimum1 = 0, maximum1 = 0, mediaan1 = 0, kwartiel1van1 = 0, kwartiel3van1 = 0, scheefheid1 = 0;
    ext minimum2 = 0, maximum2 = 0, mediaan2 = 0, kwartiel1van2 = 0, kwartiel3van2 = 0, scheefheid2 = 0;
    tuitkomst kentallen;

    // Pearson's chi-square of the 2 x 2 table sample x (one, zero) without
    // continuity correction; stores `groentotaal` and `nietgroentotaal`. A
    // column without counts adds nothing.
    ext chikwadraat();
    // s1² / s2²; missing when s2 is 0 or either SD is missing.
    ext fverhouding() const;
    // Student's t with the pooled variance, which it stores; missing without
    // degrees of freedom or spread.
    ext tgepoold();
    // Welch's t; missing without spread.
    ext zongepoold() const;
};

// Wilcoxon's rank sum of the values of `a` within the values of `a` and `b`
// together, both ascending. Ties are not averaged: of two equal values the
// one in `a` ranks first.
ext rangsom(const tsortlist& a, const tsortlist& b);

// Levene's F of two samples from their statistics (absolute deviations from
// the mean, not below 0); missing when it cannot be computed (an empty
// sample, or no spread in the deviations).
ext levenetwee(const tuitkomst& k1, const tuitkomst& k2);
