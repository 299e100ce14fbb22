// The test page's distribution, default sliders and expected range.
#include "modules/sampling/samplingtoets.h"

#include <algorithm>
#include <cmath>

#include "core/quantiles.h"

// Turns the chosen test, the kind of population and the sample size into the curve, the slider
// places and the axis range of the test statistic. The degrees of freedom computed here, never
// below 1, feed all the t and chi-square branches below. On the test page a yes/no population
// overrides the chosen test and is treated as standard normal.
int32_t toetsvrijheidsgraden(int32_t n) { return std::max(n - 1, 1); }

tverdeling toetsverdelingvan(int32_t toets, bool janee, int32_t n)
{
    tverdeling v;
    if (janee || (toets != toetst && toets != toetschi)) {
        v.soort = verdelingNormaal;
        v.reeel1 = 0;
        v.reeel2 = 1;
        return v;
    }
    v.soort = toets == toetst ? verdelingT : verdelingChikwadraat;
    v.geheel1 = toetsvrijheidsgraden(n);
    return v;
}

void standaardschuiven(int32_t toets, bool janee, int32_t n, ext& links, ext& rechts)
{
    if (janee || (toets != toetst && toets != toetschi)) {
        links = -1.96L;
        rechts = 1.96L;
    } else if (toets == toetst) {
        // The t value cuts off the upper tail, so it is positive and the left slider mirrors it.
        rechts = tkwantiel(toetsvrijheidsgraden(n), 0.025L);
        links = -rechts;
    } else {
        links = n / 4.0L;
        rechts = 3.0L * n / 2;
    }
}

void verwachtbereik(const tverwachtvraag& v, ext& onder, ext& boven)
{
    if (v.toetspagina && !v.janee && v.toets == toetschi) {
        const ext df = toetsvrijheidsgraden(v.n);
        // Three standard deviations round the mean: df = 8 gives 8 ± 12, cut off to 0 .. 20.
        onder = std::max<ext>(0, df - 3 * std::sqrt(2 * df));
        boven = df + 3 * std::sqrt(2 * df);
    } else if (!v.toetspagina && v.janee) {
        if (v.n >= 1 && v.p > 0 && v.p < 1) {
            // With n = 100 and p = 0.5, d is 15: counts 35 .. 65, proportions 0.35 .. 0.65.
            const ext np = v.n * v.p, d = 3 * std::sqrt(np * (1 - v.p));
            onder = std::max<ext>(0, np - d);
            boven = std::min<ext>(v.n, np + d);
            if (v.proportie) {
                onder /= v.n;
                boven /= v.n;
            }
        }
    } else if (!v.toetspagina && v.toets == toetschi) {
        onder = 0;
        boven = 2.0L * toetsvrijheidsgraden(v.n);
    } else {
        onder = -3;
        boven = 3;
    }
}
