#pragma once
// A two-way table of two categorical variables, `tvulmat`: the names of the
// variables and of their categories, the counts of every combination with
// their margins, explanation lines and the display flags the cross-table
// window keeps with the table. It is saved as a binary ".crs" document and
// exported as JSON for the web application. `huidigekruistabel` is the
// table the cross-table window shows; it outlives the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/base/memorystream.h"
#include "core/streamtext.h"
#include "platform/canvas.h"

// The window's colours and layout hold for this many categories a variable.
inline constexpr int32_t maxkruiscategorien = 5;

// Cell contents of the window's grid.
enum : int32_t { kruisaantallen = 0, kruistotaalprocenten = 1, kruisrijprocenten = 2, kruiskolomprocenten = 3 };

class tvulmat {
public:
    // Categories "B1".."BR" and "A1".."AC" (with placeholders at 0 and R+1,
    // C+1), zero counts, one explanation line. Margins are the caller's to
    // compute (`berekentotalen`).
    tvulmat(int32_t rijen, int32_t kolommen);

    // The example: "Sexe" ("Meisje", "Jongen") by "School" ("VWO", "HAVO").
    static std::unique_ptr<tvulmat> Createvoorbeeld();
    // A ".crs" document from a file or an http or https address; null, with
    // a Dutch message in `fout`, when it cannot be fetched or is damaged.
    static std::unique_ptr<tvulmat> laad(const std::string& naam, std::string& fout);
    // A ".crs" document from its bytes; `naam` becomes the table's file name.
    static std::unique_ptr<tvulmat> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);

    std::string bestandsnaam;
    std::string rijvariabele, kolomvariabele;
    int32_t R = 0, C = 0;
    ext maxaantal = 0;
    bool gewisseld = false;
    bool diagramvolgorde1 = false, diagramvolgorde2 = true;
    // [0..R+1][0..C+1]: inner counts in 1..R x 1..C, row totals in column
    // C+1, column totals in row R+1; row and column 0 carry no meaning.
    std::vector<std::vector<ext>> aantallen;
    std::vector<bool> rijcontrole, kolomcontrole;  // R+2 and C+2 entries
    tstrings rijnamen, kolomnamen;                 // R+2 and C+2 entries
    tstrings toelichting;
    ext maxkolomaandeel = 0, maxrijaandeel = 0;
    ext totaal = 0, maxrijtotaal = 0, maxkolomtotaal = 0;
    bool mozaiekrichting1 = false, mozaiekrichting2 = false;

    // Editing; each recomputes margins and flags. Insertion is refused (false)
    // past `maxkruiscategorien`, removal below one category.
    bool voegkolomtoe(int32_t index);
    bool voegrijtoe(int32_t index);
    bool verwijderkolom(int32_t index);
    bool verwijderrij(int32_t index);

    // Margins and maxima from the inner cells.
    void berekentotalen();
    // Whether every margin equals the sum of its cells (within 0.00001).
    void controleertotalen();

    // A count rounded to a whole number (half to even, kept within 32 bits).
    // Not swapped: a row, b column, -1 for a margin; swapped: a column, b row.
    int32_t geefaantal(int32_t a, int32_t b, bool gewisseld) const;
    // The text of a grid cell; row and column 0 are the headers, R+1 and C+1
    // (C+1 and R+1 swapped) the totals. `modus` is one of the cell contents.
    std::string celtekst(int32_t rij, int32_t kolom, bool gewisseld, int32_t modus) const;
    int breedsterijnaam(TCanvas& canvas) const;
    int breedstekolomnaam(TCanvas& canvas) const;
    // The mosaic tile colour of (row a, column b), of (column a, row b) when swapped.
    TColor geefkleur(int32_t a, int32_t b, bool gewisseld) const;

    // ".crs": reads over this table (throws ReadError on a damaged stream),
    // the bytes as `bewaar` writes them, and the file itself (false after
    // the message when it could not be written; once written, the document
    // goes by that name).
    void leesstream(MemoryStream& s);
    MemoryStream alsstream() const;
    bool bewaar(const std::string& naam);
    // The JSON export, and the file (false after the message).
    std::string alsjson() const;
    bool naarjson(const std::string& naam) const;

private:
    void maakmaten();
    // After a category was added or removed: the flags of that variable at
    // its `categorien` + 2 entries, new ones true, then margins and flags.
    void hervormd(std::vector<bool>& controle, int32_t categorien);
};

// Bar colours of categories 1..5.
TColor staafkleur(int32_t categorie);

// The table the cross-table window shows; empty until it opens or a
// document is read at start-up.
extern std::unique_ptr<tvulmat> huidigekruistabel;
