// The Banken window: its controls, the run of games in phases, the two
// grids and the table with its fields, players and dice.
#include "modules/simulations/ui/bankenform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/spelplaatjes.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"

namespace {

// Draws one cell for both grids: the ground goes first, because painted after the text it would
// cover it. `vast` passes on whether the grid marks the cell as fixed.
void bankenvorm_cel(QPainter& p, const QRect& r, const std::string& tekst, const TDrawGrid* grid, bool vast)
{
    simcelgrond(p, r, vast, grid);
    simceltekst(p, r, tekst, tsimuitlijning::midden, 0, 2);
}

} // namespace

tloperrij bankenrij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 100;
    // "Stap" moves only on "Volgende": its interval is so long that no tick comes.
    r.stap = tstapsoort::nooit;
    r.tikregel = ttikregel::nietonderbroken;
    r.toetsenwegzonderrun = true;
    r.activeren = tactiveren::zetwachttellen;
    r.timeruitbijstop = false;
    r.eerstestap = true;
    return r;
}

// The order matters. The pictures and the players' positions are ready before the grids and the
// table can ask for them, and the runner has its three callbacks before Loperbalk is coupled to
// it. The interval is set before the timer is switched on.
Tbankform::Tbankform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "bankform", "Simulaties", bankenrij(), std::move(timer), klok)
{
    zaaitoeval();
    for (int ogen = 1; ogen <= 6; ++ogen)
        stenen[ogen - 1] = dobbelbeeld('W', ogen);
    model.willekeurigeposities();
    maakschermen();
    loper.voorbereiden = [this] { return bijstart(); };
    loper.volgendestap = [this](bool) { volgendestap(); };
    // After a change of speed to 2 the highlighted rule line is cleared, because volgendeworp
    // moves the highlight at speed 0 and nothing else would take the old one away.
    loper.nazetwachttellen = [this] {
        if (loper.snelheid() == 2)
            ListBox1->clearSelection();
    };
    Loperbalk->koppel(loper);
    // The speed modes only set the interval; the timer runs from the start.
    loper.zetwachttellen();
    // With the timer already running, a tick can come before any game has started; volgendestap
    // then returns without touching the model.
    loper.timer().zetaan(true);
    toonsimvenster(this, 1280, 740);
}


