#pragma once
// The assignment window: the instruction texts and the lesson of the current
// assignment beside a module window, with the questions answered in place.
// Its place, page, scroll position and question live in the assignment, so
// the next module window shows it the same way.
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QRect>
#include <QSize>

#include "shell/base/opdrachtkoppeling.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTextTable;
class QTimer;
class QToolButton;
class TLMDSimpleLabel;
class TRichView;
class tquestion;
class tvragenstrook;
class twidgetcontrol;

// " L.. T.. W.. H..": the window's place in percent of the screen, rounded
// half to even, as the command line's L, T, W and H take it.
std::string plaatsinfo(const QRect& venster, const QSize& scherm);

class Teditorform : public Teditorvenster {
    Q_OBJECT
public:
    // `knop` is released when the window closes.
    Teditorform(QWidget* eigenaar, QAbstractButton* knop);
    ~Teditorform() override;

    int teksthoogte() const override;
    void scrollnaar(int positie) override;

    QStackedWidget* Notebook1 = nullptr;
    TRichView* Richedit1 = nullptr;
    TRichView* Richedit2 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // up
    tvragenstrook* PaintBox1 = nullptr;
    QToolButton* SpeedButton4 = nullptr; // down
    QWidget* strook = nullptr;           // the three above
    TRichView* opdracht1 = nullptr;      // the question page
    QPushButton* LMDShapeButton2 = nullptr;
    QLabel* LMDSimpleLabel1 = nullptr; // right answers
    QLabel* LMDSimpleLabel2 = nullptr; // wrong answers
    QTabBar* TabSet1 = nullptr;
    QTimer* Timer1 = nullptr;

    QPointer<QAbstractButton> knop;
    std::vector<QPointer<QTextTable>> tabellen;
    tquestion* huidig = nullptr;
    bool bezig = false;
    int labelnummer = 0;
    int antwoordnummer = 0;
    int stap = 20;

    void toonshow();
    void tooncaption();
    void afsluitenvraag();

    void FormShow();
    void FormClose();
    void FormCloseQuery();
    void FormHide();
    void TabSet1Change(int tab);
    void Timer1Timer();
    void PaintBox1MouseDown(int y);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void LMDShapeButton2Click();
    void opdracht1ControlAction(int itemnummer, QWidget* widget);
    void opdracht1ItemAction(QTextTable* tabel);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Escape closes it like the close button: no answers are lost.
    void reject() override;

private:
    void maakonderdelen();
    QWidget* maaklespagina();
    void bouwtabs();
    void bewaarplaats();
    void toontotalen();
    void kiesvraag(int n);
    void toonwoorden();
    // A label of the page that can be dragged and dropped on, lined up as
    // the page's labels, with `cursor`; null for any other widget.
    TLMDSimpleLabel* maaksleeplabel(QWidget* w, Qt::CursorShape cursor);
    void maakslot(QWidget* label);
    void maakwoord(QWidget* label);
    void toonuitslag(QWidget* w, bool goed);
    twidgetcontrol* adaptervoor(QWidget* w, int itemnummer);
    void losantwoorden();
    // Leaves the shown question, once, when the page is about to go.
    void bewaarvraag();

    std::vector<std::unique_ptr<twidgetcontrol>> adapters_;
    bool tabsgebouwd_ = false;
    bool woordentoevoegen_ = false;
    bool paginageladen_ = false; // opdracht1 shows `huidig`, not yet left
    bool paginaonleesbaar_ = false; // opdracht1 shows why `huidig`'s page cannot be shown
    bool getoond_ = false;       // shown once: its geometry is its own
    bool tekstladen_ = false;    // reloading the texts: the scroll position is no user's
};
