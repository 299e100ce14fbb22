#pragma once
// The lesson window "Regressielijnen": pages of small lessons about
// regression lines in one page control. The frame owns the page control,
// the page changes, the shared layout routine, help, the info balloon and
// the assignment button of the page shown; each page is built and handled
// in a file of its own (regresptpunten.cpp, regresptzoeken.cpp,
// regresptsimulatie.cpp, regresptresiduen.cpp, regresptgemiddelde.cpp).
#include <array>
#include <memory>

#include <QImage>

#include "core/assen.h"
#include "core/loper.h"
#include "modules/regression/regressiegemiddelde.h"
#include "modules/regression/regressielijnenpunten.h"
#include "modules/regression/regressielijnenzoeken.h"
#include "modules/regression/regressieresiduen.h"
#include "modules/regression/regressiesimulatie.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TDrawGrid;
class TRVSpinEdit;
class tballon;
class tgrafiekvlak;
class tloperbalk;

inline constexpr int regresptformhelp = 340;

// The pages by their index, which the module codes and the page change
// use. A page that is not built is not in the page control.
enum tregresptpagina : int {
    paginapunten = 0,     // "Punten"
    paginazoeken = 1,     // "Zoeken beste lijn"
    paginasimulatie = 2,  // "Simulatie"
    paginaresiduen = 3,   // "Plot residuen"
    paginagemiddelde = 4, // "Regressie naar het gemiddelde"
    regresptpaginas = 5,
};

class TregresptForm : public TshoweditForm {
public:
    explicit TregresptForm(QWidget* parent = nullptr);
    ~TregresptForm() override;

    // Prepares every page once, before the window is shown.
    void prepareform();
    // Shows the page of that index; a page that is not built leaves the
    // page shown as it is.
    void zetpagina(int index);
    // The index of the page shown.
    int huidigepagina() const;
    // The layout of the pages on the paint boxes' sizes: the points page's
    // mapping and lines again, and the search exercise dropped (made again
    // at once when its page shows, else when it is next shown).
    void preparerenform();

    QTabWidget* PageControl1 = nullptr;
    // The info texts of the pages.
    tballon* shintalgemeen = nullptr;

    // ---- "Punten" ----
    QWidget* TabSheet1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QCheckBox* Check2 = nullptr;    // "Regressie van y op x"
    QCheckBox* Check3 = nullptr;    // "Regressie van x op y"
    QCheckBox* Check1 = nullptr;    // "Centrale lijn"
    QCheckBox* CheckBox2 = nullptr; // "Kwadraten"
    QLabel* Label2 = nullptr;       // equation of y on x
    QLabel* Label3 = nullptr;       // equation of x on y
    QLabel* Label5 = nullptr;       // r
    QLabel* Label41 = nullptr;      // R²
    QLabel* Label10 = nullptr;      // sum of squares
    QPushButton* BitBtn4 = nullptr; // output
    QPushButton* editorbutton = nullptr;
    QPushButton* infobutton = nullptr; // help
    QPushButton* BitBtn6 = nullptr;    // close
    tpuntenpagina punten;
    TBitmap puntenbitmap;
    // A point is being dragged: its index.
    bool slepen = false;
    int sleepindex = -1;

    // ---- "Zoeken beste lijn" ----
    QWidget* TabSheet3 = nullptr;
    tgrafiekvlak* PaintBox3 = nullptr;
    QScrollBar* ScrollBar1 = nullptr; // slope
    QScrollBar* ScrollBar2 = nullptr; // constant
    QLabel* Label16 = nullptr;        // equation of the pupil's line
    QLabel* Label14 = nullptr;        // its sum of squares
    QCheckBox* CheckBox1 = nullptr;   // "Toon beste lijn"
    QCheckBox* CheckBox3 = nullptr;   // "Kwadraten"
    QPushButton* BitBtn8 = nullptr;   // info
    QPushButton* BitBtn7 = nullptr;   // output
    QPushButton* editorbutton2 = nullptr;
    QPushButton* BitBtn9 = nullptr;  // help
    QPushButton* BitBtn10 = nullptr; // close
    QPushButton* Button1 = nullptr;  // "Opnieuw"
    tzoekoefening zoek;
    // Absent while there is no exercise.
    std::unique_ptr<TBitmap> zoekbitmap;

