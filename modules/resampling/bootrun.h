#pragma once
// What one bootstrap run records: both statistics of every resample, the
// dots of the first 250, the counts at or beyond the observed value and the
// sums of the chosen statistic. Plain state; the window's runner fills it.
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"
#include "modules/resampling/resampledoc.h"

// Dots are drawn for fewer resamples than this; from it on a histogram.
inline constexpr int32_t bootstippen = 250;
// The records of a run: as many as the spin edit allows. A run without a
// maximum stops when they are full.
inline constexpr int32_t bootcapaciteit = maxresamples;

struct tbootresultaat {
    ext stat1 = 0;
    ext stat2 = 0;
    ext keuze(int k) const { return k == 1 ? stat2 : stat1; }
};

class tbootrun {
public:
    explicit tbootrun(int32_t capaciteit = bootcapaciteit);

    std::vector<tbootresultaat> resultaten;
    tpositionarray stippen;
    int32_t aantalresamples = 0;
    int32_t aantalkleinergelijk = 0, aantalgrotergelijk = 0;
    ext statsom = 0, statkwadratensom = 0;
    int32_t getoond = 0;  // recorded statistics the distribution plot shows

    void begin();
    bool vol() const { return aantalresamples >= capaciteit_; }
    int32_t capaciteit() const { return capaciteit_; }
    // Records a resample and counts its chosen statistic against the
    // observed value; the axis range grows to hold it. False (nothing
    // recorded) when a statistic is undefined or the records are full.
    bool neemop(ext stat1, ext stat2, int keuze, ext waargenomen, ext& asmin, ext& asmax);
    // The counts, sums and dots again for another choice of statistic.
    void herbereken(int keuze, ext waargenomen, ext& asmin, ext& asmax);
    // Mean and standard deviation (divisor n - 1) of the chosen statistic;
    // `ontbrekend` for too few resamples.
    ext gemiddelde() const;
    ext standaarddeviatie() const;
    // How many records lie at or below, and at or above, the value (an
    // equal one counts in both).
    void tel(int keuze, ext waarde, int32_t& kleinergelijk, int32_t& grotergelijk) const;

private:
    int32_t capaciteit_;
    void telop(ext v, ext waargenomen, ext& asmin, ext& asmax);
};
