#pragma once
// "Gemiddelde en spreiding": the count, median, mean and standard
// deviation of a value variable, each record weighted by a frequency
// variable or counting once, shown at once in a small grid and sent to the
// text output.
#include <QDialog>

#include "charts/frekstat.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class TDrawGrid;
class tsetup;
class tvariabele;

class Tbesstafrekform : public QDialog {
public:
    explicit Tbesstafrekform(QWidget* ouder = nullptr);

    tvariabele* waardevar = nullptr;  // not owned
    tvariabele* frekvar = nullptr;    // not owned; null: every value counts once
    tsetup* setup = nullptr;          // not owned
    tfrekstat uitkomst;

    QLabel* Label4;  // "Waarnemingsgetallen"
    QLabel* Label5;  // "Frequentie"
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    TDrawGrid* DrawGrid1;
    QPushButton* BitBtn4;  // "Uitvoer"
    QPushButton* BitBtn1;  // "Word"
    QPushButton* helpbtn;
    QPushButton* okbtn;
    QStatusBar* StatusBar1;

    // The two lists from the data set (numeric variables with a value),
    // the frequency list headed by "Elke waarde telt één keer".
    void vullijsten(tsetup& d);
    void ComboBox1Change();
    void ComboBox2Change();
    void bereken();
    // `word`: straight to Word; else the text-output form first.
    void BitBtn4Click(bool word);
};
