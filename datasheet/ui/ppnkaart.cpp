// The record card of the data sheet: one record at a time as a form of
// labelled fields, in as many column pairs as the window's height needs.
#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

#include "datasheet/celinvoer.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/ppnform.h"

namespace {

// Shows one record of `huidigesetup` as a form on DrawGrid2, where even columns hold variable
// names and odd columns their values. prepareformulier turns the height of Panel9 and the number
// of shown variables into the layout `kaart`, and kaartvariabele uses that layout to find the
// variable behind a cell for drawing, selecting and editing. The shown record is kept twice, as
// the index `kaartrecord` and the pointer `kaartpersoon`; whoever changes the index or the records
// calls zetkaartpersoon before the grids are repainted. Edits go straight into the data set, so
// the records grid is invalidated along with the card.
constexpr int kaartgrijpwaardelinks = 7, kaartgrijpwaarderechts = 4;
constexpr int kaartgrijpnaamlinks = 12, kaartgrijpnaamrechts = 7;
constexpr int kaartsmalst = 25;

// The search list: one line per record, made when it is drawn, so even a
// million records list at once.
class tzoekmodel : public QAbstractListModel {
public:
    tzoekmodel(QObject* ouder) : QAbstractListModel(ouder) {}
    void zet(const tsetup* d, const tvariabele* v)
    {
        // The reset makes the view drop its old rows and indexes; without it the view would go on
        // with the row count of the previous data set.
        beginResetModel();
        setup_ = d;
        variabele_ = v;
        endResetModel();
    }
    int rowCount(const QModelIndex& ouder) const override
    {
        // The list is flat, so a valid parent has no rows. Row numbers equal record indexes, and
        // BitBtn6Click and ListBox2Kies use them as such without conversion.
        return ouder.isValid() || !setup_ ? 0 : setup_->personen->Count();
    }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        // The row is tested against the present count, because records can be removed after the
        // view last asked for rowCount.
        if (rol != Qt::DisplayRole || !setup_ || !variabele_ || i.row() >= setup_->personen->Count())
            return {};
        std::string tekst;
        bool isgetal = false, rechts = false;
        setup_->geefwaardetekst(variabele_, setup_->personen->Items(i.row()), tekst, isgetal, rechts);
        return QString::fromStdString(zoekregel(i.row(), tekst));
    }

private:
    // Both pointers are borrowed, not owned, and must stay valid for as long as the view asks for
    // rows.
    const tsetup* setup_ = nullptr;
    const tvariabele* variabele_ = nullptr;
};

// Rows touch each other, so a cell's bottom line also closes the top of the cell below it; only
// the first row asks for a top line through `boven`.
void kaartkader(QPainter& p, const QRect& r, bool boven)
{
    p.setPen(Qt::black);
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (boven)
        p.drawLine(r.topLeft(), r.topRight());
}

} // namespace

