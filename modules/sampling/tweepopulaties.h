#pragma once
// The model of the two-populations window: two populations of one shape
// family (normal, yes/no, or bars on the 81-cell grid, population 2 with
// room to be shifted to either side), pairs of samples drawn from them
// into a stock, the two-sample statistic of every pair collected into its
// sampling distribution, and what the pictures count: the null
// distribution, the histogram classes, the sliders and the 2 x 2 table.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/verdeling.h"
#include "modules/gedeeld/sortlijst.h"
#include "modules/sampling/populatie.h"

class tdistsampling;

// The shapes of this window, in the order of its list.
enum ttweevorm : int32_t {
    tweenormaal = 0,
    tweeproporties = 1,
    tweeuniform = 2,
    tweeexponentieel = 3,
    tweescheeflinks = 4,
    tweescheefrechts = 5,
    tweetweetoppig = 6,
    tweevvorm = 7,
    tweeeigen = 8,
};
inline constexpr int tweeaantalvormen = 9;
const std::array<const char*, tweeaantalvormen>& tweevormnamen();
inline bool tweeisrooster(int32_t vorm) { return vorm >= tweeuniform && vorm <= tweeeigen; }

// The statistics of ComboBox2 (numbers) and ComboBox3 (yes/no).
enum ttweestatistiek : int32_t {
    tweetgepoold = 0,
    tweewilcoxon = 1,
    tweefverhouding = 2,
    tweelevene = 3,
};
enum ttweetoets : int32_t {
    tweeztoets = 0,
    tweechikwadraat = 1,
};
const std::vector<std::string>& tweestatistieknamen();
const std::vector<std::string>& tweetoetsnamen();

// Cells -80 .. 160 of a grid population; the computations read 0 .. 80.
inline constexpr int tweecelmin = -80;
inline constexpr int tweecelmax = 160;
inline constexpr int tweecellen = tweecelmax - tweecelmin + 1;

// One population on the grid, with the cells beyond 0 .. 80 that keep what a
// shift moved out of view.
class ttweerooster {
public:
    std::array<ext, tweecellen> cellen{};
    tpopulatierooster rooster;  // cells 0 .. 80 with their shares and figures

    ext& cel(int k) { return cellen[static_cast<size_t>(k - tweecelmin)]; }
    ext cel(int k) const { return cellen[static_cast<size_t>(k - tweecelmin)]; }
    void wis() { cellen.fill(0); }
    // The shares, densities and figures of cells 0 .. 80.
    void berekeningen();
    // One cell (half a unit) to the right (+1) or the left (-1); what passes
    // cell 160 or -80 is lost.
    void schuif(int richting);
    ext geefrandom(ext u) const { return rooster.geefrandom(u); }
    const tpopulatiekentallen& kentallen() const { return rooster.kentallen; }
};

// The two populations and their parameters.
class ttweepopulaties {
public:
    int32_t vorm = tweenormaal;
    ext gemnormaal1 = 0, sprnormaal1 = 1, gemnormaal2 = 0, sprnormaal2 = 1;
    ext proportie1 = 0.3L, proportie2 = 0.3L;
    ttweerooster pop1, pop2;
    ext maxhoogte = 0.01L;

    // Population 1's bars for the shape (the own distribution from the
    // document, whose scale goes to `maxhoogte`), then population 2 a copy.
    void vulgmat(const tdistsampling& doc);
    // As vulgmat, but population 2 from the document: its proportion and
    // normal parameters, and for "eigen verdeling" its own bars when the
    // document holds any. What opening or preparing a document does.
    void uitdocument(const tdistsampling& doc);
    // Population 2 becomes a copy of population 1 (cells 0 .. 80 only).
    void gelijken();
    void berekeningen();
    // One observation of population 1 or 2 from the program's generator.
    ext trek(int populatie) const;
};

// A mouse move on a population picture. Population 1: a built-in shape
// becomes "eigen verdeling" in the document (`eigenverdeling1`), population
// 2 likewise into `eigenverdeling2`. The uniform shape takes no drawing.
// True when the population changed; `naareigen` says the shape list must
// show "eigen verdeling".
bool tweetekenmetmuis(ttweepopulaties& p, int populatie, tdistsampling& doc, const tmuisteken& m, bool& naareigen);

// The largest sample the window takes from either population.
inline constexpr int32_t tweemaxomvang = 10000;

// Why a run cannot start, empty when it can.
std::string tweestartbezwaar(const ttweepopulaties& p, int32_t omvang1, int32_t omvang2);

// What is collected of a pair.
struct ttweekeuze {
    int32_t vorm = tweenormaal;
    int32_t statistiek = tweetgepoold;
    int32_t toets = tweeztoets;
};
ext tweesleutel(const tuitkomst2& u, const ttweekeuze& k);

// Every statistic of a pair of samples of numbers, from the two sorted
// samples; and of two yes/no samples from their counts of ones.
void tweestatistieken(tuitkomst2& u, tsortlist& s1, tsortlist& s2);
void tweeproportiestatistieken(tuitkomst2& u, int32_t n1, int32_t n2, int32_t groen1, int32_t groen2);

