// The airline window: its controls, one flight per step into the grid and
// the totals, and the expected-loss chart that follows the settings.
#include "modules/simulations/ui/reserveringenform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/assen.h"
#include "core/tekenhulp.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/labelteksten.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/fonts.h"
#include "shell/base/modulestart.h"

namespace {

// "Stap" waits for "Volgende", a tick is one flight; the window stands still
// while another window of the program is active.
tloperrij reserveringenrij()
{
    // One set of rules for the runner, handed over once by the constructor.
    tloperrij r;
    r.traag = 500;
    r.snel = 50;
    r.stap = tstapsoort::uit;
    r.tikregel = ttikregel::bezigenlopend;
    r.deactiverenstopttimer = true;
    r.activeren = tactiveren::zetwachttellen;
    r.timeruitbijstop = false;
    return r;
}

} // namespace

// Builds the controls first, because verbind connects pointers that are null until maakschermen
// has filled them. The runner's hooks are set before the bar is coupled to it, and the window is
// shown last, when everything it needs is in place.
Tshownoshowform::Tshownoshowform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tlopervenster(ouder, "shownoshowform", "Simuleren", reserveringenrij(), std::move(timer), klok)
{
    maakschermen();
    verbind();
    // A field that can't be read stops the start before anything has changed: the boxes stay
    // enabled and the model keeps its last run. After that the settings are locked first, so the
    // run starts from values that the user can no longer alter.
    loper.voorbereiden = [this] {
        if (!leesvelden(this))
            return false;
        zetinstellingenaan(false);
        model.start();
        DrawGrid1->setTopRow(1);
        toonvlucht();
        return true;
    };
    loper.volgendestap = [this](bool) { volgendestap(); };
    // Undoes the lock that voorbereiden put on the settings.
    loper.afsluiten = [this] { zetinstellingenaan(true); };
    Loperbalk->koppel(loper);
    zetveldenvolledig(this);
    toonsimvenster(this, 1280, 740);
}


// Lays out the header, the settings and results at the left, the flights grid in the middle and
// the chart beside it. It only creates controls; their signals are connected in verbind, so
// filling in the start values here doesn't call instellingengewijzigd.
void Tshownoshowform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Vliegtuigstoel reserveren");
    maakslot(balk, BitBtn4, "BitBtn4", BitBtn5, "BitBtn5", okbtn, "okbtn", "Sluiten");
    const auto [midden, links] = maakmidden(kolom);

    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // A plain group box takes no focus of its own. With this policy it can hold it, and
    // InfoButtonClick passes this box to toonhelpterug.
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    auto* g1 = new QGridLayout(GroupBox1);
    // The start values come from the model, so the boxes and the first chart agree before the user
    // changes anything.
    const tvluchtinstellingen& st = model.instellingen;
    LMDSpinEdit1 = simspinrij(GroupBox1, g1, 0, "LMDSpinEdit1", "Aantal overboekingen", 0, 1000, st.e, 80);
    // Below 100: at 100 percent nobody shows up and the chart has no spread.
    LMDSpinEdit2 = simspinrij(GroupBox1, g1, 1, "LMDSpinEdit2", "Perc. niet opgekomen passagiers", 0, 99, st.q, 80);
    LMDSpinEdit3 = simspinrij(GroupBox1, g1, 2, "LMDSpinEdit3", "Afkoopsom per passagier", 0, 10000, st.a, 80);
    LMDSpinEdit4 =
        simspinrij(GroupBox1, g1, 3, "LMDSpinEdit4", "Netto opbrengst van een passagier", 0, 10000, st.r, 80);
    // A plane has at least one seat, or there is nothing to book.
    LMDSpinEdit5 = simspinrij(GroupBox1, g1, 4, "LMDSpinEdit5", "Aantal stoelen", 1, 1000, st.s, 80);
    links->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral("Resultaat"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QGridLayout(GroupBox2);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    Label8 = simwaarderij(GroupBox2, g2, 0, "Label8", "Aantal onbezette plaatsen", 80, rechts);
    Label9 = simwaarderij(GroupBox2, g2, 1, "Label9", "Aantal afkoop", 80, rechts);
    Label10 = simwaarderij(GroupBox2, g2, 2, "Label10", "Gemiddeld verlies per vlucht", 80, rechts);
    Label11 = simwaarderij(GroupBox2, g2, 3, "Label11", "Percentage onbezet", 80, rechts);
    Label12 = simwaarderij(GroupBox2, g2, 4, "Label12", "Percentage overboekt", 80, rechts);
    links->addWidget(GroupBox2);
    links->addStretch(1);

    // Row 0 is the fixed header, made twice as high for its two lines of text. Column 0 becomes
    // 105 / 2 = 52 wide and column 1 105 + 40 = 145, the other three stay 105. vluchtgridbreedte
    // and the minimum width below repeat these numbers, so change them together.
    DrawGrid1 = simrooster(this, "DrawGrid1", {5, vluchtgridrijen, 0, 1, 105, 22});
    DrawGrid1->setRowHeights(0, 2 * DrawGrid1->DefaultRowHeight());
    DrawGrid1->setColWidths(0, DrawGrid1->DefaultColWidth() / 2);
    DrawGrid1->setColWidths(1, DrawGrid1->DefaultColWidth() + 40);
    // The five columns and the scroll bar at most; on a narrow screen the
    // grid gives way (scrolling sideways) so that the chart keeps its width.
    DrawGrid1->setMaximumWidth(vluchtgridbreedte);
    // The first two columns and 24 for the scroll bar: 221 in all.
    DrawGrid1->setMinimumWidth(52 + 145 + 24);
    midden->addWidget(DrawGrid1, 2);

    PaintBox1 = new tgrafiekvlak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumWidth(vluchtgrafiekminbreedte);
    midden->addWidget(PaintBox1, 1);
}

