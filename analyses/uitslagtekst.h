#pragma once
// What an analysis sends to the output: lines and tables of text cells, in
// order, with a place for the picture the window draws. Plain strings, so the
// computations stay free of the output layer; the window turns a table into
// the output's own table type.
#include <cstdint>
#include <string>
#include <vector>

// Alignment codes of a cell: left, right, centred, not drawn by itself.
enum : uint8_t { uitlijnlinks = 0, uitlijnrechts = 1, uitlijnmidden = 2, uitlijnniet = 3 };

struct tuitslagcel {
    std::string tekst;
    uint8_t uitlijning = uitlijnlinks;
    bool vet = false;
};

// A table of rows x columns text cells under a title line.
class tuitslagtabel {
public:
    std::string titel;
    bool binnenlijnen = true;  // lines between the rows and columns
    std::vector<std::vector<tuitslagcel>> cellen;

    tuitslagtabel() = default;
    tuitslagtabel(int rijen, int kolommen);
    int rijen() const { return static_cast<int>(cellen.size()); }
    int kolommen() const { return cellen.empty() ? 0 : static_cast<int>(cellen[0].size()); }
    // Empty text for a cell outside the table, so a grid larger than the
    // table never reads past it.
    const std::string& tekst(int rij, int kolom) const;
    void zet(int rij, int kolom, std::string tekst);
    void zetuitlijning(uint8_t uitlijning);
    // The title (an empty line when there is none), then one line per row
    // with the cell texts joined by tabs.
    std::vector<std::string> maaklijst() const;
};

// One piece of output: a line, a table, or the place of the window's picture.
struct tuitslagstuk {
    enum soort_t : uint8_t { regel, tabel, plaatje } soort = regel;
    std::string tekst;        // the line
    tuitslagtabel tabelinhoud;  // the table
    int plaatjenummer = 0;    // which of the window's pictures
};
using tuitslaglijst = std::vector<tuitslagstuk>;

void voegregeltoe(tuitslaglijst& lijst, std::string tekst);
void voegtabeltoe(tuitslaglijst& lijst, tuitslagtabel tabel);
void voegplaatjetoe(tuitslaglijst& lijst, int nummer);
