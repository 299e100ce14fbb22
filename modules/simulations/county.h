#pragma once
// The law of small numbers: every inhabitant of every county of the United
// States gets the same small chance of kidney cancer, and the counties with
// the lowest and the highest share of cases are mostly small ones.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

inline constexpr int32_t countyaantal = 3143;
// Beyond half the table the lowest and highest groups would overlap.
inline constexpr int32_t countymaxk = countyaantal / 2;

struct tcounty {
    std::string state;   // UTF-8
    std::string county;  // UTF-8
    int32_t population = 0;
    int32_t cases = 0;
    ext percentage = 0;  // a fraction: cases / population
    // The places of the two names among the table's names by their
    // code-page bytes (equal names share one), set by the first sort that
    // needs them; -1 until then. Names never change once read, an integer
    // compares faster than bytes, and a record without the bytes moves faster.
    int32_t staterang = -1, countyrang = -1;
};

// Reads the table's text (Windows-1252, "state;county;population" a line).
// False, with the table left as it was, unless it holds exactly 3143 sound rows.
bool leescountytabel(const std::string& bytes, std::vector<tcounty>& tabel);

// The table as built into the program, in its stored order; empty when the
// resource is damaged.
std::vector<tcounty> leescountyresource();
// The program's table, read from the built-in resource on first use; its
// order and simulated values last until the next use of the window.
std::vector<tcounty>& countytabel();

// One group of the summary: lowest, middle, highest.
struct tcountygroep {
    ext laagste = 0, hoogste = 0;  // percentages as fractions
    ext gemiddeldepopulatie = 0;
};

// Per number of equal keys, the order the quicksort leaves them in.
using countygelijkvolgorden = std::vector<std::vector<int32_t>>;

// The sorts' working arrays, kept between runs of the summary.
struct tcountywerk;

class tcounties {
public:
    explicit tcounties(std::vector<tcounty>& tabel);
    ~tcounties();

    // The window's opening: simulate at the chance in per cent, summarise,
    // and show the table by state, ascending.
    void prepareer(ext kanspercentage, int32_t k);
    // New cases for every county, chance in per cent.
    void vul(ext kanspercentage);
    // Sorts on column c (0 state, 1 county, 2 population, 3 cases, 4 percentage).
    void sorteer(int32_t c, int32_t lo, int32_t hi);
    void reverse();
    // The summary for k counties per group; k is taken within 1..1571.
    // Leaves the table ascending on the sort column.
    void bepaalmat(int32_t k);
    // A click on column c of the table: a new column sorts anew in the
    // current direction, the same column turns the direction round.
    void klikkolom(int32_t c);

    int32_t sortkolom = 0;
    bool oplopend = true;
    std::array<tcountygroep, 3> mat{};

    // Texts of the county grid (row 0 the header) and the summary grid.
    std::string celtekst(int32_t c, int32_t r) const;
    std::string somtekst(int32_t c, int32_t r, int32_t k) const;

    const std::vector<tcounty>& tabel() const { return tabel_; }

private:
    std::vector<tcounty>& tabel_;
    countygelijkvolgorden gelijk_;
    std::unique_ptr<tcountywerk> werk_;
};

// UTF-8 texts compare by their code-page bytes, so the n with tilde (241)
// sorts after z.
int countytekstvergelijk(const std::string& a, const std::string& b);
// A record of the table with no cases yet.
tcounty maakcounty(std::string state, std::string county, int32_t population);
int32_t countyk(int32_t k);
