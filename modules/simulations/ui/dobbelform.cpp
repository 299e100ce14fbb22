// The dice window: its controls, the run's drawing of every throw, the two
// charts on their bitmaps, the grids and the result file.
#include "modules/simulations/ui/dobbelform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/ui/grafiekvlak.h"
#include "core/assen.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/clientplaatje.h"
#include "modules/gedeeld/ui/getalspin.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/resultaatbestand.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"
#include "platform/getalspinbox.h"
#include "shell/base/modulestart.h"

namespace {

constexpr TColor dobbelform_vlakkleur = clBtnFace;

// The blanks are part of the text that dobbelform_schik measures, so a number accepted there keeps
// its distance from its neighbours when it is drawn.
std::string dobbelform_getal(int32_t v) { return " " + std::to_string(v) + " "; }

// How the numbers under a chart's bars are written so that each shows
// whole: in the chart's font with a blank either side, then without them,
// then (where `verspringen` may) every other one a line lower, with two
// bars' width to itself; a point smaller at a time where none fits.
struct dobbelform_regel {
    int grootte = 8;
    bool blanco = true;
    bool verspringen = false;
    std::string breedst;  // the widest number the line may write, as 8s
    // Both texts follow `blanco`, so the width reserved for a title in tekenas agrees with the
    // form in which the numbers are written.
    std::string tekst(int32_t v) const { return blanco ? dobbelform_getal(v) : std::to_string(v); }
    std::string breedsttekst() const { return blanco ? " " + breedst + " " : breedst; }
};

// Tries the canvas's own font size first and goes down to 5, measuring a row of eights as long as
// `grootste`: 600 is measured as "888". Where nothing fits even at 5, the result is size 5 without
// blanks and without staggering, and the numbers may then touch. The font is changed for measuring
// and put back before returning.
dobbelform_regel dobbelform_schik(TCanvas& c, const tdobbelindeling& d, int32_t grootste, bool verspringen)
{
    const TFont oud = c.Font;
    // A negative maximum counts as 0, so the minus sign adds no digit; the text then is a single
    // 8.
    const std::string breedst(std::to_string(std::max(grootste, 0)).size(), '8');
    const int ruimte = int(d.hschaal);
    dobbelform_regel r;
    r.breedst = breedst;
    for (int grootte = oud.Size; grootte >= 5; --grootte) {
        c.Font.Size = grootte;
        r.grootte = grootte;
        const int b = c.TextWidth(breedst);
        if (c.TextWidth(" " + breedst + " ") < ruimte) {
            r.blanco = true;
            break;
        }
        r.blanco = false;
        if (b + 2 < ruimte)
            break;
        // Numbers on the same line are now two bars apart, so twice the width is available. With
        // bars of 20 pixels and a number of 25, 27 is not below 20 but is below 40: the numbers
        // are staggered at this size before a smaller font is tried.
        if (verspringen && b + 2 < 2 * ruimte) {
            r.verspringen = true;
            break;
        }
    }
    c.Font = oud;
    return r;
}

} // namespace

