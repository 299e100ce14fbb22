#pragma once
// A run of the spinner window without the window: the checks at the start,
// one round (a fraction and an outcome for every spinner), the result data
// set with one record per round, the per-spinner statistics and the colour
// counts, and the pointer-angle law that ties a turning pointer to its
// outcome.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/celschrijver.h"
#include "core/setup.h"
#include "modules/generators/spinner.h"

// The kinds of spinner (pages of the window) and the distributions.
enum tspinnersoort : int32_t { spinnerkleursoort = 0, spinnergetalsoort = 1, spinnerverdelingssoort = 2 };
enum tspinnerverdelingsoort : int32_t {
    spinneruniformcontinu = 0,
    spinneruniformdiscreet = 1,
    spinnerbernoulli = 2,
    spinnernormaal = 3,
};

// The distribution as the window's controls hold it at the start.
struct tspinnerverdeling {
    int32_t soort = spinneruniformcontinu;
    ext van = 0, tot = 1;
    int32_t vanheel = 1, totheel = 6;
    ext p = 0.5L;
    ext mu = 0, sigma = 1;
};

// The distribution's parameters into the document (its kind is the caller's).
void neemverdeling(tspinner& d, const tspinnerverdeling& v);

// A run whose result would take more than this is refused at the start.
inline constexpr int64_t spinnermaxresultaatbytes = int64_t(256) << 20;

// Decimals of the outcomes of a spinner whose scale spans `bereik` (the
// range, or sigma): range 1 gives 3, range 100 gives 1, range 0.05 gives 4.
int32_t spinnerdecimalen(ext bereik);

// The pointer's angle in radians, clockwise from 12 o'clock, t ms after a
// spin of `duur` ms towards fraction r began: a constant deceleration that
// covers r + 2 turns and rests at 2 pi r from `duur` on.
ext spinnerhoek(ext r, ext duur, ext t);

// The name of a colour of the spinner window's list; a clear name for any other index.
std::string spinnerkleurnaam(int32_t kleur);

// Whether a run may start: false with a Dutch message in `fout`. Reads the
// number list when it is not read yet.
bool spinnerkanstarten(tspinner& d, int32_t soort, const tspinnerverdeling& v, std::string& fout);

struct tspinnerstatistiek {
    ext gemiddelde = 0, standaardafwijking = balontbreekt;
    ext minimum = balontbreekt, maximum = -balontbreekt;
    ext som = 0, kwadratensom = 0;
};

class tspinnerrun;
// The "Kentallen" cell of a statistic (0 mean, 1 standard deviation,
// 2 minimum, 3 maximum) of a spinner: mean and spread with two decimals more
// than the outcomes, the spread "..." below two rounds.
std::string spinnerkentaltekst(const tspinnerrun& run, int32_t statistiek, int32_t spinner, int32_t decimalen);

class tspinnerrun {
public:
    // Makes the result data set and the tables; the document must have
    // passed `spinnerkanstarten` with the same kind and distribution.
    tspinnerrun(tspinner& document, int32_t soort, const tspinnerverdeling& v);

    std::unique_ptr<tsetup> resultaat;
    int32_t soort;
    tspinnerverdeling verdeling;
    int32_t spinners;          // N
    int32_t eerstespinnervar;  // the leading variables
    // Colour kind: the category of each colour entry (-1 without sectors),
    // the entry of each category, and their colours.
    std::vector<int32_t> kleurcategorie, categoriekleur;
    std::vector<TColor> kleurtabel;
    int32_t categorieen = 0;
    // Colour kind: [category][spinner], the last row and column the totals.
    std::vector<std::vector<int32_t>> tellingen;
    // Per spinner over the rounds added: the sums, smallest and largest;
    // `statistiek` gives the mean and spread from them. While every outcome
    // is a whole number whose sums fit 63 bits, the sums are kept as whole
    // numbers beside these (exactly what the 80-bit sums would hold) and
    // only `statistiek` has them.
    std::vector<tspinnerstatistiek> statistieken;
    tspinnerstatistiek statistiek(int32_t spinner) const;
    // The current round.
    std::vector<ext> fracties, laatstewaarden;
    std::vector<std::string> uitkomstteksten;
    tppnlist::ptr werkrecord;

