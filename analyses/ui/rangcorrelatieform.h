#pragma once
// "Kendall'tau en Sperman's rho": Spearman's rho with D**, and Kendall's
// tau, of two numeric variables, as text in a memo.
#include <QDialog>

#include "analyses/rangcorrelatie.h"

class QPlainTextEdit;
class QPushButton;
class tsetup;
class tvariabele;

class Trhotauform : public QDialog {
public:
    explicit Trhotauform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // the current data set unless the opener sets one
    tvariabele* xvariabele = nullptr;  // not owned
    tvariabele* yvariabele = nullptr;
    trangcorrelatie uitslag;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* button1 = nullptr;  // "Variabelen"
    QPushButton* bitbtn4 = nullptr;  // "&Uitvoer..."
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sluiten"

    // Computes from the data set and writes the memo.
    void prepareform();
    void refreshcalculations() { prepareform(); }
    void button1Click();
    void bitbtn4Click();
    std::vector<std::string> regels() const;
};
