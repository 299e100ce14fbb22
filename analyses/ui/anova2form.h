#pragma once
// "ANOVA (Twee factoren)": one dependent variable by a row factor and a
// column factor, each a variable with its levels made in the grouping
// dialog. Shows the levels with their counts, the cell means with margins,
// and on two pages the analysis with and without interaction, each with
// Levene's test and a plot of the fitted cell values. The window keeps its
// two factors itself: the data set's split and its records' group numbers
// stay as the user left them.
#include <QDialog>

#include <memory>

#include "analyses/tweeweg.h"
#include "core/setup.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TCanvas;
class tgrafiekvlak;

inline constexpr int anova2help = 10;

class Tanova2form : public QDialog {
public:
    explicit Tanova2form(QWidget* ouder = nullptr, tsetup* setup = nullptr);
    ~Tanova2form() override;

    void vul(const tkeuzelijst& kandidaten);
    void prepareform();
    bool calculate();
    // One plot of fitted values on any canvas; false when there is nothing to draw.
    bool tekenmeans(TCanvas& canvas, int breedte, int hoogte, bool metinteractie);
    QImage plaatje(bool metinteractie);

    void ComboBox2Change();  // row factor
    void ComboBox1Change();  // column factor
    void ComboBox3Change();  // dependent variable
    void SwitchClick();      // both "Switch" buttons
    void UitvoerClick();
    void HelpBtnClick();

    tsetup* setup;
    std::unique_ptr<tindeling> rijen, kolommen;  // owned: the analysis's own factors
    tvariabele* afhankelijke = nullptr;
    ttweeweginvoer invoer;
    ttweeweguitslag uitslag;
    bool ingevuld = false;
    bool rijenalslijnen = true;

    QTabWidget* PageControl1;
    QComboBox* ComboBox2;  // rows
    QComboBox* ComboBox1;  // columns
    QComboBox* ComboBox3;  // dependent variable
    QTableWidget* DrawGrid2;  // row levels
    QTableWidget* DrawGrid3;  // column levels
    QTableWidget* DrawGrid1;  // means
    QTableWidget* DrawGrid6;  // Levene, with interaction
    QTableWidget* DrawGrid4;  // table with interaction
    QTableWidget* DrawGrid7;  // Levene, without interaction
    QTableWidget* DrawGrid5;  // table without interaction
    QPushButton* Button1;
    QPushButton* Button2;
    tgrafiekvlak* PaintBox1;
    tgrafiekvlak* PaintBox2;
    QPushButton* UitvoerBtn;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

private:
    std::unique_ptr<tindeling> kiesfactor(QComboBox* lijst);
    void vulroosters();
};
