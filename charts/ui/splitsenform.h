#pragma once
// "Splitsen in deelgroepen": splits the current data set into subgroups by
// one variable, or by two whose subgroups combine. Each split works on a
// copy of its division; the subgroup names can be typed in the grid. OK
// installs the divisions and numbers every record; Cancel changes nothing.
//
//     Tsplitsenform f(this);
//     f.prepareform();
//     if (f.exec() == QDialog::Accepted) { maakuitvoer(); prepareform(); }
#include <QDialog>

#include <memory>

#include "core/setup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class Tsplitsenform : public QDialog {
public:
    explicit Tsplitsenform(QWidget* ouder = nullptr);
    ~Tsplitsenform() override;

    // The working copies of the first and second split; owned until OK.
    std::unique_ptr<tindeling> indeling1;
    std::unique_ptr<tindeling> indeling2;
    int HelpContext = 1240;

    void prepareform();
    void vulstringgrid1();
    void vulstringgrid2();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button1Click();  // "Indeling", first split
    void Button4Click();  // "Indeling", second split
    void Button6Click();  // "Splitsing opheffen", first split
    void Button5Click();  // "Splitsing opheffen", second split
    void Button2Click();  // "Verder splitsen"
    void OKBtnClick();

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QLabel* Label2 = nullptr;  // "Indeling", first split
    QLabel* Label4 = nullptr;  // "Indeling", second split
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Tweede splitsing"
    QPushButton* HelpBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

private:
    bool kies(QComboBox* lijst, std::unique_ptr<tindeling>& deling);
    void ontwerp(std::unique_ptr<tindeling>& deling);
    void vulgrid(QTableWidget* grid, QComboBox* lijst, QLabel* label, QPushButton* indeling, QPushButton* opheffen,
                 const std::unique_ptr<tindeling>& deling);
    void leesnamen(QTableWidget* grid, tindeling& deling);
    tkeuzelijst kandidaten_;
    bool vullen_ = false;
};

// The class-division dialog on a copy: true on OK, with `meenemen` when the
// variable is to keep the division as its own.
bool ontwerpsplitsindeling(QWidget* ouder, tindeling& kopie, bool& meenemen);
// The split dialog on the current data set; true on OK.
bool splitshuidigesetup(QWidget* ouder);
