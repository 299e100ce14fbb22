#pragma once
// The choice tables the designer inserts into a page.
#include <QString>

class QTextCursor;
class QTextTable;

namespace enq {

// A column (`onderelkaar`) or a row of `aantal` empty cells of one kind
// (radio or check), as wide as the page less 10 pixels, with the mark.
QTextTable* voegkeuzetabelin(QTextCursor& c, int aantal, bool onderelkaar, int celsoort, const QString& mark,
                             int paginabreedte);
// A grid: a header row 1 … `keuzes` and a header column "Item 1" … "Item
// `vragen`" around ranked cells; rows in two alternating colours; the first
// column `breedte1` pixels wide, the others `breedte2`.
QTextTable* voegrastertabelin(QTextCursor& c, int keuzes, int vragen, int breedte1, int breedte2, const QString& mark);

} // namespace enq
