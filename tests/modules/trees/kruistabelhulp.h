#pragma once
// Tables and fixtures the cross-table tests share.
#include <memory>
#include <string>
#include <vector>

#include "core/vars.h"
#include "modules/trees/kruistabeldoc.h"

namespace kruistabelhulp {

inline std::string fixture(const std::string& naam)
{
    // Appended step by step: g++ 12 warns falsely on the chained operator+.
    std::string pad = QBX_TESTDATA "/kruistabel/";
    pad += naam;
    return pad;
}

// A table with the inner counts [row][column], rows "r1".., columns "k1"..
inline std::unique_ptr<tvulmat> tabel(const std::vector<std::vector<ext>>& cellen, const std::string& rij = "R",
                                      const std::string& kolom = "K")
{
    const int32_t R = static_cast<int32_t>(cellen.size()), C = static_cast<int32_t>(cellen[0].size());
    auto t = std::make_unique<tvulmat>(R, C);
    t->rijvariabele = rij;
    t->kolomvariabele = kolom;
    for (int32_t i = 1; i <= R; ++i) {
        t->rijnamen[i] = "r" + std::to_string(i);
        for (int32_t j = 1; j <= C; ++j)
            t->aantallen[i][j] = cellen[i - 1][j - 1];
    }
    for (int32_t j = 1; j <= C; ++j)
        t->kolomnamen[j] = "k" + std::to_string(j);
    t->berekentotalen();
    t->controleertotalen();
    return t;
}

// The three tables the percentage references were computed on.
inline const std::vector<std::vector<ext>> drievier = {{12, 5, 0, 8}, {3, 9, 14, 1}, {6, 6, 2, 10}};
// Row 3 is empty.
inline const std::vector<std::vector<ext>> vijfvijf = {
    {4, 1, 0, 2, 3}, {0, 5, 5, 1, 2}, {0, 0, 0, 0, 0}, {7, 2, 1, 1, 9}, {1, 1, 6, 0, 3}};

// The example table and the two above, as the percentage cases use them.
struct tdrietabellen {
    std::unique_ptr<tvulmat> voorbeeld = tvulmat::Createvoorbeeld(), dv = tabel(drievier), vv = tabel(vijfvijf);
};

// Number texts with a point for the test, the program's own sign afterwards.
struct tpuntteken {
    char oud = systeemdecimaalteken;
    explicit tpuntteken(char teken = '.') { systeemdecimaalteken = teken; }
    ~tpuntteken() { systeemdecimaalteken = oud; }
};

// The current table emptied for a test and put back afterwards.
struct tlegetabel {
    std::unique_ptr<tvulmat> bewaard = std::move(huidigekruistabel);
    ~tlegetabel() { huidigekruistabel = std::move(bewaard); }
};

} // namespace kruistabelhulp
