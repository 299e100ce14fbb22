#pragma once
// Board visits: one token walks round the 40 squares of the Dutch
// property-trading board, throw after throw, with the Kans and Fonds move
// cards, three doubles and "Naar de gevangenis" sending it to jail; every
// landing is tallied. Plain code: the window animates and draws it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

inline constexpr int32_t monopolyvakken = 40;
inline constexpr int32_t monopolygevangenis = 10;
inline constexpr int32_t monopolynaardegevangenis = 30;
inline constexpr int32_t monopolykaarten = 16;  // cards in each deck's cycle

struct tmonopolyvak {
    const char* naam1;
    const char* naam2;  // a leading blank is part of the text
    TColor kleur;
};
extern const std::array<tmonopolyvak, monopolyvakken> monopolybord;
struct tmonopolykaart;

class tmonopoly {
public:
    // ---- State ----
    int32_t positie = 0;
    int32_t dubbel = 0;  // doubles in a row, 0..2 between throws
    int32_t beurten = 0, worpen = 0, posities = 0, langsstart = 0;
    std::array<int32_t, monopolyvakken> bezoeken{};
    // Each deck cycles 1..16 (0 before the first card).
    int32_t kansteller = 0, fondsteller = 0;
    // The last card or jail message; empty when the throw had none. A
    // constant text, so the undrawn throws of a fast run copy nothing.
    const char* melding = "";
    // Squares of the current turn, kept only by drawn throws; empty after an
    // undrawn one.
    std::vector<int32_t> pad;

    // The move cards at the first places of each cycle.
    tmonopoly();
    // Shuffles both decks and restarts their cycles.
    void init();
    // The places in the cycle of the decks' move cards, in the order of
    // each deck's card table; 0 or a place outside 1..16 is never drawn.
    void zetkaarten(const std::array<int32_t, 7>& kans, const std::array<int32_t, 3>& fonds);
    const std::array<int32_t, 7>& kansplaatsen() const { return kansplaatsen_; }
    const std::array<int32_t, 3>& fondsplaatsen() const { return fondsplaatsen_; }
    // A new run: tallies, counters and position cleared; the doubles in a
    // row, the decks and the message stay.
    void start();

    struct tworp {
        int32_t d1 = 0, d2 = 0;
        int32_t van = 0;            // the square thrown from
        bool nieuwebeurt = false;   // the throw began a turn (its path restarted)
    };
    // One throw of two dice from the program's generator.
    tworp volgendestap(bool teken)
    {
        if (teken)
            getekendeworp();
        else
            snelleworp();
        return laatste_;
    }
    // One throw with the given dice (tests set them).
    tworp worp(int32_t d1, int32_t d2, bool teken);

    // A square's tally: its visits, or with percentages its share of the
    // landings ("%.2f"), empty while there are none.
    std::string tallytekst(int32_t vak, bool percentages) const;
    // The text output's lines.
    std::vector<std::string> tekstuitvoer(bool percentages) const;

private:
    std::array<int32_t, 7> kansplaatsen_{1, 2, 3, 4, 5, 6, 7};
    std::array<int32_t, 3> fondsplaatsen_{1, 2, 3};
    // The card at each place of the Kans, the Fonds and the jail square's
    // cycle, so a draw is one look-up (set by zetkaarten).
    std::array<int8_t, 3 * (monopolykaarten + 1)> kaartop_{};
    int32_t gevangenisteller_ = 0;  // the jail square's cycle, of one card

    // The last throw, kept here rather than returned, so a fast run that
    // drops it packs no registers and the throw can end in a jump.
    tworp laatste_;

    void getekendeworp();
    void snelleworp();
    // One throw; the undrawn one is compiled without the path and the tests
    // of teken, as a fast run makes thousands a tick.
    template <bool teken>
    void worpmet(int32_t d1, int32_t d2);
    template <bool teken>
    bool trekkaart(int32_t& teller, const int8_t* op);
    template <bool teken>
    void bijzondervak();
    void snelbijzondervak();
    template <bool teken>
    void landop(int32_t vak);
};