    // ---- "Simulatie" ----
    QWidget* TabSheet2 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;  // the plane
    tgrafiekvlak* PaintBox7 = nullptr;  // the model's formula
    tgrafiekvlak* PaintBox8 = nullptr;  // β0, β1 and σ over their edits
    tgrafiekvlak* PaintBox9 = nullptr;
    tgrafiekvlak* PaintBox10 = nullptr;
    TRVSpinEdit* RVSpinEdit5 = nullptr; // β0
    TRVSpinEdit* RVSpinEdit6 = nullptr; // β1
    TRVSpinEdit* RVSpinEdit7 = nullptr; // σ
    QLabel* Label17 = nullptr;          // fitted equation
    QLabel* Label19 = nullptr;          // correlation
    QLabel* Label42 = nullptr;          // R²
    tloperbalk* loperbalk = nullptr;
    QPushButton* wisbutton = nullptr;   // "Schoon"
    QPushButton* BitBtn1 = nullptr;     // output
    QPushButton* BitBtn2 = nullptr;     // info
    QPushButton* editorbutton3 = nullptr;
    QPushButton* BitBtn3 = nullptr;     // help
    QPushButton* BitBtn5 = nullptr;     // close
    TDrawGrid* DrawGrid1 = nullptr;     // the samples' estimates
    QPushButton* SpeedButton7 = nullptr; // "Presentatie": bar chart
    QPushButton* SpeedButton8 = nullptr; // frequency table
    QPushButton* BitBtn15 = nullptr;     // statistics
    QPushButton* BitBtn16 = nullptr;     // "Data analyse"
    tlijnensimulatie simulatie;
    TBitmap simulatiebitmap;
    // Grey lines drawn since the model line was last put on top.
    bool simulatiemodelbedekt = false;
    tgrijzelijnen simulatiegrijs;  // the grey lines simulatiebitmap holds, and those kept to draw
    // The finished picture: the model line on top of every grey line.
    const QImage& simulatiebeeld();
    // What a step draws straight on the screen (markers, ticks, the new
    // points and red line), shown over simulatiebitmap.
    QImage simulatieoverlay;
    std::unique_ptr<tloper> loper;
    // The x value being dragged and its last pixel column.
    int xsleepindex = -1;
    int32_t xsleepkolom = 0;

    // ---- "Plot residuen" ----
    QWidget* LMDTabSheet2 = nullptr;
    tgrafiekvlak* PaintBox11 = nullptr; // formula
    tgrafiekvlak* PaintBox12 = nullptr; // β0, β1, σ over their edits
    tgrafiekvlak* PaintBox13 = nullptr;
    tgrafiekvlak* PaintBox14 = nullptr;
    TRVSpinEdit* RVSpinEdit9 = nullptr;  // b0
    TRVSpinEdit* RVSpinEdit10 = nullptr; // b1
    TRVSpinEdit* RVSpinEdit8 = nullptr;  // sigma
    QPushButton* Button3 = nullptr;      // "Nieuwe Steekproef"
    QPushButton* Button4 = nullptr;      // "Reset"
    QScrollBar* ScrollBar3 = nullptr;    // quadratic
    QScrollBar* ScrollBar4 = nullptr;    // cycle
    QScrollBar* ScrollBar5 = nullptr;    // spread growing to the right
    QScrollBar* ScrollBar6 = nullptr;    // spread growing to the left
    QScrollBar* ScrollBar7 = nullptr;    // dependence
    tgrafiekvlak* PaintBox17 = nullptr;  // pictograms
    tgrafiekvlak* PaintBox18 = nullptr;
    QLabel* Label37 = nullptr;           // fitted equation
    tgrafiekvlak* PaintBox19 = nullptr;  // sb0
    tgrafiekvlak* PaintBox20 = nullptr;  // sb1
    QLabel* Label38 = nullptr;           // correlation
    QLabel* Label39 = nullptr;           // s
    QLabel* Label8 = nullptr;            // skewness
    QLabel* Label25 = nullptr;           // kurtosis
    QLabel* Label35 = nullptr;           // Durbin-Watson
    QPushButton* editorbutton4 = nullptr;
    QPushButton* BitBtn17 = nullptr;     // output
    QPushButton* BitBtn18 = nullptr;     // info
    QPushButton* BitBtn20 = nullptr;     // help
    QPushButton* BitBtn19 = nullptr;     // close
    TDrawGrid* DrawGrid3 = nullptr;      // X and Y
    tgrafiekvlak* PaintBox15 = nullptr;  // data plot
    tgrafiekvlak* PaintBox16 = nullptr;  // residual plot
    QCheckBox* verbindpunten = nullptr;  // "Verbind punten"
    QCheckBox* vasteas = nullptr;        // "Vaste verticale as"
    tresiduen residu;
    t_assen residuassen;
    TBitmap dataplotbitmap;
    TBitmap residuplotbitmap;

