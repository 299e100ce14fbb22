#pragma once
// "Correlatiematrix": the Pearson correlations of two or more variables on
// the first page and, on the second, their reliability as the items of one
// scale (Cronbach's alpha, the standardized item alpha and the alpha of the
// scale without each item).
#include <QDialog>

#include <string>
#include <vector>

#include "analyses/alfa.h"
#include "analyses/correlatie.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class tsetup;
class tvariabele;

class Tcorrelatform : public QDialog {
public:
    explicit Tcorrelatform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // the current data set unless the opener sets one
    std::vector<tvariabele*> variabelen;  // not owned, in picker order
    tcorrelatiematrix matrix;
    tbetrouwbaarheid betrouwbaarheid;

    QTabWidget* TabSet1 = nullptr;  // "Correlatiematrix", "Cronbach's alfa"
    QTableWidget* DrawGrid1 = nullptr;
    QLabel* Label1 = nullptr;  // "Betrouwbaarheidsanalyse"
    QLabel* Label2 = nullptr;  // alpha
    QLabel* Label3 = nullptr;  // standardized item alpha
    QLabel* Label4 = nullptr;  // "ALPHA als variabele verwijderd is"
    QTableWidget* ListBox1 = nullptr;  // item and alpha without it
    QPushButton* Button1 = nullptr;  // "Variabelen"
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "&Uitvoer"
    QPushButton* BitBtn1 = nullptr;  // "&Sluiten"

    // Computes the matrix and fills the grid; with too few complete records
    // the grid stays hidden.
    void maakuitvoer();
    // Computes and shows the reliability page from the last matrix.
    void reliability();
    std::string geefcel(int kolom, int rij) const { return correlatiecel(matrix, kolom, rij); }
    void refreshcalculations();
    void Button1Click();
    // The visible page to the output; the grid as a real table in Word.
    void BitBtn4Click();
    // The lines of the visible page.
    std::vector<std::string> uitvoerregels() const;
};
