#pragma once
// The window "De wet van de kleine aantallen" (module 5021): cases of kidney
// cancer simulated for every county of the United States with one chance
// for everybody, the counties in a sortable table and a summary of the
// lowest, middle and highest percentages.
#include "modules/gedeeld/ui/simvenster.h"
#include "modules/simulations/county.h"
#include "modules/simulations/ui/simulatiescherm.h"

class QDoubleSpinBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tballon;
struct tmodulestart;

class Tcountiesform : public Tsimvenster {
public:
    explicit Tcountiesform(QWidget* ouder = nullptr);

    void prepareform();
    void Button2Click();                 // "Simuleren"
    // The model percentage as the field reads; false, with a message, when it does not read.
    bool leespercentage(ext& procent);
    void DrawGrid1MouseDown(int x, int y);
    void BitBtn12Click();                // three explaining balloons

    tcounties model;

    QPlainTextEdit* Memo1 = nullptr;
    QDoubleSpinBox* RVSpinEdit3 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* Button2 = nullptr;
    TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr;
    QToolButton *BitBtn12 = nullptr, *BitBtn14 = nullptr;
    tballon *shintalgemeen = nullptr, *shintinhoud = nullptr, *shinttabel = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void maakschermen();
    void verbind();
};

void startcounties(const tmodulestart& module);
