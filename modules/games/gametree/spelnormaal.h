#pragma once
// The strategic form of a game tree as the strategic-form window shows it:
// which players lie on the rows and columns, the strategies and labels of a
// row or column in each display mode, the profile of a cell and the table
// that goes to the outputs. Also the marks and tests the editor shows on the
// tree for one profile.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/games/gametree/spelboom.h"
#include "output/ttabel.h"

class tmixed;

enum tnormaalmodus : int32_t {
    normaalalles = 0,     // "Toon alles"
    normaalgelijken = 1,  // "Verberg gelijken"
    normaalgrijs = 2,     // "Dominated grijs"
    normaaldominated = 3, // "Verberg dominated"
};

// More players than this (besides chance) do not fit on two axes.
inline constexpr int32_t normaalmaxspelers = 4;

class tnormaalvorm {
public:
    // Computes the strategic form, its equilibria and reductions of `b`.
    // OverflowError with a Dutch message when the game is too large or has
    // more players than the axes hold.
    explicit tnormaalvorm(tgamesboom& b);

    tgamesboom& boom;
    // First and second row player, first and second column player (-1 none).
    int32_t spelerindeling[4] = {1, -1, -1, -1};
    int32_t modus = normaalalles;

    // Grid size with the fixed row and column.
    int32_t rijen() const;
    int32_t kolommen() const;
    // The strategy of each player of a row (rij true) or column index (0-based).
    void strategieen(bool rij, int32_t index, std::vector<int32_t>& profiel) const;
    // The label of a row or column index, one part per player on the axis.
    std::vector<std::string> labels(bool rij, int32_t index) const;
    std::vector<int32_t> askleuren(bool rij) const;
    // Profile number of grid cell (kolom, rij), both 1-based past the fixed ones.
    int32_t profielvan(int32_t kolom, int32_t rij) const;
    // Some player uses a strategy removed by the elimination.
    bool gedomineerd(int32_t kolom, int32_t rij) const;
    bool evenwicht(int32_t profiel) const;
    bool tweebijtwee() const;

    // The table as the grid shows it in the current mode.
    ttabel maaktabel() const;
    // The two-by-two game of a tree with a two-by-two strategic form.
    std::unique_ptr<tmixed> maakmixed() const;

private:
    // The strategies that one player shows on its axis in the current mode.
    const std::vector<int32_t>* lijst(int32_t speler) const;
    int32_t aantal(int32_t speler) const;
    std::string naam(int32_t speler, int32_t i) const;
    std::vector<std::vector<int32_t>> alle_;
};
