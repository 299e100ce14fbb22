#pragma once
// The Galton board window "Bord van Galton" (module 6002): balls fall from
// START through up to 12 rows of pins into the bins, shown as counts and
// percentages (with the binomial theory in yellow) or as a bar chart.
#include <memory>

#include "modules/simulations/ui/bordvenster.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct tmodulestart;

inline constexpr int galtonhelpcontext = 175;

class Tgaltonform : public Tbordvenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit Tgaltonform(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                         const tmsklok* klok = nullptr);

    void updategalton() override;
    void tekengalton() override;
    void LMDSpinEdit2Change();
    void LMDSpinEdit1Change();
    bool leeskans() override;
    void RadioButton1Click();
    void CheckBox1Click();
    void BitBtn4Click() override;

    QGroupBox* LMDGroupBox1 = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* faltbutton = nullptr;
    // Shown while the counts on the board are of a run with another ball count.
    QLabel* vorigerunlabel = nullptr;

private:
    void maakschermen();
    void verbind();
    void zetinstellingenaan(bool aan) override;
};

void startgalton(const tmodulestart& module);
