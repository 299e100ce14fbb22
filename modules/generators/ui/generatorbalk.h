#pragma once
// The top bars of the generator windows: the spinner's and random-number
// window's panel 41 pixels high with their bold title on the left, their
// runner's bar and their
// last buttons (assignment, help and close), and the document buttons of the
// balls and spinner windows.
#include <tuple>

class QHBoxLayout;
class QLabel;
class QLayout;
class QToolButton;
class QWidget;
class tloperbalk;

struct tgeneratorbalk {
    QWidget* paneel = nullptr;
    QHBoxLayout* rij = nullptr;
    QLabel* titel = nullptr;
    tloperbalk* loper = nullptr;
};
// The panel named `naam` on `ouder`, its row, the title `titel` in bold,
// `groter` points above the window's font, and the runner's bar
// `lopernaam` after a stretch (`afstand` 0) or `afstand` pixels on.
tgeneratorbalk maakgeneratorbalk(QWidget* ouder, const char* naam, const char* titel, int groter,
                                 const char* lopernaam, int afstand);
// "Nieuw" (SpeedButton4), "Openen" (SpeedButton5) and "Bewaren"
// (SpeedButton1), on `rij`.
std::tuple<QToolButton*, QToolButton*, QToolButton*> generatorbestandknoppen(QWidget* ouder, QLayout* rij);
// "Opdracht" (editorbutton), "Help" (infobutton) and the close button
// `sluiten` with hint `sluittekst`, on `rij`.
std::tuple<QToolButton*, QToolButton*, QToolButton*> generatorslotknoppen(QWidget* ouder, QLayout* rij,
                                                                          const char* sluiten,
                                                                          const char* sluittekst);
