// The records grid of the data sheet: one row per record, one column per
// shown variable. Only the cells in view are drawn and asked for, so a data
// set of any size opens and scrolls at once.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/vars.h"
#include "datasheet/celinvoer.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/recordvensters.h"
#include "platform/beep.h"
#include "platform/taal.h"

namespace {

// goEditing is left out here because it is switched per cell: verbindraster adds it at the start
// and zetbewerkbaar turns it on and off from then on.
constexpr TGridOptions rasteropties =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goDrawFocusSelected | goColSizing;
constexpr char16_t rastertoetsenter = 13;
constexpr char16_t rastertoetsesc = 27;

// Qt takes a single ampersand in a menu text as the mark of a shortcut letter, so a name such as
// "R&D" is passed on as "R&&D" and shows as typed.
QString menutekst(const std::string& s)
{
    QString t = QString::fromStdString(s);
    t.replace(u'&', QStringLiteral("&&"));
    return t;
}

// A text drawn 4 pixels below the cell's top, 5 from its left or right edge.
void celtekst(QPainter& p, const QRect& r, const QString& t, bool rechts)
{
    const QFontMetrics fm(p.font());
    const int y = r.top() + 4 + fm.ascent();
    // QRect::right() is the last pixel inside the cell, hence the + 1. With left 100, width 80 and
    // a text 30 wide, x is 179 + 1 - 5 - 30 = 145, so the text ends at 175, 5 short of the edge at
    // 180.
    const int x = rechts ? r.right() + 1 - 5 - fm.horizontalAdvance(t) : r.left() + 5;
    p.drawText(x, y, t);
}

} // namespace

// Ties the events of DrawGrid1 to the form's methods. The false passed to the key and double-click
// handlers tells them that the event comes from DrawGrid1; with true they work on DrawGrid2.
void Tppnform::verbindraster()
{
    DrawGrid1->setOptions(rasteropties | goEditing);
    DrawGrid1->setDefaultRowHeight(22);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState s, QPainter& p) {
        DrawGrid1DrawCell(c, r, rect, s, p);
    };
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& kan) { DrawGrid1SelectCell(c, r, kan); };
    DrawGrid1->OnGetEditText = [this](int c, int r, QString& t) { DrawGrid1GetEditText(c, r, t); };
    DrawGrid1->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid1SetEditText(c, r, t); };
    DrawGrid1->OnKeyPress = [this](QChar& k) { DrawGrid1KeyPress(k, false); };
    DrawGrid1->OnDblClick = [this] { DrawGrid1DblClick(false); };
    DrawGrid1->OnMouseDown = [this](QMouseEvent* e) { return DrawGrid1MouseDown(e); };
    // Scrolling moves the cells under Button1, so the selection step is run again for the current
    // cell. It places the button anew, or hides it when the cell is out of view.
    DrawGrid1->OnTopLeftChanged = [this] {
        bool kan = true;
        DrawGrid1SelectCell(DrawGrid1->Col(), DrawGrid1->Row(), kan);
    };
}

// Column 1 is showvarlist[0]. The number column and the spare columns right of the variables give
// nullptr, which callers use as the test for "no variable here".
tvariabele* Tppnform::rastervariabele(int col) const
{
    const int i = col - 1;
    return i >= 0 && i < static_cast<int>(showvarlist.size()) ? showvarlist[static_cast<size_t>(i)] : nullptr;
}

// Row 1 is record 0. The header row, the spare rows below the records and a form without a data
// set give nullptr.
tpersoon* Tppnform::rasterrecord(int row) const
{
    const int i = row - 1;
    return huidigesetup && i >= 0 && i < huidigesetup->personen->Count() ? huidigesetup->personen->Items(i) : nullptr;
}

void Tppnform::zetbewerkbaar(TDrawGrid* grid, bool aan)
{
    const TGridOptions o = grid->Options();
    const TGridOptions n = aan ? (o | goEditing) : (o & ~TGridOptions(goEditing));
    if (n != o)
        grid->setOptions(n);
}

