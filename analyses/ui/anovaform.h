#pragma once
// "Variantieanalyse": the one-way analysis of variance of one dependent
// variable over the groups of a grouping, with Levene's test, the
// Kruskal-Wallis test, the Tukey-Kramer comparisons with their homogeneous
// subsets and the means plot. The window keeps its own grouping: it starts
// from a copy of the data set's first split (when there is one), and the
// data set's split and its records' group numbers are never touched.
#include <QDialog>

#include <memory>

#include "analyses/anova.h"
#include "analyses/anovagroepen.h"
#include "core/setup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TCanvas;
class tgrafiekvlak;

inline constexpr int anovahelp = 1710;

class TANOVAform : public QDialog {
public:
    explicit TANOVAform(QWidget* ouder = nullptr, tsetup* setup = nullptr);
    ~TANOVAform() override;

    // The candidates of both lists (integer, decimal and categorical
    // variables with at least two values).
    void vul(const tkeuzelijst& kandidaten);
    // The data set analysed; the grouping starts as a copy of its first split.
    void zetsetup(tsetup* s);
    void prepareform();
    bool calculate();
    // The means plot on any canvas of W x H; false when there is nothing to draw.
    bool tekenanova(TCanvas& canvas, int breedte, int hoogte);
    // The plot as a picture of the paint box's size.
    QImage anovaplaatje();

    void ComboBox2Change();  // grouping variable chosen: the grouping dialog
    void ComboBox3Change();  // dependent variable chosen
    void BitBtn4Click();     // "Uitvoer": everything to the rich-text output window
    void HelpBtnClick();

    tsetup* setup;
    std::unique_ptr<tindeling> groepering;  // owned: the analysis's own grouping
    tvariabele* afhankelijke = nullptr;
    tanovainvoer invoer;
    tanovauitslag uitslag;
    bool resultaatgeldig = false;

    QTabWidget* PageControl1;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox2;
    QTableWidget* DrawGrid3;  // the groups
    QComboBox* ComboBox3;
    QLabel* Label5;           // the dependent variable
    QLabel* Label4;
    QTableWidget* DrawGrid5;  // Levene
    QLabel* Label1;
    QTableWidget* DrawGrid1;  // analysis of variance
    tgrafiekvlak* PaintBox1;
    QTableWidget* DrawGrid4;  // post hoc pairs
    QLabel* Label6;
    QTableWidget* DrawGrid6;  // homogeneous subsets
    QLabel* Label2;
    QTableWidget* DrawGrid2;  // Kruskal-Wallis
    QLabel* Label3;
    QPushButton* BitBtn4;
    QPushButton* HelpBtn;
    QPushButton* OKBtn;

private:
    void vulroosters();
};
