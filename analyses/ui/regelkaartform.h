#pragma once
// The control-chart windows: the X and R charts of subgroups, the p and c
// charts of counts, and the small dialog that picks the count variable.
// Both chart windows share their top panel (the kind of chart, the
// confidence level, the buttons) and their paint box.
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "analyses/regelkaart.h"
#include "core/setup.h"
#include "platform/canvas.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class tgrafiekvlak;

inline constexpr int regelkaarthelpcontext = 1545;

class tregrkaartvenster : public QDialog {
public:
    tregrkaartvenster(QWidget* ouder, const char* item1, const char* item2);

    QGroupBox* RadioGroup1;  // "Selecteer kaart"
    QRadioButton* Kaart1;
    QRadioButton* Kaart2;
    QComboBox* ComboBox1;    // confidence levels
    QPushButton* SpeedButton1;  // "Origineel"
    QPushButton* BitBtn4;       // "Uitvoer"
    QPushButton* helpbtn;
    QPushButton* BitBtn2;       // "Word"
    QPushButton* OKBtn;         // "Sluiten"
    tgrafiekvlak* PaintBox1;

    ext alfa = kaartalfa;
    bool bezig = false;

    // Draws the chart on the picture at the paint box's size.
    virtual void tekenkaart() = 0;
    TBitmap& plaatje() { return plaatje_; }
    void ComboBox1Change();

protected:
    virtual void RadioGroup1Click() = 0;
    virtual void SpeedButton1Click() = 0;
    // The typed values before output: a refused one is reported.
    virtual void controleerinvoer() {}
    // An edit box's text is taken while it is typed (`neem(false)`: a value
    // that is refused keeps the old one without a word) and checked when the
    // box is left (`neem(true)`).
    void volginvoer(QLineEdit* e, const std::function<void(bool melden)>& neem);
    // The message of a refused text, once for each text the box holds.
    bool meldeenmaal(QLineEdit* e, const std::string& melding);
    // The place for the window's own edit boxes in the top panel.
    QHBoxLayout* midden;
    TBitmap plaatje_;
};

class Txkaartform : public tregrkaartvenster {
public:
    explicit Txkaartform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    std::vector<tvariabele*> variabelen;
    tvariabele* volgordevariabele = nullptr;  // none: the record number
    txkaart model;
    ext centrum = 0, sd = 0, bereik = 0;
    bool rkaart = false;

    QStackedWidget* Notebook1;
    QLineEdit* Edit1;  // centre
    QLineEdit* Edit2;  // standard deviation
    QLineEdit* Edit3;  // mean range

    // False after the refusal message: the window is not shown then.
    bool prepareform();
    // The limits in use: of the R chart when it is shown.
    tkaartgrenzen grenzen() const;
    void tekenkaart() override;

protected:
    void RadioGroup1Click() override;
    void SpeedButton1Click() override;
    void controleerinvoer() override;

private:
    void zetedits();
    void EditChange(QLineEdit* e, ext& doel, bool melden);
};

class Tselpkaartform : public QDialog {
public:
    explicit Tselpkaartform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    tvariabele* variabele = nullptr;  // chosen on OK

    QRadioButton* PKaart;
    QRadioButton* CKaart;
    QLabel* Label1;  // "Aantal geinspecteerd"
    QSpinBox* SpinEdit1;
    QListWidget* ListBox1;
    QLabel* Label3;  // comment
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    void vul(const tkeuzelijst& kandidaten);
    void ListBox1Click();
    void RadioGroup1Click();
    void done(int r) override;
};

class Tpkaartform : public tregrkaartvenster {
public:
    explicit Tpkaartform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    tvariabele* variabele = nullptr;
    int32_t aantalgeinspecteerd = 100;
    bool ckaart = false;
    tpkaart model;
    ext cstandaard = 0, pstandaard = 0;

    QLineEdit* Edit1;

    bool prepareform();
    std::optional<tkaartgrenzen> grenzen() const;
    void tekenkaart() override;

protected:
    void RadioGroup1Click() override;
    void SpeedButton1Click() override;
    void controleerinvoer() override;

private:
    void zetedit();
    void Edit1Change(bool melden);
};
