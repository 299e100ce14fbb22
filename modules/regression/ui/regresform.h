#pragma once
// The scatter-plot window "Puntenwolk": two numeric variables of the
// current data set with a fitted line, parabola, exponential or power
// curve, bands, a residual view, a table per subgroup, the exercise "Zoek
// passende lijn", and the regression tests window. What it computes and
// draws is `tpuntenwolk`; this window holds it and its controls.
#include <string>

#include "modules/regression/puntenwolk.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QWidget;
class TDrawGrid;
class tgrafiekvlak;

inline constexpr int puntenwolkhelpcontext = 1360;

class Tregresform : public TshoweditForm {
public:
    explicit Tregresform(QWidget* ouder = nullptr);
    ~Tregresform() override;

    // The model and chart; setup, X and Y are set before `startregressie`.
    tpuntenwolk wolk;
    int zoektabindex = -1;

    // Opening, after setup, X and Y are set: the settings, then
    // startregressie, preparevariabelen and prepform.
    void openen();
    void createtabs();
    void startregressie();
    void maaktabs();
    void preparevariabelen();
    void aanpassendrawgrid();
    void prepform();
    // Draws the chart and shows it; false when drawing failed (the last
    // picture stays).
    bool tekenregressie();
    void kopieerbitmap();
    const QImage& plaatje();
    const QImage& getoondplaatje();

    // Handlers, as the form names them.
    void TabSet1Change(int index);
    void Button1Click();  // "Toetsen"
    void Button2Click();  // "Splitsen"
    void Button3Click();  // "Titel grafiek"
    void PaintBox1MouseDown(int x, int y);
    void uitvoer(bool naarword);

    // Controls.
    QTabBar* TabSet1 = nullptr;
    QWidget* Panel2 = nullptr;           // top panel
    QStackedWidget* Notebook1 = nullptr; // "Default", "tabel", "zoek"
    TDrawGrid* DrawGrid1 = nullptr;      // subgroup table
    QGroupBox* GroupBox5 = nullptr;      // "Model"
    tgrafiekvlak* PaintBox2 = nullptr;   // model box
    QGroupBox* GroupBox6 = nullptr;      // "Kentallen"
    QStackedWidget* Notebook2 = nullptr; // "Default", "kwad", "log", "niets"
    QLabel* kentalcaption[4][4] = {};
    QLabel* kentalwaarde[4][4] = {};
    tgrafiekvlak* PaintBox1 = nullptr;   // the chart
    // Page "zoek".
    QScrollBar* ScrollBar1 = nullptr;    // "Helling"
    QScrollBar* ScrollBar2 = nullptr;    // "Constante"
    QCheckBox* CheckBox1 = nullptr;      // "Toon beste lijn"
    QCheckBox* CheckBox3 = nullptr;      // "Kwadraten"
    QLabel* Label8 = nullptr;            // the pupil's equation
    QLabel* Label9 = nullptr;            // the best line's equation
    QLabel* Label10 = nullptr;           // "Kwadratensom"
    QLabel* Label11 = nullptr;           // the sum of squares
    // Right-hand panel.
    QPushButton* editorbutton = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;  // close
    QPushButton* BitBtn4 = nullptr;  // output
    QPushButton* BitBtn2 = nullptr;  // Word
    QComboBox* ComboBox1 = nullptr;  // "Horizontale variabele"
    QComboBox* ComboBox2 = nullptr;  // "Verticale variabele"
    QPushButton* Button2 = nullptr;  // "Splitsen"
    QPushButton* Button3 = nullptr;  // "Titel grafiek"
    QPushButton* Button1 = nullptr;  // "Toetsen"
    QCheckBox* CheckBox2 = nullptr;  // "Regressiekromme"
    QCheckBox* CheckBox4 = nullptr;  // "Banden"
    QGroupBox* GroupBox2 = nullptr;  // "Banden"
    QComboBox* ComboBox3 = nullptr;  // level of the bands
    QGroupBox* GroupBox3 = nullptr;  // "Puntenwolk": one plot or panels
    QToolButton* SpeedButton1 = nullptr;  // one plot for all subgroups
    QToolButton* SpeedButton2 = nullptr;  // one panel per subgroup
    QWidget* RadioGroup1 = nullptr;
    QRadioButton* RadioPuntenwolk = nullptr;
    QRadioButton* RadioResidu = nullptr;

private:
    void maakzoekpagina(QWidget* pagina);
    void maakpaneel(QWidget* paneel);
    void verbind();
    void vulkentallen();
    void vulvariabelenlijsten();
    void zetbeeld();
    void vernieuwzoeklabels();
    void niveaugewijzigd(const QString& tekst);
    void niveauafgerond();
    void tekengroepcel(int kolom, int rij, const QRect& r, QPainter& p);
    void lijnveranderd();

    // Drawing waits while several controls change at once, then runs once.
    struct tuitstel {
        explicit tuitstel(Tregresform& f);
        ~tuitstel();
        Tregresform& f;
    };
    int uitstel_ = 0;
    bool vuil_ = false;

    TBitmap klad_;   // the last drawn chart
    TBitmap kopie_;  // the chart as shown, with information boxes
    bool bezig_ = false;
    std::string gemeldniveau_;  // the unreadable level last reported
};
