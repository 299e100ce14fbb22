#pragma once
// "Kentallen": descriptive statistics in a grid, a column per variable or,
// when the data set is split, per subgroup of one variable; the rows as
// the check boxes switch them on. Exports the grid as a table (printer,
// text file, clipboard, Word) and draws the subgroup means in the chart
// window ("Zorovuze").
//
//     Tbesstaform f(this);
//     f.rooster.varlijst = {v};      // not split
//     f.rooster.variabele = v;       // split
//     f.maakuitvoer();
//     f.prepareform();
//     f.exec();
#include <functional>
#include <string>
#include <vector>

#include <QPointer>

#include "charts/kentallentabel.h"
#include "charts/ui/showallkind.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDrawGrid;

class Tbesstaform : public Tshowallkind {
public:
    explicit Tbesstaform(QWidget* ouder = nullptr);
    ~Tbesstaform() override;

    tkentallenrooster rooster;
    int HelpContext = 210;
    // The caller chose the variables and the grouping: no "Variabele",
    // "Splitsen" or "Zorovuze", in the panel or the menu.
    bool vastekeuze = false;

    void maakuitvoer();
    void prepareform();
    void refreshcalculations();
    // The switches of the profile: a hidden box is unticked.
    void FormActivate();
    // The lines of the text output: the data set's caption, the variable
    // (with its comment when asked), the table.
    std::vector<std::string> tekstregels(bool metcommentaar) const;
    // 0 printer (through the print gate), 1 text file, 2 clipboard, 3 Word;
    // false when refused or not written (said so).
    bool exportuitvoer(int modus, bool metcommentaar, bool sluiten);

    void Button1Click();  // "Variabele"
    void Button2Click();  // "Splitsen"
    void BitBtn4Click();  // "Uitvoer"
    void BitBtn1Click();  // "Word"
    void BitBtn2Click();  // "Zorovuze": the chart of the means
    void ComboBox1Change();

    QWidget* Panel1 = nullptr;  // the top panel
    QLabel* Label1 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    QWidget* Panel2 = nullptr;  // the button panel
    QToolButton* editorbutton = nullptr;
    QPushButton *helpbtn = nullptr, *okbtn = nullptr, *BitBtn4 = nullptr, *BitBtn1 = nullptr, *Button1 = nullptr,
                *Button2 = nullptr, *BitBtn2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr;
    QLabel* Label2 = nullptr;  // "(Standaardafwijking)"
    QComboBox* ComboBox1 = nullptr;  // the confidence level
    QGroupBox* RadioGroup1 = nullptr;  // "Volgorde"
    QRadioButton *Volgorde1 = nullptr, *Volgorde2 = nullptr;
    QMenuBar* menubalk = nullptr;
    QAction *Variabele1 = nullptr, *Buttons1 = nullptr, *Splitsen1 = nullptr, *Mediaan1 = nullptr, *Modus1 = nullptr,
            *Kwartielen1 = nullptr, *Standaarddeviatie1 = nullptr, *Variantie1 = nullptr,
            *Betrouwbaarheidsinterval1 = nullptr, *Scheefheid1 = nullptr, *Kurtosis1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void tekencel(int kolom, int rij, const QRect& r, QPainter& p);
    void zetcaption();
    bool vullen_ = false;
};
