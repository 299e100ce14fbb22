// The rain window: its controls, the runner's showers, the field on its
// bitmaps, the two grids and the charts of the counts.
#include "modules/simulations/ui/regenform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "core/variabele.h"
#include "datasheet/lanceer.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/resultaatvenster.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/regenveld.h"
#include "modules/simulations/ui/resultaatbestand.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/taal.h"
#include "shell/base/modulestart.h"

// Runs random showers of points over a field of cells and shows them as a picture, a growing grid
// and a row of averages. The constructor builds the controls, connects them and gives the runner
// its callbacks: voorbereiden starts the model, volgendestap drops one shower and brings the views
// up to date, afsluiten releases the settings. The figures stay in the model, and the grids ask
// for their texts while painting. The field uses two bitmaps, the bare lattice in `veld` and the
// lattice with the current shower in `beeld`. The analysis buttons turn the counts into a dataset
// for the chart windows.
tloperrij regenrij()
{
    tloperrij r;
    r.traag = 500;
    r.snel = 10;
    r.toetsen = ttoetsen::geen;
    r.eerstestap = true;
    return r;
}

Tregenform::Tregenform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "regenform", "Toevalsregen", regenrij(), std::move(timer), klok)
{
    // The order matters: verbind connects to widgets that maakschermen creates, and the callbacks
    // are set before the control bar is coupled to the runner.
    maakschermen();
    verbind();
    // Passes on the result of reading the fields, so the runner learns whether the run could be
    // prepared.
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.volgendestap = [this](bool) { volgendestap(); };
    loper.afsluiten = [this] { afsluiten(); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    toonsimvenster(this, 1280, 740);
}


namespace {

QToolButton* regenform_knop(QWidget* ouder, const char* naam, const char* tekst)
{
    auto* b = new QToolButton(ouder);
    // The object name makes the button findable from outside, for example with findChild; it is
    // plain Latin text, while the caption is read as UTF-8.
    b->setObjectName(QString::fromLatin1(naam));
    b->setText(QString::fromUtf8(tekst));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

void Tregenform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Toevalsregen");
    maakslot(balk, BitBtn1, "BitBtn1", infobutton, "infobutton", OKBtn, "OKBtn", "Verlaten");

    auto* midden = new QHBoxLayout;
    kolom->addLayout(midden, 1);

    // Settings on the left.
    auto* links = new QWidget(this);
    links->setFixedWidth(220);
    auto* lk = new QVBoxLayout(links);
    lk->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    // Limits and starting values come from the model, so controls and model agree from the outset.
    // The signals are connected only later in verbind, so filling the fields triggers no redraw on
    // a half-built window.
    SpinEdit1 = simspinrij(links, g, 0, "SpinEdit1", "Aantal rijen", 1, regenmaxrijen, model.rijen());
    SpinEdit2 = simspinrij(links, g, 1, "SpinEdit2", "Aantal kolommen", 1, regenmaxkolommen, model.kolommen());
    g->addWidget(new QLabel(QStringLiteral("Aantal cellen:"), links), 2, 0);
    Label1 = new QLabel(QString::number(model.cellen()), links);
    Label1->setObjectName(QStringLiteral("Label1"));
    g->addWidget(Label1, 2, 1);
    SpinEdit3 = simspinrij(links, g, 3, "SpinEdit3", "Aantal punten", 1, regenmaxpunten, model.punten());
    LMDSpinEdit4 = simspinrij(links, g, 4, "LMDSpinEdit4", "Aantal keer", 1, regenmaxkeer, model.keer());
    // The arrows move in thousands, but any number within the limits can still be typed.
    LMDSpinEdit4->setSingleStep(1000);
    lk->addLayout(g);

    auto* kleuren = new QGroupBox(QStringLiteral("Cellen kleuren"), links);
    auto* kk = new QVBoxLayout(kleuren);
    CheckBox1 = new QCheckBox(QStringLiteral("Leeg"), kleuren);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("1 punt"), kleuren);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral(">1 punt"), kleuren);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        kk->addWidget(c);
    lk->addWidget(kleuren);

    auto* frek = new QGroupBox(QStringLiteral("Frequenties"), links);
    auto* fk = new QHBoxLayout(frek);
    SpeedButton5 = regenform_knop(frek, "SpeedButton5", "<");
    SpeedButton5->setToolTip(QStringLiteral("Een kolom minder"));
    SpeedButton4 = regenform_knop(frek, "SpeedButton4", ">");
    SpeedButton4->setToolTip(QStringLiteral("Een kolom meer"));
    fk->addWidget(SpeedButton5);
    fk->addWidget(SpeedButton4);
    lk->addWidget(frek);

    auto* analyse = new QGroupBox(QStringLiteral("Analyse"), links);
    auto* ak = new QVBoxLayout(analyse);
    SpeedButton7 = regenform_knop(analyse, "SpeedButton7", "Histogram");
    SpeedButton8 = regenform_knop(analyse, "SpeedButton8", "Frequentie tabel");
    BitBtn15 = regenform_knop(analyse, "BitBtn15", "Kentallen");
    for (QToolButton* b : {SpeedButton7, SpeedButton8, BitBtn15})
        ak->addWidget(b);
    lk->addWidget(analyse);
    lk->addStretch(1);
    midden->addWidget(links);

    // The field and the showers' grid side by side.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    PaintBox1 = new tgrafiekvlak(Splitter1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(200, 200);
    auto* rechts = new QWidget(Splitter1);
    auto* rk = new QVBoxLayout(rechts);
    rk->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = simrooster(rechts, "DrawGrid1", {model.gridkolommen(), 5, 1, 1, 40, 20});
    rk->addWidget(DrawGrid1, 1);
    // The averages are a single row in a grid of their own, so they stay in view while the showers
    // scroll. It has no scroll bars: its left column follows DrawGrid1.
    DrawGrid2 = simrooster(rechts, "DrawGrid2", {model.gridkolommen(), 1, 1, 0, 40, 20});
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setFixedHeight(24);
    rk->addWidget(DrawGrid2);
    // Both panes already have the splitter as parent; adding them explicitly fixes the order, with
    // the field left and the grids right.
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(rechts);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 2);
    midden->addWidget(Splitter1, 1);
    // Needs both grids, and so comes after they are made.
    zetgridkolommen();
}

