#pragma once
// The dice game Banken: six players A to F on the fields 1 to 6, three dice;
// every die showing a player's number pays that player a point from the
// bank, a player whose number shows on no die pays the bank a point. Plain
// code: the phases of a game, the payout, the grids' texts and the table's
// geometry; the window (ui/bankenform.h) draws them.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t bankenspelers = 6;
inline constexpr int32_t bankenstenen = 3;

class tbanken {
public:
    std::array<int32_t, bankenspelers> velden{};   // field of player A..F, 0..5 for 1..6
    std::array<int32_t, bankenstenen> stenen{-1, -1, -1};  // faces 0..5; -1 not thrown
    std::array<int32_t, bankenspelers> treffers{-1, -1, -1, -1, -1, -1};  // -1: no payout in this game
    std::array<int32_t, bankenspelers> score{};
    int32_t bank = 0;
    int32_t bankinkomsten = 0, bankuitbetaling = 0;  // of the last payout
    int32_t spellen = 0;  // games finished since Start
    int32_t fase = 0;     // phases of the current game done, 0..3
    std::string kop = "Dobbelsteen";  // the caption over the table: game and dice

    // A on 1 ... F on 6.
    void vasteposities();
    // Every player on a random field; several may share one.
    void willekeurigeposities();
    // Scores, bank, payout and game counter cleared for a new run.
    void start();
    // One phase: 1 clears the last payout, 2 throws the dice, 3 pays out;
    // after 3 the game is counted and the next begins. Returns the phase played.
    int32_t volgendeworp();
    // The payout of the dice as they lie.
    void keeruit();

    // "Spel 4   Worp", with ":3-1-6" once the game is paid out.
    std::string label4(bool metstenen) const;
    // Running totals (8 columns, 3 rows) and the last game (3 columns, 8 rows).
    std::string totaaltekst(int32_t kolom, int32_t rij) const;
    std::string resultaattekst(int32_t kolom, int32_t rij) const;
    static char letter(int32_t speler) { return static_cast<char>('A' + speler); }
};

// Where the table puts its fields, players and dice in a picture W x H,
// with tw and th half the width and height of the text "6".
struct tbankentafel {
    int32_t q = 0, c = 0, u = 0, tw = 0, th = 0;

    tbankentafel(int32_t breedte, int32_t hoogte, int32_t halvetekstbreedte, int32_t halvetteksthoogte);
    int32_t veldlinks(int32_t veld) const { return c - 3 * u + (2 * veld % 6) * u; }
    int32_t veldboven(int32_t veld) const { return (veld / 3) * 2 * q; }
    int32_t veldmiddenx(int32_t veld) const { return veldlinks(veld) + u; }
    int32_t veldmiddeny(int32_t veld) const { return veldboven(veld) + q; }
    // The top left of the k-th marker (1..6) on a field.
    int32_t markerx(int32_t veld, int32_t k) const;
    int32_t markery(int32_t veld, int32_t k) const;
    int32_t markerbreedte() const { return 5 * tw; }
    int32_t markerhoogte() const { return 3 * th; }
    // The top left of the k-th die (1..3) showing this field's number.
    int32_t steenx(int32_t veld, int32_t k) const;
    int32_t steeny(int32_t veld) const { return veldmiddeny(veld) - 16; }
};