// The axis range before any pair, by statistic and sizes.
void tweegrenzen(const ttweekeuze& k, int32_t n1, int32_t n2, ext& onder, ext& boven);

// The statistic's distribution under equal populations and where the two
// sliders start; `links` is left as it is where the statistic has no left
// slider place (Levene).
tverdeling tweetoetsverdeling(const ttweekeuze& k, int32_t n1, int32_t n2);
void tweeschuifstart(const ttweekeuze& k, int32_t n1, int32_t n2, ext& links, ext& rechts);

// What one shown step did.
struct ttweestap {
    int32_t getoond = 0;
    bool aangevuld = false;
};

// Pairs drawn ahead into a stock and shown from it.
class ttweerun {
public:
    ttweepopulaties populaties;
    ttweekeuze keuze;
    int32_t omvang1 = 0, omvang2 = 0;
    int32_t voorraadaantal = 25;

    std::vector<std::unique_ptr<tuitkomst2>> voorraad;
    tsortlist uitkomsten;  // the statistics of the shown pairs, missing ones left out
    int32_t volgnummer = 0;
    int32_t wachtrij = 0;
    int32_t bewaarvanaf = 0;
    tuitkomst2* huidigesample = nullptr;
    ext ondergrens = -3, bovengrens = 3;

    // A new run of pairs of n1 and n2 from the populations as they are now.
    void begin(int32_t n1, int32_t n2, ext onder, ext boven);
    void wis();
    // Draws pairs into the stock; those that would stand below index
    // `kaaltot` keep only their statistics.
    void opvoorraad(int32_t aantal, int32_t kaaltot = 0);
    // Shows the waiting steps; `snel` shows the last pair at once.
    ttweestap toonuitvoer(bool snel);
    // A new statistic for every pair; the range starts at onder .. boven.
    void herkey(ext onder, ext boven);
    int32_t beschikbaar() const { return static_cast<int32_t>(voorraad.size()) - volgnummer; }

private:
    tsortlist steekproef1_, steekproef2_;
    std::vector<ext> waarden1_, waarden2_;  // a pair's draws, before they are sorted
    void bijgrenzen(ext v);
};

// The axis and classes of the sampling distribution once pairs exist.
struct ttweeklassen {
    ext asmin = 0, asmax = 1;
    ext breedte = 1;
    int32_t aantal = 1;
};
ttweeklassen tweeklassen(ext onder, ext boven);
// Counts per class (aantal + 1 of them) of the shown values within the axis.
std::vector<int32_t> tweeteller(const std::vector<ext>& waarden, const ttweeklassen& k);

// The sliders' counts of the shown values: at or below the left one, up to
// and with the right one, above it; and the null probabilities outside.
struct ttweeschuiftelling {
    int32_t links = 0, tussen = 0, rechts = 0;
    ext kanslinks = 0, kansrechts = 0;
};
ttweeschuiftelling tweeschuiven(const std::vector<ext>& waarden, ext links, ext rechts, const tverdeling& v);

// The 2 x 2 table of a yes/no pair: observed and expected red (0) and green
// (1) per population.
struct ttweetabel {
    int32_t rood1 = 0, rood2 = 0, groen1 = 0, groen2 = 0;
    int32_t n1 = 0, n2 = 0, totaal = 0;
    ext verwachtrood1 = 0, verwachtrood2 = 0, verwachtgroen1 = 0, verwachtgroen2 = 0;
};
ttweetabel tweetabel(const tuitkomst2& u);

// The values of the current pair as dots: sample 1 then sample 2 stacked in
// rounds from the bottom, each avoiding the placed dots of its own sample;
// the yes/no population in two columns. x = round(value * schaal + begin);
// `ypos` ends as a pixel row above `basis`, squeezed into `hoogte`.
void tweezetdots(tpositionarray& w1, tpositionarray& w2, bool janee, ext schaal, ext begin, int32_t basis,
                 int32_t hoogte, int32_t straal = 4);

// The animation of a new pair: the values of sample 1 and then of sample 2
// fall one after another, ten steps each, by the time that has passed; then
// the statistic falls in ten ticks.
class ttweeanimatie {
public:
    enum tfase { sample1, sample2, statistiek, klaar };
    tfase fase = klaar;
    int32_t stap = 0;
    int64_t start = 0;
    double perstap = 1;  // ms per step

    void begin(int64_t nu, double msperstap, tuitkomst2& paar);
    // One tick; true when the phase changed (a sample complete, or the end).
    bool tik(int64_t nu, tuitkomst2& paar);
    // The value now falling (0-based) and its row from `top` to its place.
    int32_t vallende() const { return stap / 10; }
    static int32_t valrij(int32_t stap, int32_t top, int32_t doel);
    // The statistic's row from 4 down to the base line.
    static int32_t statrij(int32_t stap, int32_t basis);
};
// The animation timer's interval for samples of n1 at "Stap" and "Normaal".
int32_t tweeanimatieinterval(int32_t n1);
