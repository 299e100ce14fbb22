#pragma once
// The Lorenz curve window: the curve of one variable of the current data
// set, one panel per group of a split, with picture output. The curves are
// the model of charts/lorenz.h; this window draws it into its picture.
#include "charts/lorenz.h"
#include "platform/canvas.h"
#include "charts/ui/grafiekvlak.h"
#include "shell/base/showeditform.h"

class QAction;
class QMenuBar;
class QPushButton;
class QWidget;
class tgrafiekvlak;

inline constexpr int lorenzhelpcontext = 1020;

class TLorentzform : public TshoweditForm, public tgrafiekknoppen {
public:
    explicit TLorentzform(QWidget* parent = nullptr);
    ~TLorentzform() override;

    // The curves of the current data set; the opener sets the variable.
    tlorenz model;

    void prepform();
    void maakuitvoer();
    void refreshcalculations();
    // Lays out and draws the picture on the paint box's size; false when
    // drawing failed.
    bool tekenlorentz(TColor kleur);
    const QImage& plaatje();

    QMenuBar* menubalk = nullptr;
    QAction* Titel1 = nullptr;
    QAction* Variabele1 = nullptr;
    QAction* Buttonszichtbaar1 = nullptr;
    QAction* Splitsen1 = nullptr;
    QAction* Sluiten1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button4 = nullptr;   // "Titel"
    QPushButton* Button2 = nullptr;   // "Splitsen"
    tgrafiekvlak* PaintBox1 = nullptr;

private:
    void Button1Click();
    void Button4Click();
    void Button2Click();

    TBitmap klad_;
};
