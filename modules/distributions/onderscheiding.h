#pragma once
// "Onderscheidingsvermogen": the power of the binomial test of one
// proportion. From n, p0, the level and the side come the critical region
// and the range of k shown; the upper chart sets the bars of Bin(n, p0)
// beside those of Bin(n, p1), coloured inside the critical region, and the
// lower chart draws the power as a function of the true proportion, with a
// marker at p1 that the pupil drags.
#include <cstdint>
#include <string>
#include <vector>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/binomiaaltoets.h"
#include "modules/distributions/tweebinomiaal.h"
#include "platform/canvas.h"

inline constexpr const char* onderscheidingstitel = "Onderscheidingsvermogen";

// P(X >= boven) + P(X <= onder) for X ~ Bin(n, p), each part only when the
// region has it.
ext onderscheidingsvermogen(int32_t n, const tbinomiaalkritiek& kritiek, ext p);

// "k<=39 of k>=61", one part, or empty for a test without a critical region.
std::string kritiekgebiedtekst(int32_t n, const tbinomiaalkritiek& kritiek);

// The 101 proportions of the power curve: from `begin` to p0 and on to
// `eind`, close together near p0.
std::vector<ext> krommepunten(ext p0, ext begin, ext eind);

// Why a text is no proportion strictly between 0 and 1, or no level
// strictly between 0 and 0.9; empty when it is one.
std::string kansweigering(const std::string& tekst);
std::string alfaweigering(const std::string& tekst);

// The window's state. Each `zet` takes an input as the pupil typed it and
// recomputes; false leaves every value as it was.
class tonderscheiding {
public:
    tonderscheiding();

    int32_t n = 100;
    ext p0 = 0.5L;
    ext alfa = 0.05L;
    ext p1 = 0.6L;
    int zijde = zijdetwee;
    tkbereik bereik;
    tbinomiaalkritiek kritiek;
    ext maxkans = 0;
    tkansschaal schaal;
    // Cleared while p1 is dragged: the range and scale then stay put.
    bool grenzenopnieuw = true;

    bool zetp0(const std::string& tekst);
    bool zetalfa(const std::string& tekst);
    bool zetn(int32_t waarde);
    bool zetzijde(int z);
    bool zetp1(const std::string& tekst);
    // The range, the critical region and the vertical scale.
    void maakallegrenzen();

    // What the window shows of the power: 1 - power with `invers`.
    ext getoond(ext p, bool invers) const;
    std::string kritiektekst() const { return kritiekgebiedtekst(n, kritiek); }
    // "Onderscheidingsvermogen 0.4621".
    std::string vermogentekst(bool invers) const;
};

// What a drawing of the two charts laid out, for dragging.
struct tonderscheidingbeeld {
    ttweebinindeling boven, onder;
    int sleeppositie = 0;  // the p1 marker's column
};

// Draws both charts on canvases that are white already, the lower chart
// under the upper one's horizontal extent; `extra` widens the left margin (the width of "WWWWW" in the window's
// font). Nothing is drawn while maxkans is 0.
tonderscheidingbeeld tekenonderscheiding(TCanvas& boven, int bbreedte, int bhoogte, t_assen& bassen, TCanvas& onder,
                                         int ohoogte, t_assen& oassen, const tonderscheiding& m,
                                         bool invers, int extra);
