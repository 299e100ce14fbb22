/*
 * Simulates cases per county and shows the full table beside a summary of the k lowest and k
 * highest percentages. The model holds the numbers, the sorting and the cell texts; the window
 * reads the two fields, calls the model and invalidates the grids, whose draw handlers ask the
 * model for each text. A run fills the table first and then derives the summary from it. Clicks on
 * the table arrive through an event filter and sort it by the clicked column.
 */
#include "modules/simulations/ui/countiesform.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "core/numbertext.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "shell/base/modulestart.h"
#include "platform/taal.h"

namespace {

// For the first two columns these widths are a minimum that long names can stretch; the other
// three are used as they are.
constexpr int countiesform_kolommen[5] = {120, 112, 101, 101, 109};
constexpr int countiesform_somkolommen[3] = {174, 164, 137};
const QColor countiesform_geel(255, 255, 200);

// Adds one pixel per column for the grid line: 174, 164 and 137 give 475 + 3 = 478.
int countiesform_gridbreedte(const int* breedtes, int n)
{
    int w = 0;
    for (int i = 0; i < n; ++i)
        w += breedtes[i] + 1;
    return w;
}

} // namespace

// The model gets its counties before maakschermen runs, because the column widths are measured
// from their names. verbind comes last, as it uses the controls made there.
Tcountiesform::Tcountiesform(QWidget* ouder)
    : Tsimvenster(ouder, "countiesform", "De wet van de kleine aantallen"), model(countytabel())
{
    maakschermen();
    verbind();
    resize(1280, 740);
    setWindowState(Qt::WindowMaximized);
}

void Tcountiesform::maakschermen()
{
    const auto [kolom, balk] = maakkop("De wet van de kleine aantallen", 6, false);
    BitBtn12 = simknop(ToolBar1, balk, "BitBtn12", "Info", QStyle::SP_MessageBoxInformation);
    editorbutton = simknop(ToolBar1, balk, "editorbutton", "Opdrachten", QStyle::SP_FileDialogContentsView);
    editorbutton->setCheckable(true);
    BitBtn14 = simknop(ToolBar1, balk, "BitBtn14", "Sluiten", QStyle::SP_DialogCloseButton);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(41);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, countiesform_geel);
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringLiteral(
        "De wet van de kleine aantallen: Kleine steekproeven leveren vaker een opvallend resultaat op dan grote "
        "steekproeven. De variatie in uitkomsten is veel groter.\n"
        "In de simulatie heeft iedere persoon in de 3143 counties dezelfde kans op nierkanker."));
    kolom->addWidget(Memo1);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    rij->addWidget(new QLabel(QStringLiteral("Neem "), this));
    SpinEdit1 = new tgeheelspinbox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Beyond half the table the lowest and highest groups would overlap.
    SpinEdit1->setRange(1, countymaxk);
    SpinEdit1->setValue(100);
    rij->addWidget(SpinEdit1);
    rij->addWidget(new QLabel(QStringLiteral("counties met laagste/hoogste percentages nierkanker"), this));
    rij->addSpacing(30);
    rij->addWidget(new QLabel(QStringLiteral("Percentage nierkanker in model"), this));
    RVSpinEdit3 = new treeelspinbox(this);
    RVSpinEdit3->setObjectName(QStringLiteral("RVSpinEdit3"));
    // The decimals must be set before the value: a double spin box rounds to them, and with its
    // default of two 0.014 would become 0.01.
    RVSpinEdit3->setDecimals(4);
    RVSpinEdit3->setSingleStep(0.01);
    RVSpinEdit3->setRange(0, 100);
    RVSpinEdit3->setValue(0.014);
    rij->addWidget(RVSpinEdit3);
    Button2 = simdrukknop(this, rij, "Button2", "Simuleren");
    rij->addStretch(1);
    kolom->addLayout(rij);

    auto* onder = new QHBoxLayout;
    onder->setSpacing(20);
    // One row more than there are counties, since row 0 holds the headings.
    DrawGrid1 = maakraster(this, "DrawGrid1", 5, countyaantal + 1, 1, 0);
    DrawGrid1->setDefaultRowHeight(20);
    // The names take the room their longest needs in the grid's font.
    int kolommen[5];
    std::copy(std::begin(countiesform_kolommen), std::end(countiesform_kolommen), kolommen);
    const QFontMetrics fm(DrawGrid1->font());
    for (const tcounty& r : model.tabel()) {
        // The 20 extra pixels leave 10 on both sides of the name, the margin the draw handler
        // uses. A longest state name of 130 pixels makes the column 150 wide; one of 100 or less
        // leaves it at 120.
        kolommen[0] = std::max(kolommen[0], fm.horizontalAdvance(QString::fromStdString(r.state)) + 20);
        kolommen[1] = std::max(kolommen[1], fm.horizontalAdvance(QString::fromStdString(r.county)) + 20);
    }
    for (int c = 0; c < 5; ++c)
        DrawGrid1->setColWidths(c, kolommen[c]);
    // As wide as its columns where the screen has the room; on a narrow
    // screen it gives way to the summary beside it and scrolls sideways.
    DrawGrid1->setMaximumWidth(countiesform_gridbreedte(kolommen, 5) + 24);
    DrawGrid1->setMinimumWidth(countiesform_gridbreedte(kolommen, 3) + 24);
    DrawGrid1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The large stretch factor gives the table nearly all spare width until it reaches its
    // maximum; what remains goes to the stretch at the end of the row.
    onder->addWidget(DrawGrid1, 1000);

    auto* rechts = new QVBoxLayout;
    DrawGrid2 = maakraster(this, "DrawGrid2", 3, 4, 1, 0);
    DrawGrid2->setDefaultRowHeight(48);
    for (int c = 0; c < 3; ++c)
        DrawGrid2->setColWidths(c, countiesform_somkolommen[c]);
    // Fits the four rows and three columns exactly, 478 + 4 = 482 by 4 * 49 + 4 = 200, so the
    // scroll bars can stay off. New row heights or column widths need this size adapted.
    DrawGrid2->setFixedSize(countiesform_gridbreedte(countiesform_somkolommen, 3) + 4, 4 * 49 + 4);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rechts->addWidget(DrawGrid2);
    rechts->addStretch(1);
    onder->addLayout(rechts);
    onder->addStretch(1);
    kolom->addLayout(onder, 1);

    shintalgemeen = new tballon(this);
    shintinhoud = new tballon(this);
    shinttabel = new tballon(this);
}

