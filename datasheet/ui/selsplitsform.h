#pragma once
// "Formulefilter voor records": a condition in the formula language
// excludes every record for which it does not hold. The same dialog builds
// the conditions of the formula scripts' DELETE lines. One instance serves
// the whole run, so the formula stays from one use to the next.
#include <QDialog>
#include <QPointer>

#include "datasheet/formulecode.h"
#include "datasheet/ui/formuletoetsenbord.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Tppnform;
class tsetup;

class Tselsplitsform : public QDialog {
public:
    explicit Tselsplitsform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    Tppnform* ppnform = nullptr;  // in the filter use, repainted when the selection is cleared
    tformulecode code;            // the compiled condition; no code for an empty formula

    QLineEdit* ComboBox2;  // the formula
    QLabel* foutlabel;     // the engine's message about the formula, at its place
    QToolButton* BitBtn1;  // clears the formula
    QPushButton* BitBtn3;  // "Overzicht labels en variabelen"
    QPushButton* Button13; // "Bestaande selectie opheffen"; hidden in the condition-builder use
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    Tformuletoetsen* toetsen;
    QPointer<TtoonallForm> overzicht;

    // Compiles the formula left in the field, enables the clear-selection
    // button when records are excluded, and fills the variable buttons.
    void prepareform();
    void ComboBox2Change();
    // Checks the formula as Enter does: a fault puts the caret at its place.
    void controleer();
    void Button13Click();

    void done(int r) override;

private:
    void voegin(const QString& t);
};

Tselsplitsform& selsplitsform();

// The condition-builder use for the script window: the dialog on the data
// set with `caption`, without the clear-selection button; true on OK with
// the condition as typed (no records change).
bool bouwvoorwaarde(QWidget* ouder, tsetup& d, const QString& caption, std::string& conditie);
