#pragma once
// "Grafieken van verdelingen": the modal dialog that sets the axes of the
// distributions page's graph. OK closes only when every field reads.
#include <QDialog>

#include "modules/distributions/verdelingenset.h"

class QLineEdit;
class QPushButton;

class Tassenform : public QDialog {
public:
    explicit Tassenform(QWidget* parent = nullptr);

    void zetvelden(const tasvelden& v);
    tasvelden velden() const;

    QLineEdit* Edit15 = nullptr;  // x from
    QLineEdit* Edit16 = nullptr;  // x to
    QLineEdit* Edit1 = nullptr;   // first tick
    QLineEdit* Edit2 = nullptr;   // tick distance
    QLineEdit* Edit17 = nullptr;  // y from, not editable
    QLineEdit* Edit18 = nullptr;  // y to
    QPushButton* OKBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Annuleren"
    QPushButton* HelpBtn = nullptr;

    void accept() override;
};

// Opens the dialog on the set's bounds; OK writes them back and gives true.
bool kiesassen(QWidget* ouder, tfunctielijst& set);
