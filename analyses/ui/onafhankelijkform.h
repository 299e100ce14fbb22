#pragma once
// "Onafhanklijke steekproeven": a numeric test variable compared between
// two groups of records, formed by ranges of a split variable, with
// Wilcoxon's rank-sum test and the two-sample t tests (pooled and for
// unequal variances). Recomputing, output and closing are public slots, so
// a container or a test drives them by ordinary signal connections.
#include <QDialog>

#include "analyses/grenzen.h"
#include "analyses/tweegroep.h"
#include "core/setup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class Twilcrangform : public QDialog {
    Q_OBJECT
public:
    explicit Twilcrangform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // the current data set unless the opener sets one
    tvariabele* splitsvariabele = nullptr;  // not owned
    tvariabele* toetsvariabele = nullptr;
    tgrenzen grenzen;
    tonafhankelijkuitslag uitslag;

    QTabWidget* TabSet1 = nullptr;  // "Variabelen", "T-toets en Rangsomtoets"
    QComboBox* ComboBox2 = nullptr;  // split variable
    QLabel* Label11 = nullptr;       // its comment
    QComboBox* ComboBox3 = nullptr;  // test variable
    QLabel* Label13 = nullptr;
    QGroupBox* GroupBox7 = nullptr;  // "Gegevens eerste groep"
    QGroupBox* GroupBox2 = nullptr;  // "Gegevens tweede groep"
    QLabel* Label30 = nullptr;  // first group: count, mean, spread
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label8 = nullptr;   // second group
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label16 = nullptr;  // title of the result page
    QLabel* Label1 = nullptr;   // what was split
    QLabel* Label14 = nullptr;  // rank sum
    QLabel* Label15 = nullptr;  // equal variances
    QLabel* Label12 = nullptr;  // unequal variances
    QPushButton* BitBtn4 = nullptr;  // "&Uitvoer"
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Sluiten"

    // Both lists get the candidates (numeric variables with two values).
    void vulkandidaten(const tkeuzelijst& kandidaten);
    // Shows the choices, computes when both are made and shows or hides the
    // figures and the result page.
    void preparevariabelen();
    // True when both groups have values.
    bool calculate();
    // A split variable chosen in the list: its two groups from its labels or
    // the bounds dialog; on cancel the previous choice stays.
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);

public slots:
    void refreshcalculations();
    void BitBtn4Click();
    void BitBtn1Click();

private:
    void kieslijst(QComboBox* lijst, const tvariabele* v);
};