void Tbankform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Dobbelsteenspel Banken", 4);
    maakslot(balk, BitBtn4, "BitBtn4", BitBtn1, "BitBtn1", OKBtn, "OKBtn", "Verlaten");
    const auto [midden, links] = maakmidden(kolom);
    auto* positie = new QGroupBox(QStringLiteral("Positie spelers"), this);
    auto* pk = new QVBoxLayout(positie);
    BitBtn2 = simdrukknop(positie, pk, "BitBtn2", "A-1; B-2; C-3\nD-4; E-5; F-6");
    BitBtn3 = simdrukknop(positie, pk, "BitBtn3", "Willekeurige \nposities");
    for (QPushButton* b : {BitBtn2, BitBtn3}) {
        // Both captions hold a line break, so the height is two text lines plus 12 pixels: a font
        // 16 pixels high gives 2 * 16 + 12 = 44. Without focus, a click on these buttons leaves
        // the keyboard with the control that had it.
        b->setMinimumHeight(2 * b->fontMetrics().height() + 12);
        b->setFocusPolicy(Qt::NoFocus);
    }
    positie->setFixedWidth(200);
    links->addWidget(positie);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    for (const char* t : {"- De zes spelers kiezen een getal tussen 1 en 6.", "- De drie dobbelstenen worden gegooid.",
                          "- De prijzen worden uitgekeerd.."})
        ListBox1->addItem(QString::fromUtf8(t));
    ListBox1->setWordWrap(true);
    ListBox1->setFixedWidth(200);
    ListBox1->setFixedHeight(140);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    links->addWidget(ListBox1);
    links->addStretch(1);

    auto* tafelkolom = new QVBoxLayout;
    midden->addLayout(tafelkolom, 1);
    Label4 = new QLabel(QStringLiteral("Dobbelsteen"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont groot = Label4->font();
    groot.setBold(true);
    groot.setPointSizeF(groot.pointSizeF() + 4);
    Label4->setFont(groot);
    Label4->setAlignment(Qt::AlignCenter);
    tafelkolom->addWidget(Label4);
    PaintBox3 = new tgrafiekvlak(this);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    tafelkolom->addWidget(PaintBox3, 1);

    DrawGrid2 = simrooster(this, "DrawGrid2", {3, 8, 1, 1, 64, 24});
    // Counts one line pixel per column and row beside the cell itself: 3 * (64 + 1) + 5 = 200 wide
    // and 8 * (24 + 1) + 5 = 205 high. A change of the cell sizes above must be carried through
    // here.
    simroosterinbeeld(DrawGrid2, 3 * 65 + 5, 8 * 25 + 5);
    midden->addWidget(DrawGrid2, 0, Qt::AlignTop);

    auto* statistiek = new QGroupBox(QStringLiteral("Statistiek"), this);
    auto* sk = new QHBoxLayout(statistiek);
    DrawGrid1 = simrooster(statistiek, "DrawGrid1", {8, 3, 1, 1, 70, 30});
    // The six middle columns become narrower, while columns 0 and 7 keep 70. The size below
    // follows from that: 2 * 71 + 6 * 56 + 5 = 483 wide and 3 * 31 + 5 = 98 high.
    for (int k = 1; k <= 6; ++k)
        DrawGrid1->setColWidths(k, 55);
    simroosterinbeeld(DrawGrid1, 2 * 71 + 6 * 56 + 5, 3 * 31 + 5);
    sk->addWidget(DrawGrid1);
    sk->addStretch(1);
    kolom->addWidget(statistiek);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        bankenvorm_cel(p, rect, model.totaaltekst(c, r), DrawGrid1, st & gdFixed);
    };
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        bankenvorm_cel(p, rect, model.resultaattekst(c, r), DrawGrid2, st & gdFixed);
    };
    // The whole table is drawn anew at every paint and then copied to the screen, so a change in
    // the model needs no more than an update() of PaintBox3. `tafel` keeps the last picture
    // afterwards.
    PaintBox3->OnPaint = [this](QPainter& p) {
        tekenautos();
        p.drawImage(0, 0, tafel.Image());
    };
}

void Tbankform::prepareform()
{
    zeteditor();
}

// ---- The run ----

bool Tbankform::bijstart()
{
    model.start();
    DrawGrid2->Invalidate();
    PaintBox3->update();
    return true;
}

// Speed 0 plays one phase per call; the other speeds play on until the game is over.
void Tbankform::volgendestap()
{
    // The pressed "Stap" asks for a step outside a game too.
    if (!loper.bezig())
        return;
    if (loper.snelheid() == 0) {
        volgendeworp();
    } else {
        // The test comes after the throw because `fase` is also 0 before a game begins, so testing
        // first would play nothing. When the speed is changed halfway through a game, the loop
        // plays just the phases that are left.
        do
            volgendeworp();
        while (model.fase != 0);
    }
    toongrids();
}

// Lets the model play one phase and shows its outcome. At the higher speeds the loop in
// volgendestap calls this several times in a row, so the highlight in the rules list is moved at
// speed 0 alone.
void Tbankform::volgendeworp()
{
    const int32_t fase = model.volgendeworp();
    if (loper.snelheid() == 0)
        ListBox1->setCurrentRow(fase - 1);
    Label4->setText(QString::fromStdString(model.kop));
    toongrids();
    PaintBox3->update();
}

