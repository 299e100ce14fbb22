#pragma once
// The data sheet: the window in which the current data set `huidigesetup`
// is shown and edited, as a records grid or as a record card, and from whose
// menus the analyses start. One class serves both modes: data analysis and
// Zorovuze (frequency tables and their charts).
#include <QPointer>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/setup.h"
#include "datasheet/kaart.h"
#include "datasheet/toonlijst.h"
#include "shell/base/showeditform.h"

class QAction;
class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class TDrawGrid;
class Tbladraster;

// The program-wide text size step of every data sheet: the grid text is
// 10 + step points, and never smaller than 6.
extern int32_t lettergroottestap;

class Tppnform : public TshoweditForm {
public:
    explicit Tppnform(QWidget* ouder = nullptr);
    ~Tppnform() override;

    // ---- state ----
    uint8_t dataplotmodus = 0;   // 1 in Zorovuze mode; set before prepareform
    uint8_t openenmogelijk = 1;  // 0: no New, Open, Close or import (the shown set is a module's)
    uint8_t vastestructuur = 0;  // 1: no variable or record is added, removed or redesigned
    uint8_t ontwerpslot = 0;     // 1: no variable-design window opens (values stay editable)
    uint8_t sluitend = 0;        // set when the window closes
    uint8_t bezig = 0;           // while 1 the records grid draws nothing
    // The shown data set belongs to a module that keeps it: the sheet never
    // replaces or frees it (New, Open, Close and the importers stay off).
    bool geleend = false;
    ttoonlijst showvarlist;
    tvariabele* huidigevariabele = nullptr;
    tvariabele* popupvariabele = nullptr;
    int32_t kaartrecord = 0;
    tpersoon* kaartpersoon = nullptr;
    int32_t letterbreedte = 8;
    tkaartindeling kaart;
    int laatstekolom = -1, laatsterij = -1;

    // ---- operations other code calls ----
    void prepareform();
    void prepareformulier();
    void maakcaption();
    void geeftelling();
    void invalidategrids();
    void MakeShowVarList();
    void zetlabels();
    void zetlabel1(tvariabele* v);
    void zetlabel2(tvariabele* v);
    void dosettings();
    bool labelsaan() const;
    bool kaartgetoond() const;
    // The menu item of the handler's name (e.g. "Frequentietabel1"), or null.
    QAction* menuitem(const std::string& naam) const;
    // Ends the modal run with the result (30: open the other mode).
    void done(int r) override;

    // ---- commands ----
    void Nieuw1Click();
    void Open1Click();
    void Opslaanbestand1Click();
    void OpslaanbestandAls1Click();
    void bewaar1Click();
    void Koppelen1Click();
    void Quibexversie101Click();
    void Printersetup1Click();
    void Naam2Click();
    void Help2Click();
    void Website1Click();
    void Sluiten1Click();
    void Hoofdmenu2Click();
    void SpeedButton13Click();  // to the other mode
    void Labels1Click();
    void Variabelenselecteren1Click();
    void Formulier1Click();
    void autofit();
    void ZETEERSTEVAST();
    void lettergrootte(int stap);
    void Wijzigen1Click();
    void Verwijderkenmerk1Click();
    void Toevoegenkenmerk1Click(int tag);
    void newvars(int kolom);
    void recordinvoegen(int index);
    void recordverwijderen(int index);
    void recordselecteren(int index);
    // Reads the file or address into the sheet as Open does after its dialog.
    bool openbestand(const std::string& naam);
    // Saves without asking a name when the data set has a path of its own.
    bool savefile(bool vraagnaam);
    // Whether this sheet may replace its data set (New, Open, Close, the
    // importers): not when a module lent it or switched New and Open off.
    bool magvervangen() const;
    // Makes `nieuw` the current data set and frees the previous one; callers
    // (the importers too) test magvervangen first, then run prepareform and
    // prepareformulier.
    void vervangsetup(std::unique_ptr<tsetup> nieuw);

    // ---- the records grid (page "record") ----
    Tbladraster* DrawGrid1;
    QToolButton* Button1;  // "..." of memo cells
    // ---- the record card (page "formul") ----
    QWidget* Panel4;
    QToolButton *SpeedButton1, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton8;
    QPushButton *BitBtn1, *BitBtn2;
    QLabel* kaartpositie;
    QWidget* Panel9;
    Tbladraster* DrawGrid2;
    QFrame* Panel6;
    QLabel* Panel7;
    QListView* ListBox2;
    // ---- around them ----
    QStackedWidget* Notebook1;
    QFrame* Panel2;  // the pick list of labels
    QLabel* Panel3;
    QListWidget* ListBox1;
    QStatusBar* StatusBar1;
    QLabel* statuspaneel0;
    QLabel* statuspaneel1;
    QWidget* Panel1;
    QWidget* Panel10;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Panel5;
    QFrame* Panel11;
    QToolButton *BitBtn6, *BitBtn7, *BitBtn8, *BitBtn4, *HelpBtn, *BitBtn3, *SpeedButton2, *SpeedButton7,
        *SpeedButton14, *editorbutton, *SpeedButton18, *SpeedButton19, *SpeedButton12;
    QToolButton *BitBtn9, *BitBtn10, *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14, *BitBtn15, *SpeedButton17,
        *SpeedButton3, *SpeedButton9, *SpeedButton10, *SpeedButton20, *SpeedButton21, *SpeedButton15,
        *SpeedButton13, *SpeedButton16, *SpeedButton11;
    QMenuBar* MainMenu3;
    QMenuBar* MainMenu1;
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    int HelpContext = 1570;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Construction (ppnform.cpp).
    void maakknoppenbalken();
    void maakmenus();
    void maakpopups();
    void maakpaginas();
    QAction* item(QMenu* menu, const char* naam, const char* caption, std::function<void()> f);
    QAction* later(QMenu* menu, const char* naam, const char* caption, const char* handler, int tag = 0);
    void FormActivate();
    void Notebook1PageChanged();
    void toonmenu();

