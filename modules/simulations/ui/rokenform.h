#pragma once
// The smoking window "Roken" (module 5003): two groups of 100 fifteen-year-
// olds followed until they die, each experiment as two stem-and-leaf
// displays with the deaths caused by smoking in red, the theoretical
// survival curves of the two groups, and the last experiment beside the
// average of all. Controls, settings and the result file are in
// rokenform.cpp, the run and the three pictures in rokenformtekenen.cpp.
#include <array>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/roken.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QToolButton;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int rokenhelpcontext = 1430;
// The colours of the four curves: non-smokers and smokers of group 1, of group 2.
inline constexpr TColor rokenkleuren[4] = {clGreen, clLime, clFuchsia, clYellow};

// The runner row: a 10 ms animation of one experiment in "Stap", one whole
// experiment per tick in "Normaal" (1 s) and "Snel" (100 ms).
tloperrij rokenrij();

// Where the results box puts its lines, from its size and font.
struct trokenindeling {
    int32_t h = 1;     // line height
    int32_t w100 = 0;  // width of "100": the stems' x within a half
    int32_t half = 0;  // group 2 starts here
    int32_t top = 0;   // y of the first stem
};
// h is 3/2 of the text height, less where the box cannot hold the 20 lines
// of a display with a stem 11 and its means.
trokenindeling rokenindeling(int32_t breedte, int32_t hoogte, int32_t tekenhoogte, int32_t w100);

class Tsigaretform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tsigaretform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                          const tmsklok* klok = nullptr);

    void prepareform();
    // The results box afresh; the means only of a closed experiment.
    void tekenstengelblad(bool middelen);
    void tekengrafiek();
    void tekenstatistiek();
    void instellingenGewijzigd();  // spin edits and radio buttons
    void CheckBox1Click();         // the four legend boxes
    void SpeedButton4Click();      // "Bewaren resultaat experiment"
    void BitBtn4Click();           // "Uitvoer"
    void infobuttonClick();

    troken model;
    // The pictures behind the three paint boxes.
    TBitmap stengelblad, grafiek, statistiek;
    trokenindeling indeling;
    // Per group and stem, the x at which the next leaf goes.
    std::array<std::array<int32_t, rookstammen + 1>, 2> bladpositie{};

    QToolButton *SpeedButton4 = nullptr, *BitBtn4 = nullptr, *infobutton = nullptr, *BitBtn1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *LMDGroupBox1 = nullptr, *LMDGroupBox2 = nullptr;
    QSpinBox *LMDSpinEdit1 = nullptr, *LMDSpinEdit2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr;
    std::array<QCheckBox*, 4> LMDCheckBox{};
    std::array<QFrame*, 4> Shape{};
    std::array<QWidget*, 4> legenda{};  // each box with its shape
    tgrafiekvlak *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr;

private:
    void maakschermen();
    void maakinstellingen(class QBoxLayout* kolom);
    void maakgrafiek(class QBoxLayout* kolom);
    void verbind();
    void stap();
    void toon(const troken::tstap& s);
    void sluitexperiment();
    void tekenblad(int g, int32_t d, const trookblad& b);
    void prepareformgrafiek();
    void zetinstellingenaan(bool aan);
    void markeerresultaten();
    void bijstart();
    void bijstop();

    bool gesloten_ = false;  // the box shows a closed experiment, with its means
    bool leeg_ = true;       // no run has drawn the box yet
};

// The statistics table of the last experiment and the run's means, `B` by
// `H`; a previous run's values greyed.
void tekenrookstatistiek(TCanvas& c, int32_t B, int32_t H, const troken& model);

void startroken(const tmodulestart& module);
