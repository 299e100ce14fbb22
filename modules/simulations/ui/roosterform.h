#pragma once
// The lattice diagram window "Roosterdiagram" (module 6003): every route of
// n steps right (success) or up (failure) is walked in turn, the routes to
// each end point counted, and shown as the lattice alone, a route table, a
// probability table or a bar chart.
#include <memory>

#include "modules/simulations/ui/bordvenster.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
struct tmodulestart;

inline constexpr int roosterhelpcontext = 1450;

class TroosterForm : public Tbordvenster {
public:
    // A test passes its own timer and clock; null gets the real ones.
    explicit TroosterForm(QWidget* ouder = nullptr, std::unique_ptr<ttikbron> timer = nullptr,
                          const tmsklok* klok = nullptr);

    void prepareform();
    void updategalton() override;
    void LMDSpinEdit2Change();
    bool leeskans() override;
    void LMDRadioGroup1Click();
    void BitBtn4Click() override;

    QLabel* Label1 = nullptr;
    QGroupBox* LMDRadioGroupBox = nullptr;
    QButtonGroup* LMDRadioGroup1 = nullptr;

private:
    void maakschermen();
    void verbind();
    void zetedit();
    void zetinstellingenaan(bool aan) override;
};

void startrooster(const tmodulestart& module);
