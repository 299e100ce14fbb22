#pragma once
// Fisher's linear discriminant function of two groups of records: weights
// w = W⁻¹ (m2 - m1) with W the pooled within-group covariance matrix,
// scaled so that their absolute values add up to 1, and the score of every
// record of the two groups in ascending order with the running counts of
// each group. The analysis keeps its own group numbers: the records' split
// groups stay as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "analyses/grenzen.h"
#include "core/base/ext80.h"

class tsetup;
class tpersoon;
class tvariabele;

// The most discriminating variables (the library's matrix bound).
inline constexpr int32_t maxdiscriminantvariabelen = 1000;

// One scored record.
struct tweight {
    ext score = 0;
    const tpersoon* record = nullptr;  // not owned; none for explicit rows
    int32_t rij = 0;                   // the record's 0-based position
    int32_t groep = 0;                 // 1 or 2
    int32_t aantal1 = 0;               // group-1 and group-2 items up to and
    int32_t aantal2 = 0;               // including this one in score order
};

struct tdiscriminant {
    // False when a group is empty, the two hold fewer than three records,
    // W cannot be inverted or the weights add up to 0.
    bool berekend = false;
    int32_t aantal1 = 0, aantal2 = 0;
    std::vector<int32_t> groepen;  // per row: 0 in neither group, 1 or 2
    std::vector<ext> gemiddelden1, gemiddelden2;
    std::vector<ext> gewichten;
    std::vector<tweight> scores;  // ascending
};

// Rows of p values with each row's group (0, 1 or 2).
tdiscriminant berekendiscriminant(const std::vector<std::vector<ext>>& rijen, const std::vector<int32_t>& groepen);
// The groups of the included records by the grouping variable's value
// (`tgrenzen::groep`); a record missing that value or any discriminating
// value is in neither group.
tdiscriminant berekendiscriminant(const tsetup& d, const tvariabele& groepvariabele,
                                  const std::vector<tvariabele*>& variabelen, const tgrenzen& grenzen);

inline const std::string discriminantcaption = "Discriminantanalyse";
inline constexpr int discriminanthelp = 350;
inline const std::string discriminantmislukt = "Berekeningen niet gelukt";
// The caption of the bounds dialog when it divides the grouping variable.
inline std::string discriminantgrenzencaption(const std::string& naam) { return "Splitsen op variabele " + naam; }

// The lines of the weights memo: each variable's name and weight, or the
// failure line.
std::vector<std::string> gewichtregels(const tdiscriminant& u, const std::vector<std::string>& namen);
// The score grid: 4 columns, a header row and one row per score.
std::string scorecel(const tdiscriminant& u, int32_t kolom, int32_t rij);
std::vector<std::string> discriminantuitvoer(const tdiscriminant& u, const std::string& groepnaam,
                                             const std::vector<std::string>& namen, bool metscores);
