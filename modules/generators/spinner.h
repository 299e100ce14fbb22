#pragma once
// The spinner: a wheel whose sectors are the colours or numbers of a box, or
// a distribution drawn round it. A spin is a uniform fraction of a turn.
// Saved as a ".spin" document.
#include "modules/generators/ballenbak.h"

inline constexpr int32_t spinnermaxsoort = 2;      // pages "Kleuren", "Getallen", "Verdelingen"
inline constexpr int32_t spinnermaxverdeling = 3;  // four distributions

class tspinner : public tball {
public:
    ext van = 0, tot = 1;
    ext mu = 0, sigma = 1;
    ext p = 0.5L;
    int32_t vanheel = 1, totheel = 6;
    int32_t spinnersoort = 0;
    int32_t verdelingsoort = 0;
    int32_t tabblad1 = 0, tabblad2 = 2;  // not stored
    bool willekeurigeposities = true;    // not stored
    int32_t aantalgetalsectoren = 0;
    int32_t hoogstecategorie = 3;        // not stored
    std::vector<int32_t> permutatie;

    // The default spinner.
    tspinner();
    // The defaults of the box with the spinner's own fields zero: what a
    // spinner read from a local file starts from.
    struct balstandaard_t {};
    explicit tspinner(balstandaard_t);
    // Every field zero or empty.
    explicit tspinner(leeg_t);

    static std::unique_ptr<tspinner> laad(const std::string& naam, std::string& fout);
    static std::unique_ptr<tspinner> leesdocument(MemoryStream& s, const std::string& naam, bool adres,
                                                  std::string& fout);
    bool bewaar(const std::string& naam, std::string& fout) const;
    void schrijfstream(MemoryStream& s) const;

    // The outcome of one spin, u in [0, 1): soort 0 a colour-entry index,
    // soort 1 an index into the sorted `getallen`; -1 for an empty wheel.
    int32_t uitkomst(int32_t soort, ext u) const;
    void controleertotaal();
    void maakkleursectoren();
    void maakgetalsectoren();
};

// The spinner window's document, freed when the window closes.
extern std::unique_ptr<tspinner> spinnerdata;