void Tshownoshowform::verbind()
{
    // One handler serves all five boxes; it reads every box again, so it needn't know which one
    // changed.
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit3, LMDSpinEdit4, LMDSpinEdit5})
        connect(s, &QSpinBox::valueChanged, this, [this](int) { instellingengewijzigd(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { InfoButtonClick(); });
    // The run is stopped before the dialog closes, so that no further step draws into a window
    // that is going away.
    connect(okbtn, &QToolButton::clicked, this, [this] {
        afsluitensimuleren();
        accept();
    });
    // Cells hold no text of their own: each repaint asks the model for rows from 1 on and the
    // heading table for row 0. That is why an Invalidate is enough after a flight or a changed
    // setting.
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid1);
        if (r > 0) {
            simceltekst(p, rect, model.geefceltekst(c, r), tsimuitlijning::rechts, 5, 2);
        } else if (c == 0) {
            // This heading is a single line, set at a third of the height; the other columns have
            // two lines, the second starting halfway down.
            simceltekst(p, rect, tvluchten::kopregel(0, 0), tsimuitlijning::links, 5, rect.height() / 3);
        } else {
            simceltekst(p, rect, tvluchten::kopregel(c, 0), tsimuitlijning::midden, 0, 5);
            simceltekst(p, rect, tvluchten::kopregel(c, 1), tsimuitlijning::midden, 0, rect.height() / 2);
        }
    };
    beeldvlak(PaintBox1, grafiek, [this] { tekengrafiek(); });
}

// Called with false at the start of a run and with true at its end.
void Tshownoshowform::zetinstellingenaan(bool aan)
{
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit3, LMDSpinEdit4, LMDSpinEdit5})
        s->setEnabled(aan);
}

// Copies all five boxes into the model and then redraws, in that order, because the chart reads
// its values from the model. It doesn't check for a run in progress; the disabled boxes keep the
// settings fixed during one.
void Tshownoshowform::instellingengewijzigd()
{
    tvluchtinstellingen& st = model.instellingen;
    st.e = LMDSpinEdit1->value();
    // Only the percentage passes through a limiting function; the other values rely on the range
    // of their box.
    st.q = vluchtbeperkq(LMDSpinEdit2->value());
    st.a = LMDSpinEdit3->value();
    st.r = LMDSpinEdit4->value();
    st.s = LMDSpinEdit5->value();
    tekengrafiek();
    PaintBox1->update();
    // The grid's columns follow the settings.
    DrawGrid1->Invalidate();
}

void Tshownoshowform::prepareform()
{
    zeteditor();
    schrijflabels();
    tekengrafiek();
    PaintBox1->update();
}

// The model supplies the finished texts, the title of the group included, so number formatting
// stays out of the window.
void Tshownoshowform::schrijflabels()
{
    const tvluchten::tlabels l = model.labels();
    GroupBox2->setTitle(QString::fromStdString(l.groep));
    zetlabelteksten({{Label8, l.onbezet}, {Label9, l.afkoop}, {Label10, l.verlies}, {Label11, l.percentageonbezet},
                     {Label12, l.percentageoverboekt}});
}

