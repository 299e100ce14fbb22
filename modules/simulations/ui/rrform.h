#pragma once
// The randomized-response window (module 5014): respondents get the real
// question or, by chance, an alternative one; the current experiment as two
// stacked bars, every experiment a line of the grid with its estimate, the
// expected counts of one experiment, and the summaries of the estimates.
// The expected counts open as a cross table in the tree window.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/randomresponse.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
class tnumberedit;
struct tmodulestart;
struct ttweewegtabel;

inline constexpr int rrhelpcontext = 1410;

tloperrij rrrij();

// The expected counts of one experiment as a two-way table for the tree window.
ttweewegtabel rrkruistabel(const trrinstellingen& s);

// Where the bars picture puts its axis and bars.
struct trrindeling {
    int32_t h = 1;  // text height
    int32_t top = 100;  // scale top
    int32_t asx = 0, boven = 0, onder = 0, links = 0, rechts = 0;
    double schaal = 0, offset = 0;  // y(count) = count * schaal + offset
    int32_t y(int32_t aantal) const;
};
trrindeling rrindeling(int32_t breedte, int32_t hoogte, int32_t tekenhoogte, int32_t labelbreedte, int32_t top);

class Trrform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Trrform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                     const tmsklok* klok = nullptr);

    void prepareform();
    void goedeparameters();  // reads and checks the settings
    void tekenworpen();
    void SpeedButton4Click();  // "Bewaren resultaat experiment"
    void Button1Click();       // "Tabel en boom"
    void BitBtn4Click();       // "Uitvoer"
    void infobuttonClick();

    trandomresponse model;
    TBitmap plaatje;
    trrindeling indeling;

    QToolButton *SpeedButton4 = nullptr, *BitBtn4 = nullptr, *infobutton = nullptr, *BitBtn1 = nullptr;
    QWidget* Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;  // experiment picture, settings
    QSpinBox* SpinEdit1 = nullptr;
    tnumberedit *tnumberedit1 = nullptr, *tnumberedit2 = nullptr, *tnumberedit3 = nullptr;
    QLabel *gemlabel = nullptr, *sdlabel = nullptr, *minlabel = nullptr, *maxlabel = nullptr;
    QPushButton* Button1 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;

private:
    void maakschermen();
    void maakinstellingen(class QBoxLayout* kolom);
    void verbind();
    void verbindgrids();
    void stap();
    void toon(const trandomresponse::tantwoord& t);
    void tekenbalken();
    void maaklabels();
    void zetinstellingenaan(bool aan);
    bool bijstart();
    void bijstop();
};

void startrr(const tmodulestart& module);
