#pragma once
// What the ANOVA simulation window computes, apart from the window: drawing
// samples into the program-wide data sets, replaying the group shifts on the
// stored outcomes, the texts of the one-way table and the layout of the F
// display (classes, histogram, slider counts, dot heights).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "modules/gedeeld/anovasim.h"

using tuitkomstenF = std::vector<std::unique_ptr<tuitkomstF>>;

// A new sample: every observation of a design drawn from N(mu, sigma); the
// design's figures are computed from them apart (bereken), so a test can
// give the draws.
void trekanovawaarden(std::vector<ext>& waarden, ext mu, ext sigma);

// The outcomes the window keeps while it is open; the data sets themselves
// are `sim_anova` and `sim_twoanova` and outlive it.
class tanovasimulatie {
public:
    static constexpr ext startmaxf = 3.0;

    tuitkomstenF uitkomstenanova;
    tuitkomstenF uitkomstentwee;
    ext maxf = startmaxf;  // largest F seen; scales the F axes of both tabs

    // Makes the default one-way data set when there is none yet and records
    // its outcome; an existing data set stays and the list starts empty.
    void prepareeenweg();

    // p-value of `sim_anova`'s F, upper tail with k - 1 and N - k df.
    static void zetpwaarde();

    // `aantal` new samples into `sim_anova`, one outcome each.
    void maakanova(int32_t aantal);

    // Recomputes the F of every stored one-way outcome for the current
    // shifts; `maxf` restarts at 3.0 and grows with them. Outcomes of another
    // design than `sim_anova`'s are left alone.
    void verschuiftotlist(tuitkomstenF& lijst);

    // Arrow of group g (from 0): +1 raises its shift by sigma/20, -1 lowers
    // it; then the replay and the data set's own statistics.
    void verschuifgroep(int32_t groep, int richting);
    void shiftsnul();

    // Clears the one-way outcomes and draws one fresh sample.
    void wisanova();

    // Replaces `sim_anova` by a new design; its old outcomes go with it.
    void nieuweanova(int32_t k, ext mu, ext sigma, int32_t n);

    // ---- Two-way ----
    bool modelmetinteractie = true;
    int32_t getoetsteffect = 0;  // 0 rows, 1 columns, 2 interaction

    // As prepareeenweg for `sim_twoanova` (4 rows, 3 columns, 10 per cell);
    // `maxf` is left to grow from where prepareeenweg put it.
    void preparetweeweg();
    void maaktwoanova(int32_t aantal);
    // Recomputes the F ratios of both models of every stored outcome for the
    // current effects; outcomes of another design are left alone.
    void verschuiftotlisttwo(tuitkomstenF& lijst);
    // Arrow with tag t: columns 1..C, rows C+1..C+R, cell (r, c) 100+5r+c;
    // +1 adds sigma/20, -1 subtracts it.
    void verschuifeffect(int32_t tag, int richting);
    void shiftsnultwee();
    void wistwee();
    void nieuwetwoanova(int32_t R, ext mu, ext sigma, int32_t C, int32_t n);
    // Every stored outcome shows its F of that effect in the model in force.
    void kieseffect(int32_t effect);
    // The interaction effect falls back to rows in the model without it.
    void kiesmodel(bool metinteractie);
    // Degrees of freedom of the F curve of the tested effect.
    void tweewegvrijheidsgraden(int32_t& df1, int32_t& df2) const;
};

// Mean square over mean square; missing without a positive denominator.
ext anovaquotient(ext teller, ext noemer);

// F of an outcome for an effect (0 rows, 1 columns, 2 interaction) in the model.
ext tweewegf(const tuitkomstF& o, int32_t effect, bool metinteractie);

// Text of cell (kolom, rij) of the two-way table of the model, as the grid
// shows it and the output takes it.
std::string geefcel2(const t_twoanova& a, bool metinteractie, int32_t kolom, int32_t rij);
inline int32_t tweetabelrijen(bool metinteractie) { return metinteractie ? 6 : 5; }

// Text of cell (kolom, rij) of the one-way ANOVA table, as the grid shows it
// and the output takes it. The missing value reads "...".
std::string geefcel1(const t_anova& a, int32_t kolom, int32_t rij);
inline constexpr int32_t anovatabelkolommen = 6, anovatabelrijen = 4;

// Classes of the F display for the running maximum: the axis runs from 0 to
// 1.1 maxf in about 80 classes, snapped to width 1 or 0.1 near them.
struct tfklassen {
    ext bereik = 0;         // axis maximum
    ext klassebreedte = 0;
    int32_t aantalklassen = 0;
};
tfklassen bepaalfklassen(ext maxf);

// Up to this many outcomes the display shows dots, beyond it a histogram.
inline constexpr size_t fstippengrens = 500;
inline bool alshistogram(size_t aantal) { return aantal > fstippengrens; }

// Counts per class of the F values within [0, bereik]; an F at the axis
// maximum falls in the last class, a missing F nowhere.
std::vector<int32_t> fklassetellingen(const tuitkomstenF& lijst, const tfklassen& k);

// Bar heights in pixels: densities on the scale of the F curve, whose mode
// height `ymax` fills `plothoogte`.
std::vector<int32_t> fstaafhoogten(const std::vector<int32_t>& tellingen, const tfklassen& k, size_t aantaluitkomsten,
                                   int32_t plothoogte, ext ymax);

// Outcomes with an F at or below the slider and above it.
void fschuiftelling(const tuitkomstenF& lijst, ext waarde, int32_t& onder, int32_t& boven);

// P(F > waarde) for df (df1, df2).
ext fstaartkans(int32_t df1, int32_t df2, ext waarde);

// Dots of the outcomes on a display whose F = 0 lies at `nulpunt` and one F
// unit spans `schaal` pixels; a missing F is not shown.
void zetfstippen(tuitkomstenF& lijst, int32_t basis, int32_t hoogte, ext schaal, ext nulpunt);

// The set-up dialogs' checks in their order: the message of the first that
// fails, empty when the design is accepted.
std::string controleeranova(int32_t k, int32_t n, ext sigma);
std::string controleertwoanova(int32_t R, int32_t C, int32_t n, ext sigma);
