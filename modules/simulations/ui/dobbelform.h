#pragma once
// The dice window "Dobbelstenen gooien" (module 5002): one to three dice
// thrown a number of times per experiment, the current experiment as a
// growing bar chart, every experiment a line of the grid, and the totals,
// means and standard deviations per eye sum over the finished experiments.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/dobbelen.h"
#include "modules/simulations/dobbelgrafiek.h"
#include "modules/simulations/experimentloper.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int dobbelhelpcontext = 360;

class Tdobbelenform : public Texperimentvenster<tdobbelexperiment> {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tdobbelenform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                           const tmsklok* klok = nullptr);

    void prepareform();
    void prep2();
    void tekenworpen();
    void tekenworpensom();
    // The pictures as they stand drawn on `c` (at the size of `grafiek` and
    // `totaalgrafiek`), as on the screen.
    void tekenworpen(TCanvas& c);
    void tekentotalen(TCanvas& c);
    void RadioGroup1Click();
    void LMDSpinEdit1Change();
    void CheckBox1Click();
    void SpeedButton6Click();  // "Bewaren resultaat experiment"
    void BitBtn4Click();       // "Uitvoer"
    void infobuttonClick();

    // The pictures as they stand, for tests and the screen.
    TBitmap grafiek, totaalgrafiek;
    tdobbelindeling indeling, totaalindeling;

    QToolButton *SpeedButton6 = nullptr, *BitBtn4 = nullptr, *infobutton = nullptr,
                *BitBtn1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QGroupBox* RadioGroupBox = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;  // experiment, totals, summary
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr;

private:
    void maakschermen();
    void verbind();
    void bijstart();
    void bijstop();
    void bijworp(const tdobbelexperiment::tworp& w);
    void tekenbalk(TCanvas& c, const tdobbelindeling& d, int32_t k, int32_t aantal, bool rand);
    // The count under bar k, whole, beside its neighbours' counts.
    void tekentelling(TCanvas& c, const tdobbelindeling& d, int32_t k, int32_t aantal);
    void tekenas(TCanvas& c, const tdobbelindeling& d, int32_t breedte, int32_t hoogte, int32_t titelx);
    void zetgrids();
    void zetinstellingenaan(bool aan);
    int32_t regelhoogte();
};

void startdobbelen(const tmodulestart& module);
