#pragma once
// The cells of survey tables (tenqcel, documentobject.h): what clicks do to
// them, how the editor's kind actions change the selected cells, and the
// rule that keeps one radio cell of a table checked.
class QTextCursor;
class QTextTable;

// What a click does to the cell at (rij, kolom). `inbeeld`: the click lies
// within the picture area at the cell's left edge; `bewerkbaar`: the page
// can be edited (the designer) rather than filled in. A ranked-choice cell
// takes a click anywhere, radio and check cells only in their picture area,
// normal cells never. True when a cell changed.
bool klikenqcel(QTextTable& tabel, int rij, int kolom, bool inbeeld, bool bewerkbaar);

// The cells an editor action works on: a block of rows and columns.
struct tcelselectie {
    int rij = 0, rijen = 0, kolom = 0, kolommen = 0;
};
// The selected cells of the cursor's table: the selected block, or the
// caret's own cell when the selection lies within one cell. False outside
// a table.
bool celselectievan(const QTextCursor& cursor, tcelselectie& uit);

// Gives every selected cell the kind (celradio ... celrang) in one undoable
// edit, then normalises the radio cells.
void zetcelsoort(QTextTable& tabel, const tcelselectie& selectie, int celsoort);

// Of the table's checked radio cells (row by row, left to right) only the
// first stays checked; a table with radio cells but none checked gets its
// first one checked and preset.
void normaliseerradiocellen(QTextTable& tabel);
