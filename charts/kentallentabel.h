#pragma once
// The grid of the statistics window ("Kentallen"): a column per variable,
// or per subgroup of one variable when the data set is split; a row per
// statistic that is switched on, each with its caption and its number of
// decimals (two more than the variable shows for the spread). The cell
// texts here serve the grid, its export and the chart of the subgroup
// means alike.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/subgroepen.h"
#include "core/statistiek.h"

class tgrafiek;
class tsetup;
class tvariabele;

// The rows the user switched on.
struct tkentalvakjes {
    bool mediaan = true;
    bool modus = true;
    bool kwartielen = false;
    bool sd = true;
    bool variantie = true;
    bool interval = false;
    bool scheefheid = false;
    bool kurtosis = false;
};

// Row codes: 0 the header, 18 the second header (two splits), 1 count, 2
// mean, 3 median, 4 mode, 5 minimum, 6 maximum, 7 and 8 standard deviation
// with divisor n - 1 and n, 9 and 10 the variances, 11 and 12 the
// quartiles, 13 their distance, 14 and 15 the confidence bounds, 16
// skewness, 17 kurtosis.
class tkentallenrooster : public tsplitskop {
public:
    std::vector<tvariabele*> varlijst;  // not owned; the columns when not split
    tvariabele* variabele = nullptr;    // not owned; the variable of the subgroups
    tbesstatlijst statistieken;
    std::vector<tsort> waardenlijst;
    std::vector<int> rijen{0};
    ext betrouwbaarheid = 0.95L;
    std::string niveautekst = "0.95";
    int extradecimalen = 0;
    // 0: the first split on top, columns with the second split fastest;
    // 1: the second split on top, the first fastest.
    int volgorde = 0;
    tkentalvakjes vakjes;

    // The blocks of the data set (included records) and their intervals.
    void maakuitvoer(tsetup& d);
    // A new level: every block's interval again; false for a text that is
    // no level between 0 and 1 (the level stays).
    bool zetniveau(const std::string& tekst);
    // The rows from the switches.
    void bouwrijen();

    int aantalrijen() const { return static_cast<int>(rijen.size()); }
    int aantalkolommen() const { return static_cast<int>(statistieken.size()) + 1; }
    int vasterijen() const { return twee ? 2 : 1; }
    // The block of grid column c (1-based), -1 for none.
    int blokvan(int c) const;
    // The text of cell (c, r); true when it is a caption.
    bool haalwaarde(int c, int r, std::string& tekst) const;
    std::string haalwaarde(int c, int r) const;
    // The header groups of row 0 with two splits: columns per group.
    int spanbreedte() const { return volgorde == 0 ? aantal2 : aantal1; }
};

// The caption of a row code in column 0 (header codes excepted).
std::string kentalkop(int code, const std::string& niveau);

// The means of the subgroups as a bar chart: one series without a second
// split (a missing mean as 0), otherwise one series per subgroup of the
// split that runs fastest in "Volgorde" with an empty bar for a missing
// mean. Title: the variable's name and "(Gemiddelde)".
void vulgemiddeldengrafiek(tgrafiek& g, const tkentallenrooster& k);
