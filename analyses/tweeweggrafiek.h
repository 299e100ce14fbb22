#pragma once
// What the plots of fitted cell values of the two-way analysis compute: the
// scale, where the positions and points go, and the colour and marker of
// each line and point. The window measures texts and draws.
#include <cstdint>
#include <functional>
#include <string>

#include "analyses/tweeweg.h"
#include "core/base/ext80.h"

// Colour `index` of the program's 13-colour table as 0x00BBGGRR; an index
// past the table wraps around, so any number of lines gets a colour.
uint32_t kleurentabelkleur(int index);

// Title of the vertical axis and caption under the base line.
inline const char* tweewegastitel(bool rijenalslijnen) { return rijenalslijnen ? "Gemiddelde rijen" : "Gemiddelde kolommen"; }
inline const char* tweewegbasistitel(bool rijenalslijnen) { return rijenalslijnen ? "Kolommen" : "Rijen"; }

enum class ttweewegmarkering { vierkant, cirkel, ruit, geen };
// Marker of index t (from 1): squares, circles and diamonds in turn, none from 7 on.
ttweewegmarkering tweewegmarkering(int t);

struct ttweeweggrafiek {
    int breedte = 0, hoogte = 0, teksthoogte = 0;
    int as = 0;     // x of the axis: label width + 20
    int basis = 0;  // y of the base line: height - 3 text heights
    int posities = 0;  // along the base line: b with rows as lines, else a
    int lijnen = 0;    // a with rows as lines, else b
    bool rijenalslijnen = true;
    ext begin = 0, einde = 1;
    int stappen = 4;

    int y(ext v) const;
    int x(int positie) const;  // positions from 1
};

// The vertical scale over the values the plot of that model draws: its
// fitted cell values (those of the additive model reach beyond the cell
// means), or the cell means when it has none.
void bepaaltweewegschaal(const ttweeweguitslag& u, bool metinteractie, ext& begin, ext& einde, int& stappen);
// The text under position k: the level's name, cut off with ".." to
// `ruimte` pixels as `breedte` measures it; the number k when not even the
// name's first character fits.
std::string tweewegpositietekst(const std::string& naam, int k, int ruimte,
                                const std::function<int(const std::string&)>& breedte);
// False when there is nothing to plot (no computation, or no fitted values of that model).
bool bepaaltweeweggrafiek(const ttweeweguitslag& u, bool metinteractie, bool rijenalslijnen, int breedte, int hoogte,
                          int teksthoogte, int labelbreedte, ttweeweggrafiek& g);
// The fitted value of line m at position k (both from 1).
ext tweewegpunt(const ttweeweguitslag& u, bool metinteractie, bool rijenalslijnen, int m, int k);
// Pen colour of line m (black segments when the columns are the lines), and
// the outline and fill of its marker at position k.
uint32_t tweeweglijnkleur(bool rijenalslijnen, int m);
uint32_t tweewegmarkeerrand(bool rijenalslijnen, int m, int k);
uint32_t tweewegmarkeervulling(bool rijenalslijnen, int m, int k);
