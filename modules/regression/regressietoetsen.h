#pragma once
// What the regression tests window ("Toetsen") shows of the whole-data-set
// fit of one model: the parameters with standard errors, t and two-sided
// p-values, the analysis-of-variance table, the predicted Y at a chosen X
// with its confidence and prediction interval, the points with their
// fitted values and residuals, the skewness and kurtosis of the residuals,
// and the lines of its text output.
#include <cstdint>
#include <string>
#include <vector>

#include "modules/regression/regressie.h"

class tsetup;
class tvariabele;

// Skewness and kurtosis of the residuals (moments about 0, adjusted for
// the number of points m) and the inverse of their standard deviation.
struct tresidumomenten {
    ext scheefheid = 0;
    ext kurtosis = 0;
    bool momentenbekend = false;  // m > 3 and the residuals vary
    ext inversesd = 0;
    bool sdbekend = false;        // m >= 2 and a standard deviation above 0
};

// The point list of the model for the kind: every included record with
// numeric X and Y (the exponential model those with y > 0, the power model
// those with x > 0 and y > 0), each with its fitted value and residual;
// sorted by residual when there are more than three. Without the fit the
// points are listed without residuals.
tresidumomenten maaktoetspunten(tregression& m, const tsetup& d, const tvariabele& X, const tvariabele& Y,
                                int32_t soort);

// A p-value of the grids and the text output: six decimals, and a positive
// p too small for them in the exponent form ("2.9E-7", as 3E-7 is written),
// never a bare "0".
std::string toetskanstekst(ext p);

class tregressietoetsen {
public:
    const tregression* model = nullptr;  // not owned
    int32_t soort = modellineair;
    const tsetup* setup = nullptr;       // not owned
    const tvariabele* X = nullptr;       // not owned
    const tvariabele* Y = nullptr;       // not owned
    tresidumomenten momenten;
    ext x0 = 0;
    ext yhat = 0;
    ext niveau = 0.95L;
    std::string niveautekst = "0.95";  // the level box's text, as the captions show it

    bool beschikbaar() const;
    // The fitted value at x0 into yhat; false (and "..." shown) without the
    // fit or for x0 outside its domain.
    bool toonvoorspelling();
    std::string voorspeltekst() const;
    // More than four points.
    bool residuenzichtbaar() const;
    int parameterrijen() const { return soort == modelkwadratisch ? 4 : 3; }

    // Parameter grid; ANOVA grid ("df" on screen, "Df" in the text);
    // confidence and prediction grids; residual grid.
    std::string geefcel1(int kolom, int rij) const;
    std::string geefcel2(int kolom, int rij, bool scherm = true) const;
    std::string geefcel3(int kolom, int rij) const;
    std::string geefcel4(int kolom, int rij) const;
    std::string residucel(int kolom, int rij) const;

    std::string xlabel() const;
    std::string voorspellabel() const;
    std::string scheefheidtekst() const;
    std::string kurtosistekst() const;
    // The lines of the text output; `xtekst` is the X box's text.
    std::vector<std::string> tekstregels(const std::string& xtekst) const;

private:
    bool yhatbekend_ = false;
    bool parameter(int rij, ext& schatting, ext& fout) const;
    std::string intervalcel(int kolom, int rij, bool voorspelling) const;
};
