#pragma once
// The multiple-regression window: the fitted equation, the multiple
// correlation, the variance and coefficient tables and the residual of
// every record used, with the residual plot beside it.
#include <QDialog>

#include <vector>

#include "analyses/regressie.h"
#include "platform/canvas.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TmultivarForm;
class tgrafiekvlak;
class tsetup;
class tvariabele;

inline constexpr int multregreshelpcontext = 1050;

class Tplotmultregrform : public QDialog {
public:
    explicit Tplotmultregrform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    const tregressie* uitslag = nullptr;  // shared with the regression window
    // The dependent variable first, then the independent ones.
    std::vector<tvariabele*> variabelen;
    std::string ytitel;
    ext ymax = 1;

    tgrafiekvlak* PaintBox1;
    QComboBox* ComboBox2;
    QPushButton* BitBtn4;  // "&Uitvoer"
    QPushButton* BitBtn2;  // "&Sluiten"

    void vulkeuzes();
    // Draws the plot for the variable chosen in the list.
    void tekenresidu();
    TBitmap& plaatje() { return klad_; }

private:
    TBitmap klad_;
};

class Tmultregresform : public QDialog {
public:
    explicit Tmultregresform(QWidget* ouder = nullptr);
    ~Tmultregresform() override;

    tsetup* setup = nullptr;
    TmultivarForm* kiezer = nullptr;  // a child of this window
    tvariabele* afhankelijke = nullptr;
    std::vector<tvariabele*> onafhankelijken;
    tregressie uitslag;

    QLabel* Label1;   // "De regressie vergelijking:"
    QLabel* Label2;   // the equation
    QLabel* Label3;   // the multiple correlation
    QTabWidget* PageControl1;
    QTableWidget* DrawGrid2;  // variance table
    QTableWidget* DrawGrid1;  // coefficient table
    QTableWidget* DrawGrid5;  // residuals
    QPushButton* Button2;     // "Plot residuen"
    QLabel* Label4;           // skewness
    QLabel* Label5;           // kurtosis
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;     // "&Uitvoer"
    QPushButton* Button1;     // "Variabelen"
    QPushButton* BitBtn1;     // "&Sluiten"

    // The fit of the chosen variables; false (message shown) when none could
    // be made, and then the earlier fit stays.
    bool maakuitvoer();
    void prepareform();
    // "Variabelen": the picker again; true when a new fit was made.
    bool Button1Click();
    void Button2Click();
    void BitBtn4Click();
    // The residual plot while it is open.
    Tplotmultregrform* plot = nullptr;
};
