#pragma once
// The table of text cells that every results window builds once and hands
// to its outputs: drawn on a canvas (screen or printer page), as
// tab-separated lines for the text output, to the clipboard, to the
// document sink and to the rich-text output window. It measures itself for
// the canvas it is drawn on, so one table serves a 96-dpi window and a
// 600-dpi printer alike.
#include <cstdint>
#include <string>
#include <vector>

#include "core/celmaten.h"
#include "platform/canvas.h"

// One cell.
struct tinfo {
    std::string tekst;        // UTF-8; empty: nothing drawn
    uint8_t uitlijning = 0;   // 0 left, 1 right, 2 centred; 3 inside a block (set by berekenmaten)
    TColor kleur = clWhite;   // background; white: not filled
    bool nadruk = false;      // underlined in the document outputs
    bool vet = false;         // bold on a canvas
};

// Cells whose first cell's text is written once, centred across them.
struct ttabelblok {
    int32_t kolom1 = 0, rij1 = 0; // first column and row, 0-based
    int32_t kolom2 = 0, rij2 = 0; // last column and row, inclusive
};

// An extra line along cell edges.
struct ttabellijn {
    int32_t kolom1 = 0, rij1 = 0;
    int32_t kolom2 = 0, rij2 = 0; // end column of a horizontal, end row of a vertical line
    // 0 right edge of kolom1, 1 its left edge (vertical, rows rij1..rij2);
    // 2 bottom edge of rij1, 3 its top edge (horizontal, columns kolom1..kolom2).
    uint8_t soort = 0;
    // 0 solid thick, 1 dotted thin, 2 not drawn, 3 solid thin.
    uint8_t stijl = 0;
};

inline constexpr uint8_t lijnrechts = 0, lijnlinks = 1, lijnonder = 2, lijnboven = 3;
inline constexpr uint8_t lijndik = 0, lijngestippeld = 1, lijngeen = 2, lijndun = 3;
inline constexpr uint8_t uitlijninglinks = 0, uitlijningrechts = 1, uitlijningmidden = 2, uitlijninginblok = 3;

class ttabel : public tcelmaten {
public:
    // Every cell empty, left-aligned and white; no title, blocks or lines;
    // a frame in the document outputs, no frame on a canvas, no grid.
    ttabel(int32_t rijen, int32_t kolommen);

    int32_t aantalrijen = 0;
    int32_t aantalkolommen = 0;
    std::string titel;                     // above the table; empty: none
    std::vector<std::vector<tinfo>> cellen; // [row][column]
    std::vector<ttabelblok> blokken;
    std::vector<ttabellijn> lijnen;
    bool wordkader = true;  // the document table gets an outer frame of 1.5 pt
    bool zonderrand = true; // no frame on a canvas; no default borders in the document
    bool rooster = false;   // lines between all rows and all columns
    std::vector<std::string> lijst; // made by maaklijst
    int32_t gelijkvan = -1, gelijktot = -1; // columns made equally wide; -1: none
    int32_t dunnepen = 0, dikkepen = 0;     // pen widths; 0 draws one-pixel lines

    // The cell, or a range error for a row or column outside the table.
    tinfo& cel(int32_t rij, int32_t kolom);
    const tinfo& cel(int32_t rij, int32_t kolom) const;

    // Measures the table for the canvas's current font (set it first), each
    // text in the style it is drawn in, bold cells bold.
    // Blocks and lines that do not lie inside the table are left out (of
    // every output), so a caller's slip cannot take the program down.
    void berekenmaten(TCanvas& canvas);
    // Draws the measured table with the title's top-left corner at (x, y).
    void teken(int32_t x, int32_t y, TCanvas& canvas) const;
    // The title line (empty when there is no title), then one line per row
    // with the cell texts joined by tabs.
    void maaklijst();
    // As the clipboard gets it: the title only when there is one, then the
    // rows; every line ends with CR LF.
    std::string clipboardtekst() const;
    // Blocks by first row, then first column.
    void sorteerblokken();
    // Whether a block or line lies inside the table and keeps its rules.
    bool isgeldig(const ttabelblok& b) const;
    bool isgeldig(const ttabellijn& l) const;
};
