#pragma once
// The confidence-interval simulation "Betrouwbaarheidsintervallen": sample
// after sample from a normal population (an interval for the mean, sigma
// known or not) or a yes/no population (an interval for the proportion:
// exact bounds for few ones or few zeros, else Wilson's), and the count of
// intervals that cover the population value. The window (ui/trouwform.h)
// holds this model and draws it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"
#include "core/verdeling.h"
#include "modules/gedeeld/binomgrenzen.h"

class tsetup;

// One simulated interval.
class twaarde {
public:
    ext links = 0, rechts = 0;
    ext schatting = 0;
    ext steekproefgemiddelde = 0;  // of a yes/no sample: the proportion of ones
    ext steekproefsd = 0;          // divisor n - 1
    bool goed = false;             // covers the population value
    int32_t xlinks = 0, xrechts = 0, xschatting = 0;  // on the picture's scale
};

enum class ttrouwpagina { normaal = 0, proportie = 1 };

// The newest sample is drawn as stacked dots up to this many values; the
// stacking's work grows with the cube of the count, and a larger sample
// would only fill the picture.
inline constexpr int32_t trouwmaxstippen = 1000;

// What a start takes from the window's controls.
struct ttrouwinvoer {
    ttrouwpagina pagina = ttrouwpagina::normaal;
    int32_t omvang = 20;
    std::string betrouwbaarheid = "95%";
    std::string mu = "0", sigma = "1";
    ext p = 0.5L;
};

class ttrouwmodel {
public:
    ttrouwmodel();

    tverdeling verdeling;  // kind 0 (mu, sigma) or 9 (p)
    int32_t omvang = 0;
    ext betrouwbaarheid = 0.95L;
    bool sigmabekend = true;
    ext kritiek1 = 0, kritiek2 = 0;  // of the normal population's interval
    ext zwaarde = 0;                 // of the proportion's interval
    tgrenstabel ondergrenzen{}, bovengrenzen{};
    std::vector<std::unique_ptr<twaarde>> intervallen;  // oldest first
    twaarde* laatste = nullptr;
    std::vector<ext> steekproef;
    tpositionarray stippen;  // one per value, none above trouwmaxstippen
    int32_t aantalsimulaties = 0, aantalcorrect = 0;
    ext schaal = 1, verschuiving = 0;  // pixel = schaal * value + verschuiving

    bool normaal() const { return verdeling.soort == verdelingNormaal; }
    // The population mean or proportion.
    ext populatiewaarde() const;

    // A level typed as a percentage, every "%" left out: "95%" and "95"
    // give 0.95. False for a text that is no number strictly between 0 and
    // 100; `c` is then untouched.
    static bool leesbetrouwbaarheid(const std::string& tekst, ext& c);
    // Checks the settings and takes them: false with a Dutch message, the
    // earlier run left as it was. On success the intervals are gone, the
    // sample size is at least 1 (2 for the normal population), the critical
    // values are ready and the counters are 0.
    bool start(const ttrouwinvoer& invoer, std::string& fout);

    // One sample into `steekproef`: its mean and its SD (divisor n - 1).
    void trekksteekproef(ext& gemiddelde, ext& sd);
    void bepaalkritiek();
    // Bounds, estimate and coverage of w from its mean and SD; counts it
    // when it covers.
    void berekeninterval(twaarde& w);
    void zetpixels(twaarde& w) const;
    // One step: a new sample, its interval appended as the newest.
    twaarde& volgendesimulatie();
    // Every interval again from its stored mean and SD, after a change of
    // the level or of whether sigma is known.
    void herbereken();
    void wis();

    // The intervals as a data set: "Gem.", "Stand.Afw.", "Links", "Rechts"
    // and "Resultaat" (0 "Fout", 1 "Goed").
    std::unique_ptr<tsetup> maakuitkomstsetup() const;

    std::string resultaattekst() const;
    std::string correcttekst() const;
    std::string percentagetekst() const;
};

// The grid: row 0 the header (two lines), data row r the interval numbered
// count - r + 1, newest on top. `mutekst` is the text of the mu edit.
inline constexpr int trouwrijen = 200;
int trouwkolommen(bool normaal);
struct tkoptekst {
    std::string regel1, regel2;
};
tkoptekst trouwkoptekst(const ttrouwmodel& m, bool normaal, int kolom, const std::string& mutekst, ext p);
// The interval of a data row, or null for a row beyond the count.
const twaarde* trouwrij(const ttrouwmodel& m, int rij);
twaarde* trouwrij(ttrouwmodel& m, int rij);
// The text of a data cell left of the interval column; "" for a row beyond
// the count.
std::string trouwceltekst(const ttrouwmodel& m, bool normaal, int kolom, int rij);
