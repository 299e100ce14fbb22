#pragma once
// "Filter": narrows the selection by one condition on one variable, a set
// of labels or options, or a comparison with a typed number.
#include <QDialog>

#include <memory>

#include "core/assen.h"
#include "datasheet/filter.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class Tppnform;
class tsetup;
class tvariabele;

class Tsellabelform : public QDialog {
public:
    explicit Tsellabelform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;      // the data set filtered
    Tppnform* ppnform = nullptr;  // repainted when the selection is cleared
    tvariabele* variabele = nullptr;
    ext waarde = 0;  // the value the value field last parsed
    bool bezig = true;

    QComboBox* ComboBox1;  // variables
    QComboBox* ComboBox3;  // relations
    QLabel* waardelabel;
    QLineEdit* Edit1;
    QStackedWidget* Notebook1;
    QWidget* labelpagina;
    QWidget* getalpagina;
    QListWidget* SrcList;  // "Labels"
    QListWidget* DstList;  // "Selectie"
    QPushButton *IncludeBtn, *IncAllBtn, *ExcludeBtn, *ExAllBtn;
    QGroupBox* Waarnemingen;
    QLabel* aantallabel;
    QLabel* minimumlabel;
    QLabel* maximumlabel;
    QWidget* PaintBox1;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    QPushButton* button13;  // "Bestaande selectie" / "opheffen"

    // Variables of every type but text and memo, in data-set order.
    void vulvariabelen();
    // Selects the variable in the list (when it is there) and shows its page.
    bool kiesvariabele(const tvariabele* v);

    void ComboBox1Change();
    void button13Click();
    void OKBtnClick();
    // Paints the dot preview of page "getal".
    void PaintBox1Paint(QPainter& p);

    tfilterpagina pagina() const;
    const tfiltervoorbeeld& voorbeeld() const { return voorbeeld_; }

private:
    void waardecheck();
    void relatiegewijzigd();
    void zetlijstknoppen();
    void berekenvoorbeeld();
    t_as as_;
    tfiltervoorbeeld voorbeeld_;
    int regelhoogte_ = 0;
};