void Tregenform::verbind()
{
    // Rows and columns share one handler, since either of them changes the number of cells and the
    // lattice.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int) { SpinEdit3Change(); });
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this](int) { LMDSpinEdit4Change(); });
    // Uses clicked and not toggled, so only the user's own click redraws, not a setChecked from
    // code.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    // The number tells SpeedButton7Click what to open: 0 the histogram, 1 the frequency table, 2
    // the key figures.
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(0); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton7Click(1); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { SpeedButton7Click(2); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { PaintBox1->update(); });
    // The grid holds no texts of its own; a cell is fetched from the model at the moment it is
    // painted. That is why Invalidate is enough after a shower.
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid1);
        // Centred text takes no margin.
        simceltekst(p, rect, model.celtekst(c, r), r == 0 ? tsimuitlijning::midden : tsimuitlijning::rechts, 10, 2);
    };
    DrawGrid2->OnDrawCell = [this](int c, int, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid2);
        simceltekst(p, rect, model.gemiddeldetekst(c), tsimuitlijning::midden, 0, 2);
    };
    // Without this the averages would no longer stand under their own columns once the upper grid
    // is scrolled sideways.
    DrawGrid1->OnTopLeftChanged = [this] { DrawGrid2->setLeftCol(DrawGrid1->LeftCol()); };
    // The paint box shows `beeld` and gets tekenregen as the way to build it anew; tekenregen
    // takes its size from the paint box itself.
    beeldvlak(PaintBox1, beeld, [this] { tekenregen(); });
}

void Tregenform::prepareform()
{
    zeteditor();
}

// ---- The field ----

void Tregenform::tekenregen()
{
    // At least one pixel each way, for a paint box that has no size yet.
    const int w = std::max(PaintBox1->width(), 1), h = std::max(PaintBox1->height(), 1);
    veld.SetSize(w, h);
    TCanvas& c = veld.Canvas();
    // The margin is kept in a member because tekenstap must place the points with the same margin
    // as the lattice; it follows the width of the font.
    marge = c.TextWidth("ww");
    tekenregenveld(c, w, h, marge, model.rijen(), model.kolommen());
    // Ends with the shower, so a caller of tekenregen gets a complete picture and need not call
    // tekenstap.
    tekenstap();
}

void Tregenform::tekenstap()
{
    const int w = veld.Width(), h = veld.Height();
    // Resized only when the field has another size, so an ordinary step reuses the bitmap.
    if (beeld.Width() != w || beeld.Height() != h)
        beeld.SetSize(w, h);
    TCanvas& c = beeld.Canvas();
    // Copying the bare lattice over the picture removes the previous shower, without drawing the
    // lattice again at each step.
    c.Draw(0, 0, veld.Image());
    // Read at each step, so a change of the colour boxes during a run also holds for the next
    // showers.
    tregenkleuren k;
    k.leeg = CheckBox1->isChecked();
    k.een = CheckBox2->isChecked();
    k.meer = CheckBox3->isChecked();
    tekenregenbui(c, model, w, h, marge, k);
    PaintBox1->update();
}

// ---- Settings ----

void Tregenform::SpinEdit1Change()
{
    // Both values go to the model before the cell count is read back. The lattice itself changes,
    // so a full tekenregen is needed.
    model.zetrijen(SpinEdit1->value());
    model.zetkolommen(SpinEdit2->value());
    Label1->setText(QString::number(model.cellen()));
    tekenregen();
}

void Tregenform::SpinEdit3Change()
{
    model.zetpunten(SpinEdit3->value());
    // The lattice does not depend on the number of points, so redrawing the shower layer is
    // enough.
    tekenstap();
}

