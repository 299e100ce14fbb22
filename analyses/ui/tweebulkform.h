#pragma once
// Bulk cross tables (`Ttweebulkform`): every row variable of one list
// crossed with every column variable of another, each table sent straight
// to the printer, the output file, the clipboard or Word, with nothing on
// screen but the dialog.
#include <QDialog>

#include <cstdint>

#include "core/setup.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class Ttweebulkform : public QDialog {
public:
    Ttweebulkform(tsetup& setup, QWidget* ouder = nullptr);

    int32_t soort = 0;  // 0: cross tables

    // The suitable variables; with an empty list those of the data set with values.
    void vul(const tkeuzelijst& kandidaten);
    // Shows the cell-content group or the layout group.
    void zetsplitsing(bool gesplitst);

    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;   // row variables
    QListWidget* dstlist1 = nullptr;  // column variables
    QLabel* Label1 = nullptr;         // comment of the current source entry
    QPushButton* IncludeBtn = nullptr;
    QPushButton* IncAllBtn = nullptr;
    QPushButton* ExcludeBtn = nullptr;
    QPushButton* ExAllBtn = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* Button3 = nullptr;  // "Originele volgorde"
    QPushButton* Button4 = nullptr;  // "Alfabetisch"
    QGroupBox* RadioGroup1box = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // cell content
    QWidget* Panel2 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;  // layout of a split data set
    QCheckBox* CheckBox1 = nullptr;       // "Subtotalen"
    QButtonGroup* LMDRadioGroup1 = nullptr;  // destination
    QRadioButton* bestemmingen[4] = {};
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    // List editing: rows (`rij`) or columns.
    void voegtoe(bool rij);
    void voegalles(bool rij);
    void verwijder(bool rij);
    void verwijderalles(bool rij);
    void originelevolgorde();
    void alfabetisch();
    void zetknoppen();
    // The run; the dialog closes with OK once everything went out, and stays
    // open when no output file is chosen or printing is refused.
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void zetlabel1();
    tsetup& setup_;
};
