#pragma once
// "Nieuw boomdiagram": builds a new free tree from a table in which every
// stage has its own set of branch names and probabilities. On OK the root of
// the document is replaced; a tree that cannot be built keeps the dialog open.
#include <QDialog>

#include "modules/trees/vrijeboom.h"

class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TDrawGrid;

class TFreetreenieuwform : public QDialog {
public:
    // `doel` is the document whose root the dialog replaces.
    explicit TFreetreenieuwform(tfreeboom& doel, QWidget* ouder = nullptr);

    void SpinEdit1Change();
    void voorbeeld(int32_t welk); // 0 "Kies je auto", 1 "De spijskaart"
    void schoon();
    // Builds the tree; false after the message, and the document is as it was.
    bool afsluiten();

    tnieuweboomcellen cellen = legenieuweboomcellen();

    QPlainTextEdit* Memo1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;     // "Stappen"
    QSpinBox* LMDSpinEdit3 = nullptr;  // "Aantal"
    QPushButton* BitBtn1 = nullptr;    // "Kies je auto"
    QPushButton* BitBtn3 = nullptr;    // "De spijskaart"
    QPushButton* BitBtn2 = nullptr;    // "Schoon"
    TDrawGrid* DrawGrid1 = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    void done(int r) override;

private:
    tfreeboom& doel_;
};
