#pragma once
// What the table windows ("Kruistabel analyse", "Kruistabellen
// vergelijken") share: the small order button over a drawing, the red
// buttons that hide and show a pane, the "Boom" and "Diagram" settings and
// the painting of a grid cell.
#include <QFont>
#include <QIcon>
#include <QStyle>

#include "platform/canvas.h"

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class TBitmap;
class tgrafiekvlak;
class QCheckBox;
class QObject;
class QPainter;
class QRadioButton;
class QToolButton;
class QWidget;

// At the top left of the drawing it turns the order or direction of.
QToolButton* tabelvolgordeknop(QWidget* ouder, const char* hint);
QToolButton* tabelrodeknop(const char* tekst);
// Bars side by side, or stacked.
QIcon tabelstaafbeeld(bool gestapeld);

// The groups "Boom" (the two percentage check boxes) and "Diagram" (counts
// or percentages, bars side by side or stacked with their pictures), added
// to `rij`; their button groups belong to `eigenaar`.
struct ttabelinstellingen {
    QCheckBox* overgang = nullptr;
    QCheckBox* resultaat = nullptr;
    QRadioButton* aantallen = nullptr;
    QRadioButton* percentages = nullptr;
    QRadioButton* naast = nullptr;
    QRadioButton* gestapeld = nullptr;
    QToolButton* beeldnaast = nullptr;
    QToolButton* beeldgestapeld = nullptr;
};
ttabelinstellingen maaktabelinstellingen(QWidget* ouder, QBoxLayout* rij, QObject* eigenaar);

// A grid cell: its background in a content mode (0 counts, 1 total, 2 row
// and 3 column percentages; `grijs` a cell that is grey among the counts),
// its text (a header column's from the left, others right-aligned) with the
// focus frame, and the corner cell crossed by a line.
TColor tabelcelkleur(int modus, int rij, int kolom, bool grijs);
void tekentabeltekst(QPainter& p, const QRect& r, QFont f, const QString& tekst, bool vet, bool kopkolom, bool focus);
void tekentabelhoek(QPainter& p, const QRect& r);

// The top panel: the title and, at the right, "Toelichting", Nieuw, Openen
// tabel, Bewaren tabel, Word, Uitvoer, the assignment button, Help and Verlaten.
struct ttabelwerkbalk {
    QWidget* paneel = nullptr;
    QLabel* titel = nullptr;
    QToolButton* toelichting = nullptr;
    QToolButton* nieuw = nullptr;
    QToolButton* openen = nullptr;
    QToolButton* bewaren = nullptr;
    QToolButton* word = nullptr;
    QToolButton* uitvoer = nullptr;
    QToolButton* opdracht = nullptr;
    QToolButton* help = nullptr;
    QToolButton* verlaten = nullptr;
};
ttabelwerkbalk maaktabelwerkbalk(QWidget* ouder, const char* titel, int hoogte);

// The group "Tabel" with the four grid contents in two columns, added to
// `rij`; its layout takes further controls from column 2 on.
QGridLayout* maaktabelmodi(QWidget* ouder, QBoxLayout* rij, QButtonGroup* modi);

// One pane's pages "Boom" (in a scroll box), "Diagram" and "Mozaiekplot",
// each with its order button, painting `beelden[0..2]`; the left pane gets
// the red "+" that brings the right one back, the right pane its "X".
struct ttabelpaneel {
    QScrollArea* scroll = nullptr;
    tgrafiekvlak* boom = nullptr;
    tgrafiekvlak* diagram = nullptr;
    tgrafiekvlak* mozaiek = nullptr;
    QToolButton* boomknop = nullptr;
    QToolButton* diagramknop = nullptr;
    QToolButton* strookknop = nullptr;
    QToolButton* rodeknop = nullptr;
};
ttabelpaneel maaktabelpaginas(QTabWidget* pc, bool links, const char* strookhint, TBitmap* beelden);
