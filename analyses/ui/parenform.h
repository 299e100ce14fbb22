#pragma once
// "Paarsgewijze verschillen": two numeric variables measured on the same
// records, compared by Wilcoxon's signed-rank test and the paired t test.
#include <QDialog>

#include "analyses/tweegroep.h"

class QGroupBox;
class QLabel;
class QPushButton;
class tsetup;
class tvariabele;

class Twilctekform : public QDialog {
public:
    explicit Twilctekform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // the current data set unless the opener sets one
    tvariabele* variabele1 = nullptr;  // not owned
    tvariabele* variabele2 = nullptr;
    tparenuitslag uitslag;

    QLabel* Label4 = nullptr;  // title
    QLabel* Label1 = nullptr;  // number of pairs
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label14 = nullptr;  // "Rangteken toets"
    QLabel* Label15 = nullptr;  // paired t test
    QPushButton* Button2 = nullptr;  // "Variabelen"
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn4 = nullptr;  // output
    QPushButton* OKBtn = nullptr;    // "&Sluiten"

    // Computes over the included records and fills the labels.
    void calculate();
    void refreshcalculations() { calculate(); }
    // The shared two-variable picker again; recomputes on OK.
    void Button1Click();
    void BitBtn4Click();
};
