#pragma once
// What the Galton board and the lattice diagram windows share: the board
// model with its runner and picture, the tool bar, the settings column
// beside the scroll box that shows the board, and redrawing it on demand.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/galton.h"
#include "modules/simulations/galtonloper.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class tgrafiekvlak;

class Tbordvenster : public Tsimvenster {
public:
    ~Tbordvenster() override;

    void prepareform();
    virtual void updategalton() = 0;
    // Draws the board into the picture; a request while drawing draws again.
    virtual void tekengalton();
    void Edit4Change();
    // Reads the chance into the board; false, with a message, when it is no chance.
    virtual bool leeskans() = 0;
    virtual void BitBtn4Click() = 0;
    void infobuttonClick();

    TBitmap beeld;
    tgalton bord;
    tbordloper run;

    QToolButton *BitBtn4 = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;

protected:
    Tbordvenster(QWidget* ouder, bool rooster, std::unique_ptr<ttikbron> timer, const tmsklok* klok,
                 const char* naam, const char* titel, int helpcontext);

    // The tool bar and the row below it; the window fills `links` with its
    // settings, then maakbordvak puts the board beside them.
    tsimrij maakbordkop(const char* titel, const char* sluittekst);
    // The settings group on `links`, first its count of rows (`rijentekst`,
    // LMDSpinEdit2); the window adds its own fields, then the chance field.
    QVBoxLayout* maakbordinstellingen(QVBoxLayout* links, const char* rijentekst);
    // A whole-number field of the settings below its label.
    QSpinBox* bordgetal(QVBoxLayout* groep, const char* tekst, const char* naam, int hoogste, int waarde);
    // The chance field Edit4 below its label, which it returns.
    QLabel* bordkans(QVBoxLayout* groep, const char* tekst);
    void maakbordvak(QHBoxLayout* midden);
    // The tool bar's buttons and the picture's paint handler.
    void verbindbord();
    // What the settings show taken, and the chance read into the board;
    // false, after the message, when the run cannot start.
    bool leesbord();
    // The settings controls switched off at the start of a run, on at its
    // stop.
    virtual void zetinstellingenaan(bool aan) = 0;
    // The runner's drawing, start and stop, the tool bar on the runner,
    // then the settings shown and the window opened at its size.
    void toonbord();
    void resizeEvent(QResizeEvent* e) override;

private:
    const int helpcontext_;
    bool tekent_ = false, opnieuw_ = false;
    tenkelelezing kanslezing_;
};