Tdobbelenform::Tdobbelenform(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Texperimentvenster(ouder, "dobbelenform", dobbelenrij(), std::move(timer), klok, dobbelengedrag())
{
    // The controls must exist before verbind connects them. The start values are also set before
    // that, so they do not run the change handlers.
    maakschermen();
    verbind();
    // A field that does not read stops the start here, before the model or the screen has changed.
    // The model starts before bijstart, because bijstart draws the charts from the model.
    run.loper.voorbereiden = [this] {
        if (!leesvelden(this))
            return false;
        model.start();
        bijstart();
        return true;
    };
    run.loper.afsluiten = [this] { bijstop(); };
    run.bijworp = [this](const tdobbelexperiment::tworp& w) { bijworp(w); };
    zetveldenvolledig(this);
    koppelexperiment();
}

void Tdobbelenform::maakschermen()
{
    const auto [kolom, balk] = maakkop("Dobbelstenen gooien");
    maakbewaarslot(balk, SpeedButton6, "SpeedButton6", BitBtn4, infobutton, BitBtn1);

    auto* boven = new QHBoxLayout;
    kolom->addLayout(boven, 3);
    auto* links = new QVBoxLayout;
    boven->addLayout(links);
    RadioGroupBox = new QGroupBox(QStringLiteral("Aantal dobbelstenen"), this);
    RadioGroupBox->setFixedWidth(190);
    // The buttons are numbered from 0, so RadioGroup1Click adds 1 to get the number of dice.
    RadioGroup1 = simkeuzegroep(this, RadioGroupBox, {"Een", "Twee", "Drie"}, 0, tkeuzeschikking::kolom);
    links->addWidget(RadioGroupBox);
    links->addWidget(new QLabel(QStringLiteral("Aantal worpen"), this));
    LMDSpinEdit1 = new tgetalspin(this);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    LMDSpinEdit1->setFixedWidth(190);
    // At least one throw, so that every experiment ends.
    LMDSpinEdit1->setRange(1, dobbelmaxworpen);
    LMDSpinEdit1->setValue(model.worpen);
    links->addWidget(LMDSpinEdit1);
    auto* tellers = new QGridLayout;
    maakworptellers(this, tellers, "Experiment", Label10, Label11);
    links->addLayout(tellers);
    CheckBox1 = new QCheckBox(QStringLiteral("Totaal van de resultaten"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    links->addWidget(CheckBox1);
    links->addStretch(1);

    GroupBox1 = new QGroupBox(QStringLiteral("Experiment "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    auto* g1 = new QVBoxLayout(GroupBox1);
    PaintBox1 = new tgrafiekvlak(GroupBox1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    g1->addWidget(PaintBox1);
    boven->addWidget(GroupBox1, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("Totaal van de resultaten"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    PaintBox2 = new tgrafiekvlak(GroupBox2);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    g2->addWidget(PaintBox2);
    // Hidden until CheckBox1 is ticked; CheckBox1Click then shows it and draws its chart afresh.
    GroupBox2->hide();
    boven->addWidget(GroupBox2, 1);

    DrawGrid1 = maakraster(this, "DrawGrid1", {.rijen = dobbelgridrijen, .breedte = 40});
    kolom->addWidget(DrawGrid1, 2);

    GroupBox3 = new QGroupBox(QStringLiteral("Overzicht van de resultaten"), this);
    auto* g3 = new QVBoxLayout(GroupBox3);
    DrawGrid2 = maakraster(GroupBox3, "DrawGrid2", {.breedte = 50, .hoogte = 20});
    // Room for three rows of 20 pixels with a line each, plus 6: 69 pixels. The height stays the
    // same when zetgrids shows two rows.
    DrawGrid2->setFixedHeight(3 * 21 + 6);
    g3->addWidget(DrawGrid2);
    kolom->addWidget(GroupBox3);
    // The first column is made as wide as the longer of these two labels in the grid's font, plus
    // 30 pixels, so neither is cut off.
    const QFontMetrics fm(DrawGrid1->font());
    DrawGrid2->setColWidths(0, std::max(fm.horizontalAdvance(QStringLiteral("Gemiddelde")),
                                        fm.horizontalAdvance(QStringLiteral("Som ogen"))) + 30);
    zetgrids();
}

void Tdobbelenform::verbind()
{
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int) { LMDSpinEdit1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { close(); });
    verbindworpenrooster(DrawGrid1, model, vorigerun_, 2);
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState st, QPainter& p) {
        simcelgrond(p, rect, st & gdFixed, DrawGrid2);
        simceltekst(p, rect, model.geefsomtekst(c, r), c == 0 ? tsimuitlijning::links : tsimuitlijning::rechts, 5, 1);
    };
    // Each chart is given its bitmap together with the method that sizes and redraws that bitmap;
    // the drawing itself goes to the bitmap and not to the widget.
    beeldvlak(PaintBox1, grafiek, [this] { prepareform(); });
    beeldvlak(PaintBox2, totaalgrafiek, [this] { prep2(); });
}

// The grids follow the number of dice. With n dice the eye sums run from n to 6n, which is 5n + 1
// different sums, and one column comes on top of that: two dice give the sums 2 to 12 and 12
// columns.
void Tdobbelenform::zetgrids()
{
    const int32_t n = model.dobbelstenen;
    DrawGrid1->setColCount(5 * n + 2);
    DrawGrid2->setColCount(5 * n + 2);
    // The third row appears only if there is an active profile and it has selbol_sd on; without a
    // profile there are two rows.
    DrawGrid2->setRowCount(actiefprofiel && actiefprofiel->selbol_sd ? 3 : 2);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tdobbelenform::zetinstellingenaan(bool aan)
{
    // The casts give the list one element type; with three different pointer types the loop would
    // not compile.
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton6), static_cast<QWidget*>(RadioGroupBox),
                       static_cast<QWidget*>(LMDSpinEdit1)})
        w->setEnabled(aan);
}

// Measured on the experiment chart's canvas and used for the layout of both charts, so their lines
// of text get the same height.
int32_t Tdobbelenform::regelhoogte() { return grafiek.Canvas().TextMetrics().Height; }

// ---- Layout and drawing ----

void Tdobbelenform::prepareform()
{
    zeteditor();
    zetgrids();
    // The bitmap takes the size of the paint box, but at least 1 by 1, so a box without width or
    // height still gives a bitmap to draw on.
    grafiek.SetSize(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    // The top of the axis comes first: the width of its labels goes into the layout, and the
    // layout must be ready before tekenworpen draws with it.
    const int32_t top = dobbelmaximum(model.worpenresultaat(), model.dobbelresultaat());
    t_as a;
    a.maximum = top;
    a.aantalstrepen = 5;
    indeling = dobbelindeling(grafiek.Width(), grafiek.Height(), regelhoogte(), a.geeflabelbreedte(grafiek.Canvas()),
                              model.dobbelresultaat(), top);
    // No count of an experiment passes its throws.
    indeling.grootste = model.worpenresultaat();
    tekenworpen();
    PaintBox1->update();
    DrawGrid1->Invalidate();
}

// Needs the layout made by prepareform, because tekenworpensom takes the axis position from
// `indeling`. Callers that renew both charts therefore run prepareform first.
void Tdobbelenform::prep2()
{
    totaalgrafiek.SetSize(std::max(PaintBox2->width(), 1), std::max(PaintBox2->height(), 1));
    zetgrids();
    tekenworpensom();
}

// Wipes the whole canvas and then draws the count axis, the frame, the two titles and the eye
// sums. Bars and counts must be drawn after it. `titelx` is the furthest right a title may end.
void Tdobbelenform::tekenas(TCanvas& c, const tdobbelindeling& d, int32_t breedte, int32_t hoogte, int32_t titelx)
{
    c.Brush = TBrush{dobbelform_vlakkleur, bsSolid};
    c.FillRect(TRect{0, 0, breedte, hoogte});
    simtelas(c, d.asx, d.boveny, d.basis, d.top);
    tekenkader(TRect{d.asx, d.boveny, d.rechts, d.basis}, c);
    const int32_t h = c.TextMetrics().Height;
    c.Brush = TBrush{dobbelform_vlakkleur, bsSolid};
    // The largest eye sum is six per die. These numbers may not be staggered, as the line below
    // them holds the counts; the counts may use an extra line. The second call is the same as the
    // one in tekentelling, so title and counts agree on size.
    const dobbelform_regel ogenregel = dobbelform_schik(c, d, 6 * d.dobbelstenen, false);
    const dobbelform_regel telregel = dobbelform_schik(c, d, d.grootste, true);
    const TFont font = c.Font;
    // A title ends left of the first label of its line, in a smaller font
    // where it does not fit there otherwise.
    const int32_t midden0 = d.balk(0, 0).midden;
    const auto titel = [&](const std::string& t, int32_t y, const dobbelform_regel& r) {
        c.Font.Size = r.grootte;
        // Half the widest label, rounded up, and 2 pixels stay free. With the first bar's middle
        // at 100 and a label of 21 wide, the title ends at 100 - 11 - 2 = 87, or at `titelx` if
        // that is smaller.
        const int32_t rechts = std::min(titelx, midden0 - (c.TextWidth(r.breedsttekst()) + 1) / 2 - 2);
        c.Font = font;
        // Shrinks a point at a time until the title fits, down to size 5. A title still too wide
        // then starts at the left edge and runs on past its limit.
        for (int grootte = font.Size; grootte > 5 && c.TextWidth(t) > rechts; --grootte)
            c.Font.Size = grootte - 1;
        c.TextOut(std::max(0, rechts - c.TextWidth(t)), y, t);
        c.Font = font;
    };
    titel(d.dobbelstenen == 1 ? "Ogen" : "Som ogen", d.basis + h / 2, ogenregel);
    titel("Frequentie", d.basis + h * 5 / 3, telregel);
    c.Pen = TPen{};
    // Bar k stands for the eye sum k plus the number of dice: with two dice, k = 0 is labelled 2
    // and k = 10 is labelled 12.
    for (int32_t k = 0; k < 5 * d.dobbelstenen + 1; ++k) {
        const int32_t m = d.balk(k, 0).midden;
        c.MoveTo(m, d.basis);
        c.LineTo(m, d.basis + h / 2);
        c.Brush = TBrush{dobbelform_vlakkleur, bsSolid};
        c.Font.Size = ogenregel.grootte;
        simtekstmidden(c, m, d.basis + h / 2, ogenregel.tekst(k + d.dobbelstenen));
        c.Font = font;
    }
}

void Tdobbelenform::tekentelling(TCanvas& c, const tdobbelindeling& d, int32_t k, int32_t aantal)
{
    const dobbelform_regel r = dobbelform_schik(c, d, d.grootste, true);
    // The line height is taken before the font shrinks, so the counts land on the line where
    // tekenas put the title. At a height of 12 that is 20 pixels below the axis, and 32 for an odd
    // bar when the counts are staggered.
    const int32_t h = c.TextMetrics().Height;
    const TFont font = c.Font;
    c.Font.Size = r.grootte;
    c.Brush = TBrush{clWhite, bsSolid};
    simtekstmidden(c, d.balk(k, 0).midden, d.basis + h * 5 / 3 + (r.verspringen && k % 2 == 1 ? h : 0), r.tekst(aantal));
    c.Font = font;
}

// Draws one bar and the count below it. Within an experiment a count only grows, so the new bar
// covers the old one and nothing has to be wiped first. With `rand` the bar gets an outline, and a
// count of 0 gives no bar, as an outline would still show.
void Tdobbelenform::tekenbalk(TCanvas& c, const tdobbelindeling& d, int32_t k, int32_t aantal, bool rand)
{
    const tdobbelindeling::tbalk b = d.balk(k, aantal);
    c.Brush = TBrush{dobbelbalkkleur(k), bsSolid};
    if (rand) {
        c.Pen = TPen{};
        if (aantal > 0)
            c.Rectangle(b.links, b.boven, b.rechts, b.onder);
    } else {
        c.FillRect(TRect{b.links, b.boven, b.rechts, b.onder});
    }
    tekentelling(c, d, k, aantal);
}

void Tdobbelenform::tekenworpen() { tekenworpen(grafiek.Canvas()); }

void Tdobbelenform::tekenworpen(TCanvas& c)
{
    tekenas(c, indeling, grafiek.Width(), grafiek.Height(), indeling.titelx());
    // The bars of the last experiment, while its dice are the ones chosen.
    const bool bars = model.aantal() > 0 && model.dobbelresultaat() == model.dobbelstenen;
    // Without bars each class still gets its count of 0, so the line below the axis is filled
    // before the first throw.
    for (int32_t k = 0; k < 5 * indeling.dobbelstenen + 1; ++k) {
        if (bars)
            tekenbalk(c, indeling, k, model.tellingen().back().teller[k], false);
        else
            tekentelling(c, indeling, k, 0);
    }
}

void Tdobbelenform::tekenworpensom()
{
    // Covers a call that comes before prep2 has given the bitmap a size, since bijworp calls this
    // method directly at the end of an experiment.
    if (totaalgrafiek.Width() <= 1)
        totaalgrafiek.SetSize(std::max(PaintBox2->width(), 1), std::max(PaintBox2->height(), 1));
    TCanvas& c = totaalgrafiek.Canvas();
    const int32_t top = model.totaaltop();
    t_as a;
    a.maximum = top;
    a.aantalstrepen = 5;
    // The same axis x as the experiment chart, so the bars line up.
    totaalindeling = dobbelindeling(totaalgrafiek.Width(), totaalgrafiek.Height(), regelhoogte(),
                                    indeling.asx - 10 - 10 * model.dobbelresultaat(), model.dobbelresultaat(), top);
    // Totals run over several experiments and can have more digits than one experiment's counts,
    // so this chart sets its own widest number.
    totaalindeling.grootste = model.grootstetotaal();
    tekentotalen(c);
    PaintBox2->update();
}

void Tdobbelenform::tekentotalen(TCanvas& c)
{
    // The titles end 15 pixels further left than in the experiment chart.
    tekenas(c, totaalindeling, totaalgrafiek.Width(), totaalgrafiek.Height(), totaalindeling.titelx() - 15);
    for (int32_t k = 0; k < model.klassen(); ++k)
        tekenbalk(c, totaalindeling, k, model.totaal(k), true);
}

// ---- The run ----

void Tdobbelenform::bijstart()
{
    // The settings stay locked until bijstop, so the number of dice and throws cannot be changed
    // by hand while a run is using them.
    zetinstellingenaan(false);
    // Drops the rows that an earlier run added and scrolls back to the first row below the
    // heading.
    DrawGrid1->setRowCount(dobbelgridrijen);
    DrawGrid1->setTopRow(1);
    Label10->setText(QStringLiteral("0"));
    Label11->setText(QStringLiteral("0"));
    prepareform();
    prep2();
}

void Tdobbelenform::bijstop() { zetinstellingenaan(true); }

// Runs after the model has counted the throw: the counts read here already include it. A new
// experiment first gets an empty chart, then the throw is shown, and the last throw of an
// experiment also renews the totals.
void Tdobbelenform::bijworp(const tdobbelexperiment::tworp& w)
{
    const int32_t aantal = model.aantal();
    if (w.nieuwexperiment) {
        // Redraws the whole chart, which removes the bars of the previous experiment; drawing
        // single bars could not make them shorter.
        tekenworpen();
        Label10->setText(QString::number(aantal));
        GroupBox1->setTitle(QStringLiteral("  Experiment : %1   ").arg(aantal));
        // Rows are added a hundred at a time, before the last ones are reached: with 102 rows,
        // experiment 100 makes it 202. The scrolling below then has a row to go to; with 10 rows
        // visible, experiment 30 puts row 21 on top.
        if (DrawGrid1->RowCount() <= aantal + 2)
            DrawGrid1->setRowCount(DrawGrid1->RowCount() + 100);
        // The row of this experiment at the bottom, the ones before it above.
        DrawGrid1->setTopRow(std::max(1, aantal - DrawGrid1->VisibleRowCount() + 1));
    }
    // "Snel" makes a whole experiment within one tick, so the screen shows
    // only its end: the chart is drawn once, as it stands then.
    const bool snel = run.loper.snelheid() == 2;
    if (!snel || w.einde) {
        Label11->setText(QString::number(model.worpteller()));
        // At high speed the throws before this one were not drawn, so every bar has to be redrawn;
        // otherwise only the bar of this throw has changed.
        if (snel)
            tekenworpen();
        else
            tekenbalk(grafiek.Canvas(), indeling, w.k, model.tellingen().back().teller[w.k], false);
        PaintBox1->update();
        DrawGrid1->Invalidate();
    }
    if (w.einde) {
        DrawGrid2->Invalidate();
        tekenworpensom();
    }
}

// ---- Settings ----

void Tdobbelenform::RadioGroup1Click()
{
    // Changing the dice during a run would change the number of classes under the experiment being
    // counted.
    if (run.loper.bezig())
        return;
    // With no button checked the id is -1, which the clamp turns into 0 and so into one die.
    model.zetdobbelstenen(std::clamp(RadioGroup1->checkedId(), 0, 2) + 1);
    Label10->setText(QStringLiteral("0"));
    Label11->setText(QStringLiteral("0"));
    GroupBox1->setTitle(QStringLiteral("Experiment "));
    DrawGrid1->setRowCount(dobbelgridrijen);
    prepareform();
    prep2();
}

// Only the model takes the new number; the charts keep showing the results they were drawn from
// until the next redraw.
void Tdobbelenform::LMDSpinEdit1Change() { model.zetworpen(LMDSpinEdit1->value()); }

void Tdobbelenform::CheckBox1Click()
{
    // The box is shown before prep2 runs, since prep2 takes the bitmap's size from the paint box
    // inside it. Hiding needs no drawing.
    GroupBox2->setVisible(CheckBox1->isChecked());
    if (CheckBox1->isChecked())
        prep2();
}

// ---- Files, output, help ----

void Tdobbelenform::SpeedButton6Click()
{
    // Without an experiment there is no result to save, and the click does nothing.
    if (model.aantal() == 0)
        return;
    bewaarresultaatbestand(this, "Dobbel", [this] { return model.maaksetup(); });
}

void Tdobbelenform::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }

void Tdobbelenform::infobuttonClick() { toonhelpterug(dobbelhelpcontext, GroupBox1); }

void startdobbelen(const tmodulestart& module) { startvenster<Tdobbelenform>(module); }
