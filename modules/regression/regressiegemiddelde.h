#pragma once
// The regression-to-the-mean page of the regression-lines lesson: a class
// of 300 persons who do one task twice, each success being a talent that
// stays plus a fresh amount of luck. The sample with its regression of one
// score on the other, the orders and ranks of the persons, the table of the
// lowest, middle and highest third, the model's equations, and the drawing
// of the bar strip and the scatter plot.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

// One person; the order of the fields is the key index 0 to 4.
struct tsuccesscore {
    ext score1 = 0;
    ext score2 = 0;
    ext talent = 0;
    ext geluk1 = 0;
    ext geluk2 = 0;
    ext sleutel(int k) const;
};

// Means and standard deviations of talent and luck.
struct tklasmodel {
    ext mut = 40, sigmat = 10;
    ext mug = 40, sigmag = 15;
};

// What the strip shows: the order (0 number, 1 total of the first attempt,
// 2 of the second, 3 luck of the first, 4 of the second, 5 talent) and the
// three check boxes.
struct tstripkeuze {
    int volgorde = 0;
    bool talent = false;
    bool geluk = false;
    bool rangorde = false;
};

// The model's equations, from the four spin edits.
struct tmodeltekst {
    ext rmodel = 0;
    std::string label20; // "r = %.4f"
    std::string label26; // score 2 on score 1
    std::string label27; // score 1 on score 2
    std::string rho2;    // "{\rho} {\sup 2} = %.4f", for tekensymbooltekst
};
// False, leaving the texts as they were, unless both deviations are above 0.
bool toonmodel(const tklasmodel& m, tmodeltekst& uit);

class tregressiegemiddelde {
public:
    static constexpr int32_t n = 300;

    std::vector<tsuccesscore> personen;
    // Permutations of 0 .. n-1 in ascending order of one key.
    std::vector<int32_t> volgorde1, volgorde2, volgordegeluk1, volgordegeluk2, volgordetalent;
    // Each person's place (0 the lowest) in volgorde1 and volgorde2.
    std::vector<int32_t> rang1, rang2;
    // Rows: lowest, middle and highest third, total. Counts: lower, higher,
    // group size; means: score 1, score 2, score 2 minus score 1.
    std::array<std::array<int32_t, 3>, 4> aantallen1{}, aantallen2{};
    std::array<std::array<ext, 3>, 4> gemiddelden1{}, gemiddelden2{};
    ext rsteekproef = 0;
    ext b21 = 0, a21 = 0; // score 2 on score 1
    ext b12 = 0, a12 = 0; // score 1 on score 2
    // Scores without spread have no correlation and no regression line.
    bool regressieok = false;
    std::string tekst21, tekst12, tekstr;
    ext hoogstescore = 0;

    // A new class and everything derived from it. A deviation of 0 (or
    // less) gives every person the mean itself.
    void regressiegemiddelde(const tklasmodel& m);
    // Everything derived from the persons as they stand (n of them): the
    // regressions, the orders and ranks, the table of thirds.
    void berekenklas();

    // The person shown in slot i for the order.
    int32_t persooninslot(int volgorde, int32_t i) const;
};

// Pixel width of the strip on a screen of that width: one twentieth of the
// screen per person.
int64_t stripbreedte(int32_t schermbreedte);
// The part xvan .. xvan + canvas width of the strip of W x H pixels, drawn
// into a canvas whose x = 0 is the strip's xvan.
void tekengemiddelde(TCanvas& canvas, const tregressiegemiddelde& klas, const tstripkeuze& keuze, int64_t W,
                     int32_t H, int64_t xvan, int32_t breedte);

// The scatter plot of W x H pixels: score 2 against score 1 (score 1
// against score 2 when `omgekeerd`), the diagonal, and with `lijn` the
// regression line of the vertical score on the horizontal one.
void tekenplot(TCanvas& canvas, t_assen& assen, const tregressiegemiddelde& klas, int32_t W, int32_t H,
               bool omgekeerd, bool lijn);

// A cell of the table by score 1 (or by score 2): its text and where it is
// placed in the cell; `kop2` is the second line of a two-line header.
struct ttabelcel {
    enum tplaats {
        links,       // 5 pixels from the left, 2 below the top
        linksmidden, // 5 from the left, its top at the middle
        tweeregels,  // both lines centred, from the top and from the middle
        rechts,      // 5 pixels from the right, 2 below the top
        totaalkop,   // 5 from the right, 18 above the bottom
    };
    std::string tekst;
    std::string kop2;
    tplaats plaats = links;
};
ttabelcel geefcel2(const tregressiegemiddelde& klas, bool perscore1, int kolom, int rij);
