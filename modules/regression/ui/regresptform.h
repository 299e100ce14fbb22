#pragma once
// The lesson window "Regressielijnen": pages of small lessons about
// regression lines in one page control. The frame owns the page control,
// the page changes, the shared layout routine, help, the info balloon and
// the assignment button of the page shown; each page is built and handled
// in a file of its own (regresptpunten.cpp, regresptzoeken.cpp).
#include <array>
#include <memory>

#include "modules/regression/regressielijnenpunten.h"
#include "modules/regression/regressielijnenzoeken.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;
class tballon;
class tgrafiekvlak;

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

    // Handlers the tests call as a user's action would.
    void infobuttonClick();
    void BitBtn6Click();
    void BitBtn8Click();
    void preparezoek();
    void bepaalzoeklijn();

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

    std::array<QWidget*, regresptpaginas> paginas_{};
    std::array<QAbstractButton*, regresptpaginas> editorknoppen_{};
    // Another window of this program was active since this one last was.
    bool andervensteractief_ = false;
};
