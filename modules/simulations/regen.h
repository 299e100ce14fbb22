#pragma once
// Random rain: a field of rows x columns receives a shower of drops at
// uniformly random places; per shower the cells with 0, 1, 2 ... drops are
// counted. The showers' records, their totals, the texts of both grids and
// the charts' data set. Plain code: the window draws it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;

// Bounds of the settings, so that the field and the cell table always fit.
inline constexpr int32_t regenmaxrijen = 200;
inline constexpr int32_t regenmaxkolommen = 200;
inline constexpr int32_t regenmaxpunten = 1000000;
inline constexpr int32_t regenmaxkeer = 1000000000;
inline constexpr int32_t regenminkolommen = 3;  // grid columns: "Nr", 0 pt. and the "more than" column
inline constexpr int32_t regenklassen = 15;

struct tdruppel {
    ext x = 0, y = 0;
};

class tregen {
public:
    tregen();

    // ---- Settings ----
    // Rows, columns and drops apply to the next shower; a change discards
    // the cell counts of the last one. Out-of-range values are clamped.
    void zetrijen(int32_t r);
    void zetkolommen(int32_t c);
    void zetpunten(int32_t d);
    void zetkeer(int32_t w);  // also during a run
    int32_t rijen() const { return rijen_; }
    int32_t kolommen() const { return kolommen_; }
    int32_t cellen() const { return rijen_ * kolommen_; }
    int32_t punten() const { return punten_; }
    int32_t keer() const { return keer_; }

    // ---- A run ----
    // Clears the records; L and the top category follow the grid's columns.
    void start();
    // One shower: the drops, the cell counts and a new record.
    void bui();
    // The run has its W showers.
    bool klaar() const { return aantal() >= keer_; }

    // ---- Grid columns ----
    int32_t gridkolommen() const { return gridkolommen_; }
    // False when the grid already has the fewest or the most columns. The
    // most: the column that counts T or more drops is the last.
    bool kolomerbij();
    bool kolomeraf();
    int32_t laatstekolom() const { return gridkolommen_ - 1; }  // L
    int32_t topcategorie() const { return top_; }               // T

    // ---- Results ----
    int32_t aantal() const { return static_cast<int32_t>(records_.size() / breedte_); }
    // Count k (0..T) of shower i (0-based); k = T counts T or more drops.
    int32_t telling(int32_t i, int32_t k) const { return records_[static_cast<size_t>(i) * breedte_ + k]; }
    int64_t totaal(int32_t k) const { return totalen_[k]; }
    const std::vector<tdruppel>& druppels() const { return druppels_; }
    // Drops per cell of the last shower, row by row; empty when discarded.
    const std::vector<int32_t>& celtellingen() const { return celtellingen_; }
    bool heeftcellen() const { return !celtellingen_.empty(); }
    int32_t cel(int32_t rij, int32_t kolom) const { return celtellingen_[static_cast<size_t>(rij) * ckolommen_ + kolom]; }
    int32_t celrijen() const { return crijen_; }
    int32_t celkolommen() const { return ckolommen_; }

    // The value of grid column c (1..L) for shower i: below L the count
    // c - 1, at L the counts L - 1 and above.
    int32_t kolomwaarde(int32_t i, int32_t c) const;
    // Header of grid column c: "Nr", "<c-1> pt.", or at L "><L-2> pt.".
    std::string kop(int32_t c) const;
    // Row r (1-based shower) of the showers grid; row 0 is the header.
    std::string celtekst(int32_t c, int32_t r) const;
    // The means grid.
    std::string gemiddeldetekst(int32_t c) const;

    // The charts' data set: one whole-number variable per grid column 1..L,
    // named as the column, one record per shower.
    std::unique_ptr<tsetup> maakdataset() const;

private:
    int32_t rijen_ = 12, kolommen_ = 10, punten_ = 100, keer_ = 1000;
    int32_t top_ = 10;
    int32_t gridkolommen_ = 4;
    size_t breedte_ = 12;  // T + 2 slots per record
    // The field of the last shower: its own size, as the settings may change after it.
    int32_t crijen_ = 0, ckolommen_ = 0;
    std::vector<tdruppel> druppels_;
    std::vector<int32_t> celtellingen_;
    std::vector<int32_t> records_;  // aantal() x (T + 2)
    // Wide, as a long run of a large field passes 2^31 cells.
    std::vector<int64_t> totalen_;
};
