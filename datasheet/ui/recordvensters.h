#pragma once
// Three small windows of the data sheet: the range of records to delete,
// the size of a sample to draw, and the editor of one memo cell.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TRVSpinEdit;

class TDeleterecform : public QDialog {
public:
    explicit TDeleterecform(QWidget* ouder = nullptr);
    TRVSpinEdit* RVSpinEdit1;  // "Vanaf recordnummer"
    TRVSpinEdit* RVSpinEdit2;  // "Tot en met recordnummer"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Both fields' range 1 .. n and their values.
    void zetbereik(int n, int van, int tot);
    // After OK: the range as typed.
    int van = 1;
    int tot = 1;
    // OK only with two record numbers as they were typed.
    void done(int r) override;
};

class Tsteekproefform : public QDialog {
public:
    explicit Tsteekproefform(QWidget* ouder = nullptr);

    int omvang = 0;   // the number of included records
    int gekozen = 0;  // after OK: the sample size

    QLabel* Label1;
    QLabel* Label2;
    TRVSpinEdit* LMDSpinEdit1;  // the sample size
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Spin edit range and proposal for `omvang`, and the first label.
    void prepareform();
    // Takes the size as typed; a size that does not read or lies outside
    // 1 .. `omvang` is refused with a message and the dialog stays.
    void OKBtnClick();
};

// Draws a sample of n of the current data set's included records and shows
// it in a data sheet of its own; the data set it came from is current again
// afterwards, with its records and selection as they were.
void toonsteekproef(QWidget* ouder, int n);

class Tmaakmemoform : public QDialog {
public:
    explicit Tmaakmemoform(QWidget* ouder = nullptr);
    QPlainTextEdit* Memo1;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
};
