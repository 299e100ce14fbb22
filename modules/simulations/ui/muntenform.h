#pragma once
// The coin window "Munten gooien" (module 5001): one or two coins tossed n
// times per experiment; the current experiment as growing bars, every
// experiment a line of the grid, the percentage of heads after every throw
// as a line chart with lattice, funnel and box plot, and the summary over
// all experiments. Controls, settings, files and the chart windows are in
// muntenform.cpp, the run and the pictures in muntenformtekenen.cpp.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/experimentloper.h"
#include "modules/simulations/munten.h"
#include "modules/simulations/muntgrafiek.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int muntenhelpcontext = 1070;
inline constexpr int muntstaafhelpcontext = 1550;

class Tmuntenform : public Texperimentvenster<tmuntenexperiment> {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tmuntenform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                         const tmsklok* klok = nullptr);

    void prepareform();
    void tekenworpen();
    void tekenrasterentrechter();
    void tekenboxplot();
    void tekenboxplotgray();
    void vullabels();
    void RadioButton1Click();
    void SpinEdit1Change();
    void Edit1Change();
    // Reads "Kans op kop" into p; false, with a message, when it is no probability.
    bool leeskans();
    void SpinButton3UpClick();
    void SpinButton3DownClick();
    void boxplotbuttonClick();
    void SpeedButton3Click(int tag);  // bar chart (0) or frequency table (1)
    void SpeedButton6Click();         // "Bewaren resultaat experiment"
    void BitBtn4Click();              // "Uitvoer"
    void infobuttonClick();

    // The pictures behind the three paint boxes.
    TBitmap balken1, plaatje, balken3;
    tmuntindeling indeling;
    int32_t marker = 2;  // half-size of a point of the line chart

    QToolButton *boxplotbutton = nullptr, *SpeedButton6 = nullptr, *BitBtn4 = nullptr, *infobutton = nullptr,
                *BitBtn1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton *SpinButton3Up = nullptr, *SpinButton3Down = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Raster"
    QGroupBox* LMDRadioGroup1Box = nullptr;
    QButtonGroup* LMDRadioGroup1 = nullptr;  // "Trechter"
    QLabel *Label10 = nullptr, *Label11 = nullptr;
    QStackedWidget *Notebook1 = nullptr, *Notebook2 = nullptr;
    QLabel *gemlabel = nullptr, *sdlabel = nullptr, *minlabel = nullptr, *maxlabel = nullptr, *eklabel = nullptr,
           *medlabel = nullptr, *dklabel = nullptr;
    QLabel *sdcaption = nullptr, *ekcaption = nullptr, *medcaption = nullptr, *dkcaption = nullptr;
    QLabel* labels2[3][4] = {};  // per group box "k Kop": Gem, Stand.Afw., Min., Max.
    QLabel* sdcaptions2[3] = {};
    QPushButton *SpeedButton3 = nullptr, *SpeedButton5 = nullptr;
    QGroupBox* GroupBox5 = nullptr;  // the line chart
    QGroupBox* Overzicht = nullptr;
    QLabel* vorigerunlabel = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr;

private:
    void maakschermen();
    void maakinstellingen(class QBoxLayout* kolom);
    void maakoverzicht(class QBoxLayout* kolom);
    void verbind();
    void bijstart();
    void bijstop();
    void bijworp(const tmuntenexperiment::tworp& w);
    void indelen();
    void tekenmunt1();
    void tekenmunt2();
    void tekenmuntbalk(int32_t kant, int32_t aantal);
    void tekentweemuntbalk(int32_t k, int32_t aantal);
    void tekenpunt(int32_t slot, int32_t t, int32_t kop, TColor kleur);
    void tekenboxstrook();
    void vullabels2();
    void zetinstellingenaan(bool aan);
    void markeerresultaten();
    bool lijntjes() const;

    QPoint vorigpunt_;
    tenkelelezing kanslezing_;
};

void startmunten(const tmodulestart& module);
