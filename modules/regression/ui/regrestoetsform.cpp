/*
 * Builds and runs the window with the tests of a fitted model, leaving the figures and cell texts
 * to the member `toetsen`. The caller fills that member first and then calls prepareform, which
 * loads captions, row counts and the level, computes the prediction and fits the column widths.
 * After that, typing an X or a level stores the value in `toetsen` and recomputes just the
 * prediction. The grids hold no text: their draw handlers ask `toetsen` for each cell while
 * painting, so a changed figure needs a repaint and no copying. The flag bezig_ keeps the field
 * handlers quiet while prepareform fills the fields itself.
 */
#include "modules/regression/ui/regrestoetsform.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "core/help.h"
#include "core/numbertext.h"
#include "modules/regression/puntenwolktekst.h"
#include "modules/regression/ui/regrkanskeuze.h"
#include "modules/regression/ui/regrrooster.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/uitvoer.h"
#include "platform/drawgrid.h"

namespace {

constexpr int toets_helpcontext = 1360;
constexpr int toets_rij = 22;
// The residual grid's widths follow the first rows; a million rows are not measured.
constexpr int toets_gemetenrijen = 1000;

QString toets_q(const std::string& s) { return QString::fromStdString(s); }

// Escapes both parts before adding the superscript tags, because variable names can end up in the
// text and the labels read it as rich text: a name containing a less-than sign would otherwise be
// taken for a tag.
QString toets_html(const tverheven& t)
{
    QString h = toets_q(t.tekst).toHtmlEscaped();
    if (!t.exponent.empty())
        h += QStringLiteral("<sup>") + toets_q(t.exponent).toHtmlEscaped() + QStringLiteral("</sup>");
    return h;
}

// Returns a grid without a parent; the layout it is added to gives it one, and with that an owner.
// The default is one header row and no fixed columns.
TDrawGrid* toets_rooster(int kolommen, int rijen)
{
    auto* g = new TDrawGrid;
    g->setColCount(kolommen);
    g->setRowCount(rijen);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setDefaultRowHeight(toets_rij);
    g->setDefaultColWidth(90);
    return g;
}

enum class toets_uitlijning { links, midden, rechts };

// The margin counts on both sides, so one value serves left and right alignment; `boven` only
// moves the top edge down.
void toets_tekst(QPainter& p, const QRect& r, const std::string& t, toets_uitlijning u, int marge, int boven)
{
    const QRect vak = r.adjusted(marge, boven, -marge, 0);
    const Qt::Alignment a = u == toets_uitlijning::links    ? Qt::AlignLeft
                            : u == toets_uitlijning::midden ? Qt::AlignHCenter
                                                            : Qt::AlignRight;
    p.drawText(vak, int(a | Qt::AlignTop), toets_q(t));
}

// Columns at least as wide as their texts plus 10.
void toets_breedtes(TDrawGrid* g, int rijen, const std::function<std::string(int, int)>& cel)
{
    // Measures in the grid's own font. Each column starts from its present width, so it can grow
    // but not shrink: at 90 pixels a text of 95 gives 105, while a text of 70 leaves it at 90.
    const QFontMetrics fm(g->font());
    for (int k = 0; k < g->ColCount(); ++k) {
        int b = g->ColWidths(k);
        for (int r = 0; r < rijen; ++r)
            b = std::max(b, fm.horizontalAdvance(toets_q(cel(k, r))) + 10);
        g->setColWidths(k, b);
    }
}

} // namespace

