#pragma once
// Aggregation: one record per value of an aggregation variable (one per
// school from a file of pupils), with per chosen variable the mean, sum and
// number of values, and per category the count and percentage. With a split
// every statistic is computed per subgroup and becomes a variable of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class tsetup;
class tvariabele;

// The statistics, as bits of a choice.
enum : int32_t {
    agggemiddelde = 1,   // "Gem."
    aggsom = 2,          // "Som"
    aggaantal = 4,       // "Aantal"
    aggtelcategorie = 8, // "Tel Cat."
    aggpercategorie = 16 // "% Cat."
};
inline constexpr int32_t aggbits[] = {agggemiddelde, aggsom, aggaantal, aggtelcategorie, aggpercategorie};
inline constexpr const char* aggkoppen[] = {"Gem.", "Som", "Aantal", "Tel Cat.", "% Cat."};

// Whether the statistic applies to the variable: the first three to every
// type but multipoint, the category counts to categorical and multipoint.
bool aggregatiepast(const tvariabele& v, int32_t bit);

struct taggregatiekeuze {
    tvariabele* variabele = nullptr;  // of the current data set; not owned
    int32_t statistieken = 0;         // bits that apply
};

// The aggregated data set of `d`: the included records grouped by the value
// of `aggregatievariabele`, then for each choice in order its statistics.
std::unique_ptr<tsetup> aggregeer(tsetup& d, const tvariabele& aggregatievariabele,
                                  const std::vector<taggregatiekeuze>& keuzes);
