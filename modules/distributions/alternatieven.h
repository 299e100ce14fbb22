#pragma once
// "Test met twee alternatieven": p = p0 against p = p1, decided by a
// boundary c on the number of successes k out of n. The chart sets the bars
// of Bin(n, p0) beside those of Bin(n, p1), colours the probabilities of a
// wrong decision, draws the boundary and, under the axis, which side keeps
// and which rejects p0; the table gives the four probabilities of reality
// against decision.
//
// The boundary value c itself decides for p1 when p1 > p0 and keeps p0
// otherwise, in the chart as in the table, so the red bars add up to the
// error of the first kind and the orange ones to that of the second.
#include <cstdint>
#include <string>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "modules/distributions/tweebinomiaal.h"
#include "platform/canvas.h"

inline constexpr const char* alternatieventitel = "Test met twee alternatieven";

// The four cells of the error table, by reality (row) and decision (column).
struct tfoutentabel {
    ext ok0 = 0;     // reality p0, decision p0
    ext fout1 = 0;   // reality p0, decision p1: "Fout eerste soort"
    ext fout2 = 0;   // reality p1, decision p0: "Fout tweede soort"
    ext ok1 = 0;     // reality p1, decision p1
};

// One side of the decision strip.
struct tstrookzijde {
    TColor kleur = clRed;
    const char* actie = "";   // "p   verwerpen", with the index 0 in the gap
    const char* gebied = "";  // "Verwerpingsgebied"
};

class talternatief {
public:
    talternatief();

    int32_t n = 100;
    ext p0 = 0.5L, p1 = 0.6L;
    int32_t grens = 58;  // c
    tkbereik bereik;
    ext maxkans = 0;
    tkansschaal schaal;

    // "Grens", "Fouten", "Beslissingsgebied", "Foutentabel".
    bool grenslijn = true, fouten = true, strook = true, tabel = true;
    // The last three count only together with the boundary.
    void zetvakjes(bool grenslijn, bool fouten, bool strook, bool tabel);

    // Takes the inputs of a drawing: false, and nothing changes, for n below
    // 2 or above the maximum or a proportion that is no number strictly
    // between 0 and 1.
    bool neem(int32_t n, ext p0, bool p0goed, ext p1, bool p1goed);
    void maakallegrenzen();
    // A boundary outside the range shown moves to its middle; true when it moved.
    bool houdgrensinbeeld();

    // p0 is rejected at k.
    bool verwerpt(int32_t k) const;
    TColor kleurp0(int32_t k) const;
    TColor kleurp1(int32_t k) const;
    tfoutentabel foutentabel() const;
    tstrookzijde linkerzijde() const;
    tstrookzijde rechterzijde() const;
};

// The cells of the table, row and column 0..2: the title (a header without
// its index digit) and, in the four inner cells, the probability ("%.5f");
// empty in the corner.
const char* foutceltitel(int rij, int kolom);
std::string foutcelwaarde(const talternatief& m, int rij, int kolom);

struct talternatiefbeeld {
    ttweebinindeling indeling;
    int grenspositie = 0;
    bool getekend = false;
};

// Draws the chart on a canvas of the given size that is white already;
// `extra` widens the left margin (the width of "WWWWW" in the window's
// font). Nothing is drawn while maxkans is 0.
talternatiefbeeld tekenalternatief(TCanvas& c, int breedte, int hoogte, t_assen& assen, const talternatief& m,
                                   int extra);

// The error table in a 3 x 3 grid of the given column widths and row
// heights, the first row and column as headers on `kopkleur`.
void tekenfoutentabel(TCanvas& c, const talternatief& m, const int (&kolombreedte)[3], const int (&rijhoogte)[3],
                      TColor kopkleur);
