#pragma once
// Tables of text cells, lines and pictures into a QTextDocument, at its
// end. Two table forms: that of the word-processor document (an outer
// frame of 1.5 pt, inner lines of 0.25 pt, line records as borders, blocks
// merged and centred) and that of the rich-text output window (cell
// borders of one pixel, all of them for a grid, line records as the named
// edges, blocks merged).
#include <QImage>
#include <string>
#include <vector>

class QTextCursor;
class QTextDocument;
class QTextTable;
class ttabel;

enum class ttabelvorm { document, richtekst };

// Border widths of the document form, in document pixels (96 per inch).
inline constexpr double kaderbreedte = 2.0;     // 1.5 pt
inline constexpr double dunnelijnbreedte = 1.0 / 3.0; // 0.25 pt
inline constexpr double standaardrandbreedte = 2.0 / 3.0; // 0.5 pt, a table grid's own

// A cursor at the very end of the document, outside every table.
QTextCursor documenteinde(QTextDocument& doc);

// Appends every line as a paragraph of its own, in the document's default
// format; lines whose cells are joined by tabs get the stops of their
// columns (kolomtabs.h).
void voegregelstoe(QTextDocument& doc, const std::vector<std::string>& regels);

// Appends the table. The title (when there is one) comes first, as a
// paragraph; the rich-text form then adds an empty centred paragraph.
// Returns the new table.
QTextTable* voegtabeltoe(QTextDocument& doc, ttabel& tabel, ttabelvorm vorm);

// The pictures named in `metnamen` taken from the resources of `bron` into `doel`.
void neembeeldenover(const QTextDocument& metnamen, const QTextDocument& bron, QTextDocument& doel);

// Inserts the whole of another document at the cursor, its pictures too.
void voegdocumentin(QTextCursor& c, const QTextDocument& bron);

// Inserts the picture at the cursor at the given size in pixels (its own
// size when 0), kept as PNG bytes so that every writer can store it.
// False for an empty picture.
bool voegplaatjein(QTextCursor& c, const QImage& beeld, double breedte = 0, double hoogte = 0);
