#pragma once
// A population grid: every cell one member, coloured white, blue or green,
// optionally with a cross and a circle, or excluded from the population.
// The document counts every combination and splits the population into a
// frequency tree by the marking variables in a chosen order. Saved as a
// binary ".qxf" document; a grid of 0 by 0 carries a frequency table alone.
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/memorystream.h"
#include "core/streamtext.h"
#include "platform/canvas.h"

// Cell bits: a cross, a circle, the colours blue and green (no colour bit is
// white), and the mark of a cell outside the population.
enum : uint8_t { celkruis = 1, celcirkel = 2, celblauw = 4, celgroen = 8, celuitgesloten = 16 };
// The marking variables in a tree order; `volgordeeinde` ends the list.
enum : uint8_t { volgordekleur = 0, volgordekruis = 1, volgordecirkel = 2, volgordeeinde = 3 };
// What a node's name edit names.
enum : int32_t {
    naamcodeblauw = 1, naamcodegroen = 2, naamcodecirkel = 3, naamcodekruis = 4,
    naamcodewit = 5, naamcodegeencirkel = 6, naamcodegeenkruis = 7
};

class tbranch {
public:
    int32_t aantal = 0;
    std::bitset<256> waarden;  // the cell values that belong to the node
    std::string naam;
    std::unique_ptr<tbranch> kind1, kind2, kind3;
    int32_t links = 0, rechts = 0, boven = 0;  // set by the drawing
    // The name edit (1..30) that shows the node, 0 for none, and what it names.
    int32_t veld = 0;
    int32_t naamcode = 0;

    tbranch* kind(int i) const { return i == 0 ? kind1.get() : i == 1 ? kind2.get() : kind3.get(); }
};

class tfrektabel {
public:
    // Edit fields that can name tree nodes.
    static constexpr int32_t aantalvelden = 30;

    tfrektabel();

    // The example "Hengelen": 170 fish in a pond, 75 marked in a first
    // catch (crosses), 29 caught in a second (circles), 6 of them marked.
    static std::unique_ptr<tfrektabel> maakhengelen();

    std::string bestandsnaam;
    // For a window caption: empty without a file name, else the name after
    // "Bestand", the whole of it when the profile asks for long names.
    std::string bestandstitel() const;
    std::string naamblauw = "Blauw", naamgroen = "Groen", naamcirkel = "Cirkel", naamkruis = "Kruis",
                naamwit = "Wit", naamgeencirkel = "Geen cirkel", naamgeenkruis = "Geen kruis";
    int32_t rijen = 0, kolommen = 0;
    int32_t populatie = 0;
    int32_t aantalblauw = 0, aantalgroen = 0, aantalwit = 0;
    int32_t aantalkruis = 0, aantalcirkel = 0;
    int32_t aantaluitgesloten = 0;
    bool kleurvarieert = false, cirkelvarieert = false, kruisvarieert = false;
    int32_t aantalkleuren = 0;
    int32_t aantalcellen = 0;
    int32_t aantalbladeren = 0;
    std::array<uint8_t, 4> volgorde{volgordeeinde, volgordeeinde, volgordeeinde, volgordeeinde};
    std::vector<std::vector<uint8_t>> raster;  // [column][row]
    std::array<int32_t, 12> celaantallen{};
    std::unique_ptr<tbranch> wortel;
    int32_t boomdiepte = 0;
    tstrings toelichting{"Toelichting raster"};
    bool toonovergangspercentages = false;
    int32_t knoopbreedte = 0, wwbreedte = 0;  // set by `breedtes`
    int32_t populatiesom = 0;
    std::array<int32_t, 9> tabelblok{};  // kept for table files only

    uint8_t& cel(int32_t c, int32_t r) { return raster[size_t(c)][size_t(r)]; }
    uint8_t cel(int32_t c, int32_t r) const { return raster[size_t(c)][size_t(r)]; }

    // A grid of that size, all cells 0, or with `willekeurig` a cross and a
    // circle each with chance 1/2 and one of the three colours.
    void maakraster(int32_t rijen, int32_t kolommen, bool willekeurig);
    // Columns and rows kept where they fit; new cells are empty.
    void zetafmetingen(int32_t rijen, int32_t kolommen);
    // The rectangle of cells (inclusive, clipped to the grid) gets a colour
    // (0, 4, 8: cross and circle kept, an excluded cell joins again) or has
    // its cross, circle or exclusion (1, 2, 16) toggled; other values do
    // nothing.
    void markeer(int32_t c1, int32_t r1, int32_t c2, int32_t r2, int32_t waarde);
    // Recounts from the grid; a table without a grid keeps its cell counts
    // and takes the rest from them.
    void tel();
    // Blue, green, white and excluded cells as runs in linear order (column
    // by column), within a colour cross and circle, cross, circle, neither.
    void sorteer();
    // Fisher-Yates over the linear index from the program's generator.
    void schud();
    void maakvolgorde();
    void telbladeren();
    void maakboom();
    void telboom();

    // The frequency tree's drawing: `wwbreedte` is the width of "ww",
    // `knoopbreedte` the widest node name or cell count plus two of those.
    void breedtes(TCanvas& canvas);
    // Draws `knoop` spanning x1..x2 with its top at y, and its subtree; T is
    // the text height of "h". Sets every node's links, rechts and boven.
    void tekenfrekboom(tbranch& knoop, TCanvas& canvas, int32_t x1, int32_t x2, int32_t y, int32_t T);
    // The text on the branch from a node of `ouder` cells to one of `kind`.
    static std::string overgangstekst(int32_t ouder, int32_t kind);
    // "Volgorde wijzigen": the next order of the tree's variables; six
    // presses run through all orders of three. `teller` is the window's.
    void wisselvolgorde(int32_t& teller);

    // Whether cell value a sorts before b.
    static bool sorteertvoor(uint8_t a, uint8_t b);

    // ".qxf": reads over this document (throws ReadError on a damaged
    // stream, the document unchanged), the bytes as `bewaar` writes them,
    // the file itself (false after the message when it could not be written).
    void lees(MemoryStream& s);
    MemoryStream alsstream() const;
    bool bewaar(const std::string& naam);
    // A document from its bytes or from a file or http(s) address: null with
    // a Dutch message in `fout` when it could not be fetched or is damaged.
    static std::unique_ptr<tfrektabel> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    static std::unique_ptr<tfrektabel> laad(const std::string& naam, std::string& fout);

private:
    void teltabel();
    void splits(tbranch& knoop, int32_t niveau, int32_t& teller);
    std::unique_ptr<tbranch> maakkind(const tbranch& ouder, const std::string& naam, int32_t code,
                                      const std::bitset<256>& categorie, int32_t& teller);
    void telknoop(tbranch& knoop);
};

// The grid the window shows; empty until it opens or a document is read at start-up.
extern std::unique_ptr<tfrektabel> huidigraster;
