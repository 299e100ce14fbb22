#pragma once
// The frames of the simulation windows: the window's name and caption, its
// column with the tool bar of simkader.h on top, and the assignments'
// editor button (Tsimvenster); with the window's runner beside it
// (Tlopervenster); or with an experiment animated throw by throw on its
// runner (Texperimentvenster). A window says what happens at the start,
// the step and the stop through its runner's own callbacks.
#include <memory>

#include "core/loper.h"
#include "core/ui/loperbalk.h"
#include "modules/gedeeld/experimentloper.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/gedeeld/ui/vensterloper.h"
#include "shell/base/showeditform.h"

class QGridLayout;
class QGroupBox;
class QBoxLayout;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TBitmap;
class tgrafiekvlak;
class tloperbalk;

class Tsimvenster : public TshoweditForm {
public:
    QWidget* ToolBar1 = nullptr;  // title and tool buttons
    QLabel* titellabel = nullptr;
    tloperbalk* Loperbalk = nullptr;
    QToolButton* editorbutton = nullptr;

protected:
    // `naam` is the window's object name, `titel` its caption; it can be
    // minimised and maximised.
    Tsimvenster(QWidget* ouder, const char* naam, const char* titel);

    // The window's column (`ruimte` between its rows) with the tool bar on
    // top: the title `titel` (none when null, for a window that sets its
    // own), then the runner's buttons centred between two stretches, or,
    // without `metloper`, a stretch alone. The window adds its own buttons
    // to `balk`, then closes it with maakslot.
    struct tsimkop {
        QVBoxLayout* kolom;
        QHBoxLayout* balk;
    };
    tsimkop maakkop(const char* titel, int ruimte = 3, bool metloper = true);
    // The tool bar's end buttons on `balk`: output `uitvoer` named
    // `uitvoernaam`, the assignments' button (editorbutton), help and the
    // close button `sluittekst`.
    void maakslot(QHBoxLayout* balk, QToolButton*& uitvoer, const char* uitvoernaam, QToolButton*& help,
                  const char* helpnaam, QToolButton*& sluiten, const char* sluitnaam, const char* sluittekst);
    // The experiment's save button `bewaren` on the tool bar, then the end
    // buttons as the coin, dice, smoking and randomised-response windows
    // name them.
    void maakbewaarslot(QHBoxLayout* balk, QToolButton*& bewaren, const char* bewaarnaam, QToolButton*& uitvoer,
                        QToolButton*& help, QToolButton*& sluiten);
    // The row below the tool bar, taking the column's spare height, with
    // the settings column `links` first in it.
    struct tsimrij {
        QHBoxLayout* midden;
        QVBoxLayout* links;
    };
    tsimrij maakmidden(QVBoxLayout* kolom);
    // A settings column `breedte` wide at the left of `midden`.
    QVBoxLayout* maaklinkspaneel(QWidget* ouder, QHBoxLayout* midden, int breedte);
    // The assignments' buttons on editorbutton, the first time only.
    void zeteditor();
    // "Help": the window's help page, then the focus back on the control
    // `terug`, so the window's keys reach it again.
    void toonhelpterug(int helpcontext, QWidget* terug);
};

class Tlopervenster : public Tsimvenster, public tvensterloper {
protected:
    // The runner on `rij`; a test passes its own timer and clock, null gets
    // the real ones.
    Tlopervenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                  std::unique_ptr<ttikbron> timer, const tmsklok* klok);
};

// The coin and dice windows: the experiment `model` thrown throw by throw
// on its runner `run`, which is made from the window's row and behaviour.
template <class M>
class Texperimentvenster : public Tsimvenster {
public:
    ~Texperimentvenster() override { run.ontkoppel(); }

    void startsimuleren() { run.loper.startsimuleren(); }
    void stopsimuleren() { run.loper.stopsimuleren(); }

    M model;
    texperimentloper<M> run;
    // The throws grid shows a previous run's experiments, greyed.
    bool toontvorigerun() const { return vorigerun_; }

protected:
    bool vorigerun_ = false;
    // A test passes its own timer and clock; null gets the real ones.
    Texperimentvenster(QWidget* ouder, const char* naam, const tloperrij& rij, std::unique_ptr<ttikbron> timer,
                       const tmsklok* klok, texperimentgedrag gedrag)
        : Tsimvenster(ouder, naam, "Simulaties"), run(model, rij, simtimer(std::move(timer)), simklok(klok), gedrag)
    {
    }

    // Once its controls are made and its callbacks given to the runner: the
    // tool bar on the runner, and the window opened at its size.
    void koppelexperiment()
    {
        Loperbalk->koppel(run.loper);
        toonsimvenster(this, 1280, 740);
    }
};
