#pragma once
// What the item-properties dialog edits of a table and of its cells: only
// what our format keeps (docs/richtext-formaat.md), so that a page shows
// after saving what the dialog set. Each setter changes only what differs
// from what was read, in one undoable edit.
#include <QColor>
#include <array>

#include "platform/richtext/enqcellen.h"

class QTextTable;

// "Tabel".
struct ttabeleigenschappen {
    int breedte = 0;           // the columns' widths added up, pixels
    double opvulling = 0;      // "Cel vulling:", pixels
    double rand = 0;           // "Tabel Randen...": the table's border, pixels; 0 none
    QColor randkleur = Qt::black;
    bool operator==(const ttabeleigenschappen&) const = default;
};

// Vertical alignment of cells; our format keeps top, middle and bottom.
enum class tcelverticaal { boven, midden, onder };

// "Rijen" and "Cellen", as the first selected cell has them.
struct tceleigenschappen {
    int voorkeurbreedte = 0; // "Voorkeurbreedte:", the width of the cell's column in pixels
    QColor vulkleur;         // "Vulkleur:"; not valid: no fill
    tcelverticaal verticaal = tcelverticaal::boven;
    std::array<bool, 4> randen{}; // "Randen zichtbaar:", top, left, bottom, right (celranden.h)
    QColor randkleur = Qt::black; // "Kleur:" of the borders
    bool operator==(const tceleigenschappen&) const = default;
};

// A table's column widths in pixels as laid out now (fixed widths as they
// are, the others from the document's layout).
std::vector<double> kolombreedtesvan(const QTextTable& tabel);

ttabeleigenschappen tabeleigenschappenvan(const QTextTable& tabel);
// A new width scales every column by the same factor, so that the columns
// keep their proportions and become fixed widths (as our format stores them).
void zettabeleigenschappen(QTextTable& tabel, const ttabeleigenschappen& oud, const ttabeleigenschappen& nieuw);

tceleigenschappen celeigenschappenvan(const QTextTable& tabel, const tcelselectie& selectie);
// Every selected cell gets what changed; a new preferred width goes to the
// selected columns, new borders take the table's border onto its cells first.
void zetceleigenschappen(QTextTable& tabel, const tcelselectie& selectie, const tceleigenschappen& oud,
                         const tceleigenschappen& nieuw);
