#pragma once
// "Cox, Ross and Rubenstein": a yearly drift, volatility and interest and
// the number of steps a year and years, from which the option window takes
// its per-step u, d and r and its number of layers. The option window keeps
// one dialog, so the values stay between uses.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

class Tcoxform : public QDialog {
public:
    explicit Tcoxform(QWidget* ouder = nullptr);

    QLineEdit* Edit6 = nullptr;  // m
    QLineEdit* Edit7 = nullptr;  // s
    QLineEdit* Edit8 = nullptr;  // interest
    QSpinBox* LMDSpinEdit1 = nullptr;  // "Number of subintervals"
    QSpinBox* LMDSpinEdit2 = nullptr;  // "Expiration date"
    QPushButton* annuleren = nullptr;
    QPushButton* ok = nullptr;
};
