#pragma once
// The tables that bulk output sends for many variables in one go: the
// frequency table of one variable (per subgroup when the data set is
// split) and the descriptive statistics of a list of variables (or of one
// variable per subgroup), each as rows of text cells and as the text lines
// of the text output.
#include <string>
#include <vector>

class tsetup;
class tvariabele;
class tindeling;

// Rows of cells; every row has the same number of cells. A cell that is a
// caption stands left, a number right.
struct tbulktabel {
    std::string titel;
    std::vector<std::vector<std::string>> cellen;
    std::vector<std::vector<bool>> rechts;
    int rijen() const { return static_cast<int>(cellen.size()); }
    int kolommen() const { return cellen.empty() ? 0 : static_cast<int>(cellen.front().size()); }
    // The title, then each row with its cells joined by a tab.
    std::vector<std::string> regels() const;
};

// The frequency table of the division's variable: a column set of "Freq."
// (and "Perc.", "Cumul.", "Cumul.%" as switched on) per subgroup, the
// subgroup headers, the class rows and "Totaal"; a total column when split.
// Counts the included records; prepares the division first.
tbulktabel frequentietabel(tsetup& d, tindeling& indeling, bool procenten, bool cumulatief);

// The statistics rows of a table of "Kentallen": count, mean, median,
// mode, extremes, standard deviation and variance with both divisors,
// quartiles; the standard deviations and the quartiles as switched on.
struct tkentalkeuze {
    bool mediaan = true;
    bool modus = true;
    bool standaarddeviatie = true;
    bool variantie = true;
    bool kwartielen = false;
};
// Not split: a column per variable. Split: a column per subgroup of `v`.
// With ten or more columns the table is turned, a row per column.
tbulktabel kentallentabel(tsetup& d, const std::vector<tvariabele*>& variabelen, tvariabele* v,
                          const tkentalkeuze& keuze);

// The table drawn with its top-left corner at (x, y) on any canvas: the
// title line, then the cells in columns as wide as their widest text,
// under a line below the first row; gives the y below the table.
// `meten` only measures.
class TCanvas;
int tekenbulktabel(TCanvas& canvas, const tbulktabel& t, int x, int y, int lijndikte, bool meten = false);

// The lines the text output gets for one table: the data set's caption,
// the variable's name and comment when asked and there is one, an empty
// line, then the table's lines.
std::vector<std::string> bulkuitvoerregels(const tsetup& d, const tbulktabel& t, const tvariabele* toelichting);
