#pragma once
// The properties of a table cell's four borders in a QTextFormat, in the
// order top, left, bottom, right (as RTF and the writers count the sides).
#include <QTextFormat>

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
