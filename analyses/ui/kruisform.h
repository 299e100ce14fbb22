#pragma once
// The cross-table window (`Tshowkruisform`): the joint frequencies of a row
// and a column variable as counts or percentages, one table per subgroup or
// one table with the subgroups as extra rows or columns, and for a data set
// that is not split the chi-square test with Cramér's V. The counting and
// the tables are those of analyses/kruistabel.h; this window chooses, draws
// and sends them.
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "analyses/kruistabel.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ttabel.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class tsetup;
class tvariabele;

// The surface the tables are drawn on: it shows the window's picture.
class tkruisvlak : public QWidget {
public:
    using QWidget::QWidget;
    QImage beeld;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The tree window the "Kruistabel Analyse" button opens, by class name.
inline constexpr const char* kruisboomklasse = venster::kruistabelboom;

class Tshowkruisform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tshowkruisform(tsetup& setup, QWidget* ouder = nullptr);
    ~Tshowkruisform() override;

    // Divisions, settings, counts, the test and the laid-out tables.
    tkruisberekening berekening;
    // The laid-out tables as the output layer draws and sends them.
    std::vector<ttabel> tabellen;
    std::string titel;

    // Controls and menus follow the split and the profile; the caption.
    void prepareform();
    // Counts and tests anew, then builds the tables; false (with the reason
    // in berekening.melding) when a division has no usable classes.
    bool maakuitvoer();
    // Builds the tables and the chi-square lines from the counts and the controls.
    void tabellenmaken();
    // Lays out the picture and shows it.
    void naarcanvas();

    void naarrichview();
    void exportnaarword();
    bool exportnaarprinter();
    // Every table through the text-output form to the current destination,
    // one send per table; `sluiten` closes the output file after the last.
    void exportkruistabelbestand(bool sluiten);
    // Every table's text on the clipboard at once.
    void naarklembord();
    void Button6Click();

    // The chi-square lines being shown (profile switch on, box shown and ticked).
    bool chiregelsgevraagd() const;
    const std::vector<std::string>& chiregels() const { return berekening.chiregels; }
    const QImage& plaatje() { return plaatje_.Image(); }
    // Where the tables start on the picture.
    int tabelx() const { return tabelx_; }

    // The controls, for the tests.
    QScrollArea* ScrollBox1 = nullptr;
    tkruisvlak* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* helpbtn = nullptr;
    QToolButton* okbtn = nullptr;
    QToolButton* BitBtn4 = nullptr;  // "Uitvoer": the rich-text window
    QToolButton* BitBtn2 = nullptr;  // "Word"
    QPushButton* Button2 = nullptr;  // "Variabelen"
    QPushButton* Button5 = nullptr;  // "Splitsen"
    QPushButton* button4 = nullptr;  // row division
    QPushButton* button3 = nullptr;  // column division
    QPushButton* Button1 = nullptr;  // "Titel"
    QPushButton* Button6 = nullptr;  // the tree window
    QPushButton* knopprinter = nullptr;
    QPushButton* knopklembord = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "Chi-kwadraat"
    QWidget* Panel2 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;  // layout of a split data set
    QCheckBox* CheckBox1 = nullptr;       // "Subtotalen"
    QGroupBox* RadioGroup1box = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;  // cell content
    QMenu* menukruistabel = nullptr;
    QMenu* menuinhoudcel = nullptr;
    QMenu* menutabellen = nullptr;
    QAction* rijindeling1 = nullptr;
    QAction* colindeling1 = nullptr;
    QAction* chikwadraat1 = nullptr;
    QAction* buttons1 = nullptr;
    QAction* subtotalen1 = nullptr;

    void variabelenkiezen();
    void splitsen();
    void indelingkiezen(bool rij);
    void titelvragen();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void kieskeuzes();
    void zetindelingknop(QPushButton* knop, QAction* item, const tindeling* d);
    tsetup& setup_;
    TBitmap plaatje_;
    int tabelx_ = 0;
    bool chizichtbaar_ = false;
    QMenuBar* menubalk_ = nullptr;
};
