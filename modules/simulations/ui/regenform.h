#pragma once
// The window "Toevalsregen" (module 5017): showers of random drops on a
// field of cells, the field with the last shower's drops and coloured
// cells, a grid line of category counts per shower and their means, and
// the charts of the counts.
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/regen.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QSplitter;
class QToolButton;
class TDrawGrid;
class tgrafiekvlak;
struct tmodulestart;

inline constexpr int regenhelpcontext = 1640;
inline constexpr int regenstaafhelpcontext = 1550;

tloperrij regenrij();

class Tregenform : public Tlopervenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tregenform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                        const tmsklok* klok = nullptr);

    void prepareform();
    void tekenregen();
    void tekenstap();
    void SpinEdit1Change();  // rows and columns
    void SpinEdit3Change();
    void LMDSpinEdit4Change();
    void CheckBox1Click();
    void SpeedButton4Click();  // one grid column more
    void SpeedButton5Click();  // one fewer
    void SpeedButton7Click(int tag);
    void BitBtn1Click();
    void infobuttonClick();

    tregen model;
    TBitmap veld;  // the empty field
    TBitmap beeld; // the field as on screen

    QToolButton *BitBtn1 = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr, *LMDSpinEdit4 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QToolButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
    QToolButton *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *BitBtn15 = nullptr;
    QSplitter* Splitter1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;

private:
    void maakschermen();
    void verbind();
    bool voorbereiden();
    void volgendestap();
    void afsluiten();
    void zetgridkolommen();
    void zetinstellingenaan(bool aan);
    int32_t marge = 0;
};

void startregen(const tmodulestart& module);