// The model computes the flight first; toonvlucht then shows whatever state it finds there.
void Tshownoshowform::volgendestap()
{
    model.volgendestap();
    toonvlucht();
}

// Also called right after model.start, to clear the previous run from the labels and the grid.
// With the newest flight in row 30 and 20 rows visible the top row becomes 30 - 20 + 1 = 11; with
// row 5 the sum is negative and row 1, just below the header, is used.
void Tshownoshowform::toonvlucht()
{
    schrijflabels();
    // The newest flight in view at the bottom, the ones before it above.
    DrawGrid1->setTopRow(std::max(1, model.bovensterij() - DrawGrid1->VisibleRowCount() + 1));
    DrawGrid1->Invalidate();
}

// Draws into the bitmap only; the caller asks for the repaint. The size is kept at 1 by 1 or more,
// as a box without a layout yet can have no width or height.
void Tshownoshowform::tekengrafiek()
{
    const int w = std::max(PaintBox1->width(), 1), h = std::max(PaintBox1->height(), 1);
    grafiek.SetSize(w, h);
    tekengrafiek(grafiek.Canvas(), w, h);
}

// Order matters here: the line height and the axis limits must be known before the label widths
// can be measured, those widths decide where the axes go, and the curve is fitted between the
// axes.
void Tshownoshowform::tekengrafiek(TCanvas& c, int w, int h)
{
    c.Brush = TBrush{clWhite, bsSolid};
    c.FillRect(TRect{0, 0, w, h});
    const tvluchtinstellingen& st = model.instellingen;
    const tvluchtschaal schaal = vluchtschaal(st);

    t_assen assen;
    assen.canvas = &c;
    assen.bepaalregelhoogte();
    t_as& y = assen.yas;
    t_as& x = assen.xas;
    for (auto [as, horizontaal, van, tot, strepen] :
         {std::tuple{&y, false, schaal.ybegin, schaal.ymax(), schaal.yaantal},
          std::tuple{&x, true, schaal.xbegin, schaal.xmax(), schaal.xaantal}}) {
        as->horizontaal = horizontaal;
        as->gelijkeverdeling = true;
        as->minimum = van;
        as->maximum = tot;
        as->aantalstrepen = strepen;
    }
    const tvluchtasplaats plaats =
        vluchtasplaats(w, h, assen.regelhoogte, y.geeflabelbreedte(c), c.TextWidth("10000"));
    // The axes meet at the lower left corner (links, onder). Pixels count downwards, so y1 of the
    // vertical axis is its top and y2 its bottom.
    y.x1 = y.x2 = x.x1 = plaats.links;
    y.y1 = plaats.boven;
    x.y1 = x.y2 = y.y2 = plaats.onder;
    x.x2 = plaats.rechts;
    c.Pen = TPen{};
    c.Brush = TBrush{clWhite, bsSolid};
    y.teken(c, true, true, "Verlies per vlucht");
    x.teken(c, true, true, "Aantal overboekingen");
    assen.tekenkader();

    // The title gets double the font size through a copy of the font, and a clear brush so that
    // its background doesn't cover the frame. The small font is set again straight after it.
    TFont f = c.Font;
    f.Size *= 2;
    c.Font = f;
    c.Brush = TBrush{clWhite, bsClear};
    simtekstmidden(c, (x.x1 + x.x2) / 2, y.y1 + 5, "Verwacht verlies");
    c.Font = kleinfont();

    // The bottom pixel is passed before the top one, so a larger loss lands higher on the screen.
    // The points stay in the member after drawing.
    kromme = vluchtkromme(st, schaal, x.x1, x.x2 - x.x1, y.y2, y.y1);
    std::vector<QPoint> punten;
    punten.reserve(kromme.size());
    for (const auto& [px, py] : kromme)
        punten.emplace_back(px, py);
    c.Pen = TPen{clBlue, 2, psSolid};
    c.Polyline(punten);
    // Puts the default pen back, so that later drawing on this canvas isn't blue and two pixels
    // thick.
    c.Pen = TPen{};
}

void Tshownoshowform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tshownoshowform::InfoButtonClick() { toonhelpterug(reserveringenhelpcontext, GroupBox1); }

void startreserveringen(const tmodulestart& module) { startvenster<Tshownoshowform>(module); }
