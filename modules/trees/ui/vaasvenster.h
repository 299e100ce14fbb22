#pragma once
// What the urn window and the matching window share: two counts with their
// colours, the number of draws, fractions or percentages, the probabilities
// on branches and nodes, and the drawing of their own urn document in a
// scroll box (or the red message button when it cannot be built). Each
// window makes its urn when it opens and frees it when it closes.
#include <QToolButton>

#include <functional>

#include "modules/gedeeld/ui/hertekenvenster.h"
#include "modules/trees/vaas.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class tgrafiekvlak;

inline constexpr int vaashelpcontext = 525;

// A button that shows a colour and lets QColorDialog change it.
class tkleurknop : public QToolButton {
public:
    tkleurknop(QWidget* ouder, TColor kleur);
    TColor kleur() const { return kleur_; }
    void zetkleur(TColor kleur);
    std::function<void(TColor)> OnChange;

private:
    TColor kleur_;
};

class tvaasvenster : public Thertekenvenster<TshoweditForm> {
public:
    ~tvaasvenster() override;

    void prepareform();
    // Lays out and draws the urn at the scroll position, or shows why not.
    void tekenvaas();

    tvaas& vaas() { return vaas_; }
    TBitmap beeld;

    QLabel* titellabel = nullptr;
    QToolButton* BitBtn4 = nullptr;  // "Uitvoer"
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;  // colour 1
    QSpinBox* SpinEdit5 = nullptr;  // colour 2
    tkleurknop* LMDColorEdit1 = nullptr;
    tkleurknop* LMDColorEdit2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QButtonGroup* radiogroup2 = nullptr;  // 0 "Breuken", 1 "Procenten"
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Kans bij tak"
    QCheckBox* CheckBox2 = nullptr;  // "Kans bij knoop"
    QScrollArea* ScrollBox2 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    QPushButton* faltbutton = nullptr;

protected:
    // `aantallen` and `trekkingen` name the two groups ("Aantal ballen in
    // de vaas", "Ballen pakken" or the teams and pairs).
    tvaasvenster(QWidget* ouder, const char* titel, const char* aantallen, const char* trekkingen,
                 const char* trekkingtekst);
    // The urn's own build: the tree of draws or the matching lattice.
    virtual void bouw() = 0;
    // The number of draws for the spin edit's value, and back.
    virtual int32_t trekkingenvan(int waarde) const { return waarde; }
    // Shows the urn's settings in the controls.
    void toonvaas(int trekkingwaarde);
    void hertekenen() override;

    QHBoxLayout* knoppenrij = nullptr;  // the tool buttons, for more
    QHBoxLayout* trekrij = nullptr;     // the draws group, for more
    QHBoxLayout* beeldrij = nullptr;    // the view group, for more
    bool bezig_ = true;                 // set-up: no handler or drawing yet

private:
    tvaas vaas_;
    QPoint getekendop_;
};
