#pragma once
// What the windows of the chance simulations share on the screen: their
// tool buttons, the title label, grid cell texts and centred chart texts.
#include <QStyle>

#include <string>
#include <tuple>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPainter;
class QRect;
class QToolButton;
class QWidget;
class TCanvas;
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

enum class tsimuitlijning { links, midden, rechts };
// A grid cell's text, `marge` pixels from the side it is aligned to and
// `boven` pixels below the cell top.
void simceltekst(QPainter& p, const QRect& r, const std::string& tekst, tsimuitlijning uitlijning, int marge,
                 int boven);
// A result grid marks no cell: the selected one is drawn as any other.
void simcelgrond(QPainter& p, const QRect& r, bool vast, const QWidget* grid);

// A text on the canvas centred on x: it starts half its width to the left.
void simtekstmidden(TCanvas& c, int x, int y, const std::string& tekst);
