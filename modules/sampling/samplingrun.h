#pragma once
// The run of the sampling-distribution window: samples drawn ahead into a
// stock, each with its statistics and test statistics, and shown from the
// stock step by step into the sampling distribution of the chosen
// statistic. Plain code: the window's runner (core/loper.h) decides when a
// step comes, this decides what it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"
#include "modules/gedeeld/sortlijst.h"
#include "modules/sampling/populatie.h"

// Sample sizes from here on are refused ("Steekproef te groot").
inline constexpr int32_t samplingmaxomvang = 10000;
// Samples drawn at the start, and kept with their observations at a refill.
inline constexpr int32_t samplingbeginvoorraad = 30;
inline constexpr int32_t samplingbewaard = 14;
inline constexpr int32_t samplingvoorraadaantal = 25;
// Beyond these the sampling distribution is shown as a histogram.
inline constexpr int32_t samplinghistogramgetoond = 1000;
inline constexpr int32_t samplinghistogramvoorraad = 1500;

enum tsamplingstatistiek : int32_t {
    statgemiddelde = 0,
    statsd = 1,
    statvariantie = 2,
    statmediaan = 3,
    statkwartielafstand = 4,
    statminimum = 5,
    statmaximum = 6,
    statscheefheid = 7,
    statkurtosis = 8,
};
const std::vector<std::string>& statistieknamen();

// Which value of a sample is its key in the sampling distribution.
struct tstatistiekkeuze {
    int32_t vorm = vormnormaal;
    bool toetspagina = false;
    int32_t statistiek = statgemiddelde;
    int32_t proportieofaantal = 1;  // yes/no: 0 the proportion, 1 the count of ones
    int32_t toets = 0;              // 0 z, 1 t, 2 chi-square
};
ext sleutelvan(const tuitkomst& u, const tstatistiekkeuze& k);
// The population axis serves statistics in the data's units; spread
// statistics, and every statistic while zoomed, get an axis of their own.
bool eigenas(const tstatistiekkeuze& k, bool inzoomen);

struct ttoetsparameters {
    ext mu0z = 0, sigmaz = 1, mu0t = 0, sigma0chi = 1, p0 = 0.3L;
};
// The z, t and chi-square values of a sample whose statistics are known.
// A value that divides by zero (a chi-square sigma0 of 0, a p0 of 0 or 1)
// is missing; a sample without spread gets t = +6 or -6 by its mean.
void berekentoetswaarden(tuitkomst& u, int32_t n, int32_t vorm, const ttoetsparameters& t);

// What one shown step did.
struct tsamplingstap {
    int32_t getoond = 0;     // samples shown
    bool aangevuld = false;  // the stock was refilled first
};

class tsamplingrun {
public:
    tpopulatieparameters populatie;
    tpopulatierooster rooster;
    tstatistiekkeuze keuze;
    ttoetsparameters toets;
    int32_t omvang = 0;
    int32_t voorraadaantal = samplingvoorraadaantal;

    std::vector<std::unique_ptr<tuitkomst>> voorraad;
    tsortlist uitkomsten;       // the keys of the shown samples, sorted
    int32_t volgnummer = 0;     // samples shown
    int32_t wachtrij = 0;       // steps waiting for the next toonuitvoer
    ext minwaarde = ontbrekend, maxwaarde = -ontbrekend;
    int32_t minaantal = 0, maxaantal = 0;
    tuitkomst* huidigesample = nullptr;

    // A fresh run of samples of size n: the results go, the first stock is drawn.
    void begin(int32_t n);
    void wis();
    // Draws n samples into the stock; the observations of all but the
    // newest samples already there are released first. Samples below index
    // `kaaltot` keep only their figures: a pass shows them at once and no
    // picture draws their observations.
    void opvoorraad(int32_t n, int32_t kaaltot = 0);
    // Shows the waiting steps. `snel` marks them shown at once; `bezig`
    // allows a refill, without which no more is shown than is in stock.
    tsamplingstap toonuitvoer(bool snel, bool bezig);
    // The keys of every sample again after a change of statistic.
    void herkey();
    // The test keys from an expected range on: the extremes start at
    // onder..boven and take in every sample's key. `herbereken` first
    // computes the test values again, in the same pass.
    void toetsherkey(ext onder, ext boven, bool herbereken = false);
    // Every sample's test values again after a change of hypothesis.
    void herbereken();
    // Samples in stock, not yet shown.
    int32_t beschikbaar() const { return static_cast<int32_t>(voorraad.size()) - volgnummer; }

private:
    tsortlist steekproef_;
    void bijextremen(ext v);
    void zetsleutels(bool herbereken = false);
};

// The samples a fast tick shows: one, and one more for every tenth of a
// second since the previous tick, at most 10 more.
int32_t snelstappen(int64_t vorigems, int64_t nums);
// The samples a runner step adds: at "Snel" those of snelstappen since the
// previous fast tick at `vorigems`, which becomes `nums`; otherwise one.
int32_t samplingstappen(bool snel, int64_t nums, int64_t& vorigems);
// The animation timer's interval for samples of `omvang` at "Stap" and
// "Normaal": a tenth of a second spread over the observations below 10, two
// tenths below 100, three above; at least 1 ms.
int32_t samplinganimatieinterval(int32_t omvang);

// The two animation phases of a new sample: the observations fall one after
// another, driven by elapsed time so a late tick catches up; then the
// statistic falls into the distribution in 20 ticks.
class tvalanimatie {
public:
    int32_t stap = 0;
    int32_t n = 0;
    int64_t start = 0;  // ms of the previous tick
    // Phase one: `waarden` get `zichtbaar` as their 10 steps end. True
    // when the sample is complete.
    bool fase1(int64_t nu, const tpositionarray& waarden);
    void beginfase1(int32_t omvang, int64_t nu, tpositionarray& waarden);
    // The observation now falling and its row between `top` and its place.
    int32_t vallende() const { return stap / 10; }
    static int32_t valrij1(int32_t stap, int32_t top, int32_t doel);
    // Phase two: one tick; true when over.
    bool fase2() { return ++stap >= 20; }
    static int32_t valrij2(int32_t t, int32_t top, int32_t doel);
};
