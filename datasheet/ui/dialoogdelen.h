#pragma once
// Parts that the sheet's dialogs and the chart dialogs make alike.
#include <QString>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStatusBar;

// A label in the bold of its font.
QLabel* vetlabel(const QString& tekst = QString());
// The list of relations of the filter and recode dialogs, named `naam`.
QComboBox* maakrelatiekeuze(const char* naam);
// A group box of two radio buttons, one above the other, the first one on.
QGroupBox* tweekeuzegroep(const QString& titel, QRadioButton*& eerste, const QString& eerstetekst,
                          QRadioButton*& tweede, const QString& tweedetekst);
// A status bar without size grip at the foot of `l`.
QStatusBar* voegstatusbalktoe(QBoxLayout* l);
