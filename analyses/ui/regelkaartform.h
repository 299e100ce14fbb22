#pragma once
// The control-chart windows: the X and R charts of subgroups, the p and c
// charts of counts, and the small dialog that picks the count variable.
// Both chart windows share their top panel (the kind of chart, the
// confidence level, the buttons) and their paint box.
#include <QDialog>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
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
class QStackedWidget;
class TRVSpinEdit;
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
    // The confidence level as typed or chosen; `melden`: a level that does
    // not read or lies outside 0 .. 1 is reported.
    void ComboBox1Change(bool melden = false);
    // Every value the shown chart uses reads: what was refused is reported
    // (once for each text) and false.
    bool controleerinvoer();
    // Why the shown chart draws no limits, or empty when it does.
    std::string weigering() const;

protected:
    virtual void RadioGroup1Click() = 0;
    virtual void SpeedButton1Click() = 0;
    // The boxes of the shown chart's values, the level's box first.
    virtual std::vector<const QLineEdit*> gebruiktevelden() const = 0;
    // The shown chart's values, each as its box reads now.
    virtual void controleervelden() {}
    // An edit box's text is taken while it is typed (`neem(false)`) and
    // checked when the box is left (`neem(true)`, which reports a refusal).
    void volginvoer(QLineEdit* e, const std::function<void(bool melden)>& neem);
    // The message of a refused text, once for each text the box holds.
    bool meldeenmaal(QLineEdit* e, const std::string& melding);
    // The box's number, or a refusal (reported when `melden`) that keeps the
    // chart from drawing limits of a value the box no longer shows.
    std::optional<ext> leesveld(QLineEdit* e, bool melden);
    void weiger(QLineEdit* e, const std::string& melding, bool melden);
    void neemaan(const QLineEdit* e);
    // Draws the window's note in place of a chart.
    bool tekenweigering();
    std::map<const QLineEdit*, std::string> geweigerd_;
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
    std::vector<const QLineEdit*> gebruiktevelden() const override;
    void controleervelden() override;

private:
    void zetedits();
    void EditChange(QLineEdit* e, ext& doel, bool melden);
};

class Tselpkaartform : public QDialog {
public:
    explicit Tselpkaartform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    tvariabele* variabele = nullptr;  // chosen on OK
    int32_t aantal = 100;             // the number inspected, read on OK

    QRadioButton* PKaart;
    QRadioButton* CKaart;
    QLabel* Label1;  // "Aantal geinspecteerd"
    TRVSpinEdit* SpinEdit1;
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
    std::vector<const QLineEdit*> gebruiktevelden() const override;
    void controleervelden() override;

private:
    void zetedit();
    void Edit1Change(bool melden);
};
