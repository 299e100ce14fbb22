// The snack-bar window: its settings and walk-on tables, one simulated
// minute per step, the bars, the clock and the totals.
#include "modules/simulations/ui/snackbarform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekvlak.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/klok.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/labelteksten.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/canvas.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"

namespace {

// One minute per tick; becoming active again resumes at "Snel", and the
// clock stands still while another window of the program is active.
tloperrij snackbarrij()
{
    tloperrij r;
    r.beginsnelheid = 2;
    r.traag = 1000;
    r.snel = 10;
    r.stap = tstapsoort::uit;
    r.tikregel = ttikregel::nietonderbroken;
    r.deactiverenstopttimer = true;
    r.activeren = tactiveren::snel;
    r.timeruitbijstop = false;
    r.eerstestap = true;
    return r;
}

const QColor snackbar_teal(0x00, 0x80, 0x80);

} // namespace

// Order matters here: verbind() dereferences the controls that maakschermen() creates, and
// schrijflabels() writes to those same labels and bars, so neither can run earlier. The members of
// model are constructed before this body starts, which lets maakschermen() take its starting
// values from it.
Tshowsnackform::Tshowsnackform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "showsnackform", "Simulaties", snackbarrij(), std::move(timer), klok)
{
    maakschermen();
    verbind();
    // The fields are read before anything else changes. When leesvelden returns false the settings
    // stay open and the model is not started; otherwise the settings are locked first, so that the
    // run starts from values that can no longer be edited.
    loper.voorbereiden = [this] {
        if (!leesvelden(this))
            return false;
        zetinstellingenaan(false);
        model.start();
        schrijflabels();
        return true;
    };
    // The direction argument is ignored, since the model is asked for a next step whatever its
    // value. The model goes first because both the labels and the clock read their values from it.
    loper.volgendestap = [this](bool) {
        model.volgendestap();
        schrijflabels();
        tekenklok();
    };
    // Ending a run merely reopens the settings. Model, labels and bars are left alone, so the
    // final totals stay readable.
    loper.afsluiten = [this] { zetinstellingenaan(true); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    schrijflabels();
    // As high as its controls: the fixed-size grids and clock leave nothing to fill below.
    resize(1100, sizeHint().height());
}


// Creates and places the controls without connecting them. The spin boxes therefore get their
// starting values before a valueChanged handler exists, and setting up the window does not write
// back into the model.
void Tshowsnackform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Simulatie snackbar");
    maakslot(balk, BitBtn4, "BitBtn4", infobutton, "infobutton", okbutton, "okbutton", "Sluiten");
    const auto [midden, links] = maakmidden(kolom);

    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QGridLayout(GroupBox1);
    // The starting value comes from the model rather than from a constant here, so that window and
    // model agree from the outset.
    LMDSpinEdit1 =
        simspinrij(GroupBox1, g1, 0, "LMDSpinEdit1", "Aantal klanten", 1, 1000, model.klantenper5, 70, "per 5 minuten");
    LMDSpinEdit2 =
        simspinrij(GroupBox1, g1, 1, "LMDSpinEdit2", "Bedientijd", 1, 1000, model.bedientijd, 70, "minuten per klant");
    LMDSpinEdit3 = simspinrij(GroupBox1, g1, 2, "LMDSpinEdit3", "Personeel", 1, snackmaxpersoneel, model.personeel(),
                              70, "personen");
    links->addWidget(GroupBox1);

    auto* kansen = new QGroupBox(QStringLiteral("Kans op doorlopen"), this);
    auto* gk = new QHBoxLayout(kansen);
    // The loop runs over the addresses of the two member pointers, so that each new grid can be
    // stored in its own member at the end of the pass.
    for (TDrawGrid** g : {&DrawGrid1, &DrawGrid2}) {
        auto* grid = simrooster(kansen, g == &DrawGrid1 ? "DrawGrid1" : "DrawGrid2", {2, 11, 1, 1, 90, 22});
        // Room for the whole table: 2 columns of 90 pixels and 11 rows of 22, each with one more
        // for the grid line, plus 4. That makes 2 * 91 + 4 = 186 wide and 11 * 23 + 4 = 257 high.
        // A change to the cell sizes above has to be repeated here.
        simroosterinbeeld(grid, 2 * 91 + 4, 11 * 23 + 4);
        gk->addWidget(grid);
        *g = grid;
    }
    links->addWidget(kansen);
    links->addStretch(1);

    auto* rechts = new QVBoxLayout;
    midden->addLayout(rechts, 1);
    auto* nu = new QGroupBox(this);
    auto* gn = new QGridLayout(nu);
    gn->setColumnStretch(2, 1);
    // One row per bar, holding the addresses of the members that the loop below fills. The row
    // order is shared with kleuren, with balkbreedte and with vormen in schrijflabels();
    // reordering one means reordering all of them.
    const struct {
        const char* tekst;
        const char* label;
        const char* vorm;
        QLabel** waarde;
        tgrafiekvlak** balk;
    } balken[] = {
        {"Wachtrij", "Label7", "Shape1", &Label7, &Shape1},
        {"Personeel dat werkt", "Label8", "Shape2", &Label8, &Shape2},
        {"Personeel dat niet werkt", "Label16", "Shape3", &Label16, &Shape3},
    };
    const QColor kleuren[] = {Qt::red, QColor(0x00, 0x80, 0x00), QColor(0x80, 0x00, 0x00)};
    for (int i = 0; i < 3; ++i) {
        gn->addWidget(new QLabel(QString::fromUtf8(balken[i].tekst), nu), i, 0);
        auto* l = new QLabel(QStringLiteral("0"), nu);
        l->setObjectName(QString::fromLatin1(balken[i].label));
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gn->addWidget(l, i, 1);
        auto* v = new tgrafiekvlak(nu);
        v->setObjectName(QString::fromLatin1(balken[i].vorm));
        v->setMinimumHeight(18);
        const QColor kleur = kleuren[i];
        // The index, plane and colour are captured by value because the handler outlives this
        // loop. The width is looked up at paint time, so schrijflabels() need only store a new one
        // and ask for a repaint.
        v->OnPaint = [this, i, v, kleur](QPainter& p) {
            p.fillRect(v->rect(), v->palette().color(QPalette::Window));
            // The stored width is cut off at the plane's own: 300 in a plane of 200 paints 200.
            // Two pixels stay free above and below, so a plane 18 high shows a bar of 14.
            p.fillRect(QRect(0, 2, std::min(balkbreedte[i], v->width()), v->height() - 4), kleur);
        };
        gn->addWidget(v, i, 2);
        *balken[i].waarde = l;
        *balken[i].balk = v;
    }
    rechts->addWidget(nu);

    auto* onder = new QHBoxLayout;
    rechts->addLayout(onder);
    auto* klokvak = new QVBoxLayout;
    PaintBox1 = new tgrafiekvlak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The fixed size also fixes the size of kladbitmap, which tekenklok() matches to this plane.
    PaintBox1->setFixedSize(200, 200);
    klokvak->addWidget(PaintBox1);
    auto* tijd = new QHBoxLayout;
    tijd->addWidget(new QLabel(QStringLiteral("Tijdsduur"), this));
    Label14 = new QLabel(this);
    Label14->setObjectName(QStringLiteral("Label14"));
    tijd->addWidget(Label14, 1);
    klokvak->addLayout(tijd);
    klokvak->addStretch(1);
    onder->addLayout(klokvak);

    auto* totaal = new QGroupBox(this);
    auto* gt = new QGridLayout(totaal);
    Label9 = simwaarderij(totaal, gt, 0, "Label9", "Geholpen", 110);
    Label10 = simwaarderij(totaal, gt, 1, "Label10", "Doorgelopen", 110);
    Label18 = simwaarderij(totaal, gt, 2, "Label18", "Gemiddelde wachttijd", 110);
    Label11 = simwaarderij(totaal, gt, 3, "Label11", "Gewerkt", 110);
    Label12 = simwaarderij(totaal, gt, 4, "Label12", "Niet gewerkt", 110);
    onder->addWidget(totaal);
    onder->addStretch(1);
    rechts->addStretch(1);
}

