#pragma once
// The properties of a table cell's four borders in a QTextFormat, in the
// order top, left, bottom, right (as RTF and the writers count the sides),
// and the edits of them that the editors share.
#include <QColor>
#include <QTextFormat>

class QTextTable;
class QTextTableCellFormat;
class QTextTableFormat;

struct tcelrandzijde {
    QTextFormat::Property breedte, stijl, penseel;
};

inline constexpr tcelrandzijde celrandzijden[4] = {
    {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
     QTextFormat::TableCellBottomBorderBrush},
    {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
     QTextFormat::TableCellRightBorderBrush},
};

enum trandzijde { randboven, randlinks, randonder, randrechts };

// Whether side `z` of the cell shows a border: its own, else the table's.
bool heeftrand(const QTextTableCellFormat& f, const QTextTableFormat& tf, int z);
// Side `z` of the cell gets a solid border of `breedte` pixels in `kleur`, or none.
void zetcelrand(QTextTableCellFormat& f, int z, bool aan, const QColor& kleur = Qt::black, double breedte = 1);
// The table's border moves onto its cells (its width and colour), so that one cell's sides can
// differ from the others (a table border would draw over them).
void zonderTabelrand(QTextTable* t);
