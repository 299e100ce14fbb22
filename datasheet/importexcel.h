#pragma once
// The spreadsheet import without its window: what each column of a sheet
// may be, and the data set built from the cells once the user has chosen
// each column's type and the order of its categories. The cells come from
// the spreadsheet reader, column after column.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kolomonderzoek.h"

class tsetup;

struct texcelcellen {
    int32_t kolommen = 0;
    std::vector<std::string> cellen;  // trimmed; cell (r, c) is item c * rijen() + r
    int32_t rijen() const { return kolommen > 0 ? static_cast<int32_t>(cellen.size()) / kolommen : 0; }
    const std::string& cel(int32_t rij, int32_t kolom) const
    {
        return cellen[static_cast<size_t>(kolom) * static_cast<size_t>(rijen()) + static_cast<size_t>(rij)];
    }
};

// Examines one column (from 0): its name from the first cell, the types
// still possible, the distinct values and items, and the type proposed.
Tpoll onderzoekkolom(const texcelcellen& c, int32_t kolom);
std::vector<Tpoll> vertaalkolommen(const texcelcellen& c);

// The option codes a multipoint column gets, in order: A to Z first, then
// the other option characters. A column with more items can't be one.
std::string excelmultipuntcodes();
// False with the message when the column can't take the type (a multipoint
// column with more items than there are option characters).
bool kanexceltype(const Tpoll& kolom, int32_t type, std::string& melding);

// What the list beside the grid shows for a column of that type.
std::vector<std::string> excelkolomlijst(const texcelcellen& c, int32_t kolom, const Tpoll& p);

// The data set of the cells: one variable per column with the chosen type,
// one record per row after the names row. Null with the message when a
// column can't take its type.
std::unique_ptr<tsetup> bouwexcelsetup(const texcelcellen& c, const std::vector<Tpoll>& kolommen, std::string& melding);

// The type names of the list, in its order, and back.
inline constexpr int32_t exceltypes[] = {2, 16, 8, 4, 1};
inline constexpr const char* exceltypenamen[] = {"Kommagetal", "Categorie", "Tekst", "Multipunt", "Geheel getal"};
