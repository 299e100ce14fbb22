#pragma once
// A table of text cells as an analysis lays it out: cells with text,
// alignment, background colour and emphasis, blocks whose first text is
// written once across several cells, and extra lines along cell edges. The
// output layer turns it into its drawable table cell by cell; the names
// follow that table's fields so the copy is one loop.
#include <cstdint>
#include <string>
#include <vector>

// One cell.
struct tcelopmaak {
    std::string tekst;
    // 0 left, 1 right, 2 centred; 3 marks a cell inside a block, which the
    // output layer sets when it measures and never draws by itself.
    uint8_t uitlijning = 0;
    // Background with red in the low byte, then green, then blue; white is none.
    uint32_t kleur = 0x00FFFFFF;
    bool nadruk = false;
    bool vet = false;
};

// Cells whose first cell's text is written centred across them.
struct ttabelblokopmaak {
    int32_t eerstekolom = 0;
    int32_t eersterij = 0;
    int32_t laatstekolom = 0;
    int32_t laatsterij = 0;
};

// A line along cell edges. Kind 0 is the right edge and 1 the left edge of
// the first column (from the top of the first row to the bottom of the last
// row); 2 the bottom edge and 3 the top edge of the first row (from the left
// of the first column to the right of the last). Style 0 thick solid,
// 1 thin dotted, 2 none, 3 thin solid.
struct ttabellijnopmaak {
    int32_t eerstekolom = 0;
    int32_t eersterij = 0;
    int32_t laatstekolom = 0;
    int32_t laatsterij = 0;
    uint8_t soort = 0;
    uint8_t stijl = 0;
};

class ttabelopmaak {
public:
    static constexpr uint8_t links = 0, rechts = 1, midden = 2, inblok = 3;
    static constexpr uint8_t rechterrand = 0, linkerrand = 1, onderrand = 2, bovenrand = 3;
    static constexpr uint8_t dik = 0, gestippeld = 1, geenlijn = 2, dun = 3;
    static constexpr uint32_t wit = 0x00FFFFFF;

    // rows × columns empty, left-aligned, white cells; negative sizes are a RangeError.
    ttabelopmaak(int32_t rijen, int32_t kolommen);

    int32_t aantalrijen = 0;
    int32_t aantalkolommen = 0;
    std::string titel;
    std::vector<tcelopmaak> cellen;  // row-major
    std::vector<ttabelblokopmaak> blokken;
    std::vector<ttabellijnopmaak> lijnen;
    bool wordkader = true;
    bool zonderrand = true;
    bool rooster = false;
    // Columns gelijkvan..gelijktot share the widest width among them; off at -1.
    int32_t gelijkvan = -1;
    int32_t gelijktot = -1;

    // RangeError outside the table.
    tcelopmaak& cel(int32_t rij, int32_t kolom);
    const tcelopmaak& cel(int32_t rij, int32_t kolom) const;
    void zettekst(int32_t rij, int32_t kolom, const std::string& tekst) { cel(rij, kolom).tekst = tekst; }
    void voegblok(int32_t eerstekolom, int32_t eersterij, int32_t laatstekolom, int32_t laatsterij);
    void voeglijn(int32_t eerstekolom, int32_t eersterij, int32_t laatstekolom, int32_t laatsterij, uint8_t soort,
                  uint8_t stijl);

    // The text lines: the title line (empty when there is none), then one
    // line per row with the cell texts joined by tabs.
    std::vector<std::string> maaklijst() const;

    // Whether every block and line lies inside the table and no line stands
    // on the edge that has no neighbour (the output layer widens that neighbour).
    bool isgeldig() const;
};

// A colour from its red, green and blue parts.
constexpr uint32_t rgbkleur(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}
