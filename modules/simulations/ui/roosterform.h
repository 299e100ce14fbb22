#pragma once
// The lattice diagram window "Roosterdiagram" (module 6003): every route of
// n steps right (success) or up (failure) is walked in turn, the routes to
// each end point counted, and shown as the lattice alone, a route table, a
// probability table or a bar chart.
#include <memory>

#include "core/loper.h"
#include "modules/simulations/galton.h"
#include "modules/simulations/galtonloper.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolButton;
class tgrafiekvlak;
class tloperbalk;
struct tmodulestart;

inline constexpr int roosterhelpcontext = 1450;

class TroosterForm : public TshoweditForm {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit TroosterForm(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                          const tmsklok* klok = nullptr);
    ~TroosterForm() override;

    void prepareform();
    void updategalton();
    void tekengalton();
    void LMDSpinEdit2Change();
    void Edit4Change();
    // Reads the chance into the board; false, with a message, when it is no chance.
    bool leeskans();
    void LMDRadioGroup1Click();
    void BitBtn4Click();
    void infobuttonClick();

    TBitmap beeld;
    tgalton bord;
    tbordloper run;

    QWidget* ToolBar1 = nullptr;
    QLabel* titellabel = nullptr;
    tloperbalk* Loperbalk = nullptr;
    QToolButton *BitBtn4 = nullptr, *editorbutton = nullptr, *infobutton = nullptr, *OKBtn = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QGroupBox* LMDRadioGroupBox = nullptr;
    QButtonGroup* LMDRadioGroup1 = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void maakschermen();
    void verbind();
    void zetedit();

    bool tekent_ = false, opnieuw_ = false;
};

void startrooster(const tmodulestart& module);