    // ---- "Regressie naar het gemiddelde" ----
    QWidget* LMDTabSheet1 = nullptr;
    QPushButton* Button2 = nullptr;     // "Nieuwe Steekproef"
    TRVSpinEdit* RVSpinEdit3 = nullptr; // talent: µ
    TRVSpinEdit* RVSpinEdit4 = nullptr; // talent: σ
    TRVSpinEdit* RVSpinEdit1 = nullptr; // luck: µ
    TRVSpinEdit* RVSpinEdit2 = nullptr; // luck: σ
    // "Op volgorde nummer", totals of the first and second attempt, luck
    // of the first and second attempt, talent.
    std::array<QRadioButton*, 6> volgordeknoppen{};
    QCheckBox* toontalent = nullptr;    // "Toon talent"
    QCheckBox* toongeluk = nullptr;     // "Toon geluk"
    QCheckBox* rangorde = nullptr;      // "Rangorde per poging"
    QLabel* Label20 = nullptr;          // model correlation
    QLabel* Label26 = nullptr;          // model: score 2 on score 1
    QLabel* Label27 = nullptr;          // model: score 1 on score 2
    tgrafiekvlak* PaintBox6 = nullptr;  // model rho squared
    QPushButton* editorbutton5 = nullptr;
    QPushButton* BitBtn11 = nullptr;    // output
    QPushButton* BitBtn12 = nullptr;    // info
    QPushButton* BitBtn13 = nullptr;    // help
    QPushButton* BitBtn14 = nullptr;    // close
    QScrollArea* resultaten = nullptr;  // the strip's scroll box
    QWidget* PaintBox4 = nullptr;       // the strip
    tgrafiekvlak* PaintBox5 = nullptr;  // scatter plot
    QToolButton* grafiekknop = nullptr; // "Grafiek": the other score upwards
    QToolButton* tabelknop = nullptr;   // "Tabel": grouped by the other score
    QCheckBox* toonregressielijn = nullptr; // "Toon regresielijn"
    QCheckBox* toongemiddeldes = nullptr;   // "Toon gemiddeldes"
    TDrawGrid* DrawGrid2 = nullptr;
    tregressiegemiddelde klas;
    tmodeltekst model;
    bool grafiekomgekeerd = false;
    bool tabelperscore1 = true;
    t_assen plotassen;
    TBitmap plotbitmap;
    // The exposed part of the strip, drawn anew at every paint.
    TBitmap stripbitmap;

    // Handlers the tests call as a user's action would.
    void infobuttonClick();
    void BitBtn6Click();
    void BitBtn8Click();
    // The info text of the page shown.
    void BitBtn2Click();
    void preparezoek();
    void bepaalzoeklijn();

    // The simulation's runner on another timer and clock (tests); make it
    // before prepareform.
    void maakloper(std::unique_ptr<ttikbron> timer, const tmsklok& klok = systeemklok());
    // One sample, drawn on the screen and into the picture.
    void volgendestap();
    // The four "Presentatie" buttons by tag: bar chart, frequency table,
    // statistics, data sheet.
    void presentatie(int tag);
    // The page redrawn whole: the picture and the markers with dark green ticks.
    void hertekensimulatie();

    // "Nieuwe Steekproef" of the regression-to-the-mean page.
    void nieuweklas();
    void toonmodelteksten();
    void tekenplotpagina();

    void simulateresidu();
    void transformresidu();
    void plotregressie();
    // "Reset" of the residual page.
    void resetresidu();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Puts the page in the page control in the order of the indices.
    void voegpaginatoe(int index, QWidget* blad, QAbstractButton* editorknop);
    void PageControl1Change();
    void FormActivate();

    // "Punten" (regresptpunten.cpp).
    void bouwpuntenpagina();
    void legpuntenuit();
    void toonpuntenlabels();
    void tekenpunten(QPainter& p);
    void puntenmuisneer(QMouseEvent* e);
    void puntenmuisbeweeg(QMouseEvent* e);
    void puntenmuisop(QMouseEvent* e);

    // "Zoeken beste lijn" (regresptzoeken.cpp).
    void bouwzoekpagina();
    void toonzoeklabels();
    void zoekteken(QPainter& p);

    // "Simulatie" (regresptsimulatie.cpp).
    void bouwsimulatiepagina();
    void legsimulatieuit();
    void teken2(int geselecteerd);
    void tekensimulatiecel(int kolom, int rij, const QRect& r, QPainter& p);
    void simulatiemuisneer(QMouseEvent* e);
    void simulatiemuisbeweeg(QMouseEvent* e);
    void simulatiemuisop();
    void zetmodeledits(bool aan);

    // "Plot residuen" (regresptresiduen.cpp).
    void bouwresiduenpagina();
    tresiduinstelling residuinstelling() const;
    void tekenresiducel(int kolom, int rij, const QRect& r, unsigned staat, QPainter& p);
    void tekenresiduplots();

    // "Regressie naar het gemiddelde" (regresptgemiddelde.cpp).
    void bouwgemiddeldepagina();
    void tekenstrip(QPainter& p, const QRect& deel);
    // The strip as wide as the screen asks: a twentieth of it per person.
    void passtripaan();
    int64_t huidigestripbreedte() const;
    void tekengemiddeldecel(int kolom, int rij, const QRect& r, unsigned staat, QPainter& p);
    tstripkeuze stripkeuze() const;
    // The model of talent and luck as its four edits hold it.
    tklasmodel klasmodel() const;

    std::array<QWidget*, regresptpaginas> paginas_{};
    std::array<QAbstractButton*, regresptpaginas> editorknoppen_{};
    // Another window of this program was active since this one last was.
    bool andervensteractief_ = false;
};