// Lays out the three tabs, then sets the draw handlers, and makes the connections last, so that
// filling the widgets here sets off no handler. Row counts given here hold until prepareform sets
// those of the actual model.
Tregrestoetsform::Tregrestoetsform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Toetsen"));
    resize(760, 520);
    auto* hoofd = new QVBoxLayout(this);

    auto* boven = new QHBoxLayout;
    auto* teksten = new QVBoxLayout;
    Label1 = new QLabel;
    Label1->setTextFormat(Qt::RichText);
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Label3 = new QLabel;
    Label3->setTextFormat(Qt::RichText);
    teksten->addWidget(Label1);
    teksten->addWidget(Label3);
    boven->addLayout(teksten, 1);
    // Adds each button to the top row at once, so the order of the calls below is the order on
    // screen.
    auto knop = [&boven](const char* tekst, const char* hint) {
        auto* b = new QPushButton(QString::fromUtf8(tekst));
        b->setToolTip(QString::fromUtf8(hint));
        boven->addWidget(b);
        return b;
    };
    HelpBtn = knop("Help", "Help");
    BitBtn4 = knop("Uitvoer", "Uitvoer");
    BitBtn1 = knop("Verlaten", "Verlaten");
    BitBtn2 = knop("Word", "Word");
    hoofd->addLayout(boven);

    PageControl1 = new QTabWidget;
    hoofd->addWidget(PageControl1, 1);

    auto* toetsen_ = new QWidget;
    auto* tl = new QVBoxLayout(toetsen_);
    DrawGrid1 = toets_rooster(5, 3);
    DrawGrid1->setFixedHeight(4 * toets_rij + 6);
    tl->addWidget(DrawGrid1);
    tl->addWidget(new QLabel(QStringLiteral("ANOVA tabel")));
    DrawGrid2 = toets_rooster(6, 4);
    DrawGrid2->setRowHeights(0, 2 * toets_rij);
    DrawGrid2->setColWidths(3, 110);
    DrawGrid2->setColWidths(5, 130);
    // The doubled header and three rows of 22 pixels make five row heights; with 6 extra for the
    // frame that is 116.
    DrawGrid2->setFixedHeight(5 * toets_rij + 6);
    tl->addWidget(DrawGrid2);
    tl->addStretch(1);
    PageControl1->addTab(toetsen_, QStringLiteral("Toetsen"));

    auto* interval = new QWidget;
    auto* il = new QGridLayout(interval);
    Label5 = new QLabel(QStringLiteral("X="));
    Edit1 = new QLineEdit;
    il->addWidget(Label5, 0, 0);
    il->addWidget(Edit1, 0, 1);
    il->addWidget(new QLabel(QStringLiteral("Betrouwbaarheidsniveau")), 1, 0);
    ComboBox1 = regrkanskeuze();
    il->addWidget(ComboBox1, 1, 1);
    Label7 = new QLabel(QStringLiteral("Voorspelde Y-waarde"));
    Label8 = new QLabel;
    il->addWidget(Label7, 2, 0);
    il->addWidget(Label8, 2, 1);
    il->addWidget(new QLabel(QStringLiteral("Voorspelling voor gemiddelde Y")), 3, 0, 1, 3);
    // The two intervals' tables: two rows of label and interval, no header.
    const auto intervalrooster = [] {
        TDrawGrid* g = toets_rooster(2, 2);
        // Undoes the header row that toets_rooster sets, so both rows are ordinary cells.
        g->setFixedRows(0);
        g->setColWidths(0, 300);
        g->setColWidths(1, 140);
        g->setFixedHeight(2 * toets_rij + 6);
        return g;
    };
    DrawGrid3 = intervalrooster();
    il->addWidget(DrawGrid3, 4, 0, 1, 3);
    il->addWidget(new QLabel(QStringLiteral("Voor individuele waarde Y")), 5, 0, 1, 3);
    DrawGrid4 = intervalrooster();
    il->addWidget(DrawGrid4, 6, 0, 1, 3);
    il->setColumnStretch(2, 1);
    il->setRowStretch(7, 1);
    PageControl1->addTab(interval, QStringLiteral("Betrouwbaarheidsinterval"));

    auto* residuen = new QWidget;
    auto* rl = new QHBoxLayout(residuen);
    DrawGrid5 = toets_rooster(6, 2);
    DrawGrid5->setColWidths(0, 50);
    DrawGrid5->setColWidths(5, 120);
    rl->addWidget(DrawGrid5, 1);
    GroupBox1 = new QGroupBox(QStringLiteral("Residuen"));
    auto* gl = new QVBoxLayout(GroupBox1);
    Label9 = new QLabel;
    Label10 = new QLabel;
    gl->addWidget(Label9);
    gl->addWidget(Label10);
    gl->addStretch(1);
    rl->addWidget(GroupBox1, 0, Qt::AlignTop);
    PageControl1->addTab(residuen, QStringLiteral("Residuen"));

    // In each draw handler regrgewonecel comes first: for a selected cell it fills the whole
    // rectangle and resets the pen, which would wipe out text drawn before it.
    DrawGrid1->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        regrgewonecel(p, rect, staat, *DrawGrid1);
        const std::string t = toetsen.geefcel1(k, r);
        if (r == 0)
            toets_tekst(p, rect, t, toets_uitlijning::midden, 0, 2);
        else
            toets_tekst(p, rect, t, k == 0 ? toets_uitlijning::links : toets_uitlijning::rechts, 5, 2);
    };
    DrawGrid2->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        regrgewonecel(p, rect, staat, *DrawGrid2);
        // pasbreedtesaan must pass the same last argument, or it would measure other texts than
        // are drawn here.
        const std::string t = toetsen.geefcel2(k, r, true);
        if (r == 0)
            toets_tekst(p, rect, t, toets_uitlijning::midden, 0, 2);
        else if (k == 0)
            toets_tekst(p, rect, t, toets_uitlijning::links, 5, 0);
        else
            toets_tekst(p, rect, t, toets_uitlijning::rechts, 5, 2);
    };
    DrawGrid3->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        regrgewonecel(p, rect, staat, *DrawGrid3);
        toets_tekst(p, rect, toetsen.geefcel3(k, r), toets_uitlijning::links, 5, 2);
    };
    DrawGrid4->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        regrgewonecel(p, rect, staat, *DrawGrid4);
        toets_tekst(p, rect, toetsen.geefcel4(k, r), toets_uitlijning::links, 5, 2);
    };
    DrawGrid5->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        regrgewonecel(p, rect, staat, *DrawGrid5);
        toets_tekst(p, rect, toetsen.residucel(k, r), r == 0 ? toets_uitlijning::midden : toets_uitlijning::rechts,
                    r == 0 ? 0 : 10, 2);
    };

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // The box is editable, and this signal covers both a level picked from the list and one being
    // typed.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(toets_helpcontext); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(false); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn4Click(true); });
}

