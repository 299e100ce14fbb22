#pragma once
// The variable design dialogs: "Ontwerp variabele" designs one variable,
// "Ontwerp variabelen" the template from which the data sheet makes several
// new ones. Both edit, as the user types, a variable that is not in the data
// set yet (a copy, or a new one); the caller applies it or discards it. They
// open the labels dialog and the class-interval dialog for the division.
#include <QDialog>

#include <functional>
#include <memory>

#include "datasheet/ui/databladcommandos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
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

class Tontwerpvarform : public QDialog {
public:
    explicit Tontwerpvarform(QWidget* ouder = nullptr);

    tvariabele* variabele = nullptr;  // not owned; changed live
    // With a list, OK refuses a name that another variable of it has.
    bool controleernaam = false;
    const tvarlist* varlijst = nullptr;
    const tvariabele* eigen = nullptr;  // the variable being redesigned: its own name is allowed
    bool typegewijzigd = false;  // after OK: the type differs from the one at prepareform

    QLabel* Label3;
    QLineEdit* Edit2;  // name
    QLineEdit* Edit1;  // comment
    QComboBox* ComboBox1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QPushButton* Button1;  // "Klassenindeling"
    QPushButton* Button2;  // "Labels"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void prepareform();
    void Button1Click();
    void Button2Click();

    void done(int r) override;

private:
    void setbuttons();
    uint16_t gekozensoort() const;
    uint16_t beginsoort_ = 0;
    bool vullen_ = false;
};

class Tnieuwvarsform : public QDialog {
public:
    explicit Tnieuwvarsform(QWidget* ouder = nullptr);

    tvariabele* variabele = nullptr;  // the template; not owned
    bool typegewijzigd = false;

    QComboBox* ComboBox1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QLabel* Label2;        // the names the new variables will get
    QPushButton* Button1;  // "Indeling"
    QPushButton* Button2;  // "Labels"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void prepareform();

    void done(int r) override;

private:
    void setbuttons();
    uint16_t gekozensoort() const;
    uint16_t beginsoort_ = 0;
    bool vullen_ = false;
};

// The data sheet's variable designer (`zetvariabeleontwerper`) on these
// dialogs: several names in the question open "Ontwerp variabelen",
// otherwise "Ontwerp variabele".
bool ontwerpmetdialogen(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag);
