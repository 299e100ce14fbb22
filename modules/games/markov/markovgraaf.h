#pragma once
// The state graph of a matrix: the first layout of its nodes, the arcs
// between them (computed as plain geometry, then drawn), the dots of the
// random walk, the hit tests and the drawing of the whole graph on a canvas.
// Pixel coordinates grow downwards; angles are degrees, 0 right, 90 down.
#include <QPoint>

#include <array>
#include <vector>

#include "modules/games/markov/markov.h"

class TCanvas;

namespace varsmarkov {

// What one arc draws: its segments, its head, where its label stands and
// the corners of its hit area.
struct tboog {
    std::vector<std::pair<QPoint, QPoint>> lijnen;
    bool metkop = false;
    QPoint tip;
    std::array<QPoint, 3> kop{};  // the ends of the two barbs and of the back stroke
    QPoint top;                   // the arc's apex, on which the label stands
    std::array<QPoint, 4> hoeken{};
};

// The arc from a to b (a loop when they are the same node) bulging by w to
// the side `kant`.
tboog berekenboog(const tpunt& a, const tpunt& b, int32_t w, uint8_t kant);

// Centre of dot c of a node, by its placement.
QPoint stippositie(const tpunt& p, int32_t c);

// Places the nodes in a paint box of w by h and gives each its loop.
void eerstelayout(tmatrix& m, int32_t w, int32_t h);

// Even-odd crossing rule.
bool inveelhoek(QPoint punt, const std::array<std::array<int32_t, 2>, 4>& hoeken);
// Strictly inside.
bool inrechthoek(int32_t x, int32_t y, const trechthoek& r);

// The colour number of category or line c: the palette has 13 colours.
inline int32_t kleurnummer(int32_t c) { return ((c % 13) + 13) % 13; }

// What the graph shows at one moment.
struct tgraafbeeld {
    int32_t selcol = -1, selrow = -1;  // the selected cell of the matrix grid
    int32_t stap = 0;
    bool simuleren = false;
    bool stippen = false;  // the "Dots" box is checked and enabled
    const std::vector<tvector>* toestanden = nullptr;
    const twandeling* wandeling = nullptr;
};

// Draws the nodes in order, each followed by its incoming arrows, on a
// white canvas of w by h; sets every node's `naamrect` and every arrow's
// `hoeken` and `actief`. Draws nothing but white without a matrix.
void tekengraaf(TCanvas& canvas, int32_t w, int32_t h, tmatrix* m, const tgraafbeeld& beeld);

// The node hit by a point (1..n), or 0.
int32_t geraaktpunt(const tmatrix& m, QPoint p);
// The arrow (target i, source j) whose hit area holds the point, scanning
// the nodes that were not hit in order; false when none.
bool geraaktepijl(const tmatrix& m, QPoint p, int32_t& i, int32_t& j);

} // namespace varsmarkov
