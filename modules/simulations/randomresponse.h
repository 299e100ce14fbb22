#pragma once
// Randomized response: every respondent gets the real question or, by
// chance, an alternative one with a known yes rate; from the yes answers of
// an experiment the real yes rate is estimated. Plain code: the window draws
// what this model holds. The settings of a run are kept with its results, so
// the grid and the saved data always belong to the experiments shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"

class tsetup;

struct trrinstellingen {
    int32_t N = 100;  // respondents per experiment
    ext p = 0.5L;     // a true yes to the real question
    ext q = 0.3L;     // the alternative question is asked
    ext a = 0.6L;     // yes to the alternative question
};

// Empty when the settings are good, else a Dutch message naming the bad one.
std::string rrcontrole(const trrinstellingen& s);
inline bool rrgoed(const trrinstellingen& s) { return rrcontrole(s).empty(); }

// Top of the vertical scale of the bars for n respondents.
int32_t rrgeefmaximum(int32_t n, ext p);
// The top the picture uses: that scale for the chance of a yes answer,
// (1 - q) p + q a, which the yes bar follows (the no bar follows its
// complement), raised past `grootste` (a bar's count) when that would
// still run over it, so no bar is ever cut.
int32_t rrschaaltop(const trrinstellingen& s, int32_t grootste = 0);

// The expected counts of one experiment: rows real, alternative, total;
// columns yes, no, total.
struct trrverwacht {
    ext cel[3][3] = {};
};
trrverwacht rrverwacht(const trrinstellingen& s);
// Text of a cell of the expected-counts grid (4 x 4, row 0 and column 0 the
// captions); values only for good settings.
std::string rrverwachttekst(const trrinstellingen& s, int32_t kolom, int32_t rij);

inline constexpr int32_t rrgridrijen = 200;
// The second line of a header cell of the experiments grid.
std::string rrkoptweederegel(int32_t kolom);

class trandomresponse {
public:
    // What one respondent changed, for the window's drawing.
    struct tantwoord {
        bool nieuwexperiment = false;
        bool einde = false;  // the last respondent of the experiment
    };
    struct tlabels {
        std::string gemiddelde, sd, minimum, maximum;
    };

    // The settings in the controls; a run takes them over at start().
    trrinstellingen instellingen;

    // A new run with the current settings; false (nothing changed) when they
    // are not good.
    bool start();
    // One respondent; a new experiment begins when the counter is 0.
    tantwoord volgendeondervraagde();
    // The rest of the current experiment (all of a new one), then it counts
    // as finished and the next is due.
    void maakexperiment();
    // "Stap" after the last respondent: the finished experiment is counted
    // and the first respondent of the next one questioned.
    tantwoord volgendexperiment();

    bool bezig() const { return teller_ > 0 && teller_ < run_.N; }
    bool experimentklaar() const { return teller_ > 0 && teller_ >= run_.N; }

    const trrinstellingen& run() const { return run_; }
    const std::vector<ttelsom>& tellingen() const { return tellingen_; }
    int32_t aantal() const { return static_cast<int32_t>(tellingen_.size()); }
    int32_t teller() const { return teller_; }
    int32_t klaar() const { return klaar_; }
    int32_t geschat() const { return geschat_; }
    ext som() const { return som_; }
    ext kwadratensom() const { return kwadratensom_; }
    ext minimum() const { return min_; }
    ext maximum() const { return max_; }

    // The estimate of tally i, or `ontbrekend` while it is not complete.
    ext schatting(int32_t i) const;
    tlabels labels() const;
    // Text of a cell of the experiments grid.
    std::string geefceltekst(int32_t kolom, int32_t rij) const;
    // Column rij of the grid is bold for these columns.
    static bool vetkolom(int32_t kolom) { return kolom == 7 || kolom == 8; }
    // The result data set; the save button needs ten tallies.
    bool kanbewaren() const { return aantal() >= 10; }
    std::unique_ptr<tsetup> maaksetup() const;

private:
    void eindeexperiment();

    trrinstellingen run_;
    std::vector<ttelsom> tellingen_;
    int32_t teller_ = 0;
    int32_t klaar_ = 0;
    int32_t geschat_ = 0;
    ext som_ = 0, kwadratensom_ = 0;
    ext min_ = 1e100L, max_ = -1e100L;
};
