#pragma once
// The button row under the import and aggregation dialogs: Help on the left,
// Cancel and a disabled OK (named "OKBtn") on the right. Help is wired here;
// OK and Cancel are the dialog's own.
#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

struct tknoppenrij {
    QPushButton* help;
    QPushButton* annuleren;
    QPushButton* ok;
};

tknoppenrij maakknoppenrij(QWidget* eigenaar, QBoxLayout* l, const QString& helptekst, const QString& annulerentekst,
                           bool okstandaard, int helpnummer);
