#pragma once
// "Omzetten multipunt": the chooser of the two conversions between a
// multipoint variable and yes/no variables, and the window that turns
// several categorical variables into one multipoint variable.
#include <QDialog>

#include <vector>

#include "datasheet/multipunt.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class Tppnform;
class tsetup;
class tvariabele;

class Tselmultisform : public QDialog {
public:
    explicit Tselmultisform(QWidget* ouder = nullptr);

    QPushButton* BitBtn1;  // one multipoint variable to yes/no variables
    QPushButton* BitBtn2;  // several variables to one multipoint variable
    QPushButton* BitBtn3;  // "Sluit"
    QPushButton* BitBtn4;  // help
    bool gewijzigd = false;
    tsetup* setup = nullptr;
    bool magnieuwevariabele = true;  // off while the sheet's structure is fixed

    void BitBtn1Click();
    void BitBtn2Click();
};

class TomzetmuliForm : public QDialog {
public:
    explicit TomzetmuliForm(QWidget* ouder = nullptr);

    QTableWidget* DrawGrid1;  // the rules: "", "Variabele", "Ja", "Letter", "Label"
    QLabel* Panel1;           // "Omzetregels"
    QPlainTextEdit* Memo1;    // information
    QPushButton* Button6;     // "Kies variabelen"
    QComboBox* ComboBox2;     // the multipoint variables
    QPushButton* Button2;     // "Nieuwe variabele"
    QPlainTextEdit* Memo2;    // the target's options
    QPushButton* BitBtn4;     // "&Help"
    QPushButton* CancelBtn;   // "Annuleren"
    QPushButton* okbtn;       // "Omzetregels uitvoeren"

    std::vector<tmymulti> regels;
    tvariabele* doel = nullptr;
    bool gewijzigd = false;
    tsetup* setup = nullptr;
    bool magnieuwevariabele = true;

    void startmulti(tsetup& d);
    void prepareform();
    void vulmemo();
    void Button6Click();
    void Button2Click();
    void okbtnClick();
    // Merges the picker's choice (the chosen variables, in order) into the rules.
    void neemkeuzeover(const std::vector<tvariabele*>& gekozen);

private:
    void vuldoellijst();
    void vulraster();
    void rastergewijzigd(int rij, int kolom);
    bool vullend_ = false;
};

// "Multipunt" of the Opties menu.
void Multipunt1Click(Tppnform& blad);
