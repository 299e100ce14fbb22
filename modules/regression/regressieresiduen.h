#pragma once
// The residual-patterns page of the regression-lines lesson: 51 points
// X = 0 .. 50 from Y = b0 + b1·X + error, with four departures from the
// model (a quadratic bend, a cycle, a spread that grows or shrinks along X,
// dependence between successive errors), the least-squares line, the
// residuals and their statistics, and the drawing of the data plot and the
// residual plot.
#include <array>
#include <cstdint>
#include <string>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

inline constexpr int32_t residupunten = 51;

// The spin edits and the five scroll bars (0 to 100).
struct tresiduinstelling {
    ext b0 = 60, b1 = 3, sigma = 10;
    int32_t kwadratisch = 0; // ScrollBar3
    int32_t cyclisch = 0;    // ScrollBar4
    int32_t heterorechts = 0; // ScrollBar5: spread growing to the right
    int32_t heterolinks = 0;  // ScrollBar6: spread growing to the left
    int32_t afhankelijk = 0;  // ScrollBar7
};

class tresiduen {
public:
    std::array<ext, residupunten> fouten{};
    ext fase = 0;
    std::array<ext, residupunten> reeks{};
    std::array<ext, residupunten> ywaarden{};
    std::array<ext, residupunten> residuen{};

    // The fit and its statistics. A statistic whose formula would divide
    // by zero (no residuals, no spread in Y) is not `ok` and shows "...".
    ext b0 = 0, b1 = 0, r = 0, s = 0, sb0 = 0, sb1 = 0;
    ext durbinwatson = 0, scheefheid = 0, kurtosis = 0;
    bool rok = false, residuok = false;
    ext ymin = 0, ymax = 0;
    ext grootsteresidu = 1; // the largest of 1 and every |e_i|
    // The half-height of the residual plot kept for "Vaste verticale as".
    ext vasteymax = 1.1L;

    // 51 standard normal errors and the phase of the cycle.
    void simulateresidu();
    // The Y values from the errors, the phase and the settings.
    void transformresidu(const tresiduinstelling& inst);
    // The line, the residuals and their statistics.
    void berekenfit();

    std::string label8() const;  // skewness
    std::string label25() const; // kurtosis
    std::string label35() const; // Durbin-Watson
    std::string label37() const; // fitted equation
    std::string label38() const; // correlation
    std::string label39() const; // s
    // "s{\sub b0} = %.4f" and "s{\sub b1} = %.4f", for tekensymbooltekst.
    std::string sb0tekst() const;
    std::string sb1tekst() const;
    // The table: row 0 "X" and "Y", row j the point j - 1.
    std::string geefcel3(int kolom, int rij) const;
};

// The data plot of W x H pixels: the points, with `verbind` joined by
// lines, and the fitted line.
void tekendataplot(TCanvas& canvas, t_assen& assen, const tresiduen& res, int32_t W, int32_t H, bool verbind);
// The residual plot of W x H pixels, on [-M, M]: M is `vasteymax` with
// `vast`, else 1.1 times the largest residual (at least 1), which then
// becomes `vasteymax`.
void tekenresiduplot(TCanvas& canvas, t_assen& assen, tresiduen& res, int32_t W, int32_t H, bool vast);
