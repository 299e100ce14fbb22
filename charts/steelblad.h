#pragma once
// The stem-and-leaf display of one variable of whole numbers from 0 up: the
// stem is a value's tens, the leaf its last digit. One display for the data
// set, one per group of a split data set, or two groups back to back. Each
// display becomes a table of text cells that is drawn, printed and written
// as text.
#include <cstdint>
#include <string>
#include <vector>

#include "charts/steelbladtabel.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "platform/canvas.h"

// The stems a display may hold: whole numbers 0 .. 209 at most.
inline constexpr int32_t maxstengels = 21;

// Whether the display suits the variable: whole numbers (integer, or
// decimal without decimals), at least 5 values, the smallest 0 or more and
// a range of 3 to 200. The variables with it, for the picker.
bool steelbladgeschikt(tsetup& setup, tvariabele& v);
tkeuzelijst steelbladkandidaten(tsetup& setup);

// One display: a leaf string per stem, lowest stem first.
class tsteelblad {
public:
    tsteelblad(int32_t laagste, int32_t hoogste);
    std::string kop;                    // the group's label; empty unsplit
    std::vector<std::string> bladeren;
    // Reverses every leaf string, for the left half of a back-to-back table.
    void draaiom();
};

// Where the tables stand on the picture of a scroll box.
struct tsteelbladplaatsing {
    int32_t breedte = 0, hoogte = 0;    // of the picture
    int32_t x = 0, y = 0;               // of the first table
    bool horizontalebalk = false;
    bool verticalebalk = false;
};

// Where a table stands when printed: its page (from 0) and top.
struct tsteelbladprintplek {
    int32_t pagina = 0;
    int32_t y = 0;
};

class tsteelbladmodel {
public:
    tsetup* setup = nullptr;            // not owned
    tvariabele* variabele = nullptr;    // not owned
    bool dubbelblad = false;            // the box "Dubbelblad" is ticked

    // Stems, displays and tables afresh.
    void maakuitvoer();

    // Values that do not fit the display: a Dutch message, no tables.
    const std::string& melding() const { return melding_; }
    // "Dubbelblad" is offered with a split into an even number of displays.
    bool dubbelzichtbaar() const { return dubbelzichtbaar_; }
    bool dubbel() const { return dubbel_; }
    const std::vector<std::string>& stengels() const { return stengels_; }
    const std::vector<tsteelblad>& bladen() const { return bladen_; }
    std::vector<tsteelbladtabel>& tabellen() { return tabellen_; }
    const std::vector<tsteelbladtabel>& tabellen() const { return tabellen_; }

    // "Stengel-blad | " and the data set's caption.
    std::string caption() const;
    // The lines for a file or the clipboard: the data set's caption, then
    // per table an empty line and its lines.
    std::vector<std::string> tekstuitvoer() const;

    // Measures the tables on the canvas and places them on a scroll box of
    // the given client size and outer size.
    tsteelbladplaatsing naarcanvas(TCanvas& canvas, int clientbreedte, int clienthoogte, int boxbreedte,
                                   int boxhoogte);
    // Draws the placed tables on a white picture of the placement's size.
    void teken(TCanvas& canvas, const tsteelbladplaatsing& plaats);
    // Measures for a printer page of the given height: a table that does
    // not fit below the previous one starts a new page.
    std::vector<tsteelbladprintplek> printplekken(TCanvas& printer, int paginahoogte);

private:
    tsteelbladtabel vultabel(const tsteelblad& a, const tsteelblad* b) const;
    std::string groepkop(int32_t g1, int32_t g2) const;

    std::string melding_;
    bool dubbelzichtbaar_ = false, dubbel_ = false;
    std::vector<std::string> stengels_;
    std::vector<tsteelblad> bladen_;
    std::vector<tsteelbladtabel> tabellen_;
};