// findChildren searches all depths, so the fields inside the tab pages are silenced too.
Tregrestoetsform::~Tregrestoetsform()
{
    // The children outlive this window's members: a focused field left while
    // they are freed must reach no handler that draws into those members.
    for (QObject* kind : findChildren<QObject*>())
        kind->blockSignals(true);
}

// Expects `toetsen` and niveautekst to be filled. The order matters at the end: the prediction is
// computed before the widths are measured, since the interval grids take their texts from it.
void Tregrestoetsform::prepareform()
{
    // Setting the X field and the level below fires their change signals. Without this flag x0
    // would be read back from its displayed text and the prediction computed on half-loaded
    // settings.
    bezig_ = true;
    setWindowTitle(QStringLiteral("Toetsen"));
    GroupBox1->setVisible(toetsen.residuenzichtbaar());
    Label9->setText(toets_q(toetsen.scheefheidtekst()));
    Label10->setText(toets_q(toetsen.kurtosistekst()));
    // X and Y may be null, in which case the equation gets empty names.
    const std::string yn = toetsen.Y ? toetsen.Y->naam : "", xn = toetsen.X ? toetsen.X->naam : "";
    Label1->setText(toets_html(modeltitel(toetsen.soort)));
    Label3->setText(toetsen.model ? toets_html(toetsvergelijking(*toetsen.model, toetsen.soort, yn, xn)) : QString());
    Label5->setText(toets_q(toetsen.xlabel()));
    Edit1->setText(toets_q(getalnaartekst(-1, toetsen.x0)));
    Label7->setText(toets_q(toetsen.voorspellabel()));
    DrawGrid1->setRowCount(toetsen.parameterrijen());
    // One row per point plus the header: 30 points give 31 rows, and without a model the header
    // remains alone.
    DrawGrid5->setRowCount(int(toetsen.model ? toetsen.model->punten.size() : 0) + 1);
    // The scatter window's level when it is one of the items, else 0.95.
    int keuze = ComboBox1->findText(toets_q(niveautekst), Qt::MatchExactly);
    // findText gives -1 without an exact textual match. A level of "0.99", or "0.9" where the list
    // has "0.90", therefore falls back to index 2, the item "0.95".
    if (keuze < 0)
        keuze = 2;
    ComboBox1->setCurrentIndex(keuze);
    std::string melding;
    ext p = 0.95L;
    // Reads the chosen item and not niveautekst, so that after a fallback the number, the caption
    // text and the box agree.
    if (!leesgetal(ComboBox1->itemText(keuze).toStdString(), p, melding))
        p = 0.95L;
    toetsen.niveau = p;
    toetsen.niveautekst = ComboBox1->itemText(keuze).toStdString();
    bezig_ = false;
    // The handlers stayed silent while loading, so the prediction still has to be computed, once,
    // with the final X and level.
    toonvoorspelling();
    pasbreedtesaan();
}

