#pragma once
// Probability trees of a table: the grand total at the root, the categories
// of one variable below it and those of the next below each of them, each
// node a grey rounded box with its name and count; on request the branches
// carry transition percentages (the child's share of its parent) and the end
// nodes result percentages (their share of the grand total).
//
// The layout and drawing take the tree and, per level, the width of its
// widest name, so any table with any number of levels can use them; the
// tree of a cross table (`tboomtabel`) is one such use.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QSize>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tvulmat;

// One node; it owns its children.
class tmybranch {
public:
    std::vector<std::unique_ptr<tmybranch>> kinderen;
    ext waarde = 0;
    std::string naam;
    int32_t x = 0;  // centre of the box
    int32_t y = 0;  // top of the box

    tmybranch& voegkindtoe();
    // Nodes without children below this one (itself when it has none).
    int32_t aantaleindknopen() const;
};

// What the layout and drawing need besides the tree.
struct tboomopmaak {
    // Per level, 0 the root, the width of the widest name there.
    std::vector<int> naambreedte;
    // Width of an end node's place: its widest name plus twice "ww".
    int eindbreedte = 0;
    // The picture is at least this many level heights high.
    int minimumniveaus = 7;
    bool overgangspercentages = false;
    bool resultaatpercentages = false;
    TColor resultaatkleur = clBlue;
};

// Sizes of the layout, from the canvas font.
struct tboommaten {
    int ww = 0;          // width of "ww"
    int H = 0;           // height of "H"
    int L = 0;           // level height, 7H/2
    int tussenruimte = 0;  // gap between end nodes
};

// Places every node for a container of the given size, the end nodes side by
// side in order, each parent centred over its children; gives the size the
// picture must have (wider or taller than the container when it must scroll).
QSize legboomuit(tmybranch& wortel, TCanvas& canvas, const tboomopmaak& opmaak, int containerbreedte,
                 int containerhoogte, tboommaten* maten = nullptr);
// The texts of the percentages: the child's share of its parent (empty when
// the parent holds nothing), and an end node's share of the grand total
// ("..." when there is none).
std::string overgangstekst(const tmybranch& ouder, const tmybranch& kind);
std::string resultaattekst(const tmybranch& eindknoop, ext wortelwaarde);
// The top left of a transition percentage `breedte` wide on the line from
// `ouder` (at level `niveau`) to `kind`: centred a quarter of the way from
// the child to the parent, 5/4 of a level below the root's top, else 3/2
// below the parent's; `L` the level height.
std::pair<int, int> overgangsplaats(const tmybranch& ouder, const tmybranch& kind, int breedte, int niveau, int L);
// Draws a laid-out node and everything below it; `niveau` 0 is the root.
void tekentak(const tmybranch& tak, TCanvas& canvas, const tboomopmaak& opmaak, int niveau, ext wortelwaarde);
// Sizes the bitmap for the container, makes it white and draws the tree on it.
void tekenkansboom(tmybranch& wortel, TBitmap& bitmap, const tboomopmaak& opmaak, int containerbreedte,
                   int containerhoogte);

// The two-level tree of a cross table: orientation 0 the column variable
// first, 1 the row variable first.
class tboomtabel {
public:
    explicit tboomtabel(uint8_t orientatie) : orientatie(orientatie) {}

    std::unique_ptr<tmybranch> wortel;
    uint8_t orientatie = 0;
    bool overgangspercentages = false;
    bool resultaatpercentages = false;

    // A new tree of the table's shape, filled.
    void maakboom(const tvulmat& tabel);
    // Names and counts anew, the shape kept.
    void vulboom(const tvulmat& tabel);
    // The widest end-level name plus twice "ww", on the canvas.
    int labelbreedte(TCanvas& canvas, const tvulmat& tabel) const;
    tboomopmaak opmaak(TCanvas& canvas, const tvulmat& tabel) const;
    // Lays the tree out for the container and draws it on the bitmap.
    void teken(TBitmap& bitmap, const tvulmat& tabel, int containerbreedte, int containerhoogte);
};
