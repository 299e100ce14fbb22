#pragma once
// Texts of the one-way analysis: the cells of its grids, the labels, and the
// pieces its output button sends, in order. The window only shows them.
#include <string>
#include <vector>

#include "analyses/anova.h"
#include "analyses/uitslagtekst.h"

// Label texts.
inline constexpr const char* levenekop = "Levene's test voor gelijkheid van varianties";
inline constexpr const char* kruskalkop = "Kruskall-Wallis";
inline constexpr const char* posthockop = "Post Hoc";
inline constexpr const char* deelverzamelingkop = "Subset for alpha = .05";
std::string anovatitel(const std::string& variabelenaam);

// Decimals of means and differences: the variable's stored decimals + 2.
int anovadecimalen(int opgeslagen);

// The groups grid: "Nummer", "Naam deelgroep", "Aantal" and, once there is a
// dependent variable, "Gemiddelde". Without results the counts come from `tellers`.
tuitslagtabel anovagroepentabel(const std::vector<std::string>& namen, const std::vector<int32_t>& tellers);
tuitslagtabel anovagroepentabel(const tanovauitslag& u, int opgeslagendecimalen);

// The analysis-of-variance table (4 x 6); rows 1 to 3 only when computed.
tuitslagtabel anovatabel(const tanovauitslag& u);
// Levene's test (2 x 4).
tuitslagtabel levenetabel(const tlevenetoets& l);
// Kruskal-Wallis: group, mean rank, count (k + 1 rows).
tuitslagtabel kruskaltabel(const tanovauitslag& u);
// The pairs (P + 1 rows x 3) and the homogeneous subsets ((k + 1) x (S + 1)).
tuitslagtabel posthocparentabel(const tanovauitslag& u, int opgeslagendecimalen);
tuitslagtabel deelverzamelingtabel(const tanovauitslag& u);

// The Kruskal-Wallis text beside its grid, lines separated by a carriage return.
std::string kruskaltekst(const tanovauitslag& u);
// The same three lines as the output writes them.
std::vector<std::string> kruskalregels(const tanovauitslag& u);

// Everything the output button sends: the variable line, the Levene,
// analysis-of-variance, pairs, subsets and Kruskal-Wallis tables, the three
// Kruskal-Wallis lines and the place of the means plot (picture 0).
tuitslaglijst anovauitvoer(const tanovauitslag& u, const std::string& variabelenaam, int opgeslagendecimalen);
