#pragma once
// The computer predicts: the user taps 0s and 1s without thinking and the
// program predicts each next tap from the last three, learning as it goes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"

struct ttikcontext {
    std::string label;        // the three taps, oldest first
    int32_t occurrences = 0;  // times the context was followed by a tap
    int32_t ones = 0;         // times it was followed by a 1
    ext estimate = 0;         // learned chance of a 1 after the context
};

// Index 4c + 2b + a of the context with taps a (oldest), b, c (newest).
using ttikcontexten = std::array<ttikcontext, 8>;
// Program-wide: the table keeps its values between openings of the window.
ttikcontexten& tikcontexten();

inline constexpr ext leertempo = 0.15L;
inline constexpr int32_t trainingstikken = 40;
inline constexpr int32_t laatstetik = 9999;

// One update of the context's estimate towards the tap that followed it.
void leer(ttikcontexten& t, int32_t idx, int32_t next);
// "1" when the context's estimate exceeds one half, else "0".
char voorspel(const ttikcontexten& t, int32_t a, int32_t b, int32_t c);

// What a key typed into the training edit does.
enum class ttrainingstoets { neem, weiger, start };
ttrainingstoets trainingstoets(int32_t lengte, char toets);

class tvoorspeller {
public:
    explicit tvoorspeller(ttikcontexten& t) : t_(t) {}

    // Trains on the 40 training taps (a "1" is 1, anything else 0) and makes
    // the first prediction.
    void startleren(const std::string& taps);
    // One game tap; false when the key is no tap (or the game is over).
    bool tik(char toets);

    bool started = false;
    int32_t a = 0, b = 0, c = 0;
    char prediction = '0';
    int32_t total = 0, hits = 0;
    // Position i - 1 holds tap i; voorspellingen holds one more, the
    // prediction for the coming tap.
    std::string taps, voorspellingen;
    // Hits after tap i at position i, for every tap of the game.
    std::vector<int32_t> score{0};

    bool klaar() const { return total >= laatstetik; }
    // "%3.1f %" of the hits, "....." before the first tap.
    std::string scoretekst() const;
    const ttikcontexten& contexten() const { return t_; }

private:
    ttikcontexten& t_;
};

// Where the tap area puts its rows and cells, from the font's cell size.
struct ttikindeling {
    int32_t cellw = 0, cellh = 0, marge = 0;
    int32_t perrij = 1;     // taps per row
    int32_t rijen = 1;      // rows that fit in the area
    // The logs move by the scroll shift whenever the taps shown pass the
    // capacity: area width div cellw - 1, and (area height div (4 cellh) - 1)
    // shifts plus one row.
    int32_t schuif = 1, capaciteit = 1;
    int32_t verschoven = 0; // positions moved out, a multiple of the shift
    int32_t eerste = 0;     // first position drawn; whole rows more when the newest would fall below
    // Row top and cell left of position i (0-based) as drawn.
    int32_t rijy(int32_t i) const { return (i - eerste) / perrij * 4 * cellh + 2 * cellh; }
    int32_t celx(int32_t i) const { return ((i - eerste) % perrij + 1) * cellw + marge; }
};
// cellw, cellh: the widths of "W" and "H"; margew the width of "Voorspelling : ".
// The area shows positions eerste..total: the logs scrolled by the shift,
// and the drawing kept to the rows that fit.
ttikindeling tikindeling(int32_t breedte, int32_t hoogte, int32_t cellw, int32_t cellh, int32_t margew,
                         int32_t total);

// The score chart's horizontal range and its line in (tap, per cent) points.
int32_t tikgrafiekmax(int32_t total);
std::vector<std::pair<int32_t, ext>> tikgrafieklijn(const tvoorspeller& v);

// Cell texts of the context table (row 0 is the header, two lines).
std::string tikceltekst(const ttikcontexten& t, int32_t c, int32_t r, int32_t regel);