void Tshowsnackform::verbind()
{
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { model.zetklantenper5(v); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int v) { model.zetbedientijd(v); });
    // A new staff number changes the bars as well as the model, because the widths are computed
    // from model.personeel(). Hence the labels are rewritten at once, which the other two settings
    // do not do.
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        model.zetpersoneel(v);
        schrijflabels();
    });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    // The timer goes off before the window closes, so that no further tick steps the model
    // afterwards.
    connect(okbutton, &QToolButton::clicked, this, [this] {
        loper.timer().zetaan(false);
        accept();
    });
    // The second table continues where the first ends: ten rows for 1 to 10 here, ten for 11 to 20
    // below.
    verbindgrid(DrawGrid1, 1);
    verbindgrid(DrawGrid2, 11);
    // Draws the clock first if no picture of the right size exists yet. The update() inside
    // tekenklok() then causes one more paint, which finds the sizes equal and just copies the
    // picture.
    PaintBox1->OnPaint = [this](QPainter& p) {
        if (kladbitmap.size() != PaintBox1->size())
            tekenklok();
        p.drawImage(0, 0, kladbitmap);
    };
}

// Ties a grid to a stretch of model.doorloopkans. Row 0 is the heading and row r stands for entry
// r + eerste - 1: with eerste 11, row 3 is entry 13. Drawing, reading and writing must keep using
// the same sum, or an edit lands on another minute than the one shown.
void Tshowsnackform::verbindgrid(TDrawGrid* grid, int eerste)
{
    grid->OnDrawCell = [this, grid, eerste](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, grid);
        std::string tekst;
        if (r == 0)
            tekst = c == 0 ? "minuten" : "Percentage ";
        else
            tekst = std::to_string(c == 0 ? r + eerste - 1 : model.doorloopkans[r + eerste - 1]);
        simceltekst(p, rect, tekst, tsimuitlijning::links, 5, 2);
    };
    grid->OnGetEditText = [this, eerste](int, int r, QString& waarde) {
        if (r >= 1)
            waarde = QString::number(model.doorloopkans[r + eerste - 1]);
    };
    // The typed text goes to the model unconverted, so turning it into a number is the task of
    // zetdoorloopkans. The heading row is skipped, as its index would fall just before this grid's
    // stretch.
    grid->OnSetEditText = [this, eerste](int, int r, const QString& waarde) {
        if (r >= 1)
            model.zetdoorloopkans(r + eerste - 1, waarde.toStdString());
    };
    // Replacing the character by a null one is how this handler rejects a key.
    grid->OnKeyPress = [](QChar& toets) {
        // Digits, and Backspace to correct them.
        if (!(toets >= QLatin1Char('0') && toets <= QLatin1Char('9')) && toets != QLatin1Char('\b'))
            toets = QChar();
    };
    // The editor opens now, with the handlers in place to give it its text.
    grid->setOptions(goDefaultOptions | goEditing | goAlwaysShowEditor);
}

