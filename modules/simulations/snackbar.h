#pragma once
// The snack-bar queue: customers arrive as a Poisson process, the staff
// serve them for a fixed time, the others wait in one queue or walk on when
// the expected wait is too long. One step is one simulated minute. Plain
// code: the window shows the bars, the clock and the labels from here.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/base/ext80.h"

inline constexpr int32_t snackmaxpersoneel = 20;
inline constexpr int32_t snackmaxwacht = 20;

// One waiting customer.
struct twachtrec {
    ext aankomst = 0;
};

struct tsnackmedewerker {
    bool vrij = true;
    ext begin = 0, eind = 0;
};

struct tsnacklabels {
    std::string gewerkt, nietgewerkt, geholpen, doorgelopen, wachtrij, werkt, werktniet, tijdsduur,
        gemiddeldewachttijd;
};

class tsnackbar {
public:
    // The random source, the program's generator unless a test injects one:
    // a real in [0, 1) and a whole number in 0..n-1.
    std::function<ext()> uniform;
    std::function<uint32_t(uint32_t)> geheel;

    tsnackbar();

    // Settings, changed only between runs.
    int32_t klantenper5 = 3;
    int32_t bedientijd = 5;
    std::array<int32_t, snackmaxwacht + 1> doorloopkans{};  // P(k) in percent

    int32_t personeel() const { return personeel_; }
    // Staff are kept in 1..20.
    void zetpersoneel(int32_t n);
    void zetklantenper5(int32_t n);
    void zetbedientijd(int32_t n);
    // A text from the walk-on grids for P(k); one that is not a whole number
    // changes nothing.
    bool zetdoorloopkans(int32_t k, const std::string& tekst);

    // A new run: clock 0, totals 0, staff free, first arrival drawn (the
    // generator is seeded from the clock first when `zaaien`).
    void start(bool zaaien = true);
    // One minute.
    void volgendestap();
    // Up to time t: arrivals, services and the queue.
    void speelsimulatie(ext t);
    void bijwerken(ext t);

    // The expected wait in whole minutes for a customer arriving now.
    int32_t verwachtewacht() const;

    int32_t tijd() const { return T_; }
    ext volgendeaankomst() const { return A_; }
    const std::deque<twachtrec>& wachtrij() const { return rij_; }
    const std::array<tsnackmedewerker, snackmaxpersoneel>& medewerkers() const { return staf_; }
    ext wachttijd() const { return W_; }
    ext niettijd() const { return I_; }
    ext werktijd() const { return B_; }
    int32_t geholpen() const { return geholpen_; }
    int32_t doorgelopen() const { return doorgelopen_; }
    int32_t bezignu() const { return bezignu_; }
    ext werkttoon() const { return werkttoon_; }
    ext niettoon() const { return niettoon_; }

    tsnacklabels labels() const;

    // For tests: the next arrival at t.
    void zetaankomst(ext t) { A_ = t; }

private:
    ext tussentijd();
    void aankomst();

    int32_t personeel_ = 2;
    int32_t T_ = 0;
    ext tempo_ = 0.6L;
    ext A_ = 0;
    std::array<tsnackmedewerker, snackmaxpersoneel> staf_{};
    std::deque<twachtrec> rij_;
    ext W_ = 0, I_ = 0, B_ = 0;
    int32_t geholpen_ = 0, doorgelopen_ = 0;
    int32_t bezignu_ = 0;
    ext werkttoon_ = 0, niettoon_ = 0;
};

// The widths in pixels of the queue, busy and free bars: one letter
// `letterbreedte` wide per customer waiting, staff member busy and staff
// member free; no bar is wider than 2^20, so a long queue cannot overflow.
std::array<int, 3> snackbalkbreedtes(int64_t wachtrij, int64_t bezig, int64_t personeel, int letterbreedte);
