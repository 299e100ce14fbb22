#pragma once
// Charts filled from a data set for the chart window: the Zorovuze chart of
// the typed-in frequency columns, and the frequencies of a pie window.
#include <string>
#include <vector>

#include "charts/grafiekmodel.h"

class tsetup;
class tvariabele;
class tfreklist;
class tindeling;

// Kinds of the Zorovuze chart as the sheet's menu tags give them.
inline constexpr int zorovuzestaaf = -1;
inline constexpr int zorovuzelijn = 0;
inline constexpr int zorovuzetaart = 1;

// What the variables of the data set offer the chart.
struct tzorovuzeonderzoek {
    int tekstkolommen = 0;
    tvariabele* categorie = nullptr;          // the last text column
    std::vector<tvariabele*> waardekolommen;  // numeric columns with a value, in data-set order
    // The user chooses unless there is one text column and at most one
    // column of values.
    bool kiezen() const { return !(tekstkolommen == 1 && waardekolommen.size() <= 1); }
};
// Computes the summary of every numeric variable on the way.
tzorovuzeonderzoek onderzoekzorovuze(tsetup& d);

// The chooser's combo box: "Volgnummer" (no variable), the text variables,
// then the numeric ones, each in data-set order; and the item selected at
// first (the only text variable, when there is exactly one).
struct tzorovuzecombo {
    std::vector<std::pair<std::string, tvariabele*>> items;
    int gekozen = 0;
};
tzorovuzecombo zorovuzecombo(const tsetup& d);

// Fills the chart of the Zorovuze mode: one series per plotted variable
// (taken in data-set order), one point per included record labelled by the
// category variable's display text, of kind -1 bar, 0 line or 1 pie.
void vulzorovuzegrafiek(tgrafiek& g, const tsetup& d, const std::vector<tvariabele*>& geplot,
                        const tvariabele* categorie, int soort, bool driedee);

// Whether a pie of the chart has values it cannot draw (below 0): the
// caller tells the user that those slices are left out.
bool taartheeftnegatief(const tgrafiek& g);

// The pie window's frequencies in the chart window: one series per
// subgroup with a point per class, turned into pies.
struct ttaartgegevens;
void vultaartzorovuze(tgrafiek& g, const ttaartgegevens& t, const tvariabele& variabele);

// The bar or line diagram's frequencies in the chart window: one series per
// frequency column (the variable, or the subgroup, by name), a point per
// class with its count; one colour per point when not split.
class tdiagram;
void vulhistogramzorovuze(tgrafiek& g, const tdiagram& diagram, bool gesplitst);
