#pragma once
// One-way analysis of variance with Levene's test for equal variances and the
// Kruskal-Wallis test on ranks, and the Tukey-Kramer comparisons after it.
//
// Groups without observations keep their place (their rows are shown, empty)
// but take no part in any test: every number of degrees of freedom counts
// the groups that have data. Sums of squares are taken around the group and
// grand means, so values that share a large offset keep their digits.
// Nothing here shows a message: a part that cannot be computed (fewer than
// two groups with data, no error degrees of freedom, a zero denominator) is
// marked not computed.
#include <cstdint>
#include <string>
#include <vector>

#include "analyses/anovagroepen.h"
#include "analyses/tukey.h"
#include "core/base/ext80.h"
#include "core/vars.h"

// Figures of one group; missing (`ontbrekend`) where the group is empty.
struct tanovagroep {
    std::string naam;
    int32_t aantal = 0;
    ext som = 0;
    ext gemiddelde = ontbrekend;
    ext mediaan = ontbrekend;
    ext spreiding = ontbrekend;  // standard deviation with divisor n
    ext rangsom = 0;
};

struct tlevenetoets {
    bool geldig = false;
    bool mediaan = false;  // centred on the group medians (Brown-Forsythe), else on the means
    ext statistiek = 0;
    ext kans = 0;
    int32_t df1 = 0, df2 = 0;
};

struct tkruskalwallis {
    bool geldig = false;
    ext h = 0;  // before the correction for ties
    ext k = 0;  // corrected for ties; approximately chi-square
    ext kans = 0;
    int32_t df = 0;
};

struct tanovauitslag {
    int32_t aantalgroepen = 0;  // k: every class, empty ones included
    int32_t gevuld = 0;         // groups with observations
    int32_t aantalwaarnemingen = 0;
    std::vector<tanovagroep> groepen;
    ext groottotaal = 0;
    ext grootgemiddelde = ontbrekend;
    ext minimum = ontbrekend, maximum = ontbrekend;

    bool anovageldig = false;
    ext sstussen = 0, ssbinnen = 0, sstotaal = 0;
    ext mstussen = 0, msbinnen = 0;
    int32_t dftussen = 0, dfbinnen = 0, dftotaal = 0;
    bool fgeldig = false;  // false when MSW is 0: F and its probability show "..."
    ext f = 0, fkans = 0;

    tlevenetoets levene;
    tkruskalwallis kruskal;
    tposthocuitslag posthoc;

    // The observations of each group, ascending, for the means plot.
    std::vector<std::vector<ext>> gesorteerd;
};

// Sum, mean and sum of squared deviations of values in two passes: the
// second corrects the mean by the mean deviation from the first. Empty
// values give 0, missing, 0.
void tweepasgemiddelde(const std::vector<ext>& v, ext& som, ext& gemiddelde, ext& kwadraten);

// Levene's test on the absolute deviations of each group's values from its
// centre: the one-way F of those deviations over the groups that have values.
tlevenetoets levenetoets(const std::vector<std::vector<ext>>& groepen, const std::vector<ext>& centra);

// The whole analysis. `levenemediaan` is the profile's `selbol_levene`.
// Values that are no usable number are left out.
tanovauitslag berekenanova(tanovainvoer invoer, bool levenemediaan);
