#pragma once
// A group of radio buttons under a caption, as the cross-table windows use.
#include <QString>

#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QWidget;

// The first button is chosen. `knoppen`, when given, gets each button;
// `krap` draws the group with narrow margins.
QGroupBox* keuzegroep(QWidget* ouder, const QString& titel, const std::vector<const char*>& items,
                      QButtonGroup*& groep, QRadioButton** knoppen = nullptr, bool krap = false);
