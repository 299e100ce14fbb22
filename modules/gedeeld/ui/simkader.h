#pragma once
// The tool bar every simulation window is built with: the title, the
// runner's buttons centred between two stretches, the window's own buttons,
// then output, assignments, help and close; and how its number fields are
// taken.
#include <QStyle>

#include <tuple>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;
class tloperbalk;

QToolButton* simknop(QWidget* ouder, QBoxLayout* balk, const char* naam, const char* hint,
                     QStyle::StandardPixmap beeld);
QLabel* simtitel(QWidget* ouder, const char* tekst);

// The start of a simulation window's tool bar on `balk`: the title, then
// the runner's buttons centred between two stretches. The window adds its
// own buttons to the returned row, then closes it with simslotknoppen.
QHBoxLayout* simwerkbalk(QWidget* balk, const char* titel, tloperbalk*& loperbalk, QLabel** titellabel = nullptr);
// The buttons every simulation window's tool bar ends with, named as the
// window's tests and handlers know them: output, assignments (a toggle),
// help and the close button with its own caption.
std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*>
simslotknoppen(QWidget* ouder, QBoxLayout* balk, const char* uitvoer, const char* help, const char* sluiten,
               const char* sluittekst);

// The whole-number fields of `venster` take a value when it is typed in
// full (Enter, leaving the field, a step button), never digit by digit: a
// window that rebuilds on a new value must not first build for the "1" of
// "12".
void zetveldenvolledig(QWidget* venster);
// What the fields of `venster` show is taken before it is used, so Start
// clicked while a number is still being typed runs with that number.
void leesvelden(QWidget* venster);
