#pragma once
// "Records toevoegen": asks how many empty records to add to the data set.
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class Tppnform;
class tsetup;

class Taddrecordsform : public QDialog {
public:
    explicit Taddrecordsform(QWidget* ouder = nullptr);

    QLabel* Label1;  // "De huidige omvang van het bestand is " and the count
    QLabel* Label2;  // "Hoeveel records wil je toevoegen?"
    QSpinBox* LMDSpinEdit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    tsetup* setup = nullptr;  // set by the caller; not owned

protected:
    void showEvent(QShowEvent* e) override;
};

// "Toevoegen records": the dialog, then that many copies of the empty
// record appended to the data set.
void oevoegenrecords1Click(Tppnform& blad);
