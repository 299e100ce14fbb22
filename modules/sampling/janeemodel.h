#pragma once
// What the yes/no sampling window computes: the population of green and red
// units with its clustering, samples drawn with or without replacement, and
// per sample its confidence interval for p and its test against p0 with
// the running shares of intervals that hold p and of tests that reject. The
// window (ui/samplingpropform.h) holds this model and draws it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"
#include "core/toeval.h"
#include "modules/gedeeld/binomgrenzen.h"
#include "modules/sampling/janeedocument.h"

// The outcome of one sample.
class tpropwaarde : public tposition {
public:
    int32_t xondergrens = 0, xbovengrens = 0, xproportie = 0;  // columns in the interval grid
    ext ondergrens = 0, bovengrens = 0;
    ext zwaarde = 0;        // missing (1e100) when the test has no spread
    int32_t aantalgroen = 0;
    ext proportie = 0;      // aantalgroen / n
    ext pwaarde = 0;
    bool bevatp = false;
    bool nietverworpen = false;
};

// The form of the null hypothesis, as the combo box lists them.
enum tpropalternatief : int32_t {
    propgroterdan = 0,  // "p >=": rejects small counts
    propkleinerdan = 1, // "p <=": rejects large counts
    propgelijk = 2,     // "p =": both
};

// The units and the current sample.
class tproppopulatie {
public:
    std::vector<uint8_t> groen;    // unit i is green
    std::vector<uint8_t> gekozen;  // unit i is in the current sample
    int32_t aantalgroen = 0, aantalrood = 0;  // of the current sample, every draw counted

    int32_t omvang() const { return static_cast<int32_t>(groen.size()); }
    // N units of which exactly round(N p) green, laid out by clustering 0
    // (mixed) to 5 (the green ones first); `kolommen` is the grid's width,
    // whose blocks of 10 rows by 15 columns the clustering follows.
    void bouw(int32_t N, ext p, int32_t clustering, int32_t kolommen);
    void wissteekproef();
    // Draws one unit, marks it and counts its colour; the unit's index.
    // Without replacement only units not yet in the sample are drawn.
    int32_t trekeenheid(bool metterugleggen)
    {
        const uint32_t N = static_cast<uint32_t>(groen.size());
        uint32_t r = trekgeheel(N);
        // Sample sizes stay at or below the population without replacement,
        // so a free unit always exists.
        if (!metterugleggen)
            while (gekozen[r])
                r = trekgeheel(N);
        if (!gekozen[r]) {
            gekozen[r] = 1;
            gemarkeerd_.push_back(static_cast<int32_t>(r));
        }
        const int32_t g = groen[r];
        aantalgroen += g;
        aantalrood += 1 - g;
        return static_cast<int32_t>(r);
    }

private:
    std::vector<int32_t> gemarkeerd_;  // to clear the marks of a small sample quickly
};

class tpropmodel {
public:
    tproppopulatie populatie;
    tprop* doc = nullptr;  // the window's document
    int32_t alternatief = propgelijk;

    tgrenstabel exactondergrens{}, exactbovengrens{};
    // P(X <= k) and P(X >= k), k = 0..n, for X hypergeometric: N units of
    // which round(N p0) green, samples of n.
    std::vector<ext> hyperonder, hyperboven;
    bool hyperkansenklaar = false;

    std::vector<std::unique_ptr<tpropwaarde>> waarden;  // in drawing order
    int32_t aantalsamples = 0, aantalcorrect = 0, aantalnietverworpen = 0;
    int64_t somaantal = 0;
    ext somkwadraten = 0;
    int32_t minaantal = 0, maxaantal = 0;

    int32_t n() const { return doc->steekproefomvang; }
    int32_t N() const { return doc->populatieomvang; }
    bool metterugleggen() const { return doc->metterugleggen; }

    // Whether a run may start on the document's settings; a Dutch reason when not.
    bool kanstarten(std::string& fout) const;
    // Results gone, extremes ready for a run.
    void maakschoon();

    // The critical z of the confidence level, the exact bounds for n <= 20
    // and the critical counts and z values of the test.
    void grenzentrouwbepalen();
    void maakhyperkansen();
    // The finite-population factor: 1 with replacement, else (N - n)/(N - 1),
    // and 0 for a population of one unit.
    ext eindigefactor() const;

    // Interval, z, decision and p-value of w; counts its hits.
    void berekenwaarde(tpropwaarde& w);
    // Records a finished sample of `aantalgroen` green units.
    tpropwaarde& verwerkwaarde(int32_t aantalgroen);
    // Draws one whole sample into the population's marks and records it.
    tpropwaarde& treksample();
    // Every outcome again after a change of level or test.
    void recalculate();

    // The binomial test's p-value of a count under the form of H0, before the cap at 1.
    ext binomiaalpwaarde(int32_t k);

    // Mean and standard deviation (divisor count - 1; missing below two
    // samples) of the statistic shown: counts for kental 0, else proportions.
    void kentallen(ext& gemiddelde, ext& sd) const;

private:
    std::vector<ext> pcache_;
    ext pcachep0_ = -1;
    int32_t pcachealternatief_ = -1;
};

// P(X <= k) and P(X >= k) for X binomial(n, p0), from the regularised
// incomplete beta function.
ext propbinomonder(int32_t n, int32_t k, ext p0);
ext propbinomboven(int32_t n, int32_t k, ext p0);

// ---- Chart rules ----

// The classes of green counts a chart shows: counts lo..hi in classes of
// `breedte`, `aantal` classes, labels every `stap` counts.
struct tpropklassen {
    int32_t lo = 0, hi = 0;
    int32_t breedte = 1;
    int32_t aantal = 1;
    int32_t stap = 1;
};
// Class width 1 below a range of 100 counts, else the smallest width from 2
// up giving at most 100 classes; the label step by the number of classes;
// with `opstap` the start goes down to a multiple of the step.
tpropklassen propklassen(int32_t lo, int32_t hi, bool opstap);
int32_t proplabelstap(int32_t klassen);
// The counts of the distribution tab: 0..n, or zoomed the range within
// three standard deviations of n p, or after 100 samples the observed range.
void propverdelingbereik(int32_t n, ext p, bool inzoomen, int32_t aantalsamples, int32_t minaantal,
                         int32_t maxaantal, int32_t& lo, int32_t& hi);
// The counts of the test chart: within three standard deviations of n p0,
// widened to those of n p (fewer than 100 samples) or to the observed range.
void prophypobereik(int32_t n, ext p0, ext p, int32_t aantalsamples, int32_t minaantal, int32_t maxaantal,
                    int32_t& lo, int32_t& hi);
// The top of a histogram's count scale.
int32_t propmaxfrequentie(int32_t grootste);

// How a bar of the null distribution is coloured.
enum class tpropkleur { kritiek, grens, aanvaard };
tpropkleur propklassekleur(int32_t a, int32_t b, int32_t kritiekonder, int32_t kritiekboven, bool toonkritiek);
// P(a <= X <= b) under H0: binomial with replacement, else from the
// hypergeometric table.
ext propnulkans(const tpropmodel& m, int32_t a, int32_t b);

// The z value of a count: (k/n - p0) / sqrt(p0 (1 - p0) f / n); missing
// when that spread is 0.
ext propzwaarde(int32_t k, int32_t n, ext p0, ext f);
