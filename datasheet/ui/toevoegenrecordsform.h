#pragma once
// "Records toevoegen": asks how many empty records to add to the data set.
#include <QDialog>

class QLabel;
class QPushButton;
class TRVSpinEdit;
class Tppnform;
class tsetup;

class Taddrecordsform : public QDialog {
public:
    explicit Taddrecordsform(QWidget* ouder = nullptr);

    QLabel* Label1;  // "De huidige omvang van het bestand is " and the count
    QLabel* Label2;  // "Hoeveel records wil je toevoegen?"
    TRVSpinEdit* LMDSpinEdit1;  // used as typed
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    tsetup* setup = nullptr;  // set by the caller; not owned
    int aantal = 0;           // read on OK

    // OK takes the number as typed, or says why not and stays.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

// "Toevoegen records": the dialog, then that many copies of the empty
// record appended to the data set.
void oevoegenrecords1Click(Tppnform& blad);
