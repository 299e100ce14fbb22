#pragma once
// The button rows under the dialogs.
#include <initializer_list>

#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The dialog's fields the import and aggregation row fills.
struct tknoppenrij {
    QPushButton*& help;
    QPushButton*& annuleren;
    QPushButton*& ok;
};

// A button the row makes, into `knop`, with its text.
struct tnieuweknop {
    QPushButton*& knop;
    const char* tekst;
};
// A row of new buttons, `links` on the left, a stretch of factor `rek`,
// `rechts` on the right; the dialog wires them.
QHBoxLayout* knoppenrij(std::initializer_list<tnieuweknop> links, std::initializer_list<tnieuweknop> rechts,
                        int rek = 0);

// The row under the record and variable dialogs: `help` (when given) on the
// left, `ok` and `annuleren` on the right.
QHBoxLayout* okannuleerrij(QPushButton* ok, QPushButton* annuleren, QPushButton* help = nullptr);
// That row under `l` with new buttons: "OK" (the default), "&Annuleren" and,
// when `help` is asked for, "Help"; the dialog wires them.
void voegokannuleertoe(QBoxLayout* l, QPushButton*& ok, QPushButton*& annuleren, QPushButton** help = nullptr);

// The row under the import and aggregation dialogs: Help on the left, Cancel
// and a disabled OK (named "OKBtn") on the right. Help is wired here; OK and
// Cancel are the dialog's own.
void maakknoppenrij(QWidget* eigenaar, QBoxLayout* l, const QString& helptekst, const QString& annulerentekst,
                    bool okstandaard, int helpnummer, const tknoppenrij& r);
