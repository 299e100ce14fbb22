#pragma once
// "Inlezen Excel file": the first sheet of a spreadsheet file (.xlsx, .ods
// or .xls) as a new data set. Each column gets a proposed type, which the
// user may change, and the user may order the categories; OK builds the
// data set, which the data sheet's command makes current.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "datasheet/importexcel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;
class Tppnform;
class tsetup;

class Texcelform : public QDialog {
public:
    explicit Texcelform(QWidget* ouder = nullptr);
    ~Texcelform() override;

    QLineEdit* LMDFileOpenEdit1;  // "Excelfile"
    QToolButton* bladerknop;
    QTableWidget* DrawGrid1;      // "Naam " and "Type" per column of the sheet
    QLabel* Label2;               // heading of the list
    QListWidget* ListBox1;
    QPushButton* SpeedButton2;    // "Item omhoog"
    QPushButton* SpeedButton3;    // "Item omlaag"
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;

    texcelcellen cellen;
    std::vector<Tpoll> excelkolommen;
    int kolom = 1;                 // the selected column, from 1
    std::unique_ptr<tsetup> setup; // built on OK; the caller takes it

    // Reads the named file when it exists.
    void LMDFileOpenEdit1Change();
    // Gives the column (from 1) the type; false, with the message shown and
    // nothing changed, when the column can't take it.
    bool zettype(int kolomnr, int32_t type);
    void vulmemo(int kolomnr);
    // Moves the selected category one place up (-1) or down (+1).
    void verschuif(int richting);
    // The type box of a row (from 0).
    QComboBox* typekeuze(int rij) const;

protected:
    void done(int r) override;

private:
    void vertaal();
    void kiesbestand();
};

// "Import Excel bestand": the dialog, the save question, then the data set
// replaces the current one.
void ImportExcelbestand1Click(Tppnform& blad);
