#pragma once
// What the windows of the chance simulations share on the screen besides
// their frame (modules/gedeeld/ui/simvenster.h): grids, choices and paint
// boxes as they lay them out, grid cell texts, centred chart texts and the
// count axis of their bar charts.
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "modules/gedeeld/ui/beeldvlak.h"
#include "modules/gedeeld/ui/simkader.h"
#include "platform/drawgrid.h"

#include <Qt>

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QWidget;
class TCanvas;
class tgrafiekvlak;

// One reading of a field at a time: the message box of a refused value
// takes the focus from the field, whose editing then finishes and would
// read it, and say so, a second time.
class tenkelelezing {
public:
    // `lees` unless a reading is in progress; false then.
    bool operator()(const std::function<bool()>& lees);

private:
    bool bezig_ = false;
};

enum class tsimuitlijning { links, midden, rechts };
// A grid cell's text, `marge` pixels from the side it is aligned to and
// `boven` pixels below the cell top.
void simceltekst(QPainter& p, const QRect& r, const std::string& tekst, tsimuitlijning uitlijning, int marge,
                 int boven);
// A result grid marks no cell: the selected one is drawn as any other.
void simcelgrond(QPainter& p, const QRect& r, bool vast, const QWidget* grid);

// A text on the canvas centred on x: it starts half its width to the left.
void simtekstmidden(TCanvas& c, int x, int y, const std::string& tekst);
// A bar chart's count axis at x from `boven` down to `onder`: five steps up
// to `top`, labelled, with its line when `lijn` and `titel` over it.
void simtelas(TCanvas& c, int32_t x, int32_t boven, int32_t onder, int32_t top, bool lijn = true,
              const std::string& titel = "");

// A setting's row on `rooster`: its text, its spin box named `naam` (at
// least `breedte` wide when that is given), and the text `na` after it when
// there is one.
QSpinBox* simspinrij(QWidget* ouder, QGridLayout* rooster, int rij, const char* naam, const char* tekst, int lo, int hi,
                     int waarde, int breedte = 0, const char* na = nullptr);
// A result's row on `rooster`: its text and the label named `naam` that
// shows the value, at least `breedte` wide, aligned as `uitlijning` says
// when that is given.
QLabel* simwaarderij(QWidget* ouder, QGridLayout* rooster, int rij, const char* naam, const char* tekst, int breedte,
                     Qt::Alignment uitlijning = {});

// The size of a window's grid: its columns and rows, how many of the first
// of them are fixed, and a cell's width and height.
struct tsimroostermaat {
    int kolommen, rijen, vastekolommen, vasterijen, breedte, hoogte;
};
// A grid named `naam` of that size.
TDrawGrid* simrooster(QWidget* ouder, const char* naam, const tsimroostermaat& maat);
// A grid `breedte` by `hoogte` that shows all its cells, with no scroll bars.
void simroosterinbeeld(TDrawGrid* grid, int breedte, int hoogte);
// Two choices on `rij`, the first chosen.
void simkeuzepaar(QWidget* ouder, QBoxLayout* rij, QRadioButton*& een, const char* eentekst, QRadioButton*& twee,
                  const char* tweetekst);
// How simkeuzegroep lays out its choices: down one column, or in two
// columns filled row by row or down first.
enum class tkeuzeschikking { kolom, rijen, kolommen };
// The radio buttons `teksten` in `vak`, laid out as `schikking`, in a group
// of `venster`'s that numbers them in order; the one numbered `gekozen` is
// chosen.
QButtonGroup* simkeuzegroep(QWidget* venster, QGroupBox* vak, std::initializer_list<const char*> teksten, int gekozen,
                            tkeuzeschikking schikking);
// A group titled `titel` around one paint box `vlak` named `vlaknaam`,
// two pixels in.
QGroupBox* simvlakgroep(QWidget* ouder, const char* titel, tgrafiekvlak*& vlak, const char* vlaknaam);
// The coin and dice windows' counters on `rooster`: the experiment's number
// after `experimenttekst`, the throw's below it, both 0 until a run.
void maakworptellers(QWidget* ouder, QGridLayout* rooster, const char* experimenttekst, QLabel*& experiment,
                     QLabel*& worp);

// The grid of an experiment's throws in the model's texts: the header row
// centred, the rest to the right, `boven` pixels below the cell top; the
// cells greyed while `vorigerun` says they hold a previous run.
template <class M>
void verbindworpenrooster(TDrawGrid* grid, const M& model, const bool& vorigerun, int boven)
{
    grid->OnDrawCell = [&model, &vorigerun, grid, boven](int c, int r, const QRect& rect, TGridDrawState st,
                                                         QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, grid);
        if (vorigerun && !(st & gdFixed))
            p.setPen(grid->palette().color(QPalette::Disabled, QPalette::Text));
        simceltekst(p, rect, model.geefceltekst(c, r), r == 0 ? tsimuitlijning::midden : tsimuitlijning::rechts, 5,
                    boven);
    };
}
