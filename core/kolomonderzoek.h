#pragma once
// What the spreadsheet import learns of one column of a sheet before it
// builds the data set: the types still possible and the distinct texts.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/variabele.h"

// Distinct texts compared without regard to case; the first spelling met is
// kept. The order is the order of adding until `sorteer`, and afterwards
// whatever `wissel` makes of it (the user orders the categories).
class tongevoeligelijst {
public:
    // False, changing nothing, when the list holds the text in any case.
    bool voegtoe(const std::string& tekst);
    bool bevat(const std::string& tekst) const;
    int indexvan(const std::string& tekst) const;  // -1 when absent
    // In plain character order without regard to case (texts that differ
    // only in case cannot both be in the list, so the order is total).
    void sorteer();
    void wissel(int i, int j);

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
    std::unordered_set<std::string> sleutels_;  // the items case-folded
};

// One column under examination.
class Tpoll {
public:
    // Every type a column can start as; multipoint is added when a value
    // holds a comma.
    static constexpr int32_t allekandidaten = soortgeheel | soortreal | soorttekst | soortcategorie;

    std::string naam;
    int32_t kandidaten = allekandidaten;  // type bits still possible
    int32_t type = 0;                     // the type chosen
    tongevoeligelijst waarden;            // distinct non-empty cell texts
    tongevoeligelijst opties;             // distinct items of comma-separated values
};
