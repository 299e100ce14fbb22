#pragma once
// The population of a grid as a cross table: up to three marking variables
// nested on the rows and three on the columns, with counts or row, column
// or total percentages, built as a `ttabel` for every output.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/trees/frektabel.h"
#include "output/ttabel.h"

// Variable codes of the cross table; -1 is no variable.
enum : int32_t { kruisvarkleur = 1, kruisvarcirkel = 2, kruisvarkruis = 3 };
// What the body cells show.
enum : int32_t { rkaantallen = 0, rkrijprocenten = 1, rkkolomprocenten = 2, rktotaalprocenten = 3 };

class trasterkruistabel {
public:
    // The first three of each list are used, the outer variable first.
    trasterkruistabel(const tfrektabel& doc, const std::vector<int32_t>& rijvars, const std::vector<int32_t>& kolomvars);

    std::array<int32_t, 3> rijvariabelen{-1, -1, -1}, kolomvariabelen{-1, -1, -1};
    std::array<int32_t, 3> rijcategorieen{1, 1, 1}, kolomcategorieen{1, 1, 1};
    int32_t rijniveaus = 1, kolomniveaus = 1;
    int32_t tabelrijen = 0, tabelkolommen = 0;
    bool totaalrij = false, totaalkolom = false;

    // Empty when no variable is placed.
    std::unique_ptr<ttabel> tabel;
    // The count of every table cell (body, totals), 0 in the headers.
    std::vector<std::vector<int32_t>> getallen;

    // The cell texts for one of the four kinds of number.
    void vultabel(int32_t soort);

    // Category i of a variable: the colours that have cells in the order
    // blue, green, white; the marked category of circle and cross first.
    std::string categorienaam(int32_t variabele, int32_t i) const;
    int32_t aantalcategorieen(int32_t variabele) const;
    // The text of a variable in the list of variables: its names joined by "/".
    static std::string variabeletekst(const tfrektabel& doc, int32_t variabele);

private:
    const tfrektabel& doc;
    std::vector<uint8_t> kleurcodes;  // colour codes (value / 4) that have cells
    // [colour][circle][cross], index 3 the sum over that variable.
    int32_t tellingen[4][4][4]{};

    void teltellingen();
    void maakkoppen(bool rijen);
    // The categories of the placed variables at position p of the body, or
    // 3 for all variables in a total row or column.
    void indices(bool rijen, int32_t p, std::array<int32_t, 3>& index) const;
};