void Tbankform::toongrids()
{
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// ---- The table ----

void Tbankform::tekenautos()
{
    // A paint box without width or height still gives a picture of at least 1 by 1 pixel, which
    // keeps the measures below away from zero.
    const int w = std::max(PaintBox3->width(), 1), h = std::max(PaintBox3->height(), 1);
    if (tafel.Width() != w || tafel.Height() != h)
        tafel.SetSize(w, h);
    TCanvas& c = tafel.Canvas();
    c.Font.Size = 12;
    // Half the size of a digit, measured after the font size is set because it depends on it.
    // Subtracting tw and th from a centre point puts a digit in the middle: one of 8 by 18 pixels
    // starts 4 to the left and 9 above.
    const int32_t tw = c.TextWidth("6") / 2, th = c.TextHeight("6") / 2;
    const tbankentafel t(w, h, tw, th);
    c.Brush = TBrush{clBtnFace, bsSolid};
    c.FillRect(TRect{0, 0, w, h});
    c.Pen = TPen{clBlack, 2};
    c.Brush = TBrush{clWhite, bsSolid};
    // The outer frame is 6 * t.u wide and the inner one 2 * t.u; with the line at half height they
    // make three columns of two fields, six in all.
    c.Rectangle(t.c - 3 * t.u, 1, t.c + 3 * t.u, 4 * t.q - 1);
    c.Rectangle(t.c - t.u, 1, t.c + t.u, 4 * t.q - 1);
    c.MoveTo(t.c - 3 * t.u, 2 * t.q);
    c.LineTo(t.c + 3 * t.u, 2 * t.q);
    for (int32_t f = 0; f < 6; ++f) {
        const int32_t x = t.veldmiddenx(f), y = t.veldmiddeny(f);
        c.Ellipse(x - 2 * tw, y - 2 * th, x + 2 * tw, y + 2 * th);
        c.TextOut(x - tw, y - th, std::to_string(f + 1));
    }
    // Counts the players already placed per field, so that the next one there gets another place
    // number. Players on fields 2, 2 and 5 get k = 1, 2 and 1.
    std::array<int32_t, 6> opveld{};
    c.Pen = TPen{clYellow, 1};
    for (int32_t i = 0; i < bankenspelers; ++i) {
        // Fields are held as 0..5 and shown as 1..6. The clamp keeps the index inside `opveld`,
        // whatever the model holds.
        const int32_t f = std::clamp(model.velden[i], 0, 5);
        const int32_t k = ++opveld[f];
        const int32_t x = t.markerx(f, k), y = t.markery(f, k);
        c.Brush = TBrush{clYellow, bsSolid};
        c.Ellipse(x, y, x + t.markerbreedte(), y + t.markerhoogte());
        c.TextOut(x + tw, y + th / 2, std::string(1, tbanken::letter(i)));
    }
    std::array<int32_t, 6> stenenopveld{};
    // A die's value serves twice: 2 picks the picture with three eyes and also the field numbered
    // 3. Values outside 0..5 are skipped before they can index either array. Equal dice get k = 1,
    // 2, 3 and so their own places.
    for (int32_t s : model.stenen) {
        if (s < 0 || s > 5)
            continue;
        const int32_t k = ++stenenopveld[s];
        if (!stenen[s].isNull())
            c.Draw(t.steenx(s, k), t.steeny(s), stenen[s]);
    }
}

// ---- Buttons ----

void Tbankform::BitBtn2Click()
{
    model.vasteposities();
    DrawGrid2->Invalidate();
    PaintBox3->update();
}

void Tbankform::BitBtn3Click()
{
    model.willekeurigeposities();
    DrawGrid2->Invalidate();
    PaintBox3->update();
}

void Tbankform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tbankform::BitBtn1Click() { toonhelp(bankenhelpcontext); }

void Tbankform::OKBtnClick()
{
    // The timer has been on since the constructor, also between games, so it is switched off
    // before the window closes.
    loper.timer().zetaan(false);
    close();
}

void startbanken(const tmodulestart& module) { startvenster<Tbankform>(module); }
