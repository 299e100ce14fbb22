#pragma once
// The mouse on a window's widget, as the game window tests press, drag and release it.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// One mouse event of kind `soort` at p; the button is held except on a release.
inline void stuurmuis(QWidget& w, QEvent::Type soort, QPoint p, Qt::MouseButton knop = Qt::LeftButton)
{
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop);
    QMouseEvent e(soort, QPointF(p), w.mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