    int32_t records() const { return resultaat->personen->Count(); }
    bool klaar() const { return records() >= doc_.aantalkeer; }
    tvariabele* variabele(int32_t i) const { return (*resultaat->variabelen)[i]; }
    // The spinner variable of spinner i (0-based).
    tvariabele* spinnervariabele(int32_t i) const { return variabele(eerstespinnervar + i); }

    // One round: a fraction and an outcome per spinner into a new working
    // record, which replaces one not yet added.
    void ronde();
    // Adds the working record, with the statistics and counts; nothing
    // without one.
    void voegtoe();
    // The outcome of a fraction, and the text of an outcome.
    ext waarde(ext r) const;
    std::string tekst(ext x) const;
    // `uitkomstteksten` of the current round: only a round that is shown needs them.
    void maakteksten();

private:
    tspinner& doc_;
    // Each spinner's cell: its variable and kind (0 a 32-bit whole number,
    // 1 a real, 2 another kind, written through the data set). The writer
    // has the spinners' cells, then the `leidend_` leading ones (the colour
    // counts, or minimum, maximum, sum and mean), for the record layout of
    // `cellensjabloon_`.
    struct tspinnercel {
        tvariabele* variabele = nullptr;
        int32_t soort = 2;
    };
    std::vector<tspinnercel> cellen_;
    std::unique_ptr<tcelschrijver> schrijver_;
    int32_t leidend_ = 0;
    // Every spinner cell a 32-bit whole number.
    bool allecellenheel_ = false;
    // Where the spinner cells lie side by side, 4 bytes each, in a record
    // of at least `heelbloklengte_` bytes: their place in the record, else -1.
    int32_t heelblok_ = -1;
    int32_t heelbloklengte_ = 0;
    // The same for the four leading real cells: their places, and the record
    // size they need (-1 when one is not a real cell inside a record).
    int32_t leidendplekken_[4] = {};
    int32_t leidendgrens_ = -1;
    const tpersoon* cellensjabloon_ = nullptr;
    void maakcellen();
    // `ronde` when every outcome is whole and every spinner cell 32 bits.
    void heelronde(tpersoon& rec);
    // `voegtoe`'s statistics and counts from the whole outcomes.
    void voegheeltoe();
    // The whole outcome of a fraction on the uniform discrete distribution.
    int64_t discreetwaarde(ext r) const { return discreetwaarde(static_cast<double>(r)); }
    // The same from the fraction in double precision, which holds it
    // exactly: the generator's fractions are multiples of 2^-32.
    int64_t discreetwaarde(double u) const
    {
        // Floor, not truncation towards zero, of the value itself: with a
        // negative lower bound every value keeps the same chance.
        const int64_t k = std::min<int64_t>(static_cast<int64_t>(u * aantalwaarden_), aantalwaarden_ - 1);
        return k + verdeling.vanheel;
    }
    int32_t aantalwaarden_ = 1;
    // Every state below this gives a Bernoulli success: u < p with u = state / 2^32.
    uint64_t bernoulligrens_ = 0;
    // The spinner variables hold whole numbers: every outcome is whole and
    // fits a 32-bit cell.
    bool geheel_ = true;
    // The whole outcomes of the round, and their sums over the rounds,
    // while `heelsommen_` holds.
    struct theelsom {
        int64_t som = 0, kwadraten = 0;
        int64_t minimum = INT64_MAX, maximum = INT64_MIN;
    };
    bool heelsommen_ = false;
    std::vector<int64_t> heelwaarden_;
    std::vector<uint32_t> zaden_;  // the generator's state after each draw of the round
    std::vector<int32_t> heelcellen_;  // the round's whole outcomes as the cells hold them
    std::vector<theelsom> heelsom_;
    std::vector<int64_t> getalheel_;  // the numbers of the list as whole numbers
};