void Tcountiesform::verbind()
{
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { BitBtn12Click(); });
    connect(BitBtn14, &QToolButton::clicked, this, [this] { close(); });
    // The summary's captions follow k at once; its numbers at the next run.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { DrawGrid2->Invalidate(); });
    // In a scroll area the mouse events go to the viewport, so the filter belongs there and not on
    // the grid itself. Their positions are then relative to the cells' area, as MouseToCell gets
    // them.
    DrawGrid1->viewport()->installEventFilter(this);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid1);
        // Headings are centred, the two name columns start at the left and the numbers are lined
        // up at the right.
        const tsimuitlijning u = r == 0 ? tsimuitlijning::midden
                                 : c < 2 ? tsimuitlijning::links
                                         : tsimuitlijning::rechts;
        simceltekst(p, rect, model.celtekst(c, r), u, 10, 2);
    };
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid2);
        QString tekst = QString::fromStdString(model.somtekst(c, r, SpinEdit1->value()));
        // An empty text leaves the cell with its ground alone.
        if (tekst.isEmpty())
            return;
        if (r == 0 || c == 0) {
            // The captions can hold carriage returns, which are turned into the line feeds that Qt
            // breaks lines at.
            tekst.replace(QChar('\r'), QChar('\n'));
            p.drawText(rect.adjusted(10, 5, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tekst);
            return;
        }
        const int h = p.fontMetrics().height();
        // Centres one text line in the height of the cell: top 0, bottom 47 and a font of 16 give
        // (0 + 47 - 16) / 2 = 15.
        const int y = (rect.top() + rect.bottom() - h) / 2;
        const QRect vak(rect.left(), y, rect.width(), h);
        if (c == 1)
            p.drawText(vak, Qt::AlignHCenter | Qt::AlignTop, tekst);
        else
            p.drawText(vak.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignTop, tekst);
    };
    // Closing the balloon at the summary takes the other two along, as far as they are still
    // shown.
    shinttabel->OnSluit = [this] {
        if (shintalgemeen->getoond())
            shintalgemeen->verberg();
        if (shintinhoud->getoond())
            shintinhoud->verberg();
    };
}