void Tshowsnackform::zetinstellingenaan(bool aan)
{
    // The casts give the list a single element type; a range-for cannot deduce one from a mix of
    // QSpinBox and TDrawGrid pointers.
    for (QWidget* w : {static_cast<QWidget*>(LMDSpinEdit1), static_cast<QWidget*>(LMDSpinEdit2),
                       static_cast<QWidget*>(LMDSpinEdit3), static_cast<QWidget*>(DrawGrid1),
                       static_cast<QWidget*>(DrawGrid2)})
        w->setEnabled(aan);
}

// Drawing the clock here fills kladbitmap ahead of the first paint, which would otherwise have to
// do it.
void Tshowsnackform::prepareform()
{
    zeteditor();
    tekenklok();
}

// Brings all texts and bars in line with the model, but not the clock; a caller that moves the
// time must also call tekenklok().
void Tshowsnackform::schrijflabels()
{
    const tsnacklabels l = model.labels();
    zetlabelteksten({{Label11, l.gewerkt}, {Label12, l.nietgewerkt}, {Label9, l.geholpen}, {Label10, l.doorgelopen},
                     {Label7, l.wachtrij}, {Label8, l.werkt}, {Label16, l.werktniet}, {Label14, l.tijdsduur},
                     {Label18, l.gemiddeldewachttijd}});
    // The width of a "W" in the window's font is passed along, so the bar widths are worked out
    // with the current font in view.
    const std::array<int, 3> b =
        snackbalkbreedtes(static_cast<int64_t>(model.wachtrij().size()), model.bezignu(), model.personeel(),
                          QFontMetrics(font()).horizontalAdvance(QLatin1Char('W')));
    tgrafiekvlak* const vormen[] = {Shape1, Shape2, Shape3};
    for (size_t i = 0; i < b.size(); ++i) {
        // A bar is repainted when its width differs from the stored one, so an unchanged bar costs
        // nothing at high speed. balkbreedte starts at zero, matching the empty bars before the
        // first call.
        if (b[i] != balkbreedte[i]) {
            balkbreedte[i] = b[i];
            vormen[i]->update();
        }
    }
}

void Tshowsnackform::tekenklok()
{
    // The picture is reused until the plane's size differs. The minimum of 1 by 1 avoids a null
    // image, on which a QPainter cannot begin.
    if (kladbitmap.size() != PaintBox1->size())
        kladbitmap = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&kladbitmap);
    tklokstijl stijl;
    stijl.achtergrond = kleurvanbgr(clBtnFace);
    stijl.wijzer = snackbar_teal;
    stijl.wijzerrand = Qt::white;
    stijl.stip = snackbar_teal;
    stijl.stipstraal = 1;
    stijl.kleinestip = Qt::white;
    ::tekenklok(p, kladbitmap.rect(), model.tijd(), stijl);
    p.end();
    // update() queues a paint instead of painting immediately, which is why this method may be
    // called from within PaintBox1's own paint handler.
    PaintBox1->update();
}

void Tshowsnackform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tshowsnackform::infobuttonClick() { toonhelpterug(snackbarhelpcontext, DrawGrid1); }

void startsnackbar(const tmodulestart& module) { startvenster<Tshowsnackform>(module); }