    // The records grid (ppnraster.cpp).
    void verbindraster();
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, unsigned state, QPainter& p);
    void DrawGrid1SelectCell(int col, int row, bool& kan);
    void DrawGrid1GetEditText(int col, int row, QString& tekst);
    void DrawGrid1SetEditText(int col, int row, const QString& tekst);
    void DrawGrid1KeyPress(QChar& key, bool opkaart);
    bool DrawGrid1MouseDown(QMouseEvent* e);
    void DrawGrid1DblClick(bool opkaart);
    void Button1Click();
    void zetbewerkbaar(TDrawGrid* grid, bool aan);
    void verbreed(TDrawGrid* grid, int col, int breedte);
    void toonpopupvariabele(const QPoint& plek);
    void toonpopuprecord(int rij, const QPoint& plek);
    void bewaarlengte();
    tvariabele* rastervariabele(int col) const;
    tpersoon* rasterrecord(int row) const;
    void onthoudbewerking(TDrawGrid* grid, int veld, int recnr);
    void herstelbewerking();
    void naherstructureren();
    void zetkaartpersoon();
    void toonpopupvertraagd();
    bool dubbelklikwacht_ = false;
    void meldstatus(const std::string& melding);
    void zetrijen();
    // Widens the number column to the highest record number.
    void verbreednummerkolom();

    // The record card (ppnkaart.cpp).
    void verbindkaart();
    void DrawGrid2DrawCell(int col, int row, const QRect& rect, unsigned state, QPainter& p);
    void DrawGrid2SelectCell(int col, int row, bool& kan);
    void DrawGrid2GetEditText(int col, int row, QString& tekst);
    void DrawGrid2SetEditText(int col, int row, const QString& tekst);
    void DrawGrid2KeyDown(int& key);
    void DrawGrid2TopLeftChanged();
    bool DrawGrid2MouseDown(QMouseEvent* e);
    bool DrawGrid2MouseMove(QMouseEvent* e);
    bool DrawGrid2MouseUp(QMouseEvent* e);
    void drawgridomhoog(int delta);
    void drawgridverplaats(int delta);
    void gaandenaarrecord(int index);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();  // search
    void ListBox2Kies();
    tvariabele* kaartvariabele(int col, int row) const;
    int candrag(int x, int y) const;
    void autofitkaart();

    // Pick lists (ppnvariabelen.cpp).
    void maketablistbox(int veld, int recnr, bool alleenlezen, const QRect& cel, TDrawGrid* grid);
    void makemultipuntbox(int veld, int recnr, bool alleenlezen, int rij);
    void add_selection();

    QVBoxLayout* hoofdlayout_ = nullptr;
    std::map<std::string, QAction*> items_;
    QAction* Labels1 = nullptr;
    QAction* Vasteeerstekolom1 = nullptr;
    QAction* Formulier1 = nullptr;
    QAction* Hoofdmenu2 = nullptr;

    // The cell whose text was last fetched for editing (shown variable and
    // record by index, since a restructuring replaces the objects), and its
    // value then.
    TDrawGrid* bewerkgrid = nullptr;
    int bewerkveld = -1, bewerkrecnr = -1;
    tgegrecord bewerkwaarde;
    std::optional<std::string> bewerktekst;
    bool bewerkgewijzigd = false;  // the data set's changed flag when the edit began
    bool bewerkt = false;          // the edit stored something
    // The cell the pick list was opened for; record -1 for an empty row.
    int keuzeveld = -1, keuzerecnr = -1;
    int keuzerij = -1;
    TDrawGrid* keuzegrid = nullptr;
    // Column widths the painting asked for, applied after it.
    std::map<int, int> verbreding1_, verbreding2_;
    int markeerkolom = -1;  // the column or row the pop-up menus act on, drawn selected
    int markeerrij = -1;
    // Dragging a border of the card.
    int dragkolom = -1, dragstartx = 0, dragminx = 0, draglijnx = 0;
    bool draglijn = false;
    bool paginawissel_ = false;
};
