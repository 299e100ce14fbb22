#pragma once
// Where the answer cells of a document's tables lie, and how they show
// their state: a marked cell is filled light blue with a check mark; once
// checked it shows lime when its state is the expected one and red when not.
#include <QRectF>
#include <vector>

class QPainter;
class QTextDocument;
class QTextTable;

struct tantwoordcel {
    QTextTable* tabel = nullptr;
    int rij = 0, kolom = 0;
    QRectF vlak;        // document coordinates, padding included
    qreal tekstrechts = 0; // where the cell's text ends on the right
    QRectF eersteregel; // the content's first line: where its left edge and height are
};

// The answer cells of every table of the document, in document order; a
// spanned cell once.
std::vector<tantwoordcel> antwoordcellenvan(QTextDocument& doc);

// The answer cell under a point in document coordinates: of nested tables
// the innermost. False when the point is in no answer cell.
bool antwoordcelop(QTextDocument& doc, const QPointF& punt, tantwoordcel& uit);

// The same for the cells of survey tables that are not normal cells.
std::vector<tantwoordcel> enqcellenvan(QTextDocument& doc);
bool enqcelop(QTextDocument& doc, const QPointF& punt, tantwoordcel& uit);
// Paints the picture of each such cell's kind and state in its picture area.
void tekenenqcellen(QPainter& p, QTextDocument& doc, const QRectF& zichtbaar);

// Toggles the cell's state between empty and marked (0 and 1). A checked
// cell keeps its state; false then.
bool wisselcel(QTextTable& tabel, int rij, int kolom);

// Paints the marks of every answer cell onto a painter in document coordinates.
void tekenantwoordcellen(QPainter& p, QTextDocument& doc, const QRectF& zichtbaar);
