#pragma once
// Control charts of statistical process control: the X and R charts of
// subgroups (one record is one subgroup, one chosen variable one measurement
// of it), and the p and c charts of counts per sample. Limits lie |z|
// standard deviations from the centre, z the normal quantile of one minus
// the confidence level; the R chart uses the factors d2 and d3 of the
// range of n normal values.
//
// A chart that cannot be made keeps its message in `melding`, for the window
// to show as a warning, and leaves `berekend` false.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;
class tvariabele;

inline constexpr const char* kaartteweinigtekst = "Te weinig waarnemingen";
inline constexpr const char* kaartvariantietekst = "Te weinig variantie in de waarnemingen";
inline constexpr const char* rkaartgroottetekst =
    "Geen R-kaart mogelijk: de constanten van de R-kaart bestaan alleen voor subgroepen van 2 tot en met 25 "
    "waarnemingen.";
inline constexpr const char* pkaartvariabeletekst = "Deze variabele gaat niet";
inline constexpr const char* cstandaardtekst = "De standaard van een c-kaart kan niet negatief zijn.";
inline constexpr const char* pstandaardtekst = "De standaard van een p-kaart moet tussen 0 en 1 liggen.";

// The confidence levels offered, 0.999 chosen at the start.
inline constexpr ext kaartniveaus[] = {0.95L, 0.99L, 0.999L, 0.9999L, 0.99999L};
inline constexpr ext kaartalfa = 0.001L;

// Subgroup sizes with R-chart constants.
inline constexpr int32_t kleinstesubgroep = 2;
inline constexpr int32_t grootstesubgroep = 25;
// d2(n) and d3(n) for n in 2..25, none outside.
std::optional<ext> factord2(int32_t n);
std::optional<ext> factord3(int32_t n);

// One subgroup.
struct tscpobject {
    ext volgorde = 1e100L;  // record number or value of the order variable
    int32_t aantal = 0;
    ext som = 0;
    ext minimum = 1e100L;
    ext maximum = -1e100L;
    ext gemiddelde = 0;

    ext bereik() const { return maximum - minimum; }
};

// Limits and the vertical range of one drawing.
struct tkaartgrenzen {
    ext ondergrens = 0, centrum = 0, bovengrens = 0;
    ext ymin = 0, ymax = 0;
};

struct txkaart {
    bool berekend = false;
    std::string melding;
    // Sorted by order value.
    std::vector<tscpobject> subgroepen;
    // The subgroup size: the number of chosen variables.
    int32_t n = 0;
    int32_t decimalen = 0;
    ext gemiddelde = 0;      // mean of the subgroup means
    ext sdgemiddelden = 0;   // their standard deviation
    ext gemiddeldbereik = 0;  // mean of the subgroup ranges
    ext xmin = 0, xmax = 0;

    // The X chart around a centre with a standard deviation.
    tkaartgrenzen xgrenzen(ext centrum, ext sd, ext alfa) const;
    // The R chart around a mean range; none (the window says
    // `rkaartgroottetekst`) for a subgroup size without constants.
    std::optional<tkaartgrenzen> rgrenzen(ext bereik, ext alfa) const;
};

// The subgroups of the included records that have a value of every chosen
// variable; the order variable (none: the record number) places them.
txkaart maakxkaart(const tsetup& d, const tvariabele* volgorde, const std::vector<tvariabele*>& variabelen);
// The same from plain subgroups: an order value and the measurements of each.
txkaart maakxkaart(const std::vector<ext>& volgorde, const std::vector<std::vector<ext>>& waarden);

// The edit-box text of a centre, spread or range: decimals + 2 decimals.
std::string kaartwaardetekst(int32_t decimalen, ext x);
// The labels at the limit lines: "lcl = ", "ucl = ", "cl = " with two
// decimals (X and R charts) or four (p and c charts).
std::string kaartlabel(const char* naam, ext x, int decimalen);

// ---- p and c charts ----

struct tpkaart {
    bool berekend = false;
    std::string melding;
    // The counts in record order, rounded half to even.
    std::vector<int32_t> waarden;
    int32_t minimum = 2147483647, maximum = 0;
    int32_t aantalgeinspecteerd = 0;
    ext cgemiddelde = 0, pgemiddelde = 0;
    ext xmin = 1, xmax = 0;  // 1 to the number of records

    // The limits around a typed or computed standard; none, with the reason
    // in `melding` when given, for a negative count standard, a proportion
    // outside 0..1 or a p chart without items inspected.
    std::optional<tkaartgrenzen> grenzen(bool ckaart, ext standaard, ext alfa, std::string* melding = nullptr) const;
    // The value plotted for sample j (0-based).
    ext punt(bool ckaart, size_t j) const;
};

// Whether the count variable can be charted: counts of at least 1 somewhere,
// none negative, and for the p chart every count below the number inspected.
// Otherwise "Deze variabele gaat niet" in `melding`, for the window to show.
bool controleerpkaartvariabele(tsetup& d, tvariabele& v, bool ckaart, int32_t aantalgeinspecteerd,
                               std::string& melding);
// Whether a typed standard can be used; otherwise its message.
bool controleerpkaartstandaard(bool ckaart, ext standaard, std::string& melding);

tpkaart maakpkaart(const tsetup& d, const tvariabele& v, int32_t aantalgeinspecteerd);
tpkaart maakpkaart(const std::vector<ext>& waarden, int32_t aantalgeinspecteerd, int32_t aantalrecords = -1);