// Called while a cell is being painted, so the new width is noted and set later from the event
// loop. Requests for the same column keep the largest width.
void Tppnform::verbreed(TDrawGrid* grid, int col, int breedte)
{
    auto& wacht = grid == DrawGrid1 ? verbreding1_ : verbreding2_;
    const bool leeg = wacht.empty();
    int& w = wacht[col];
    w = std::max(w, breedte);
    // The first request into an empty map posts the timer; later ones join the same batch. This
    // holds only as long as the map is emptied on each run.
    if (!leeg)
        return;
    QTimer::singleShot(0, this, [this, grid] {
        auto& lijst = grid == DrawGrid1 ? verbreding1_ : verbreding2_;
        // The batch is taken out and the map cleared before a width is set, so that requests made
        // by a repaint in between start a new batch with its own timer.
        const auto klaar = std::move(lijst);
        lijst.clear();
        for (const auto& [c, b] : klaar)
            if (c < grid->ColCount() && grid->ColWidths(c) < b)
                grid->setColWidths(c, b);
    });
}

void Tppnform::DrawGrid1DrawCell(int col, int row, const QRect& rect, unsigned state, QPainter& p)
{
    if (bezig || !huidigesetup)
        return;
    const QFontMetrics fm(p.font());
    // Fixed cells keep their normal look; in the rest of the grid the cells of the marked column
    // or row get the highlight colours.
    const bool gemarkeerd = !(state & gdFixed) && (col == markeerkolom || row == markeerrij);
    if (gemarkeerd) {
        p.fillRect(rect, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
    }
    if (row == 0) {
        if (col == 0) {
            celtekst(p, rect, QStringLiteral("Nr"), false);
        } else if (const tvariabele* v = rastervariabele(col)) {
            const QString naam = QString::fromStdString(v->naam);
            const int w = fm.horizontalAdvance(naam);
            // A name that does not fit is not drawn cut off. The cell stays blank and asks for w +
            // 10 pixels, a width that passes this test at the next paint: a name of 95 in a cell
            // of 100 asks for 105.
            if (w > rect.width() - 10)
                verbreed(DrawGrid1, col, w + 10);
            else
                celtekst(p, rect, naam, true);
        }
        return;
    }
    const tpersoon* r = rasterrecord(row);
    if (!r)
        return;
    if (col == 0) {
        celtekst(p, rect, QString::number(row), false);
        // A record that does not count is shown by a diagonal through its number and, further
        // down, by grey cells.
        if (!r->meetellen) {
            p.setPen(Qt::black);
            p.drawLine(rect.bottomLeft(), rect.topRight());
        }
        return;
    }
    const tvariabele* v = rastervariabele(col);
    if (!v)
        return;
    std::string tekst;
    bool isgetal = false, rechts = true;
    huidigesetup->geefwaardetekst(v, r, tekst, isgetal, rechts);
    const QString t = QString::fromStdString(tekst);
    // Memo cells return before the width test, so a long memo never stretches its column. Their
    // white fill also covers the marking and the grey of a record that does not count.
    if (v->soort == soortmemo) {
        p.fillRect(rect, Qt::white);
        p.setPen(Qt::black);
        celtekst(p, rect, t, false);
        return;
    }
    // Filled after the marking, so the grey wins in a marked row or column.
    if (!r->meetellen)
        p.fillRect(rect, QColor(0x80, 0x80, 0x80));
    const int w = fm.horizontalAdvance(t);
    if (w > rect.width() - 10) {
        verbreed(DrawGrid1, col, w + 10);
        return;
    }
    celtekst(p, rect, t, v->soort != soorttekst);
}

// Runs when another cell is chosen, but is also called directly after scrolling and after a switch
// of the labels view. It must therefore give the same result when repeated for the same cell.
void Tppnform::DrawGrid1SelectCell(int col, int row, bool& kan)
{
    kan = true;
    if (markeerkolom >= 0 || markeerrij >= 0) {
        markeerkolom = markeerrij = -1;
        DrawGrid1->Invalidate();
    }
    tvariabele* v = rastervariabele(col);
    huidigevariabele = v;
    zetlabel2(v);
    zetlabel1(v);
    // A spare column stays open for typing unless the structure is fixed, since text entered there
    // can add variables through DrawGrid1SetEditText.
    if (!v) {
        zetbewerkbaar(DrawGrid1, !vastestructuur);
        Button1->hide();
        return;
    }
    // While labels are shown a categorical value is picked from the list, and a memo is edited in
    // its own window through Button1, so neither gets the cell editor.
    if ((v->iscategorisch() && labelsaan()) || v->soort == soortmemo)
        zetbewerkbaar(DrawGrid1, false);
    else
        zetbewerkbaar(DrawGrid1, !vastestructuur);
    if (v->soort == soortmemo && rasterrecord(row)) {
        // Placed once the cell is in view.
        QTimer::singleShot(0, this, [this, col, row] {
            const QRect r = DrawGrid1->CellRect(col, row);
            // The selection may have moved before the timer ran. A late call for the old cell then
            // hides the button instead of placing it there; a newly chosen memo cell has its own
            // call waiting.
            if (r.isEmpty() || DrawGrid1->Col() != col || DrawGrid1->Row() != row) {
                Button1->hide();
                return;
            }
            Button1->move(r.right() + 1 - 23, r.top() + 1);
            Button1->show();
            Button1->raise();
        });
    } else {
        Button1->hide();
    }
}

// Keeps what Esc needs to undo an edit: the grid, the cell, its value and the state of the changed
// flag. A field or record of -1 means that there is nothing to bring back.
void Tppnform::onthoudbewerking(TDrawGrid* grid, int veld, int recnr)
{
    bewerkgrid = grid;
    bewerkveld = veld;
    bewerkrecnr = recnr;
    bewerkt = false;
    bewerkgewijzigd = huidigesetup && huidigesetup->gewijzigd;
    bewerktekst.reset();
    if (veld < 0 || recnr < 0 || !huidigesetup)
        return;
    const tvariabele* v = showvarlist[static_cast<size_t>(veld)];
    huidigesetup->leeswaarde(*v, huidigesetup->personen->Items(recnr), bewerkwaarde);
    // The cell's own text changes while the user types: keep a copy.
    if (bewerkwaarde.tekst)
        bewerktekst = *bewerkwaarde.tekst;
    // The pointer is turned to the form's own copy, which lasts until the next edit begins. It is
    // null when the cell held no text.
    bewerkwaarde.tekst = bewerktekst ? &*bewerktekst : nullptr;
}

// Puts back the value kept by onthoudbewerking. The indexes are checked again because variables or
// records may have been removed since the edit began.
void Tppnform::herstelbewerking()
{
    if (!huidigesetup || bewerkveld < 0 || bewerkrecnr < 0 || bewerkveld >= static_cast<int>(showvarlist.size()) ||
        bewerkrecnr >= huidigesetup->personen->Count())
        return;
    // bewerkt is set once DrawGrid1SetEditText has stored something; without that the record still
    // holds its old value.
    if (!bewerkt)
        return;
    huidigesetup->zetwaarde(*showvarlist[static_cast<size_t>(bewerkveld)], *huidigesetup->personen->Items(bewerkrecnr),
                            bewerkwaarde);
    // Set after zetwaarde, so that the changed flag ends as it was before the edit, whatever
    // storing the value did to it.
    huidigesetup->gewijzigd = bewerkgewijzigd;
    bewerkt = false;
    invalidategrids();
}

void Tppnform::DrawGrid1GetEditText(int col, int row, QString& tekst)
{
    tvariabele* v = rastervariabele(col);
    tpersoon* r = rasterrecord(row);
    // A cell without a variable or record opens empty and has no old value, so the kept edit is
    // wiped. Otherwise Esc could restore an earlier cell.
    if (!v || !r) {
        tekst.clear();
        onthoudbewerking(DrawGrid1, -1, -1);
        return;
    }
    // Lets kaartrecord follow the record being edited; kaartrecord counts from 0 and the rows from
    // 1.
    kaartrecord = row - 1;
    huidigevariabele = v;
    std::string t;
    bool isgetal = false, rechts = false;
    huidigesetup->geefwaardetekst(v, r, t, isgetal, rechts);
    tekst = QString::fromStdString(t);
    onthoudbewerking(DrawGrid1, col - 1, row - 1);
}

// Call this once showvarlist is up to date, because the current variable is looked up in it by
// column. Clearing popupvariabele also makes a delayed pop-up menu that is still waiting do
// nothing.
void Tppnform::naherstructureren()
{
    // Every variable and record object may have been replaced.
    huidigevariabele = rastervariabele(DrawGrid1->Col());
    popupvariabele = nullptr;
    zetkaartpersoon();
}

void Tppnform::zetrijen()
{
    if (!huidigesetup)
        return;
    const int n = huidigesetup->personen->Count();
    // The count includes the header, so 100 records give 110 rows: the header, rows 1 to 100 and
    // nine empty rows in which new records can be typed.
    DrawGrid1->setRowCount(n + 10);
    verbreednummerkolom();
}

void Tppnform::verbreednummerkolom()
{
    // The number column holds the highest record number whole, with the
    // cell's margins of 5 pixels each side.
    if (!huidigesetup || DrawGrid1->ColCount() < 1)
        return;
    const QFontMetrics fm(DrawGrid1->font());
    const int n = std::max(1, huidigesetup->personen->Count());
    const int breed = std::max(fm.horizontalAdvance(QString::number(n)), fm.horizontalAdvance(QStringLiteral("Nr"))) + 10;
    if (DrawGrid1->ColWidths(0) < breed)
        DrawGrid1->setColWidths(0, breed);
}

void Tppnform::meldstatus(const std::string& melding) { statuspaneel1->setText(QString::fromStdString(melding)); }

// zetceltekst does the storing and reports what it had to add. The form then brings its lists,
// rows and pointers up to date before it redraws.
void Tppnform::DrawGrid1SetEditText(int col, int row, const QString& tekst)
{
    if (vastestructuur || !huidigesetup)
        return;
    const tcelinvoer uit = zetceltekst(*huidigesetup, showvarlist, col - 1, row - 1, tekst.toStdString(),
                                       labelsaan(), vastestructuur);
    // The order matters: the list is rebuilt first, then the pointers are renewed from it, and
    // huidigevariabele comes last because naherstructureren sets it to the variable of the current
    // column.
    if (uit.nieuwevariabelen) {
        MakeShowVarList();
        naherstructureren();
        huidigevariabele = uit.variabele;
        geeftelling();
    }
    if (uit.nieuwerecords) {
        zetrijen();
        zetkaartpersoon();
        geeftelling();
    }
    if (uit.opgeslagen) {
        bewerkt = true;
        if (uit.nieuwevariabelen || uit.nieuwerecords) {
            // Esc brings back only this cell; what was added stays.
            bewerkgewijzigd = true;
            // The column typed in can lie past the last variable shown. With 7 variables and
            // column 9 the index becomes min(8, 6) = 6.
            bewerkveld = static_cast<int>(showvarlist.size()) > 0 ? std::min<int>(col - 1, showvarlist.size() - 1) : -1;
            bewerkrecnr = row - 1;
            bewerkwaarde = tgegrecord();
            // The cell did not exist before the edit, so its old value is "missing" and Esc
            // empties it.
            bewerkwaarde.intwaarde = ontbrekendint;
            bewerkwaarde.realwaarde = ontbrekend;
            bewerktekst.reset();
        }
    }
    // New variables or records change more than one cell, so the whole grid is redrawn; otherwise
    // the edited cell is enough.
    if (uit.nieuwevariabelen || uit.nieuwerecords)
        DrawGrid1->Invalidate();
    else
        DrawGrid1->InvalidateCell(col, row);
    meldstatus(uit.melding);
}

// Handles keys for both grids. Setting key to a null QChar swallows the key; leaving it as it is
// lets it through to the cell.
void Tppnform::DrawGrid1KeyPress(QChar& key, bool opkaart)
{
    TDrawGrid* grid = opkaart ? static_cast<TDrawGrid*>(DrawGrid2) : DrawGrid1;
    tvariabele* v = nullptr;
    bool isrecord = false;
    int veld = -1, recnr = -1;
    if (opkaart) {
        veld = kaartveld(kaart, DrawGrid2->Col(), DrawGrid2->Row(), static_cast<int>(showvarlist.size()));
        v = veld >= 0 ? showvarlist[static_cast<size_t>(veld)] : nullptr;
        isrecord = kaartpersoon != nullptr;
        recnr = kaartrecord;
    } else {
        v = rastervariabele(DrawGrid1->Col());
        veld = DrawGrid1->Col() - 1;
        isrecord = rasterrecord(DrawGrid1->Row()) != nullptr;
        recnr = isrecord ? DrawGrid1->Row() - 1 : -1;
    }
    // Without a variable there is no kind to test the key against, so it passes unchanged and can
    // start a new variable.
    if (!v)
        return;
    const char16_t c = key.unicode();
    // Enter moves one column to the right in DrawGrid1 and stays put in the last one; in DrawGrid2
    // drawgridomhoog does the moving.
    if (c == rastertoetsenter) {
        if (opkaart)
            drawgridomhoog(1);
        else if (DrawGrid1->Col() + 1 < DrawGrid1->ColCount())
            DrawGrid1->setCol(DrawGrid1->Col() + 1);
        key = QChar();
        return;
    }
    if (c == rastertoetsesc) {
        // Esc restores only when the kept edit belongs to the current cell of this grid. The
        // editor is closed first, so that putting back the old value is the last step.
        if (bewerkgrid == grid && bewerkveld == veld && bewerkrecnr == recnr && recnr >= 0) {
            grid->HideEditor();
            herstelbewerking();
            key = QChar();
        }
        return;
    }
    switch (toetsfilter(v, vastestructuur, isrecord, c)) {
    case ttoetsuitkomst::door:
        return;
    case ttoetsuitkomst::slikken:
        key = QChar();
        return;
    case ttoetsuitkomst::weigeren:
        systeembeep();
        key = QChar();
        return;
    case ttoetsuitkomst::decimaalteken:
        systeembeep();
        key = QChar();
        TaalMessageDlg(decimaaltekenmelding(*v), "", mtWarning, mbOK);
        return;
    case ttoetsuitkomst::kieslijst:
        key = QChar();
        // The value will come from the list, so the cell editor is switched off before the list
        // opens beside the cell.
        zetbewerkbaar(grid, false);
        maketablistbox(veld, recnr, vastestructuur, grid->CellRect(grid->Col(), grid->Row()), grid);
        return;
    }
}

// Deals with presses on the header, on the record numbers and with the right button. Ordinary left
// presses in the data return false, as do presses where nothing is done.
bool Tppnform::DrawGrid1MouseDown(QMouseEvent* e)
{
    if (vastestructuur || !huidigesetup)
        return false;
    int col = -1, row = -1;
    const QPoint p = e->position().toPoint();
    DrawGrid1->MouseToCell(p.x(), p.y(), col, row);
    // Noted for presses that are not dealt with here too: the double click, the adding of
    // variables and the pick list read these later.
    laatstekolom = col;
    laatsterij = row;
    if (col < 0)
        return false;
    const bool rechts = e->button() == Qt::RightButton;
    const int n = static_cast<int>(showvarlist.size());
    if (col >= 1) {
        if (!rechts && row != 0)
            return false;
        // A press on the header border sizes the column.
        if (!rechts && DrawGrid1->viewport()->cursor().shape() == Qt::SplitHCursor)
            return false;
        // With 5 variables shown, column 6 is the first spare one and adds a single variable. A
        // press in column 8 goes to newvars and asks for three, up to and including that column.
        if (col > n + 1) {
            newvars(col);
            return true;
        }
        if (col == n + 1) {
            popupvariabele = nullptr;
            Toevoegenkenmerk1Click(0);
            return true;
        }
        // Here col lies between 1 and n, since the spare columns have been handled above, so the
        // index is in range.
        popupvariabele = showvarlist[static_cast<size_t>(col - 1)];
        zetlabel2(popupvariabele);
        zetlabel1(popupvariabele);
        markeerkolom = col;
        markeerrij = -1;
        DrawGrid1->Invalidate();
        if (rechts) {
            toonpopupvariabele(e->globalPosition().toPoint());
        } else {
            // A second press makes it a double click, which designs the variable instead.
            dubbelklikwacht_ = true;
            QTimer::singleShot(QApplication::doubleClickInterval(), this, [this] { toonpopupvertraagd(); });
        }
        return true;
    }
    if (row >= 1 && rasterrecord(row)) {
        markeerrij = row;
        markeerkolom = -1;
        DrawGrid1->Invalidate();
        if (rechts) {
            const QRect r = DrawGrid1->CellRect(col, row);
            toonpopuprecord(row, DrawGrid1->viewport()->mapToGlobal(QPoint(r.right() - 10, r.bottom() - 4)));
        }
        return true;
    }
    return false;
}

// Runs after the double-click time. DrawGrid1DblClick clears the flag, which cancels the menu;
// clearing it here keeps a second waiting timer from showing the menu again.
void Tppnform::toonpopupvertraagd()
{
    if (!dubbelklikwacht_ || !popupvariabele)
        return;
    dubbelklikwacht_ = false;
    toonpopupvariabele(QCursor::pos());
}

// Fits the shared menu to popupvariabele before showing it. Texts, visibility and enabling are set
// anew each time, because the same items serve every variable.
void Tppnform::toonpopupvariabele(const QPoint& plek)
{
    tvariabele* v = popupvariabele;
    if (!v)
        return;
    const QString naam = menutekst(v->naam);
    const bool zorovuze = dataplotmodus;
    const bool getal = v->soort == soortgeheel || v->soort == soortreal;
    menuitem("Toevoegenkenmerk1")->setText(QStringLiteral("Invoegen na variabele %1").arg(naam));
    menuitem("Voorkenmerk1")->setText(QStringLiteral("Invoegen voor variabele %1").arg(naam));
    menuitem("Wijzigen1")->setText(QStringLiteral("&Wijzigen %1 ").arg(naam));
    menuitem("Datatransformatie1")->setText(QStringLiteral("Omrekenen %1").arg(naam));
    menuitem("Datatransformatie1")->setVisible(getal);
    menuitem("Verwijderkenmerk1")->setText(QStringLiteral("&Verwijder %1").arg(naam));
    menuitem("Sorteren2")->setText(QStringLiteral("Sorteren %1").arg(naam));
    menuitem("Sorteren2")->setEnabled(v->soort != soortmultipunt);
    menuitem("Splitsingopheffen2")->setEnabled(huidigesetup && huidigesetup->gesplitst);
    // Splitting, filtering and recoding are hidden in plot mode. The frequency items below are the
    // reverse: they show in plot mode alone, and then only for numeric variables.
    for (const char* n : {"Splitsen1", "Splitsingopheffen2", "Selectiefilter1", "Verwijdernietgeselecteerderecords1",
                          "Selectieopheffen2", "Hercoderen2"})
        menuitem(n)->setVisible(!zorovuze);
    menuitem("Relatievefrequentie1")->setText(QStringLiteral("Relatieve frequentie %1").arg(naam));
    menuitem("Cumulatievefrequentie2")->setText(QStringLiteral("Cumulatieve frequentie %1").arg(naam));
    menuitem("Cumfrequentie1")->setText(QStringLiteral("Cumulatieve relatieve frequentie %1").arg(naam));
    for (const char* n : {"Relatievefrequentie1", "Cumulatievefrequentie2", "Cumfrequentie1"})
        menuitem(n)->setVisible(zorovuze && getal);
    for (const char* n : {"Toevoegenkenmerk1", "Voorkenmerk1", "Wijzigen1", "Verwijderkenmerk1"})
        menuitem(n)->setEnabled(!vastestructuur);
    PopupMenu1->exec(plek);
}

void Tppnform::toonpopuprecord(int rij, const QPoint& plek)
{
    const tpersoon* r = rasterrecord(rij);
    if (!r)
        return;
    const QString nr = QString::number(rij);
    QAction* sel = menuitem("Selecterenrecord1");
    // The text names what a click will do, so a record that counts now is offered for deselecting.
    sel->setText((r->meetellen ? QStringLiteral("Deselecteren record  ") : QStringLiteral("Selecteren record  ")) + nr);
    sel->setVisible(!dataplotmodus);
    menuitem("Verwijderrecord1")->setText(QStringLiteral("Verwijder record ") + nr);
    menuitem("Invoegenvoor1")->setText(QStringLiteral("Invoegen record voor record ") + nr);
    menuitem("Invoegenna1")->setText(QStringLiteral("Invoegen record na record ") + nr);
    for (const char* n : {"Verwijderrecord1", "Invoegenvoor1", "Invoegenna1"})
        menuitem(n)->setEnabled(!vastestructuur);
    PopupMenu2->exec(plek);
}

void Tppnform::recordinvoegen(int index)
{
    if (!huidigesetup || vastestructuur)
        return;
    // An index equal to the count is allowed and lies just past the last record. With 10 records,
    // 15 becomes 10 and -1 becomes 0.
    index = std::clamp(index, 0, huidigesetup->personen->Count());
    voegrecordin(*huidigesetup, index);
    zetrijen();
    zetkaartpersoon();
    geeftelling();
    invalidategrids();
}

void Tppnform::recordverwijderen(int index)
{
    // verwijderrecord stands last in the test, so it is reached only when deleting is allowed; if
    // it returns false the form is left as it was.
    if (!huidigesetup || vastestructuur || !verwijderrecord(*huidigesetup, index))
        return;
    zetrijen();
    // Keeps kaartrecord within the shorter list: with 10 records and kaartrecord 9, one deletion
    // makes it 8. It becomes -1 when no record is left.
    kaartrecord = std::min(kaartrecord, huidigesetup->personen->Count() - 1);
    zetkaartpersoon();
    geeftelling();
    invalidategrids();
}

void Tppnform::recordselecteren(int index)
{
    if (!huidigesetup || index < 0 || index >= huidigesetup->personen->Count())
        return;
    tpersoon* r = huidigesetup->personen->Items(index);
    r->meetellen = !r->meetellen;
    // Extremes and statistics depend on which records count, so the stored ones are dropped after
    // the switch.
    huidigesetup->wisextremen();
    huidigesetup->statgeldig1 = huidigesetup->statgeldig2 = false;
    geeftelling();
    invalidategrids();
}

void Tppnform::DrawGrid1DblClick(bool opkaart)
{
    if (!huidigesetup)
        return;
    // Cancels the pop-up menu that the first press on the header has put on hold.
    dubbelklikwacht_ = false;
    int veld = -1, recnr = -1, rij = 0;
    TDrawGrid* grid = opkaart ? static_cast<TDrawGrid*>(DrawGrid2) : DrawGrid1;
    if (opkaart) {
        veld = kaartveld(kaart, DrawGrid2->Col(), DrawGrid2->Row(), static_cast<int>(showvarlist.size()));
        recnr = kaartpersoon ? kaartrecord : -1;
        rij = kaartrecord + 1;
    } else {
        if (laatsterij == 0 && rastervariabele(laatstekolom)) {
            if (vastestructuur)
                return;
            // Wijzigen1Click works on popupvariabele, so it must be set to the variable of the
            // pressed header first.
            popupvariabele = rastervariabele(laatstekolom);
            Wijzigen1Click();
            return;
        }
        veld = DrawGrid1->Col() - 1;
        rij = DrawGrid1->Row();
        // An empty row gives -1 but does not stop the double click: the records up to that row are
        // made once a value has been chosen.
        recnr = rasterrecord(rij) ? rij - 1 : -1;
        if (!rastervariabele(DrawGrid1->Col()) || rij < 1)
            return;
    }
    if (veld < 0)
        return;
    tvariabele* v = showvarlist[static_cast<size_t>(veld)];
    if (v->iscategorisch()) {
        zetbewerkbaar(grid, false);
        maketablistbox(veld, recnr, vastestructuur, grid->CellRect(grid->Col(), grid->Row()), grid);
        keuzerij = rij;
    } else if (v->soort == soortmultipunt && v->indeling->opties->Count() >= 2) {
        grid->HideEditor();
        makemultipuntbox(veld, recnr, vastestructuur, rij);
    }
}

void Tppnform::Button1Click()
{
    if (!huidigesetup)
        return;
    tvariabele* v = rastervariabele(DrawGrid1->Col());
    tpersoon* r = rasterrecord(DrawGrid1->Row());
    if (!v || !r || v->soort != soortmemo)
        return;
    Tmaakmemoform d(this);
    d.setWindowTitle(QString::fromStdString("Memo " + v->naam));
    // positie counts from 1 and geeftekst from 0. A null result means that the record has no memo
    // text and opens an empty window.
    const std::string* oud = r->geeftekst(v->positie - 1);
    d.Memo1->setPlainText(oud ? QString::fromStdString(*oud) : QString());
    d.Memo1->setReadOnly(vastestructuur);
    d.move(Button1->mapToGlobal(QPoint(0, Button1->height())));
    if (d.exec() != QDialog::Accepted || vastestructuur)
        return;
    const std::string nieuw = d.Memo1->toPlainText().toStdString();
    tgegrecord w;
    // An emptied memo is stored as no text, not as an empty one. The pointer refers to the local
    // nieuw, which must stay alive until zetwaarde has returned.
    w.tekst = nieuw.empty() ? nullptr : &nieuw;
    huidigesetup->zetwaarde(*v, *r, w);
    DrawGrid1->Invalidate();
}

void Tppnform::autofit()
{
    if (!huidigesetup)
        return;
    if (kaartgetoond()) {
        autofitkaart();
        return;
    }
    const QFontMetrics fm(DrawGrid1->font());
    // Sets the number column back to six digits, which may narrow it; the next call widens it
    // again if the highest record number needs more.
    DrawGrid1->setColWidths(0, fm.horizontalAdvance(QStringLiteral("999999")) + 10);
    verbreednummerkolom();
    for (size_t i = 0; i < showvarlist.size(); ++i) {
        const tvariabele* v = showvarlist[i];
        const int naam = fm.horizontalAdvance(QString::fromStdString(v->naam));
        // The width is counted in whole letters plus the two margins: 12 letters of 8 pixels give
        // 12 * 8 + 10 = 106.
        const int letters = autofitletters(*huidigesetup, *v, naam, letterbreedte);
        DrawGrid1->setColWidths(static_cast<int>(i) + 1, letters * letterbreedte + 10);
    }
    bewaarlengte();
}

void Tppnform::bewaarlengte()
{
    // Keeps the present column widths with the variables, since MakeShowVarList sets the columns
    // from the variables again. The :: picks the free function, which the method of the same name
    // would otherwise hide.
    for (size_t i = 0; i < showvarlist.size(); ++i)
        ::bewaarlengte(*showvarlist[i], DrawGrid1->ColWidths(static_cast<int>(i) + 1), letterbreedte);
}

void Tppnform::ZETEERSTEVAST()
{
    // With one variable or none, fixing the first would leave no variable free to scroll, so the
    // check mark is taken back.
    if (showvarlist.size() <= 1) {
        Vasteeerstekolom1->setChecked(false);
        return;
    }
    // The item's own check mark has toggled already.
    DrawGrid1->setFixedCols(Vasteeerstekolom1->isChecked() ? 2 : 1);
}

void Tppnform::lettergrootte(int stap)
{
    // The size is 10 points plus the step. At step -4 it is 6 points, and a further step down is
    // refused.
    if (stap < 0 && 10 + lettergroottestap <= 6)
        return;
    lettergroottestap += stap;
    QFont f = DrawGrid1->font();
    f.setPointSize(10 + lettergroottestap);
    DrawGrid1->setFont(f);
    DrawGrid2->setFont(f);
    const QFontMetrics fm(f);
    // The row height follows the font: a height of 16 gives round(17.6) + 5 = 23 pixels.
    DrawGrid1->setDefaultRowHeight(static_cast<int>(std::lround(fm.height() * 1.1)) + 5);
    // Must come before autofit, which reckons in letterbreedte; that is measured here for the new
    // font.
    MakeShowVarList();
    autofit();
}
