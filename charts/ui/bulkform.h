#pragma once
// Bulk output: the descriptive statistics or the frequency tables of many
// variables of the current data set in one go, to the printer, a text
// file, the clipboard or Word, without a results window for each.
#include <cstdint>

#include "datasheet/ui/lijstverplaatsen.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QStackedWidget;
class Tppnform;

class TBulkForm : public Ttweelijstenform {
public:
    explicit TBulkForm(QWidget* ouder = nullptr);

    int32_t modus = 0;  // 0 descriptive statistics, 1 frequency tables

    QLabel* Label1;  // comment of the current candidate
    QLabel* Label2;  // comment of the current chosen one
    QPushButton* Button3;  // "Originele volgorde"
    QPushButton* Button4;  // "Alfabetisch"
    QStackedWidget* Notebook1;  // page 0 "bessta", page 1 "frektabel"
    QCheckBox* CheckBox1;  // "Standaarddeviatie"
    QCheckBox* CheckBox2;  // "Kwartielen"
    QCheckBox* CheckBox3;  // "Procenten"
    QCheckBox* CheckBox4;  // "Cumulatief"
    QButtonGroup* RadioGroup1;  // "Uitvoer naar": Printer, Bestand, Klembord, Word
    QRadioButton* bestemmingen[4] = {};
    QCheckBox* checkbox5;  // "Toelichting variabelen"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void setbuttons();
    void setlabels();
    void originelevolgorde();
    void Button4Click();
    // The run; the form closes with OK when everything went out.
    void OKBtnClick();
    void zetknoppen() override { setbuttons(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zetbestandscaption();
};

// The data sheet's "Bulk uitvoer" commands: tag 0 "Kentallen", 1 "Frequentietabel".
void bulkuitvoer(Tppnform& blad, int modus);
