#pragma once
// "Tekstuitvoer": where a results window's text goes (printer, text file,
// clipboard or Word), and the sending itself. A caller shows the form
// modally; on OK it clears Memo1, adds its lines and calls doit, with the
// close flag true unless more pieces for the same file follow:
//
//     Tprintselform& f = printselform();
//     if (f.exec() == QDialog::Accepted) {
//         f.Memo1.Clear();
//         f.Memo1.AddStrings(regels);
//         f.doit(true);
//     }
#include <QDialog>

#include <string>
#include <vector>

#include "output/uitvoer.h"

class QButtonGroup;
class QRadioButton;
class QPushButton;

class Tprintselform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintselform(QWidget* ouder = nullptr);

    // The lines of the next doit.
    tmemoregels Memo1;

    // Sends Memo1 to uitvoerbestemming. With `sluiten` the output file is
    // closed afterwards (the next file output opens it again to append).
    // False when printing was refused or a write failed (said so): the
    // output is not done.
    bool doit(bool sluiten);
    // Lets the user choose the output file and opens it; false when no file
    // is chosen (cancelled, or it cannot be opened).
    bool Button1Click();

    QButtonGroup* RadioGroup1 = nullptr;
    QRadioButton* items[4] = {};
    QPushButton* BitBtn4 = nullptr; // OK
    QPushButton* BitBtn1 = nullptr; // Annuleren
    QPushButton* HelpBtn = nullptr;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zetbestandscaption();
};

// The one save dialog of the output file: "Bestand" asks for it, and so do
// data-sheet printing and bulk output. Opens the chosen file for appending.
bool kiesuitvoerbestand(QWidget* ouder);

// Text output on the printer, through the print gate: the page header, the
// lines with tab stops every half inch and new pages as needed. False when
// printing was refused or failed (said so).
bool printregels(const std::vector<std::string>& regels, QWidget* ouder);
