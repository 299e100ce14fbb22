#pragma once
// The button row under the import and aggregation dialogs: Help on the left,
// Cancel and a disabled OK (named "OKBtn") on the right. Help is wired here;
// OK and Cancel are the dialog's own.
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

struct tknoppenrij {
    QPushButton* help;
    QPushButton* annuleren;
    QPushButton* ok;
};

// The row under the record and variable dialogs: `help` (when given) on the
// left, `ok` and `annuleren` on the right.
QHBoxLayout* okannuleerrij(QPushButton* ok, QPushButton* annuleren, QPushButton* help = nullptr);
// That row under `l` with new buttons: "OK" (the default), "&Annuleren" and,
// when `help` is asked for, "Help"; the dialog wires them.
void voegokannuleertoe(QBoxLayout* l, QPushButton*& ok, QPushButton*& annuleren, QPushButton** help = nullptr);

tknoppenrij maakknoppenrij(QWidget* eigenaar, QBoxLayout* l, const QString& helptekst, const QString& annulerentekst,
                           bool okstandaard, int helpnummer);
