#pragma once
// A plain design dialog for one variable: name, type, decimals, comment and
// the value labels of a categorical variable. It serves the data sheet's
// variable commands until the full design dialogs take its place through
// `zetvariabeleontwerper`.
#include <QDialog>

#include "datasheet/ui/databladcommandos.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRVSpinEdit;

class Tbasisontwerpform : public QDialog {
public:
    Tbasisontwerpform(QWidget* ouder, tvariabele& v, const tontwerpvraag& vraag);

    QLineEdit* naamedit;
    QComboBox* soortcombo;
    TRVSpinEdit* decimalenspin;  // used as typed
    QLineEdit* commentaaredit;
    QPlainTextEdit* labelsedit;
    QLabel* namenlabel;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Shows the dialog on `v`; on OK the fields are written into it.
    static bool ontwerp(QWidget* ouder, tvariabele& v, const tontwerpvraag& vraag);

    // Writes the fields into the variable; false with a message when they
    // can't stand (no name, a name taken, a label line that is no "value=text").
    bool neemover(std::string& melding);

private:
    void zetknoppen();
    void OKBtnClick();

    tvariabele& v_;
    tontwerpvraag vraag_;
};

// "1=Man" lines of the labels box, and back.
std::string labelsalstekst(const tvariabele& v);
bool leeslabeltekst(const std::string& tekst, tvariabele& v, std::string& melding);
