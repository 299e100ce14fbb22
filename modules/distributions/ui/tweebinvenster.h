#pragma once
// The frame of the power and two-alternatives windows: the title panel over
// the row of controls, the tool bar's wiring with the assignment button
// shown only under an assignment, the picture output, and the charts drawn
// as the window first shows, at the size its layout then gives them.
#include "modules/distributions/ui/titelpaneel.h"
#include "shell/base/showeditform.h"

class QHBoxLayout;

class Ttweebinvenster : public TshoweditForm, public ttitelpaneel {
public:
    explicit Ttweebinvenster(QWidget* parent) : TshoweditForm(parent) {}

    void prepareform();
    virtual void tekentweebin() = 0;

protected:
    // The window named `naam` in Arial of `letter` pixels, bold, titled
    // `titel`: its layout, the title panel and the row of controls on top.
    QVBoxLayout* maakkop(const char* naam, const char* titel, int letter);
    // The controls in `rij` on `paneel`.
    virtual void maakbediening(QWidget* paneel, QHBoxLayout* rij) = 0;
    // Help on `helpid`, "Uitvoer" and "Verlaten"; the window opens maximised.
    void verbindknoppen(int helpid);
    void showEvent(QShowEvent* e) override;
    void BitBtn4Click();  // picture output of the client area

    bool getoond_ = false;
};
