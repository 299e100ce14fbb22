#pragma once
// The table pair of "Kruistabellen vergelijken": two 2 x 2 tables of the
// same row and outcome variables, one per group, and the table that pools
// them by group, so pupils see a comparison that favours one group in every
// row category and the other group overall (Simpson's paradox). Saved as a
// binary ".par" document. `huidigesimpmat` is the pair the window shows; it
// outlives the window.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/streamtext.h"
#include "platform/canvas.h"

// Grid contents of the window.
enum : int32_t { simpaantallen = 0, simptotaalprocenten = 1, simprijprocenten = 2, simpkolomprocenten = 3 };

class tsimpmat {
public:
    // An empty pair: names "B0".."B3", "A0".."A3", "Z0".."Z3", "H0".."H3",
    // zero counts, one explanation line.
    tsimpmat();

    // The example "Nierstenen".
    static std::unique_ptr<tsimpmat> Createvoorbeeld();
    // A ".par" document from its bytes; null with a Dutch message in `fout`
    // when it is damaged. `naam` becomes the pair's file name.
    static std::unique_ptr<tsimpmat> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    // The same from a file or an http or https address.
    static std::unique_ptr<tsimpmat> laad(const std::string& naam, std::string& fout);

    std::string bestandsnaam;
    int32_t aantalrijen = 2, aantalkolommen = 2;
    std::array<ext, 5> maxaantal{};
    bool diagramvolgorde1 = false, diagramvolgorde2 = true;
    // [t][i][j]: t 1 and 2 the groups, 3 the pooled table (its rows the
    // groups); inner cells 1..2, totals in row and column 3.
    int32_t tellingen[4][4][4]{};
    tstrings rijnamen, kolomnamen, groepnamen;
    tstrings toelichting;
    tstrings variabelenamen;  // 1 the row, 2 the outcome, 3 the group variable
    std::array<ext, 5> maxkolomaandeel{}, maxrijaandeel{};
    std::array<int32_t, 5> totalen{};
    std::array<ext, 5> maxrijtotaal{}, maxkolomtotaal{};
    bool mozaiekvolgorde1 = true, mozaiekvolgorde2 = true;

    // Margins, the pooled table and the maxima from the inner cells of
    // tables 1 and 2. The sums are taken in 64 bits; `pastin` tells first
    // whether they fit the 32-bit cells.
    void berekentotalen();
    bool pastin() const;
    // Sets an inner count of table 1 or 2 and recomputes; false, with the
    // pair unchanged, for a negative count or one that takes a margin past
    // the 32-bit range.
    bool zetaantal(int32_t t, int32_t i, int32_t j, int32_t waarde);

    // The text of grid cell (i, j) of table t in one of the grid contents.
    std::string celtekst(int32_t t, int32_t i, int32_t j, int32_t modus) const;
    // Count [t][a][b]; -1 for the totals row or column.
    int32_t geefaantal(int32_t t, int32_t a, int32_t b) const;
    // Mosaic tile colour of row category i and outcome j (1 or 2).
    static TColor geefkleur(int32_t i, int32_t j);
    int breedsterijnaam(TCanvas& canvas) const;
    int breedstekolomnaam(TCanvas& canvas) const;
    int breedstegroepnaam(TCanvas& canvas) const;

    // ".par": reads over this pair (throws ReadError on a damaged stream),
    // the bytes as `bewaar` writes them, and the file itself (false after
    // the message when it could not be written; once written, the document
    // goes by that name).
    void leesstream(MemoryStream& s);
    MemoryStream alsstream() const;
    bool bewaar(const std::string& naam);
};

// The pair the window shows; empty until it opens or a document is read at start-up.
extern std::unique_ptr<tsimpmat> huidigesimpmat;
