#pragma once
// The pie chart window's numbers and layout: the frequencies of a class
// division per subgroup, one chart with one pie per subgroup, the grid the
// charts are laid out in and the radius they share. Drawing is in
// taarttekenen.h.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/grafiekmodel.h"

class tsetup;
class tindeling;

struct ttaartgroep {
    std::string titel;  // empty when the data set is not split
    std::vector<int32_t> aantallen;  // one per class
    int32_t totaal = 0;
};

struct ttaartgegevens {
    std::string variabelenaam;
    std::string commentaar;
    std::vector<std::string> klassen;  // the class titles
    std::vector<ttaartgroep> groepen;  // in subgroup order; one when not split
    bool gesplitst = false;
};

// Counts the included records of the division's variable per subgroup;
// prepares the division (titles and bounds) first.
ttaartgegevens teltaart(tsetup& d, tindeling& indeling);

// The "Bijschrift" list: 0 "Geen", then the mark styles in order.
inline constexpr int aantalbijschriften = 9;
const char* bijschrifttekst(int keuze);

// The chart of subgroup `groep`: one pie with a slice per class in the
// palette's colours; the legend only for a data set that is not split,
// with the label alone; a one-line title with the group's name when split.
// `bijschrift` as the "Bijschrift" list.
tgrafiek maaktaartgrafiek(const ttaartgegevens& t, int groep, bool driedee, bool rond, int bijschrift);
void zetbijschrift(tgrafiek& g, int bijschrift);

// The grid of n charts: 1 column for 1, 2 for up to 4, 3 for up to 9, 4
// for up to 16, else 5.
int taartkolommen(int n);

struct ttaartrooster {
    int kolommen = 1;
    int rijen = 1;
    int celbreedte = 0;
    int celhoogte = 0;
    int titelhoogte = 0;
    TRect cel(int i) const;
};
// Cells over the width and the height between the title strip and the footer.
ttaartrooster berekentaartrooster(int n, int breedte, int hoogte, int titelhoogte, int voethoogte);
