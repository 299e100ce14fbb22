#pragma once
// "Call and put option": a European call or put priced on a binomial
// stock-price tree, full or recombining, with the stock price, the option's
// value (each at its own time and discounted) and the replicating portfolio
// at every node. Only the visible part of a large tree is drawn. The texts
// of this window are English, as in the finance lessons it goes with.
#include <memory>

#include "modules/gedeeld/ui/hertekenvenster.h"
#include "modules/trees/optieboom.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class Tcoxform;
class tgrafiekvlak;

inline constexpr int optiehelpcontext = 240;

class Toptieform : public Thertekenvenster<TshoweditForm> {
public:
    explicit Toptieform(QWidget* ouder = nullptr);
    ~Toptieform() override;

    void prepareform();
    // Prices, lays out and draws the visible part, or shows why it cannot.
    void toonboom();
    // The Cox, Ross and Rubinstein dialog; on "OK" it sets the layers and
    // u, d and r.
    void Button1Click();

    toption& optie() { return *optie_; }
    TBitmap beeld;
    // The dialog, made on first use and kept.
    Tcoxform* coxform = nullptr;

    QSpinBox* LMDSpinEdit1 = nullptr;  // "Number of layers"
    QButtonGroup* RadioGroup2 = nullptr;  // "Kind of tree": 0 full, 1 recombinant
    QLineEdit* Edit1 = nullptr;  // u
    QLineEdit* Edit2 = nullptr;  // d
    QLineEdit* Edit3 = nullptr;  // r
    QLineEdit* Edit5 = nullptr;  // S0
    QLineEdit* Edit4 = nullptr;  // K
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QPushButton* Button1 = nullptr;  // "Cox, Ross and Rubenstein"
    QButtonGroup* RadioGroup1 = nullptr;  // "Kind of option": 0 call, 1 put
    QToolButton* BitBtn4 = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;
    QToolButton* editorbutton = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QPushButton* faltbutton = nullptr;

protected:
    void hertekenen() override;

private:
    void maakbediening();
    void verbind();
    std::unique_ptr<toption> optie_;
    QPoint getekendop_;
    bool bezig_ = false;
    // A field whose text does not read: the tree is not shown for it.
    std::string veldfout_;
};
