#pragma once
// "Grenzen kiezen": the small dialog in which the user divides the values
// of one numeric variable into two groups by four bounds. It only reads and
// checks the numbers; the caller applies them to the records.
#include <QDialog>

#include <array>
#include <optional>
#include <string>

#include "analyses/grenzen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class tsetup;
class tvariabele;

class Tsplitsform : public QDialog {
public:
    explicit Tsplitsform(QWidget* ouder = nullptr);

    tvariabele* variabele = nullptr;  // not owned; for the caller
    int HelpContext = grenzenhelp;
    // Read from the four edits on OK, in edit order.
    tgrenzen grenzen;

    QLabel* labels[4] = {};
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    // The edits in order.
    QLineEdit* edit(int i) const;
    void zetteksten(const std::array<std::string, 4>& teksten);
    // Stores the four bounds and closes with OK; a text that is no number
    // gets its message and the dialog stays open on that edit.
    void OKBtnClick();
};

// The two groups of a variable as the independent tests and the
// discriminant analysis choose them: straight from a variable with two
// value labels (categorical ones only with `ookcategorie`), otherwise from
// the bounds dialog with the variable's range as starting texts. None when
// the dialog is cancelled.
std::optional<tgrenzen> vraaggrenzen(QWidget* ouder, tsetup& d, tvariabele& v, bool ookcategorie, int help,
                                     const std::string& caption = grenzencaption);
