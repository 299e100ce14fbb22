#pragma once
// The triangular board of pins shared by the Galton board and the lattice
// diagram: rows 0..n of nodes, every node above the last row with two
// children. Each node keeps how many balls (or routes) passed it, the
// probability to reach it and the probability of one route to it. The
// geometry is computed here from the text measures the window takes on its
// canvas; the window does the painting.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tgalton;

class tgat {
public:
    int32_t aantal = 0;
    // A is reached with the board's p, B with 1 - p; -1 in the last row.
    int32_t indexa = -1, indexb = -1;
    ext kans = 0;       // reach probability
    ext routekans = 0;  // probability of one route from the start to here
    int32_t x = 0, y = 0;
    // The node the current ball or route goes to from here; -1 when this
    // node is off the current path.
    int32_t volgende = -1;

    bool heeftkinderen() const { return indexa >= 0; }
};

// The text measures of the canvas the board is drawn on.
struct tgaltonmaten {
    int32_t u = 6;            // half the text height of "H"
    int32_t w = 48;           // text width of " 99.99% "
    int32_t startbreedte = 30;  // text width of "START"
};

class tgalton {
public:
    // (12 + 1)(12 + 2)/2 = 91 nodes; 13 rows would need 105.
    static constexpr int32_t maxknopen = 100;

    explicit tgalton(const tgaltonmaten& maten = {});

    int32_t n = 4;
    ext p = 0.5L;
    int32_t N = 100;
    int32_t gedaan = 0;
    // The balls of the run that made the counts: N at its start.
    int32_t runN = 0;
    // The balls the counts are shares of: the run's while the board holds
    // counts, N while it holds none.
    int32_t ballen() const { return gedaan > 0 && runN > 0 ? runN : N; }
    // Counts on the board that another ball count than the one now set made.
    bool vorigerun() const { return !bezig && gedaan > 0 && runN > 0 && runN != N; }

    std::vector<tgat> knopen;
    std::vector<int32_t> pad;  // node indexes of the latest ball, start to bin

    bool ok = true;
    std::string melding;
    bool bezig = false;
    bool staafdiagram = false;
    bool theorie = false;
    bool rooster = false;
    int32_t weergave = 0;  // lattice view: 0 routes, 1 route table, 2 probabilities, 3 bars

    // Lattice routes: one byte per step, 0 right (child A), 1 up (child B).
    std::vector<uint8_t> routebytes;
    bool meerroutes = false;
    std::string routetekst;
    int32_t aantalO = 0;

    // Picture geometry.
    tgaltonmaten maten;
    int32_t beschikbaarbreedte = 0, beschikbaarhoogte = 0;
    int32_t bitmapbreedte = 0, bitmaphoogte = 0;
    int32_t xmarge = 0, ymarge = 0;
    int32_t h = 0;        // row spacing
    int32_t H = 0;        // bar chart height
    int32_t startoffset = 0;
    // Lattice: the width the chosen view takes beside the lattice, as the
    // picture measures it; the bitmap makes room for it.
    int32_t weergavebreedte = 0;
    // Bar chart: pixels per ball (negative, y grows downwards) and the y of
    // zero.
    ext staafschaal = -1;
    ext staafbasis = 0;

    static int32_t index(int32_t r, int32_t k) { return r * (r + 1) / 2 + k; }
    const tgat& knoop(int32_t r, int32_t k) const { return knopen[index(r, k)]; }

    // Builds the nodes for the current n and p. With too many nodes the ok
    // flag drops, `melding` says why and the old board stays, with n and p
    // put back to the board's own, so nodes and row count always agree.
    void maakbord();
    // Rows and p at once, refusing as maakbord does.
    bool zetbord(int32_t rijen, ext kansA);

    int32_t breedte() const;
    // Lattice: the rows of height the picture takes above the start.
    int32_t roosterrijen() const;
    int32_t hoogte() const;
    void schikbord();

    // Counts and balls done back to zero, paths cleared.
    void wisaantallen();
    void wispad();
    // Drops one ball from the start to a bin; false when all N are done.
    bool valbal();
    // The same ball, counted only by its route: the nodes' counts, their
    // next links and the path follow at `verwerkballen` (and at `valbal`).
    // The undrawn steps of a fast run drop thousands a tick, and a count
    // per route costs one increment where a count per node costs a row's.
    bool valbalsnel();
    // Counts the routes of the balls `valbalsnel` dropped into the nodes
    // and lays the path of the latest one.
    void verwerkballen();

    // Lattice: the first route (all steps right) counted at its end point;
    // routes counted becomes 1.
    void startroutes();
    // The next route in order of up steps, then of the route bytes read as
    // a number; false once it has produced the last one (all up).
    bool volgenderoute();
    void zetstaart(int32_t vanaf, int32_t enen);
    void wisroute();
    // Adds one to every node along the current route.
    void telroute();
    // One runner step: next route, counted. False when the run is over.
    bool routestap();
    // The sum over the end points of count x route probability: 1 after a
    // complete run.
    ext kanstotaal() const;

    // The bar chart's scale for the current state: the axis maximum, then
    // staafschaal and staafbasis. The first bin's x is that of node (n, 0).
    ext hoogstebinomiaal() const;
    ext staafasmaximum() const;
    void schikstaven();

    // Pixel height of a bar of `waarde` balls above the baseline, to the
    // nearest pixel (the bar's top y).
    int32_t staaftop(ext waarde) const;

private:
    int32_t bordn_ = -1;
    ext bordp_ = 0.5L;
    // The seed bound of child A for the chance it was computed from.
    ext grensp_ = -1;
    uint64_t grens_ = 0;
    // Balls per route not yet counted in the nodes: bit k - 1 of a route
    // is set when the ball took child B in row k.
    std::vector<int32_t> routeaantallen_;
    int32_t wachtend_ = 0;
    uint32_t laatsteroute_ = 0;
    void verdeelkans(int32_t i);
    void plaats();
    uint64_t grens();
    void wisvorigpad();
    uint32_t trekroute();
    void zetbalpad(uint32_t route);
};

// The texts of a bin of the Galton board: the count, its share of the N
// balls of the run and the theoretical share. k = n + 1 is the total
// column ("100 %" in theory).
struct tgaltonbak {
    std::string aantal, percentage, theorie;
};
tgaltonbak galtonbakteksten(const tgalton& bord, int32_t k);

// Row i (i = 0..n) of the lattice's route table: the end point with i steps
// right, its routes counted, and the route text in the row of the current
// route only.
struct troosterrij {
    int32_t stappen = 0, rechts = 0, omhoog = 0, routes = 0;
    std::string route;
};
std::vector<troosterrij> roosterroutetabel(const tgalton& bord);

// Row i of the probability table: i successes, its routes counted and
// count x route probability with five decimals; `totaal` their sum. Both
// empty while no route of the board is counted.
struct troosterkans {
    int32_t successen = 0, aantal = 0;
    std::string waarde;
};
std::vector<troosterkans> roosterkanstabel(const tgalton& bord, std::string& totaal);

// A chance typed for the board: a number from 0 to 1. False, with the Dutch
// message for the window to show as a warning, when the text is no number or
// no chance; `kans` is then untouched.
bool leesbordkans(const std::string& tekst, ext& kans, std::string& melding);
