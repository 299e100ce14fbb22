#pragma once
// A page of the Bayes window: its picture takes the room on the left and
// the panel of settings stands on its right.
#include <QMargins>

class QVBoxLayout;
class QWidget;
class tgrafiekvlak;

struct tbayesblad {
    QWidget* pagina = nullptr;
    QWidget* paneel = nullptr;
    QVBoxLayout* kolom = nullptr;  // the panel's column
};
// The page with its picture in `grafiek`, followed the mouse, and the
// panel with `breedte` (0: set when its content is known) and its column's
// `marges`.
tbayesblad maakbayesblad(tgrafiekvlak*& grafiek, int breedte, const QMargins& marges);
