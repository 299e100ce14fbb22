#pragma once
// The variable design dialogs: "Ontwerp variabele" designs one variable,
// "Ontwerp variabelen" the template from which the data sheet makes several
// new ones. Both edit, as the user types, a variable that is not in the data
// set yet (a copy, or a new one); the caller applies it or discards it. They
// open the labels dialog and the class-interval dialog for the division.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

#include "datasheet/ui/databladcommandos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRVSpinEdit;
class QVBoxLayout;
class tindeling;
class tvariabele;
class tvarlist;

// The class-interval dialog lives with the charts, above this library; it
// is reached through this hook. Given a working copy of a division whose
// variable is set, it gives the edited division on OK and null on Cancel.
// `meenemenverbergen` hides its "Indeling meenemen" box.
using tindelingsontwerper =
    std::function<std::unique_ptr<tindeling>(QWidget* ouder, std::unique_ptr<tindeling> kopie, bool meenemenverbergen)>;
void zetindelingsontwerper(tindelingsontwerper o);
// Null when no class-interval dialog was wired in (the button then says so).
std::unique_ptr<tindeling> ontwerpindeling(QWidget* ouder, std::unique_ptr<tindeling> kopie, bool meenemenverbergen);

// Gives the variable's division a copy to edit in the labels dialog and, on
// OK, takes the edited one; true on OK.
bool ontwerplabelsvan(QWidget* ouder, tvariabele& v);
// The same through the class-interval dialog. When the variable is a copy of
// a data-set variable, its count and extremes are taken over first so the
// dialog can show them and compute classes from them.
bool ontwerpindelingvan(QWidget* ouder, tvariabele& v, bool meenemenverbergen);

// What both dialogs share: the type box and the decimals field, the division
// and labels buttons, and the OK row, all editing `variabele` live.
class tvarontwerpdialoog : public QDialog {
public:
    tvariabele* variabele = nullptr;  // not owned; changed live
    bool typegewijzigd = false;  // after OK: the type differs from the one at prepareform

    QComboBox* ComboBox1;
    QLabel* Label1;
    TRVSpinEdit* SpinEdit1;  // decimals, used as typed
    QPushButton* Button1;  // the division
    QPushButton* Button2;  // "Labels"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

protected:
    explicit tvarontwerpdialoog(QWidget* ouder);
    // The type box and the decimals field with its label, not yet laid out.
    void maaksoortvelden();
    // Lays out the division and labels buttons and the OK row under l, and
    // wires them and the type and decimals fields.
    void maakknoppen(QVBoxLayout* l, const QString& indelingtekst, bool meenemenverbergen);
    virtual void setbuttons() = 0;
    uint16_t gekozensoort() const;
    // The decimals as typed, for OK: when they do not read, one message and false.
    bool leesdecimalen();
    // The field's range and the variable's decimals in it.
    void zetdecimalen(int tot, int waarde);
    uint16_t beginsoort_ = 0;
    bool vullen_ = false;
};

class Tontwerpvarform : public tvarontwerpdialoog {
public:
    explicit Tontwerpvarform(QWidget* ouder = nullptr);

    // With a list, OK refuses a name that another variable of it has.
    bool controleernaam = false;
    const tvarlist* varlijst = nullptr;
    const tvariabele* eigen = nullptr;  // the variable being redesigned: its own name is allowed

    QLabel* Label3;
    QLineEdit* Edit2;  // name
    QLineEdit* Edit1;  // comment

    void prepareform();
    void Button1Click();
    void Button2Click();

    void done(int r) override;

private:
    void setbuttons() override;
};

// Its `variabele` is the template of the new variables.
class Tnieuwvarsform : public tvarontwerpdialoog {
public:
    explicit Tnieuwvarsform(QWidget* ouder = nullptr);

    QLabel* Label2;  // the names the new variables will get

    void prepareform();

    void done(int r) override;

private:
    void setbuttons() override;
};

// The data sheet's variable designer (`zetvariabeleontwerper`) on these
// dialogs: several names in the question open "Ontwerp variabelen",
// otherwise "Ontwerp variabele".
bool ontwerpmetdialogen(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag);
