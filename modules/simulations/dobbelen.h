#pragma once
// The dice sums: one to three dice thrown N times per experiment, the tally
// of every experiment by eye sum, the totals and sums of squares over the
// finished experiments, the texts of both grids, the scale tops of both
// charts and the result data set. Plain code: the window draws it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/vars.h"

class tsetup;

inline constexpr int32_t dobbelmaxworpen = 4000;
inline constexpr int32_t dobbelgridrijen = 200;

// Top of the experiment chart's count axis for N throws of n dice.
int32_t dobbelmaximum(int32_t worpen, int32_t dobbelstenen);
// Top of the totals chart's axis for its largest total.
int32_t dobbeltotaalmaximum(int32_t grootste);

class tdobbelexperiment {
public:
    // Settings, changed only while stopped.
    int32_t dobbelstenen = 1;
    int32_t worpen = 30;

    // A new run: everything cleared, the dice taken as the results'.
    void start();
    // A new number of dice (stopped): every result cleared.
    void zetdobbelstenen(int32_t aantal);
    // At least one throw, so that every experiment ends.
    void zetworpen(int32_t aantal);

    // One throw; a new experiment begins when the throw counter is 0. The
    // index k of its eye sum (k + dice), and whether it finished the experiment.
    struct tworp {
        bool nieuwexperiment = false;
        int32_t k = 0;
        bool einde = false;
    };
    tworp volgendeworp();
    // The rest of the current experiment, or a whole one; then the next is due.
    void maakexperiment();
    // After a finished experiment in "Stap": the next begins at the next throw.
    void volgendexperiment() { worpteller_ = 0; }
    bool experimentklaar() const { return worpteller_ > 0 && worpteller_ >= worpenresultaat_; }

    // ---- State ----
    int32_t dobbelresultaat() const { return dobbelresultaat_; }
    int32_t worpenresultaat() const { return worpenresultaat_; }
    int32_t worpteller() const { return worpteller_; }
    const std::vector<ttelsom>& tellingen() const { return tellingen_; }
    int32_t aantal() const { return static_cast<int32_t>(tellingen_.size()); }
    int32_t klaar() const { return klaar_; }
    int32_t totaal(int32_t k) const { return totalen_[k]; }
    ext kwadratensom(int32_t k) const { return kwadratensommen_[k]; }
    // Indices 0 to 5n of the results' dice.
    int32_t klassen() const { return 5 * dobbelresultaat_ + 1; }
    int32_t grootstetotaal() const;

    // Experiments grid: "Nr" and the eye sums, then one row per tally.
    std::string geefceltekst(int32_t kolom, int32_t rij) const;
    // Summary grid: eye sums, means and standard deviations.
    std::string geefsomtekst(int32_t kolom, int32_t rij) const;
    // Top of the totals chart's axis.
    int32_t totaaltop() const;

    std::unique_ptr<tsetup> maaksetup() const;

private:
    void wis();

    int32_t dobbelresultaat_ = 1;
    int32_t worpenresultaat_ = 30;
    int32_t worpteller_ = 0;
    std::vector<ttelsom> tellingen_;
    int32_t klaar_ = 0;
    std::array<int32_t, 19> totalen_{};
    std::array<ext, 19> kwadratensommen_{};
};
