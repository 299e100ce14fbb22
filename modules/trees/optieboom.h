#pragma once
// A European call or put priced on a binomial stock-price tree (Cox, Ross
// and Rubinstein, "Option pricing: a simplified approach", J. Financial
// Economics 7, 1979): each step the price moves by a factor 1 + u or 1 + d,
// the bond earns r per step, and backward induction with the risk-neutral
// probability p = (r - d) / (u - d) gives the option's value and the
// replicating portfolio (shares and bond) at every node. The tree is full
// (every path its own nodes) or recombining (up-down meets down-up).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class toption;

class tknot {
public:
    ext S = 0;                 // stock price at this node
    ext Scontant = 0;          // S discounted to time 0
    ext V = 0;                 // option value at this node's time
    ext Vcontant = 0;          // V discounted to time 0
    ext obligatiecontant = 0;  // bond of the replicating portfolio, time-0 value
    ext B = 0;                 // the same bond at this node's time
    ext delta = 0;             // shares in the replicating portfolio
    ext p = 0;                 // risk-neutral probability of the up move
    int32_t op = -1, neer = -1;  // children's indices; -1 at an end node
    int32_t ouder = -1;          // the node it was last reached from
    int32_t niveau = 0;          // 1 at the root, n + 1 at the end nodes
    int32_t x = 0, y = 0;        // left of the text block, vertical centre
    int32_t bandboven = 0, bandonder = 0;
    int32_t lijnbegin = 0;       // where the branches to the children start

    bool iseindknoop() const { return op < 0; }
};

class toption {
public:
    // Largest node array; 198 recombining or 13 full layers fit.
    static constexpr int64_t maxknopen = 20000;

    // Defaults: 3 recombining layers, a call, u 0.2, d -0.1, r 0, S0 = K = 100.
    toption();

    int32_t lagen = 3;
    bool call = true;
    bool recombinerend = true;
    ext r = 0, u = 0.2L, d = -0.1L, S0 = 100, K = 100;

    // (Re)creates the nodes for `lagen` and the tree kind. Refused, with the
    // old nodes kept, for too many nodes or a negative number of layers.
    void maakboom();
    // All values from the parameters. Refused when p cannot be computed:
    // u equal to d, or a stock price of 0 where the tree branches.
    void bereken();

    // The tree can be shown; otherwise `melding` says why.
    bool geldig() const { return bouwgeldig && prijsgeldig; }
    const std::string& melding() const { return bouwgeldig ? prijsmelding : bouwmelding; }

    const std::vector<tknot>& knopen() const { return knoop; }
    std::vector<tknot>& knopen() { return knoop; }
    int32_t eersteeind() const { return eersteeindknoop; }
    // Layers of the nodes built last (they outlive a refused `maakboom`).
    int32_t gebouwdelagen() const { return bouwlagen; }
    // (1 + r)^-(k - 1) for level k = 1 .. n + 1.
    ext disconto(int32_t niveau) const { return disconteer[static_cast<size_t>(niveau)]; }
    // The option's price: the root's value.
    ext prijs() const { return knoop.empty() ? 0 : knoop[0].V; }

    // Which texts every node shows, in this order, and their colours.
    bool toonS = true, toonScontant = false, toonV = false, toonVcontant = false, toonportefeuille = false;
    std::array<TColor, 5> tekstkleuren{clBlack, clMaroon, clFuchsia, clRed, clBlue};
    // Size of the visible area, set by the window before the layout.
    int32_t vensterbreedte = 0, vensterhoogte = 0;
    // Set by the layout: margins, the drawing's whole size, and the parts.
    int32_t bovenmarge = 0, linkermarge = 0, totalehoogte = 0, totalebreedte = 0;
    int32_t boomhoogte = 0, tekstbreedte = 0, kolomeenheid = 0, kolomafstand = 0, tekstregels = 0;

    // Positions every node for the view size and the scroll position; text
    // sizes come from the canvas's font.
    void schikboom(int32_t hpos, int32_t vpos, TCanvas& canvas);
    // Draws the visible part of the laid-out tree (nodes whose band meets
    // the view), so a tree of thousands of nodes redraws quickly.
    void teken(TCanvas& canvas) const;
    // The texts node i shows, in order.
    std::vector<std::string> knoopteksten(int32_t i) const;

    // Node count for n layers; -1 when it is too large to hold.
    static int64_t aantalknopen(int32_t n, bool recombinerend);

private:
    std::vector<tknot> knoop;
    std::vector<ext> disconteer;
    int32_t bouwlagen = 0;
    int32_t eersteeindknoop = 0;
    bool bouwgeldig = true, prijsgeldig = true;
    std::string bouwmelding, prijsmelding;
};

// Per-step returns and interest of Cox, Ross and Rubinstein from a yearly
// drift m, volatility s and interest, for `deelintervallen` steps a year
// over `looptijd` years: step length dt = 1 / deelintervallen,
// u = e^(s sqrt(dt) + m dt) - 1, d = e^(m dt - s sqrt(dt)) - 1,
// r = (1 + interest)^dt - 1, and deelintervallen x looptijd layers.
struct tcoxstap {
    ext u = 0, d = 0, r = 0;
    int64_t lagen = 0;
};
// False for fewer than one subinterval or a negative term, or an interest
// of -100 % or less.
bool coxrossrubinstein(ext m, ext s, ext rente, int32_t deelintervallen, int32_t looptijd, tcoxstap& uit);