void Tppnform::verbindkaart()
{
    DrawGrid2->setFixedRows(0);
    DrawGrid2->setFixedCols(0);
    // No grid lines and no default drawing: DrawGrid2DrawCell paints the borders itself, because
    // name and value cells need different ones and cells without a field need none.
    DrawGrid2->setGridLineWidth(0);
    DrawGrid2->setDefaultRowHeight(kaartveldhoogte);
    DrawGrid2->setDefaultDrawing(false);
    DrawGrid2->setOptions(goEditing | goDrawFocusSelected);
    DrawGrid2->setDefaultColWidth(120);
    // Around the fields the card is the window's face, not a white sheet.
    DrawGrid2->setFrameShape(QFrame::NoFrame);
    QPalette vlak = DrawGrid2->palette();
    vlak.setColor(QPalette::Base, vlak.color(QPalette::Button));
    DrawGrid2->setPalette(vlak);
    DrawGrid2->viewport()->setPalette(vlak);
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState s, QPainter& p) {
        DrawGrid2DrawCell(c, r, rect, s, p);
    };
    DrawGrid2->OnSelectCell = [this](int c, int r, bool& kan) { DrawGrid2SelectCell(c, r, kan); };
    DrawGrid2->OnGetEditText = [this](int c, int r, QString& t) { DrawGrid2GetEditText(c, r, t); };
    DrawGrid2->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid2SetEditText(c, r, t); };
    DrawGrid2->OnKeyDown = [this](int& k, Qt::KeyboardModifiers) { DrawGrid2KeyDown(k); };
    // Typing and double-clicking share their handlers with the records grid; `true` tells them
    // that the card is the source.
    DrawGrid2->OnKeyPress = [this](QChar& k) { DrawGrid1KeyPress(k, true); };
    DrawGrid2->OnDblClick = [this] { DrawGrid1DblClick(true); };
    DrawGrid2->OnTopLeftChanged = [this] { DrawGrid2TopLeftChanged(); };
    DrawGrid2->OnMouseDown = [this](QMouseEvent* e) { return DrawGrid2MouseDown(e); };
    DrawGrid2->OnMouseMove = [this](QMouseEvent* e) { return DrawGrid2MouseMove(e); };
    DrawGrid2->OnMouseUp = [this](QMouseEvent* e) { return DrawGrid2MouseUp(e); };
    DrawGrid2->OnPaintOver = [this](QPainter& p) {
        if (draglijn) {
            p.fillRect(QRect(draglijnx, 0, 2, DrawGrid2->viewport()->height()), Qt::black);
        }
    };
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { gaandenaarrecord(0); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { gaandenaarrecord(kaartrecord - 1); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { gaandenaarrecord(kaartrecord + 1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        gaandenaarrecord(huidigesetup ? huidigesetup->personen->Count() - 1 : 0);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    SpeedButton8->hide();
    QListView* lijst = ListBox2;
    // A view does not take ownership of its model, so the list is made its parent and frees it.
    // BitBtn6Click casts the model back to tzoekmodel, so no other model may be set here.
    lijst->setModel(new tzoekmodel(lijst));
    // Lets the view take one row's size for all of them; otherwise it would fetch the text of
    // every record to lay out the list.
    lijst->setUniformItemSizes(true);
}

void Tppnform::zetkaartpersoon()
{
    if (!huidigesetup || huidigesetup->personen->Count() == 0) {
        kaartpersoon = nullptr;
        return;
    }
    // Callers may leave an index just outside the range: -1 becomes 0, and after the last of five
    // records is removed index 4 becomes 3. The pointer is fetched again even if the index stays
    // the same, since another record may now be at that place.
    kaartrecord = std::clamp(kaartrecord, 0, huidigesetup->personen->Count() - 1);
    kaartpersoon = huidigesetup->personen->Items(kaartrecord);
}

tvariabele* Tppnform::kaartvariabele(int col, int row) const
{
    // Both cells of a pair give the same variable, so callers may pass the name column or the
    // value column. Places after the last variable give null.
    const int veld = kaartveld(kaart, col, row, static_cast<int>(showvarlist.size()));
    return veld >= 0 ? showvarlist[static_cast<size_t>(veld)] : nullptr;
}

void Tppnform::prepareformulier()
{
    if (!huidigesetup)
        return;
    const int n = static_cast<int>(showvarlist.size());
    Formulier1->setEnabled(n > 0);
    const int oudekolommen = DrawGrid2->ColCount();
    kaart = berekenkaart(Panel9->height(), n);
    DrawGrid2->setRowCount(kaart.rijen);
    DrawGrid2->setColCount(kaart.kolommen());
    // Widths are computed only when the number of columns changes, so widths set by dragging or
    // autofitkaart survive a later call with the same layout.
    if (DrawGrid2->ColCount() != oudekolommen || n == 0) {
        const QFontMetrics fm(DrawGrid2->font());
        for (int p = 0; p < kaart.paren; ++p) {
            int naam = 15;
            for (int r = 0; r < kaart.rijen; ++r)
                if (const tvariabele* v = kaartvariabele(2 * p, r))
                    naam = std::max(naam, fm.horizontalAdvance(QString::fromStdString(v->naam)));
            // Later pairs get 12 pixels extra because their name frame is drawn 10 pixels further
            // in, as a gap between pairs. A name of 60 pixels gives a column of 70 in the first
            // pair and 82 in the others.
            DrawGrid2->setColWidths(2 * p, naam + 10 + (p > 0 ? 12 : 0));
            DrawGrid2->setColWidths(2 * p + 1, 16 * letterbreedte + 10);
        }
    }
    if (kaart.eenpaar) {
        // A single pair does not fill the panel: the grid starts under SpeedButton1 and leaves
        // room beside its columns. With a name column of 90 and a value column of 138 the width is
        // 180 + 138 + 100 = 418, cut to what the panel has left but not below 100.
        const int breedte = 2 * DrawGrid2->ColWidths(0) + DrawGrid2->ColWidths(1) + 100;
        const int links = SpeedButton1->mapTo(Panel4, QPoint(0, 0)).x();
        DrawGrid2->setGeometry(links, 0, std::min(breedte, std::max(100, Panel9->width() - links)), Panel9->height());
    } else {
        DrawGrid2->setGeometry(0, 0, Panel9->width(), Panel9->height());
    }
    zetkaartpersoon();
    if (n > 0)
        DrawGrid2->FocusCell(1, 0);
    Vasteeerstekolom1->setEnabled(!kaartgetoond() && n > 1);
    invalidategrids();
}

void Tppnform::Formulier1Click()
{
    if (!huidigesetup)
        return;
    Panel2->hide();
    kaartpersoon = huidigesetup->personen->First();
    if (kaartgetoond()) {
        DrawGrid2->HideEditor();
        Notebook1->setCurrentIndex(0);
        HelpContext = 300;
        Formulier1->setText(QStringLiteral("Kaartenbak"));
        // Row 0 of the records grid is its heading, so record 0 is on row 1; the way back
        // subtracts the 1 again.
        DrawGrid1->setRow(std::min(kaartrecord + 1, DrawGrid1->RowCount() - 1));
        Vasteeerstekolom1->setEnabled(showvarlist.size() > 1);
        return;
    }
    Formulier1->setText(QStringLiteral("Datatabel"));
    if (huidigesetup->personen->Count() == 0) {
        vulrecordsaan(*huidigesetup, 0);
        kaartrecord = 0;
        zetrijen();
    } else {
        kaartrecord = DrawGrid1->Row() - 1;
    }
    zetkaartpersoon();
    // The page is switched first, because prepareformulier asks kaartgetoond and measures Panel9.
    Notebook1->setCurrentIndex(1);
    prepareformulier();
    HelpContext = 500;
}

void Tppnform::DrawGrid2DrawCell(int col, int row, const QRect& rect, unsigned, QPainter& p)
{
    if (!kaartpersoon || !huidigesetup)
        return;
    const QColor vlak = palette().color(QPalette::Button);
    const tvariabele* v = kaartvariabele(col, row);
    if (!v) {
        p.fillRect(rect, vlak);
        return;
    }
    const QFontMetrics fm(p.font());
    const int basis = rect.top() + 4 + fm.ascent();
    if (col % 2 == 0) {
        p.fillRect(rect, vlak);
        const int inspring = col == 0 ? 0 : 10;
        const QRect kader = rect.adjusted(inspring, 0, -1, -1);
        kaartkader(p, kader, row == 0);
        p.setClipRect(kader.adjusted(1, 1, -1, -1));
        p.drawText(rect.left() + (col == 0 ? 5 : 15), basis, QString::fromStdString(v->naam));
        return;
    }
    // The highlight follows the grid's own Col and Row, not the state passed in, which is why
    // DrawGrid2SelectCell repaints the whole grid.
    const bool gekozen = col == DrawGrid2->Col() && row == DrawGrid2->Row();
    p.fillRect(rect, gekozen ? palette().color(QPalette::Highlight) : QColor(Qt::white));
    p.setPen(Qt::black);
    p.drawLine(rect.topRight(), rect.bottomRight());
    if (row == 0)
        p.drawLine(rect.topLeft(), rect.topRight());
    const int veld = kaartveld(kaart, col, row, static_cast<int>(showvarlist.size()));
    // The bottom line is needed under the last row and under the last variable, which may end
    // halfway down a column.
    if (row == kaart.rijen - 1 || veld == static_cast<int>(showvarlist.size()) - 1)
        p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    std::string tekst;
    bool isgetal = false, rechts = false;
    huidigesetup->geefwaardetekst(v, kaartpersoon, tekst, isgetal, rechts);
    const QString t = QString::fromStdString(tekst);
    const int w = fm.horizontalAdvance(t);
    if (w > rect.width() - 10) {
        // The width cannot change during painting, so it is only requested and the text waits for
        // the next paint. In a column of 120, a text of 150 exceeds 110 and asks for 160; then 150
        // is no longer more than 150 and it is drawn.
        verbreed(DrawGrid2, col, w + 10);
        return;
    }
    p.setPen(gekozen ? QColor(Qt::white) : QColor(Qt::black));
    p.setClipRect(rect.adjusted(1, 1, -1, -1));
    // QRect's right edge is inclusive, hence the + 1. In a cell from 100 to 219 a right-aligned
    // text of 30 starts at 185 and ends 5 pixels before the border.
    p.drawText(rechts ? rect.right() + 1 - 5 - w : rect.left() + 2, basis, t);
}

void Tppnform::DrawGrid2SelectCell(int col, int row, bool& kan)
{
    const tvariabele* v = col % 2 == 1 ? kaartvariabele(col, row) : nullptr;
    kan = v != nullptr;
    if (!v)
        return;
    // A categorical variable shown by its labels is not typed into as text, and a fixed structure
    // blocks typing in the card altogether.
    zetbewerkbaar(DrawGrid2, !(v->iscategorisch() && labelsaan()) && !vastestructuur);
    DrawGrid2->Invalidate();
}

void Tppnform::DrawGrid2GetEditText(int col, int row, QString& tekst)
{
    tvariabele* v = kaartvariabele(col, row);
    tekst.clear();
    if (!v || !kaartpersoon) {
        // Forgets the previously remembered cell, so that a later restore cannot act on a field
        // that is no longer being edited.
        onthoudbewerking(DrawGrid2, -1, -1);
        return;
    }
    huidigevariabele = v;
    std::string t;
    bool isgetal = false, rechts = false;
    huidigesetup->geefwaardetekst(v, kaartpersoon, t, isgetal, rechts);
    tekst = QString::fromStdString(t);
    onthoudbewerking(DrawGrid2, kaartveld(kaart, col, row, static_cast<int>(showvarlist.size())), kaartrecord);
}

void Tppnform::DrawGrid2SetEditText(int col, int row, const QString& tekst)
{
    meldstatus({});
    tvariabele* v = kaartvariabele(col, row);
    if (!v || !kaartpersoon || vastestructuur)
        return;
    const tcelinvoer uit = zetveldtekst(*huidigesetup, *v, *kaartpersoon, tekst.toStdString(), labelsaan());
    // `bewerkt` is only ever raised here: a later text that is not stored must not hide that an
    // earlier one was.
    if (uit.opgeslagen)
        bewerkt = true;
    meldstatus(uit.melding);
    DrawGrid1->Invalidate();
}

void Tppnform::DrawGrid2KeyDown(int& key)
{
    switch (key) {
    case Qt::Key_Up:
        drawgridomhoog(-1);
        break;
    case Qt::Key_Down:
        drawgridomhoog(1);
        break;
    case Qt::Key_Left:
        // Two columns make one pair, so a step of 2 goes from value to value and skips the names.
        drawgridverplaats(-2);
        break;
    case Qt::Key_Right:
        drawgridverplaats(2);
        break;
    default:
        return;
    }
    // Clearing the key keeps the grid from also handling the arrow itself.
    key = 0;
    DrawGrid2TopLeftChanged();
}

void Tppnform::drawgridomhoog(int delta)
{
    int col = DrawGrid2->Col(), row = DrawGrid2->Row();
    if (kaartomhoog(kaart, col, row, delta))
        DrawGrid2->FocusCell(col, row);
    huidigevariabele = nullptr;
}

void Tppnform::drawgridverplaats(int delta)
{
    int col = DrawGrid2->Col(), row = DrawGrid2->Row();
    if (kaartverplaats(kaart, col, row, delta, static_cast<int>(showvarlist.size())))
        DrawGrid2->FocusCell(col, row);
}

// Keeps an even column at the left edge, so that a value never stands there without its name. With
// column 3 at the left, focus in column 5 scrolls back to 2, while focus in column 9 (6 further
// on) scrolls forward to 4. The even result ends the correction if setting it calls this again.
void Tppnform::DrawGrid2TopLeftChanged()
{
    const int links = DrawGrid2->LeftCol();
    if (links % 2 == 0)
        return;
    if (DrawGrid2->Col() - links < 5)
        DrawGrid2->setLeftCol(links - 1);
    else
        DrawGrid2->setLeftCol(links + 1);
}

void Tppnform::gaandenaarrecord(int index)
{
    if (!huidigesetup)
        return;
    // The editor closes before the record changes, since DrawGrid2SetEditText writes to
    // `kaartpersoon` and would otherwise put the text in the new record.
    DrawGrid2->HideEditor();
    const int n = huidigesetup->personen->Count();
    if (n == 0) {
        kaartpersoon = nullptr;
        invalidategrids();
        return;
    }
    kaartrecord = std::clamp(index, 0, n - 1);
    zetkaartpersoon();
    invalidategrids();
}

void Tppnform::BitBtn1Click()
{
    if (!huidigesetup || vastestructuur)
        return;
    DrawGrid2->HideEditor();
    const int n = huidigesetup->personen->Count();
    // In an empty data set this gives -1, so the new record is inserted at 0 and the increment
    // below makes it the current one.
    if (kaartrecord < 0 || kaartrecord >= n)
        kaartrecord = n - 1;
    voegrecordin(*huidigesetup, kaartrecord + 1);
    ++kaartrecord;
    zetkaartpersoon();
    zetrijen();
    geeftelling();
    invalidategrids();
}

void Tppnform::BitBtn2Click()
{
    if (!huidigesetup || vastestructuur)
        return;
    if (kaartrecord < 0 || kaartrecord >= huidigesetup->personen->Count())
        return;
    DrawGrid2->HideEditor();
    verwijderrecord(*huidigesetup, kaartrecord);
    // Must come before any repaint, as `kaartpersoon` still points to the removed record. The same
    // index now shows the next record, or the last one if the end was removed; with no records
    // left the pointer becomes null and the cells are not drawn.
    zetkaartpersoon();
    zetrijen();
    geeftelling();
    invalidategrids();
}

void Tppnform::BitBtn6Click()
{
    if (!huidigesetup || showvarlist.empty())
        return;
    DrawGrid2->HideEditor();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tvariabele* v = kaartvariabele(DrawGrid2->Col(), DrawGrid2->Row());
    // The focus can be on a place without a field; the search then lists the first shown variable.
    if (!v)
        v = showvarlist.front();
    Panel7->setText(QString::fromStdString(v->naam));
    QListView* lijst = ListBox2;
    static_cast<tzoekmodel*>(lijst->model())->zet(huidigesetup, v);
    QWidget* pagina = Panel6->parentWidget();
    const int hoogte = std::max(100, pagina->height() - Panel9->y() - 10 - Panel4->height());
    Panel6->setGeometry(pagina->width() / 4, Panel9->y(), std::max(240, pagina->width() / 4), hoogte);
    Panel6->show();
    Panel6->raise();
    if (kaartrecord >= 0)
        lijst->setCurrentIndex(lijst->model()->index(kaartrecord, 0));
    lijst->setFocus();
    QApplication::restoreOverrideCursor();
}

void Tppnform::ListBox2Kies()
{
    QListView* lijst = ListBox2;
    const QModelIndex i = lijst->currentIndex();
    if (!i.isValid())
        return;
    kaartrecord = i.row();
    zetkaartpersoon();
    invalidategrids();
    Panel6->hide();
    DrawGrid2->setFocus();
    DrawGrid2->ShowEditor();
}

// Gives the column whose right border is under the mouse, or -1. The border can be grabbed from
// both sides: just right of it the mouse is already in the next column, hence `col - 1`. Only the
// top row counts, and the first 12 pixels are left out because no column lies before them.
int Tppnform::candrag(int x, int y) const
{
    if (x <= 12 || DrawGrid2->RowCount() == 0)
        return -1;
    int col = -1, row = -1;
    DrawGrid2->MouseToCell(x, y, col, row);
    if (col < 0 || row != 0)
        return -1;
    const QRect r = DrawGrid2->CellRect(col, row);
    const int vanlinks = x - r.left();
    const int vanrechts = r.right() - x;
    const bool waarde = col % 2 == 1;
    const int links = waarde ? kaartgrijpwaardelinks : kaartgrijpnaamlinks;
    const int rechts = waarde ? kaartgrijpwaarderechts : kaartgrijpnaamrechts;
    if (vanlinks < links)
        return col - 1;
    if (vanrechts < rechts)
        return col;
    return -1;
}

bool Tppnform::DrawGrid2MouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() != Qt::LeftButton)
        return false;
    const int col = candrag(p.x(), p.y());
    if (col < 0)
        return false;
    const QRect r = DrawGrid2->CellRect(col, 0);
    if (r.isEmpty())
        return false;
    dragkolom = col;
    dragstartx = p.x();
    // The mouse position below which the column would become too narrow, corrected for where the
    // border was grabbed. For a column from 100 to 219 grabbed at 216 it is 100 + 25 - 3 = 122;
    // releasing at 123 gives a width of 120 + 123 - 216 = 27.
    dragminx = r.left() + kaartsmalst - (r.right() - p.x());
    DrawGrid2->HideEditor();
    draglijn = false;
    return true;
}

bool Tppnform::DrawGrid2MouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (dragkolom < 0) {
        if (candrag(p.x(), p.y()) >= 0)
            DrawGrid2->viewport()->setCursor(Qt::SplitHCursor);
        else
            DrawGrid2->viewport()->unsetCursor();
        return true;
    }
    const bool aanvaard = p.x() > dragminx;
    statuspaneel0->setText(aanvaard ? QStringLiteral("Accept") : QStringLiteral("Niet accepteer"));
    // Left of the limit the line disappears, and releasing there leaves the width as it was.
    draglijn = aanvaard;
    draglijnx = p.x();
    DrawGrid2->viewport()->update();
    return true;
}

