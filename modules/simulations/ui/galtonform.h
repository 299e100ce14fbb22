#pragma once
// The Galton board window "Bord van Galton" (module 6002): balls fall from
// START through up to 12 rows of pins into the bins, shown as counts and
// percentages (with the binomial theory in yellow) or as a bar chart.
#include <memory>

#include "core/loper.h"
#include "modules/simulations/galton.h"
#include "modules/simulations/galtonloper.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class tgrafiekvlak;
class tloperbalk;
struct tmodulestart;

inline constexpr int galtonhelpcontext = 175;

class Tgaltonform : public TshoweditForm {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tgaltonform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                         const tmsklok* klok = nullptr);
    ~Tgaltonform() override;

    void prepareform();
    void updategalton();
    void tekengalton();
    void LMDSpinEdit2Change();
    void LMDSpinEdit1Change();
    void Edit4Change();
    // Reads the chance into the board; false, with a message, when it is no chance.
    bool leeskans();
    void RadioButton1Click();
    void CheckBox1Click();
    void BitBtn4Click();
    void infobuttonClick();

    TBitmap beeld;
    tgalton bord;
    tbordloper run;

    QWidget* ToolBar1 = nullptr;
    QLabel* titellabel = nullptr;
    tloperbalk* Loperbalk = nullptr;
    QToolButton *BitBtn4 = nullptr, *editorbutton = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QGroupBox *GroupBox1 = nullptr, *LMDGroupBox1 = nullptr;
    QSpinBox *LMDSpinEdit2 = nullptr, *LMDSpinEdit1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* faltbutton = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakschermen();
    void verbind();
    void zetinstellingenaan(bool aan);

    bool tekent_ = false, opnieuw_ = false;
};

void startgalton(const tmodulestart& module);