bool Tcountiesform::eventFilter(QObject* o, QEvent* e)
{
    // The press is looked at but not consumed: it goes on to the base class's filter. The mouse
    // button is not tested, so each of them sorts.
    if (DrawGrid1 && o == DrawGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        DrawGrid1MouseDown(p.x(), p.y());
    }
    return TshoweditForm::eventFilter(o, e);
}

// Puts the percentage back to 0.014 but keeps the k that stands in its field, then lets the model
// prepare table and summary with both.
void Tcountiesform::prepareform()
{
    zeteditor();
    RVSpinEdit3->setValue(0.014);
    model.prepareer(RVSpinEdit3->value(), SpinEdit1->value());
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// Returns true with a percentage from 0 to 100, both ends included; otherwise it shows a message
// and returns false, and the caller must not use `procent`.
bool Tcountiesform::leespercentage(ext& procent)
{
    // The field as it reads now, not the last value it held.
    std::string melding;
    if (!leesgetal(RVSpinEdit3->text().toStdString(), procent, melding)) {
        // When the reader gives no message of its own, the general request to fill in the field is
        // shown.
        TaalMessageDlg(melding.empty() ? "Vul het percentage nierkanker in" : melding, "", mtWarning, mbOK);
        return false;
    }
    // Written as a negation so that a value that is not a number fails too: every comparison with
    // it is false.
    if (!(procent >= 0 && procent <= 100)) {
        TaalMessageDlg("Het percentage nierkanker ligt tussen 0 en 100", "", mtWarning, mbOK);
        return false;
    }
    return true;
}

// A refused percentage ends the click before anything changes, so the previous run stays on the
// screen.
void Tcountiesform::Button2Click()
{
    ext procent = 0;
    if (!leespercentage(procent))
        return;
    // From a few per cent on the draws count every inhabitant of the
    // smaller counties, and a run passes half a second.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out of the method, also when the model throws an exception.
    const auto terug = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The summary is derived from the filled table, so vul must come first; in the other order it
    // would describe the previous run.
    model.vul(procent);
    model.bepaalmat(SpinEdit1->value());
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tcountiesform::DrawGrid1MouseDown(int x, int y)
{
    // The start values count as outside, so a position for which no cell is filled in is dropped
    // below.
    int c = -1, r = -1;
    DrawGrid1->MouseToCell(x, y, c, r);
    // Outside the columns there is nothing to sort on.
    if (c < 0 || r < 0)
        return;
    // Just the column goes to the model; the row only had to lie inside the grid. The order of the
    // table changes and not its numbers, so DrawGrid1 alone is redrawn.
    model.klikkolom(c);
    DrawGrid1->Invalidate();
}

void Tcountiesform::BitBtn12Click()
{
    // Places the general text 200 pixels from the left edge and 150 above the bottom, converted to
    // screen coordinates: in a window 740 high that is y = 590. The other two balloons are placed
    // by the grid they explain.
    shintalgemeen->toon(mapToGlobal(QPoint(200, height() - 150)),
                        "De wet van de kleine aantallen\nIn het model heeft iedere persoon dezelfde kans om nierkanker "
                        "te krijgen. De simulatie laat zien dat bij deze aanname zowel de hoogste als de laagste "
                        "percentages van nierkanker vooral in kleine counties voorkomen. Zoals ook in de "
                        "werkelijkheid.");
    shintinhoud->toonbij(DrawGrid1, "Klikken op de bovenste rij, sorteert de tabel.");
    shinttabel->toonbij(DrawGrid2, "De tabel met in de bovenste rij de counties met het laagste percentage personen "
                                   "met nierkanker en in de onderste rij de counties met het hoogste percentage");
}

void startcounties(const tmodulestart& module) { startvenster<Tcountiesform>(module); }
