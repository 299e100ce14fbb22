#pragma once
// The urn of two colours of balls and the probability tree of a number of
// draws, with or without replacement, in exact fractions: separate branches
// (one path per sequence of colours) or merged (a lattice whose nodes are
// the numbers of each colour drawn). The matching lattice draws teams of two
// kinds in pairs and follows only the pairs of one of each kind.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "platform/canvas.h"

class tedge {
public:
    int32_t totaal = 0;                     // balls left in the urn
    int32_t kleur1over = 0, kleur2over = 0;  // balls of each colour left
    int32_t kind1 = -1, kind2 = -1;          // node after drawing colour 1 or 2
    ext kans = 0;
    // `kans` as a reduced fraction while it fits 64 bits; `exact` false once
    // it no longer does, and then `kans` alone carries the probability.
    int64_t teller = 0, noemer = 1;
    bool exact = true;
    int32_t bandboven = 0, bandonder = 0, y = 0;
    int32_t x = -1000, xrechts = 0;
    int32_t index = 0;  // position within its level (merged branches)
    int32_t bladen = 1;  // end nodes below it (separate branches), for its band
    int32_t getrokken = 1;
    int32_t kleur1getrokken = 0;  // balls of colour 1 drawn to reach the node
    int32_t niveau = 0;
    std::string pad;  // "R" for colour 1, "G" for colour 2 (separate branches)
};

class tvaas {
public:
    static constexpr int64_t maxknopen = 200;

    tvaas() { bouw(); }

    int32_t aantaltrekkingen = 3;
    int32_t kleur1aantal = 3, kleur2aantal = 4;
    int32_t totaalballen = 7;
    bool terugleggen = true;
    bool takkensamen = false;

    bool bouwbaar = true;
    std::string melding;

    // What the drawing shows.
    TColor kleur1 = clRed, kleur2 = clGreen;
    bool breuken = false;       // fractions; otherwise percentages
    bool kansbijtak = false;    // probabilities on the branches
    bool kansbijknoop = false;  // node probabilities in yellow boxes
    bool tabel = false;         // the outcome table beside the tree
    // Size of the visible area, set by the window before the layout.
    int32_t vensterbreedte = 0, vensterhoogte = 0;
    // The drawing's whole size, set by the layout and the drawing; the window
    // sizes its paint box to it.
    int32_t tekenhoogte = 0, tekenbreedte = 0;
    // Set by the layout.
    int32_t halvetekst = 0, bovenmarge = 0, linkermarge = 0, boomhoogte = 0;
    int32_t kolomafstand = 0, labelbreedte = 0, getalbreedte = 0, tabelx = 0, uitkomstbreedte = 0;

    // The tree or lattice of the draws with its probabilities; refused, with
    // the old nodes kept, for more than 200 nodes or, without replacement,
    // for more draws than balls.
    void bouw();
    // The matching lattice: `kleur1aantal` and `kleur2aantal` teams drawn in
    // pairs without replacement, `aantaltrekkingen` twice the pairs.
    void bouwkoppels();

    const std::vector<tedge>& knopen() const { return knoop; }
    // Nodes of each level in the order of their band; level 0 is the root.
    const std::vector<std::vector<int32_t>>& niveaus() const { return niveau; }

    // Nodes the settings would need, counted up to a little past the limit.
    int64_t telknopen() const;

    // Positions every node for the view size and the scroll position (both
    // the urn's tree and the matching lattice); text sizes come from the
    // canvas's bold font.
    void plaats(int32_t hpos, int32_t vpos, TCanvas& canvas);
    // Draws the laid-out tree, and the table when asked, in view coordinates.
    void teken(TCanvas& canvas);
    // The texts the drawing writes: a branch's chance of colour 1 or 2 from
    // node i, and node i's probability.
    std::string takkans(int32_t i, int32_t kleur) const;
    std::string knoopkans(int32_t i) const;
    // End nodes, in the order of their rows.
    std::vector<int32_t> eindknopen() const;

private:
    std::vector<tedge> knoop;
    std::vector<std::vector<int32_t>> niveau;
    bool koppels_ = false;  // the nodes are the matching lattice
    int32_t hpos_ = 0;      // scroll position of the last layout

    bool magbouwen(int64_t aantal);
    void maakwortel();
    void bouwlos();
    void bouwsamen();
    // A node of level l with k balls of colour 1 drawn, added to the level.
    int32_t maakknoop(int32_t l, int32_t k, bool terug);
    // Links the nodes of level l (only those with as many of each colour
    // drawn when `alleengelijk`) to the nodes of level l + 1 they reach.
    // `ookleeg`: also to a child of a colour with none left (probability 0).
    void verbind(int32_t l, bool alleengelijk, bool ookleeg = false);
    // `kans` from the fraction wherever it is exact.
    void zetkansen();
    // The child of `ouder` for colour 1 or 2 gets ouder's probability times
    // the chance of that colour.
    void geefkans(int32_t ouder, int32_t kind, int32_t kleur);
};
