#pragma once
// The random-number lab's data set: the check of the formula lines that
// builds it, and the draw step that appends one record per draw while
// keeping every variable's summary and running sums without a rescan.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/celschrijver.h"
#include "core/setup.h"
#include "formula/bytecode.h"
#include "formula/interpreter.h"
#include "modules/generators/toeval.h"

class tformuleprogramma;

// A run whose data set would pass this many bytes of records is refused.
inline constexpr int64_t toevalmaxdatabytes = int64_t(1) << 30;

// One formula line: the variable it fills and its compiled code.
struct tstatformule {
    tvariabele* variabele = nullptr; // owned by the lab's data set
    std::string code;
    tconstanten constanten{};
};

// Per variable, what a run has seen: the summary a fresh `bepaalextremen`
// would give, and the running count, sum and sum of squares.
struct ttoevallopend {
    int32_t aantal = 0;
    int32_t minint = 2147483647, maxint = -2147483647;
    ext minreal = 1e100L, maxreal = -1e100L;
    bool allesgeheel = true;
    int64_t n = 0;
    ext som = 0, kwadraten = 0;
};

class ttoevallab {
public:
    ttoeval toeval;
    std::unique_ptr<tsetup> nieuwesetup; // checked, waiting for the next start
    std::unique_ptr<tsetup> setup;       // the last run's data set
    std::vector<tstatformule> formules;
    tvariabele* varsom = nullptr;
    tvariabele* vargemiddelde = nullptr;
    tvariabele* varspreiding = nullptr;
    tvariabele* varworpen = nullptr;
    int32_t aantalstatvars = 0;
    int32_t simeerste = -1;       // position of "V1" after the check
    int32_t trekkingengedaan = 0; // draws made in the current run
    int32_t aantalkeer = 10000;   // a run stops after this many draws
    std::vector<ttoevallopend> lopend; // by variable index of `setup`
    tsetup* bewaardesetup = nullptr;   // current when the lab opened

    // Why the last check refused a formula line ("Geen = in regel 2"), for
    // the window to show as a warning before its own; empty otherwise.
    std::string regelmelding;

    // Adds the simulation functions to the formula engine and keeps the
    // current data set aside; the destructor (every way out of the lab)
    // removes them, leaving no draw aggregates, and puts it back.
    ttoevallab();
    ~ttoevallab();
    ttoevallab(const ttoevallab&) = delete;
    ttoevallab& operator=(const ttoevallab&) = delete;

    // The whole check: the kind, then the formula lines into `nieuwesetup`.
    // False with the reason in `melding`, or, for a formula line, empty with
    // the line's message in `regelmelding`.
    bool startcheck(const ttoevalinstellingen& in, const tstrings& regels, std::string& melding);
    void maaksetup();
    bool checkformules(const tstrings& regels);

    // Whether `aantalkeer` records of the checked data set stay within the
    // memory bound.
    bool pastingeheugen() const;
    // Whether the run's data set stays within that bound with `erbij` more
    // draws.
    bool pastbijrun(int32_t erbij) const;

    // Makes the checked data set the run's and the current data set (the
    // previous run's is freed), clears the running
    // sums and the count of draws. False when no checked data set waits.
    bool beginrun();
    // The start of a run: the check, the memory bound and the swap of data
    // sets. On any failure the previous run's data set stays current and
    // `melding` says why (for `checkfout` the check's own text, which is
    // empty when `regelmelding` names a formula line).
    enum class tstart { gestart, checkfout, teveel, fout };
    tstart starten(const ttoevalinstellingen& in, const tstrings& regels, std::string& melding);
    // One draw appended to `setup`. With `bijwerkennu` false the variables'
    // summaries and `lopend` may be left behind until `bijwerken`, a step
    // that brings them up to date, or the run's last step: for a series of
    // steps that nothing looks at in between.
    void volgendestap(bool bijwerkennu = true);
    // Writes the summaries steps have left behind; nothing when none have.
    void bijwerken();
    bool klaar() const { return trekkingengedaan >= aantalkeer; }

    // The data set the window shows (the last run's, else the checked one)
    // with its statistics variables. `varsom` and the others are the
    // check's: they lie in `nieuwesetup` from a check until its run begins,
    // and are gone with it when the check fails.
    struct tgetoond {
        const tsetup* setup = nullptr;
        tvariabele* som = nullptr;
        tvariabele* gemiddelde = nullptr;
        tvariabele* spreiding = nullptr;
        tvariabele* worpen = nullptr;
        int32_t statvars = 0;
    };
    tgetoond getoond() const;

private:
    tgetoond vanrun_; // `setup` and its statistics variables
    tgegrecord waarde_;
    // The formula lines prepared for the run's data set, by line.
    std::vector<std::unique_ptr<tformuleprogramma>> programmas_;
    std::string worpentekst_;
    // The run's cells by variable index, written straight into the records.
    std::unique_ptr<tcelschrijver> schrijver_;
    std::vector<tvariabele*> kolommen_; // the run's variables by index
    // Per draw, its summary while steps leave them behind. The two sums lie
    // apart, which the compiler then adds as two integers instead of
    // packing them into one vector per draw.
    struct theelschaduw {
        int64_t som;
        int32_t minint, maxint;
        int64_t kwadraten;
    };
    std::vector<theelschaduw> schaduw_;
    theelschaduw somschaduw_{};
    bool somheel_ = false; // "Som" is a whole number of at most 2^20
    // A formula line that folds the draws, made from the step's draws while
    // steps leave the summaries behind. `heel`: its values are whole numbers
    // of at most 2^20, whose summary waits in `schaduw` as the draws' does;
    // `nieuw` counts the values it has taken since; `allesom`: the sum of
    // all the draws.
    struct tvouwregel {
        bool vouwt = false, heel = false, allesom = false;
        ttrekkingvouw vouw;
        theelschaduw schaduw{};
        int32_t nieuw = 0;
    };
    std::vector<tvouwregel> vouwregels_; // by line
    // "Gemiddelde" and "Spreiding" of the steps whose values their running
    // summaries have not taken yet, a pair by step in order; taken by
    // `neemstatwaarden` in the same order, at most every `statbuffer` steps.
    std::vector<ext> statwaarden_;
    static constexpr size_t statbuffer = 4096;
    std::vector<int32_t> trekking_;      // the draws of the step at hand
    int32_t trekplek_ = -1; // the offset of "V1" when the draws' cells lie side by side
    // The cells' offsets by variable index, and the record size that holds
    // them all (-1 when one is not a whole or real cell inside the block).
    std::vector<int32_t> plekken_;
    int32_t directgrootte_ = -1;
    // Every draw's summary has reached both ends of the range: the extremes
    // can grow no further.
    bool extremenvol_ = false;
    int32_t schaduwvanaf_ = 0; // draws made when the summaries were last written
    bool bijgewerkt_ = true;
    void stapuitgesteld(tpersoon& r);
    void neemformule(size_t f, tpersoon& r, ext x, bool gelukt, bool samenvatten);
    void maakvouwregels();
    void laadschaduw();
    void neemstatwaarden();
    void zetsamenvatting(tvariabele& v, const ttoevallopend& l) const;
};
