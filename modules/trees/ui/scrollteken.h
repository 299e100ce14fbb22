#pragma once
// Drawings laid out for the visible part of a scroll box: the layout needs
// the view's size, and the view loses a scroll bar's width wherever the
// drawing turns out larger than it.
#include <QPoint>
#include <QSize>

#include <functional>
#include <string>

#include "modules/gedeeld/ui/modulevenster.h"

class QObject;
class QPushButton;
class QScrollArea;
class QWidget;
class tgrafiekvlak;

// Calls `schik` with the view's width and height (less the bars the drawing
// needs) until they settle; `schik` lays out and gives the drawing's size.
// Gives the view's size.
QSize schikinvak(const QScrollArea* vak, const std::function<QSize(int breedte, int hoogte)>& schik);
// The box's scroll position.
QPoint scrollstand(const QScrollArea* vak);
// The red message button in place of a drawing that cannot be made.
void toonfaltknop(QPushButton* knop, const std::string& melding);
// That button, hidden until then, over the view of `vak`.
QPushButton* maakfaltknop(QScrollArea* vak);
// A scroll box on the base colour with the paint area `vlak` in it, at the
// drawing's own size.
QScrollArea* maaktekenvak(QWidget* ouder, tgrafiekvlak*& vlak);
// `teken` again whenever `vak` is scrolled either way, while `context` lives.
void tekenbijscrollen(QScrollArea* vak, QObject* context, const std::function<void()>& teken);
