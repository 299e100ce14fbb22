#pragma once
// The measures of a table of text cells drawn on a canvas, in the dots of
// that canvas. The results table and the stem-and-leaf table lay out their
// cells alike: each measures its own texts, the steps around that are here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Room between a cell's edges and its text: per column on the left and the
// right, per row above.
struct tcelruimte {
    std::vector<int32_t> links, rechts, boven;
};

struct tcelmaten {
    int32_t regelhoogte = 0, marge = 0, halvemarge = 0;
    std::vector<int32_t> rijhoogte, rijy, tekstboven;
    std::vector<int32_t> kolombreedte, kolomx, tekstlinks, tekstrechts;
    int32_t totalebreedte = 0, totalehoogte = 0;

    // Every row one line high, every column four margins wide, a margin of
    // room beside each text and half a margin above it. Set regelhoogte,
    // marge and halvemarge first.
    tcelruimte beginmaten(size_t rijen, size_t kolommen);
    // Once the columns fit their texts: a margin more at the outer columns,
    // half a margin more at the outer rows, and half a margin above and
    // below every row.
    void randruimte(tcelruimte& ruimte);
    // A line along a cell edge widens the columns or rows on both sides of
    // it. Kind 0 the right and 1 the left edge of the column, 2 the bottom
    // and 3 the top edge of the row; an edge without a second side is left.
    void lijnruimte(tcelruimte& ruimte, uint8_t soort, size_t kolom, size_t rij);
    // The edges of the columns and rows and the places of their texts, for
    // lines `pen` wide; a title takes a third more than a line above the rows.
    void plaatscellen(const tcelruimte& ruimte, int32_t pen, bool mettitel);
    // Where a text `breedte` wide starts in column k: 0 left, 1 right, 2 centred.
    int32_t tekstx(size_t k, uint8_t uitlijning, int32_t breedte) const;
};

// A row's cell texts joined by tabs.
template <class Cel>
std::string celtekstenmettabs(const std::vector<Cel>& rij)
{
    std::string regel;
    for (size_t k = 0; k < rij.size(); ++k) {
        if (k > 0)
            regel += '\t';
        regel += rij[k].tekst;
    }
    return regel;
}
