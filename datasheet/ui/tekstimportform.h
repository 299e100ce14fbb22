#pragma once
// "Inlezen ASCII bestand": the options of the text import (the file, the
// separators, whether the first line holds names, the missing-value text),
// and the data sheet's command "Importeren" that runs it.
#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Tppnform;

class Tasciiform : public QDialog {
public:
    explicit Tasciiform(QWidget* ouder = nullptr);

    QLineEdit* Edit1;        // the file
    QToolButton* BitBtn7;    // "Openen bestand"
    QCheckBox* scheiding[6]; // ";", ",", '"', "'", blank, tab, in that order
    QRadioButton* Variabelenrij;
    QRadioButton* Geenvariabelenrij;
    QLineEdit* Edit2;        // the missing-value text
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    // The ticked separators, in the dialog's order.
    std::string scheidingstekens() const;

    void Edit1Change();
    void BitBtn7Click();
};

// "&Importeren": the dialog, the save question, then the import; the new
// data set replaces the current one.
void Importeren1Click(Tppnform& blad);

// Files from this size on are read with a progress dialog.
inline constexpr long long tekstimportvoortganggrens = 4 * 1024 * 1024;
