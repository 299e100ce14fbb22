#pragma once
// "Hercoderen": fills a target variable from a source variable through a
// list of rules. The dialog is made once; source and target stay in it
// between uses by name, and the rules with them while both names are still
// there in the same file. The sheet frees every variable when it rebuilds them, so nothing of
// the data set is held once the dialog is closed.
#include <QDialog>

#include <string>
#include <vector>

#include "datasheet/hercodeer.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Tppnform;
class tsetup;
class tvariabele;

class Thercodeform : public QDialog {
public:
    explicit Thercodeform(QWidget* ouder = nullptr);

    QComboBox* ComboBox1;  // source
    QComboBox* ComboBox3;  // relation
    QLineEdit* Edit1;      // source value
    QComboBox* ComboBox2;  // target; "<Nieuwe variabele>" first
    QLineEdit* Edit2;      // target value
    QPushButton* Button1;  // "Voegtoe"
    QTableWidget* DrawGrid2;  // the rules
    QPushButton* Button2;  // "Wissen"
    QTableWidget* DrawGrid1;  // the target's labels
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tvariabele* bron = nullptr;  // not owned; only while the dialog is open
    tvariabele* doel = nullptr;
    std::string bronnaam;        // the choice of the previous use
    std::string doelnaam;
    std::string bestandsnaam;    // of its data set: another file forgets it
    std::vector<tomzet> regels;
    tsetup* setup = nullptr;     // the data set of the lists
    bool magnieuwevariabele = true;  // off while the sheet's structure is fixed

    // The caller's part: both lists filled from the data set's integer,
    // decimal and categorical variables.
    void vullijsten(tsetup& d);

    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();  // a new target variable
    void Button1Click();  // add a rule
    void Button2Click();  // delete the selected rule
    void OKBtnClick();
    void setbuttons();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormActivate();
    void leeg();
    void kieslijst(QComboBox* lijst, tvariabele* v);
};

Thercodeform& hercodeform();

// "Hercoderen" of the Data menu and of the variable pop-up menu.
void Hercoderen1Click(Tppnform& blad);
