#pragma once
// Airline overbooking: a flight of s seats sells s + e tickets, every holder
// fails to show up with a fixed probability; empty seats cost the net
// revenue, passengers beyond the seats are bought off. Plain code: flights,
// totals, the grid and labels, and the expected loss by a normal
// approximation for the chart.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"

struct tvluchtinstellingen {
    int32_t e = 0;     // overbookings
    int32_t q = 20;    // no-show percentage, 0..99
    int32_t a = 800;   // compensation per passenger bought off
    int32_t r = 500;   // net revenue of a passenger
    int32_t s = 100;   // seats
};

// The no-show percentage kept below 100, where the model has no spread left.
int32_t vluchtbeperkq(int32_t q);

// Standard normal distribution function by the polynomial approximation of
// Abramowitz and Stegun 26.2.17.
ext vluchtP1(ext z);
// exp(v), 0 below -40.
ext vluchtexpo(ext v);
// Expected loss per flight for x (real) overbookings.
ext vluchtcost(const tvluchtinstellingen& s, ext x);

// The horizontal range of the loss chart: up to E + 10 when E <= 10, else 2E,
// with E the overbookings at which as many passengers are expected as seats.
ext vluchtbereik(const tvluchtinstellingen& s);
// The whole number of overbookings from 0 to `tot` with the least expected loss.
int32_t vluchtbeste(const tvluchtinstellingen& s, int32_t tot);

// The scales of the loss chart: the horizontal axis over the range in nice
// steps, the vertical one from 0 to the larger loss at its two ends.
struct tvluchtschaal {
    ext xbegin = 0, xstap = 1;
    int xaantal = 1;
    ext ybegin = 0, ystap = 1;
    int yaantal = 1;
    ext xmax() const { return xbegin + xaantal * xstap; }
    ext ymax() const { return ybegin + yaantal * ystap; }
};
tvluchtschaal vluchtschaal(const tvluchtinstellingen& s);

// Where the loss chart's axes go on a breedte x hoogte picture: the
// vertical one at twice its labels' width, from 10 down to three text lines
// above the bottom; the horizontal one up to room for "10000" at the right.
// Each axis is at least one pixel long.
struct tvluchtasplaats {
    int32_t links, boven, onder, rechts;
};
tvluchtasplaats vluchtasplaats(int32_t breedte, int32_t hoogte, int32_t regelhoogte, int32_t labelbreedte,
                               int32_t randbreedte);

// The curve's 101 points: x from `links` over `lengte` pixels for 0..xmax,
// y from `onder` (the vertical minimum) up to `boven` (its maximum); whole
// pixels, halves to even.
std::vector<std::pair<int32_t, int32_t>> vluchtkromme(const tvluchtinstellingen& s, const tvluchtschaal& schaal,
                                                      int32_t links, int32_t lengte, int32_t onder, int32_t boven);

inline constexpr int32_t vluchtgridrijen = 200;

class tvluchten {
public:
    struct tlabels {
        std::string groep, onbezet, afkoop, verlies, percentageonbezet, percentageoverboekt;
    };

    // The settings in the spin edits.
    tvluchtinstellingen instellingen;

    void start();
    // One flight: returns the passengers who showed up.
    int32_t volgendestap();

    const std::vector<int32_t>& vluchten() const { return vluchten_; }
    int32_t aantal() const { return static_cast<int32_t>(vluchten_.size()); }
    int64_t totaalleeg() const { return leeg_; }
    int64_t totaalafkoop() const { return afkoop_; }
    ext noshowkans() const { return kans_; }

    tlabels labels() const;
    // The grid's header: two lines per column.
    static std::string kopregel(int32_t kolom, int32_t regel);
    // Text of a data cell of the flights grid (rij from 1), with the current settings.
    std::string geefceltekst(int32_t kolom, int32_t rij) const;
    // The grid's top row after a flight, so the newest shows.
    int32_t bovensterij() const;

private:
    std::vector<int32_t> vluchten_;
    int64_t leeg_ = 0, afkoop_ = 0;
    ext kans_ = 0.2L;
};
