#pragma once
// "Omrekenen": fills one numeric variable of the current data set with the
// value of a formula, record by record. The target is an existing decimal,
// integer or categorical variable or a new one designed on the spot. One
// instance serves the whole run.
#include <QDialog>
#include <QPointer>

#include "datasheet/ui/formuletoetsenbord.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class tsetup;
class tvariabele;

class Tformuleform : public QDialog {
public:
    explicit Tformuleform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    bool formulebewerkt = false;  // the formula field was edited since the window opened
    bool datagewijzigd = false;   // a variable was added: the data sheet must refresh even after Cancel

    QComboBox* ComboBox1;  // the target: "<Nieuwe variabele>" and the numeric variables
    QLineEdit* combobox2;  // the formula
    QToolButton* BitBtn1;
    QCheckBox* CheckBox1;  // "Toepassen op alle records"
    QPushButton* BitBtn3;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    Tformuletoetsen* toetsen;
    QPointer<TtoonallForm> overzicht;

    // What the window does each time it opens.
    void FormActivate();
    void ComboBox1Click();
    void Button3Click();
    // Whether formulas leave the excluded records alone (the check box is
    // shown only when records are excluded).
    bool alleenselectie() const;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void vuldoelen(const tvariabele* kies);
    tvariabele* gekozendoel() const;
    bool vullen_ = false;
};

Tformuleform& formuleform();