// The number of showers changes nothing in the picture, so nothing is redrawn.
void Tregenform::LMDSpinEdit4Change() { model.zetkeer(LMDSpinEdit4->value()); }

void Tregenform::CheckBox1Click() { tekenregen(); }

void Tregenform::zetinstellingenaan(bool aan)
{
    // The number of showers is left out and stays adjustable during a run. These three determine
    // the field and its points, and are locked so that the showers of one run remain comparable.
    for (QSpinBox* s : {SpinEdit1, SpinEdit2, SpinEdit3})
        s->setEnabled(aan);
}

// ---- The run ----

bool Tregenform::voorbereiden()
{
    // Comes before anything is changed: when a field cannot be read, the results and the grid of
    // the former run remain.
    if (!leesvelden(this))
        return false;
    model.start();
    // Takes back the rows that volgendestap added in an earlier run.
    DrawGrid1->setRowCount(5);
    zetinstellingenaan(false);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    return true;
}

void Tregenform::volgendestap()
{
    model.bui();
    const int n = model.aantal();
    // Requires room for the heading, n showers and one spare row. With 5 rows, shower 3 still
    // fits; shower 4 needs 6 and makes it 15. Since a step adds one shower, ten extra rows are
    // always enough.
    if (DrawGrid1->RowCount() >= n + 2)
        DrawGrid1->Invalidate();
    else
        DrawGrid1->setRowCount(DrawGrid1->RowCount() + 10);
    DrawGrid2->Invalidate();
    // Shower n stands in row n, below the heading. This must follow the enlargement, or the row
    // might not exist yet.
    DrawGrid1->setRow(n);
    tekenstap();
    // Tested after drawing, so the last shower is also visible before the run stops.
    if (model.klaar())
        loper.stopsimuleren();
}

void Tregenform::afsluiten() { zetinstellingenaan(true); }

// ---- Grids ----

void Tregenform::zetgridkolommen()
{
    // Both grids get the same number of columns and, below, the same widths, so that an average
    // stands under its column.
    DrawGrid1->setColCount(model.gridkolommen());
    DrawGrid2->setColCount(model.gridkolommen());
    const QFontMetrics fm(DrawGrid1->font());
    const int breed = fm.horizontalAdvance(QString::fromStdString(model.kop(model.laatstekolom()))) + 14;
    for (int c = 0; c < model.gridkolommen(); ++c) {
        // Columns are 40 wide; only the last may grow to fit its heading plus 14. A heading of 38
        // pixels gives 52, one of 20 would give 34 and so stays at 40.
        const int b = std::max(40, c == model.laatstekolom() ? breed : 40);
        DrawGrid1->setColWidths(c, b);
        DrawGrid2->setColWidths(c, b);
    }
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tregenform::SpeedButton4Click()
{
    // The grids are rebuilt only when the model reports that the step was made; otherwise the
    // click has no effect.
    if (model.kolomerbij())
        zetgridkolommen();
}

void Tregenform::SpeedButton5Click()
{
    if (model.kolomeraf())
        zetgridkolommen();
}

// ---- Charts, output, help ----

void Tregenform::SpeedButton7Click(int tag)
{
    // Passes the number of showers, a function that makes the dataset and one that opens the
    // chosen window with it. The tag is captured by value, so the second function does not depend
    // on this call still running.
    toonresultaatvenster(this, model.aantal(), [this] { return model.maakdataset(); },
                         [this, tag](tsetup& d, tvenstervraag& vraag, const std::string& experimenten) {
                             isstaafdiagram = true;
                             // The first variable of the dataset gets the class division, so
                             // maakdataset must deliver at least one variable.
                             tvariabele* leeg = d.variabelen->Items(0);
                             d.bepaalextremen(*leeg);
                             leeg->indeling->variabele = leeg;
                             leeg->indeling->vast->klassen = regenklassen;
                             // Comes last of these steps: the extremes, the variable and the
                             // number of classes have to be set before the class limits are made
                             // from them.
                             leeg->indeling->maakgrenzen();
                             verdwijneditor();
                             // Histogram and frequency table look at the first variable only and
                             // are finished here; the key figures go on below.
                             if (tag == 0 || tag == 1) {
                                 openstaafoffrequentie(vraag, *leeg, tag == 0, regenstaafhelpcontext, experimenten);
                                 return;
                             }
                             vraag.naam = "Kentallen";
                             // The key figures window gets the complete list of variables to
                             // choose from and opens on the last of them.
                             for (int32_t i = 0; i < d.variabelen->Count(); ++i)
                                 vraag.variabelen.push_back(d.variabelen->Items(i));
                             vraag.variabele = vraag.variabelen.back();
                             vraag.knoptekst = "Variabele";
                             openvenster(venster::kentallen, vraag);
                         });
}

void Tregenform::BitBtn1Click() { printclientplaatje(this, {ToolBar1}); }

void Tregenform::infobuttonClick() { toonhelp(regenhelpcontext); }

void startregen(const tmodulestart& module) { startvenster<Tregenform>(module); }
