#pragma once
// "Normale verdeling": fits a normal distribution to a class table of the
// data set (class values and their frequencies) and, on "OK", adds the
// expected class frequencies as a new variable.
#include <QDialog>

#include "charts/normaalbenadering.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class tsetup;
class tvariabele;

class Tdataplotnormalform : public QDialog {
public:
    explicit Tdataplotnormalform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // not owned
    tvariabele* waardevariabele = nullptr;
    tvariabele* frequentievariabele = nullptr;
    tnormaalbenadering uitkomst;
    bool geldig() const { return uitkomst.geldig; }

    QComboBox* ComboBox1;  // "Waarnemingsgetallen"
    QComboBox* ComboBox2;  // "Frequentie"
    QPlainTextEdit* Memo1;
    QPushButton* CancelBtn;
    QPushButton* helpbtn;
    QPushButton* OKBtn;
    QStatusBar* StatusBar1;

    // Both lists: numeric variables with at least 3 values.
    void vullijsten(tsetup& d);
    void ComboBox1Change();
    void ComboBox2Change();
    void bereken();
    void dosettings();
    void OKBtnClick();
};
