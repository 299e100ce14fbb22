#pragma once
// A time series of (time, value) pairs in time order: the centred moving
// average over one period as trend, the additive and the multiplicative
// seasonal pattern measured against it, the seasonally adjusted series, and
// the trailing moving average that the chart and table show. A season is a
// position class: the point at 0-based position t belongs to season t mod P.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

inline constexpr const char* tijdgemiddeldetitel = "Voortschrijdend gemiddelde";
inline constexpr const char* tijdadditieftitel = "Additieve Model";
inline constexpr const char* tijdmultiplicatieftitel = "Multiplicatief Model";
inline constexpr const char* tijdteweinigtekst = "Te weinig gegevens";

struct tpunt3 {
    ext tijd = 0;
    ext waarde = 0;
    // The moving average shown at this point; missing where there is none.
    ext gemiddelde = 1e100L;
};

// The derived columns the user ticked.
struct ttijdopties {
    bool gemiddelde = false;
    bool additief = false;
    bool multiplicatief = false;
};

struct ttijdreeks {
    std::vector<tpunt3> punten;
    std::string tijdnaam, waardenaam;
    int32_t tijddecimalen = 0, waardedecimalen = 0;
    ext tmin = 0, tmax = 0;
    ext ymin = 1e100L, ymax = -1e100L;

    // From the check of the times.
    bool dubbel = false;          // two times are equal
    bool gelijkeafstand = false;  // the times are equally spaced

    // From the computation with period P.
    int32_t periode = 0, halveperiode = 0;
    // The centred moving average per point; missing where the window of one
    // period does not fit.
    std::vector<ext> gecentreerd;
    // Per season (empty when the period exceeds the number of points).
    std::vector<int32_t> aantalperseizoen;
    std::vector<ext> additief, multiplicatief;
    // A season without a centred average, or no more points than the
    // period: no seasonal pattern, and the points keep the centred average.
    bool teweinig = false;
    bool berekend = false;

    // The patterns can be shown and the adjusted series drawn.
    bool patroonbekend() const { return berekend && !dubbel && !teweinig; }
    // y - additive entry, and y / multiplicative entry (missing for an entry of 0).
    ext additiefgecorrigeerd(size_t i) const;
    ext multiplicatiefgecorrigeerd(size_t i) const;
};

// The included records with both values, ascending in time (records with
// equal times keep their order).
ttijdreeks leestijdreeks(const tsetup& d, const tvariabele& tijd, const tvariabele& waarde);
ttijdreeks leestijdreeks(const std::vector<ext>& tijden, const std::vector<ext>& waarden);

// Sets tmin, tmax and `dubbel` (times closer than 1e-11); true when the
// times are equally spaced (each step within 1e-5 of the first).
bool tijdencontroleren(ttijdreeks& r);

// Moving averages and seasonal patterns for a period P (nothing for P < 1).
void berekentijdreeks(ttijdreeks& r, int32_t periode);

// Texts of the window. The pattern tables: row 0 the header, row s the
// entry of season s (1..P).
std::string tijdpatrooncel(const ttijdreeks& r, bool multiplicatief, int32_t rij, int32_t kolom);
// The data table: time, value, then the ticked columns in the order moving
// average, additive, multiplicative; row 0 the header, row r point r - 1.
int32_t tijdtabelkolommen(const ttijdopties& o);
std::string tijdtabelcel(const ttijdreeks& r, const ttijdopties& o, int32_t rij, int32_t kolom);
// A column title split at its first blank into two header lines (the
// second keeps the blank).
std::pair<std::string, std::string> tijdkopregels(const std::string& titel);

// The text output of page "Variabelen" and of page "Tabel".
std::vector<std::string> maakoutputlist0(const ttijdreeks& r, const ttijdopties& o);
std::vector<std::string> maakoutputlist2(const ttijdreeks& r, const ttijdopties& o);
