#pragma once
// The frame every simulation window is built in: its column with the tool
// bar on top (the title, the runner's buttons centred between two stretches,
// the window's own buttons, then output, assignments, help and close), the
// size it opens with before it is maximised, the runner's timer and clock,
// and how its number fields are taken.
#include <QStyle>

#include <memory>
#include <tuple>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class tloperbalk;
class tmsklok;
class ttikbron;

QToolButton* simknop(QWidget* ouder, QLayout* balk, const char* naam, const char* hint,
                     QStyle::StandardPixmap beeld);
QLabel* simtitel(QWidget* ouder, const char* tekst);
// A push button showing `tekst`, named as the window's tests and handlers
// know it, added to `rij`.
QPushButton* simdrukknop(QWidget* ouder, QLayout* rij, const char* naam, const char* tekst);

// The title of a window's tool bar on `rij`, then a stretch.
void simtitelbalk(QWidget* balk, QHBoxLayout* rij, const char* titel, QLabel** titellabel = nullptr);
// The buttons every simulation window's tool bar ends with, named as the
// window's tests and handlers know them: output, assignments (a toggle),
// help and the close button with its own caption.
std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*>
simslotknoppen(QWidget* ouder, QBoxLayout* balk, const char* uitvoer, const char* help, const char* sluiten,
               const char* sluittekst);

// The window's column and its tool bar, made by maaksimkader.
struct tsimkader {
    QVBoxLayout* kolom = nullptr;
    QWidget* werkbalk = nullptr;
    QHBoxLayout* balk = nullptr;
};
// The column of `venster` (small margins, `ruimte` between its rows) with
// its tool bar first: the title `titel` (none when null), then, when
// `loperbalk` is given, the runner's buttons centred between two stretches.
// The window adds its own buttons to the tool bar's row, then closes it
// with simslotknoppen.
tsimkader maaksimkader(QWidget* venster, const char* titel, tloperbalk** loperbalk, QLabel** titellabel = nullptr,
                       int ruimte = 3);

// The runner's timer and clock: a test passes its own, a window on the
// screen gets null and so the real ones.
std::unique_ptr<ttikbron> simtimer(std::unique_ptr<ttikbron> timer);
const tmsklok& simklok(const tmsklok* klok);
// A timer the window frees itself, beside its runner's (one that animates
// a step, say): a test passes its own, a window on the screen gets null and
// so a real one.
ttikbron& simlostimer(std::unique_ptr<ttikbron> timer);

// A simulation window opens maximised; its normal size is what it returns
// to when the user restores it.
void toonsimvenster(QWidget* venster, int breedte, int hoogte);

// The whole-number fields of `venster` take a value when it is typed in
// full (Enter, leaving the field, a step button), never digit by digit: a
// window that rebuilds on a new value must not first build for the "1" of
// "12".
void zetveldenvolledig(QWidget* venster);
// What the fields of `venster` show is taken before it is used, so Start
// clicked while a number is still being typed runs with that number. False,
// after the field's message, when a whole-number field (tgetalspin) reads
// no value of its own: the caller then uses none.
bool leesvelden(QWidget* venster);
