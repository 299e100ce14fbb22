#pragma once
// The populations of the sampling-distribution window: ten shapes, five of
// them bar profiles on a grid of 81 cells half a unit wide, with the
// population's figures and the draw of one observation. The grid is kept
// apart so the two-populations window can use it with its values shifted.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/ext80.h"

class tdistsampling;

enum tpopulatievorm : int32_t {
    vormnormaal = 0,
    vormdiscreet = 1,
    vormcontinu = 2,
    vormexponentieel = 3,
    vormproporties = 4,
    vormscheeflinks = 5,
    vormscheefrechts = 6,
    vormtweetoppig = 7,
    vormvvorm = 8,
    vormeigen = 9,
};
inline constexpr int aantalvormen = 10;
inline constexpr int roostercellen = 81;

// The items of the shape list, in index order.
const std::array<const char*, aantalvormen>& vormnamen();
inline bool isroostervorm(int32_t vorm) { return vorm >= vormscheeflinks && vorm <= vormeigen; }

// The figures a population shows under "Kentallen verdeling".
struct tpopulatiekentallen {
    ext gem = 0, sd = 0, scheef = 0;
    ext kwartiel1 = 0, mediaan = 0, kwartiel3 = 0, kwartielafstand = 0;
};

// The bar profile of a built-in grid shape (5 to 8), 81 heights.
const std::array<int32_t, roostercellen>& roosterprofiel(int32_t vorm);

// A population on the grid: cell i covers begin + i/2 .. begin + (i+1)/2.
class tpopulatierooster {
public:
    explicit tpopulatierooster(ext begin = 0) : begin(begin) {}

    ext begin = 0;
    std::array<ext, roostercellen + 1> gmat{};     // bar heights, any scale
    std::array<ext, roostercellen + 1> cumgmat{};  // cumulative share at each cell's right edge
    std::array<ext, roostercellen + 1> dichtheid{};
    tpopulatiekentallen kentallen;
    bool leeg = true;

    // The bars of a shape (5 to 9) and the figures; the scale of the
    // population picture goes to `maxhoogte`. Shapes 0 to 4 change nothing.
    void vul(int32_t vorm, tdistsampling& doc);
    // The shares, densities and figures from `gmat`.
    void berekeningen();
    // The value at cumulative share u (0 <= u < 1).
    ext geefrandom(ext u) const;
    // The figures exactly for a density constant within each cell.
    void berekenkentallen();
};

// What a mouse move on the population picture does to the grid: cell and
// height from the pixel position. True when the grid changed; a built-in
// profile then becomes the user's own distribution in the document, and
// `naareigen` says the shape list must show "eigen verdeling".
struct tmuisteken {
    int32_t x = 0, y = 0;
    int32_t pixellinks = 0, pixelrechts = 0, pixelboven = 0, pixelonder = 0;
    int32_t celbreedte = 1;
};
bool tekenmetmuis(tpopulatierooster& rooster, int32_t vorm, tdistsampling& doc, const tmuisteken& m,
                  bool& naareigen);

// The parameters of a run, read from the controls when it starts.
struct tpopulatieparameters {
    int32_t vorm = vormnormaal;
    ext gemnormaal = 0, sprnormaal = 1;
    int32_t vangeheel = 1, totgeheel = 6;
    ext vanreal = 0, totreal = 10;
    ext lambda = 1;
    ext proportie = 0.3L;

    static tpopulatieparameters uitdocument(const tdistsampling& doc);
};

// The figures, range and density top of a parametric shape (0 to 3), as the
// population picture draws them; false for parameters it cannot draw (a
// normal SD not above 1e-8, "Van" not below "Tot", lambda below 1e-5).
struct tparametrischbeeld {
    tpopulatiekentallen kentallen;
    ext van = 0, tot = 0, ymax = 0;
    int32_t vanwaarde = 0, totwaarde = 0;  // the rounded bounds of the discrete uniform
};
bool parametrischbeeld(const tpopulatieparameters& p, tparametrischbeeld& b);

// Why a run cannot start with these settings, empty when it can: a sample
// size of 0, a normal SD the picture cannot show, "Tot" below "Van".
std::string startbezwaar(const tpopulatieparameters& p, int32_t omvang);

// One observation of the population, from the program's generator.
ext trekwaarneming(const tpopulatieparameters& p, const tpopulatierooster& rooster);
