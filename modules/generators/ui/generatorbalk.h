#pragma once
// The top bar of the spinner and random-number windows: a panel 41 pixels
// high with their bold title on the left, and their last buttons,
// assignment, help and close.
#include <tuple>

class QHBoxLayout;
class QLabel;
class QLayout;
class QToolButton;
class QWidget;

struct tgeneratorbalk {
    QWidget* paneel = nullptr;
    QHBoxLayout* rij = nullptr;
    QLabel* titel = nullptr;
};
// The panel named `naam` on `ouder`, its row and the title `titel` in bold,
// `groter` points above the window's font.
tgeneratorbalk maakgeneratorbalk(QWidget* ouder, const char* naam, const char* titel, int groter);
// "Opdracht" (editorbutton), "Help" (infobutton) and the close button
// `sluiten` with hint `sluittekst`, on `rij`.
std::tuple<QToolButton*, QToolButton*, QToolButton*> generatorslotknoppen(QWidget* ouder, QLayout* rij,
                                                                          const char* sluiten,
                                                                          const char* sluittekst);