// Takes its texts from the same functions as the draw handlers, so the widths fit what is painted.
// A cell source changed there must be changed here as well.
void Tregrestoetsform::pasbreedtesaan()
{
    toets_breedtes(DrawGrid1, toetsen.parameterrijen(), [this](int k, int r) { return toetsen.geefcel1(k, r); });
    toets_breedtes(DrawGrid2, 4, [this](int k, int r) { return toetsen.geefcel2(k, r, true); });
    toets_breedtes(DrawGrid3, 2, [this](int k, int r) { return toetsen.geefcel3(k, r); });
    toets_breedtes(DrawGrid4, 2, [this](int k, int r) { return toetsen.geefcel4(k, r); });
    // Measures the header and at most 1000 data rows: with a million points that is 1001 rows. The
    // two spaces give extra room because residuals are drawn with a margin of 10 where the other
    // grids use 5.
    toets_breedtes(DrawGrid5, std::min(DrawGrid5->RowCount(), toets_gemetenrijen + 1),
                   [this](int k, int r) { return toetsen.residucel(k, r) + "  "; });
}

// Recomputes first, since the label and both interval grids read the result. The other three grids
// do not depend on X or the level and are not repainted.
void Tregrestoetsform::toonvoorspelling()
{
    toetsen.toonvoorspelling();
    Label8->setText(toets_q(toetsen.voorspeltekst()));
    DrawGrid3->Invalidate();
    DrawGrid4->Invalidate();
}

// Text that does not read as a number, such as an emptied or half-typed field, changes nothing:
// the last valid X and its prediction stay on screen, without a message.
void Tregrestoetsform::Edit1Change()
{
    if (bezig_)
        return;
    ext x = 0;
    std::string melding;
    if (!leesgetal(Edit1->text().toStdString(), x, melding))
        return;
    toetsen.x0 = x;
    toonvoorspelling();
}

// A chosen or typed level that reads as a probability; the captions show
// the level the bounds are computed for.
void Tregrestoetsform::ComboBox1Change()
{
    if (bezig_)
        return;
    const std::string t = ComboBox1->currentText().toStdString();
    ext p = 0;
    std::string melding;
    // Written as a negated range, so a value that is not a number is refused too. Typing "95" is
    // refused and keeps the previous level; "0.95" is accepted.
    if (!leesgetal(t, p, melding) || !(p > 0 && p < 1))
        return;
    // The number and its text change together, because the captions quote the text while the
    // bounds use the number.
    toetsen.niveau = p;
    toetsen.niveautekst = t;
    toonvoorspelling();
}

// Both routes end in the same output call. The Word button sets the destination itself and skips
// the form; the other route stops when the form is cancelled, before the memo is touched.
void Tregrestoetsform::BitBtn4Click(bool naarword)
{
    Tprintselform& f = printselform();
    if (naarword)
        uitvoerbestemming = bestemmingword;
    else if (f.exec() != QDialog::Accepted)
        return;
    // The form is obtained by reference from printselform and can still hold earlier lines, so it
    // is emptied before the new ones go in.
    f.Memo1.Clear();
    f.Memo1.AddStrings(toetsen.tekstregels(Edit1->text().toStdString()));
    f.doit(true);
}