bool Tppnform::DrawGrid2MouseUp(QMouseEvent* e)
{
    if (dragkolom < 0)
        return false;
    const int x = e->position().toPoint().x();
    if (x > dragminx)
        DrawGrid2->setColWidths(dragkolom, DrawGrid2->ColWidths(dragkolom) + x - dragstartx);
    dragkolom = -1;
    draglijn = false;
    geeftelling();
    DrawGrid2->Invalidate();
    // With a single pair the width of the grid itself depends on its columns. The number of
    // columns normally stays the same, so the dragged width is kept.
    if (kaart.eenpaar)
        prepareformulier();
    return true;
}

void Tppnform::autofitkaart()
{
    const QFontMetrics fm(DrawGrid2->font());
    for (int p = 0; p < kaart.paren; ++p) {
        int naam = 15;
        int letters = 4;
        for (int r = 0; r < kaart.rijen; ++r) {
            const tvariabele* v = kaartvariabele(2 * p, r);
            if (!v)
                continue;
            naam = std::max(naam, fm.horizontalAdvance(QString::fromStdString(v->naam)));
            letters = std::max(letters, langstewaarde(*huidigesetup, *v, true));
        }
        DrawGrid2->setColWidths(2 * p, naam + 10 + (p > 0 ? 12 : 0));
        // Names are measured in pixels, values in characters, from 4 up to 30. With a letter width
        // of 8 the value column becomes 42 to 250 pixels wide.
        DrawGrid2->setColWidths(2 * p + 1, std::min(letters, 30) * letterbreedte + 10);
    }
    prepareformulier();
}
