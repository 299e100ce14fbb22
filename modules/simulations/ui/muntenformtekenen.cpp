// The coin window's run and pictures: every throw drawn into the bitmaps of
// the bars and the line chart, shown with update(); full redraws of the
// three pictures, the lattice, the funnel and both box plots.
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/assen.h"
#include "core/profile/instelobject.h"
#include "core/quantiles.h"
#include "core/tekenhulp.h"
#include "modules/gedeeld/ui/labelteksten.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "platform/drawgrid.h"

namespace {

// Keeps the coin pictures as bitmaps that outlive a paint event: full redraws rebuild them from
// the model, and bijworp adds the latest throw on top. indelen has to run first, because it sizes
// the bitmaps and derives `indeling`, from which the painters take their coordinates. After that
// tekenworpen picks the one-coin or two-coin picture. During a run bijstart resets labels and
// marker size, bijworp draws and decides when to show, and bijstop gives the settings back. The
// previous point of the line chart is state shared between successive tekenpunt calls, so points
// must arrive in throw order.
constexpr TColor muntteken_vlak = clBtnFace;
constexpr TColor muntteken_kop = clLime;
constexpr TColor muntteken_munt = clYellow;
constexpr TColor muntteken_twee[3] = {clRed, clLime, clAqua};

// The modulo makes the palette repeat, so an experiment number past its end still gets a colour;
// two experiments a whole palette length apart look the same.
TColor muntteken_experimentkleur(int32_t e) { return groepkleuren[static_cast<size_t>(e) % groepkleuren.size()]; }

std::string muntteken_telling(int32_t v)
{
    // Pads to four places plus a trailing blank, so 7 becomes three blanks, the 7 and a blank. The
    // longest 32-bit value takes 11 characters, which with blank and terminator stays well within
    // 24.
    char b[24];
    std::snprintf(b, sizeof b, "%4d ", v);
    return b;
}

// The bars' picture cleared, with its frequency axis up to `top` and its
// frame from x0 to x1 and boven to basis; gives the height of a text line
// as it stood before.
int32_t muntteken_balkengrond(TBitmap& balken, int32_t x0, int32_t x1, int32_t boven, int32_t basis, int32_t top)
{
    TCanvas& c = balken.Canvas();
    const int32_t h = c.TextMetrics().Height;
    c.Brush = TBrush{muntteken_vlak, bsSolid};
    c.FillRect(TRect{0, 0, balken.Width(), balken.Height()});
    simtelas(c, x0, boven, basis, top, false, "Frequentie");
    tekenkader(TRect{x0, boven, x1, basis}, c);
    return h;
}

// The names under the bars, each centred at its x with a tick below the
// base line; `h` is the height of a text line.
void muntteken_balknamen(TBitmap& balken, int32_t basis, int32_t h,
                         std::initializer_list<std::pair<int32_t, std::string>> namen)
{
    TCanvas& c = balken.Canvas();
    c.Brush = TBrush{muntteken_vlak, bsSolid};
    c.Pen = TPen{};
    // Names stand two and a half text lines above the bottom edge, and the bar functions write
    // their counts at one and a half. With h = 16 that is 40 and 24 pixels, so a count lands
    // exactly one line below its name.
    const int32_t yt = balken.Height() - (5 * h) / 2;
    for (const auto& [x, naam] : namen) {
        simtekstmidden(c, x, yt, naam);
        c.MoveTo(x, basis);
        c.LineTo(x, basis + h / 2);
    }
}

} // namespace

// Without an active profile the points stay unconnected; the pointer is tested before it is read.
bool Tmuntenform::lijntjes() const { return actiefprofiel && actiefprofiel->selbol_lijntjes_munt == 1; }

// ---- Layout ----

void Tmuntenform::indelen()
{
    // A paint box without a size yet would give a bitmap of zero pixels, so both sides are at
    // least 1. The bitmaps come before the measurements below, which are taken from their sizes
    // and canvases.
    plaatje.SetSize(std::max(PaintBox2->width(), 1), std::max(PaintBox2->height(), 1));
    plaatje.Canvas().Brush = TBrush{clWhite, bsSolid};
    plaatje.Canvas().FillRect(TRect{0, 0, plaatje.Width(), plaatje.Height()});
    balken1.SetSize(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    balken3.SetSize(std::max(PaintBox3->width(), 1), std::max(PaintBox3->height(), 1));
    tmuntmaten m{};
    m.breedte1 = balken1.Width();
    m.hoogte1 = balken1.Height();
    m.breedte2 = plaatje.Width();
    m.hoogte2 = plaatje.Height();
    m.breedte3 = balken3.Width();
    m.hoogte3 = balken3.Height();
    m.regelhoogte = balken1.Canvas().TextMetrics().Height;
    t_as a1;
    // This axis serves only to measure how wide the frequency labels get. The inner max keeps the
    // binomial calculation from getting n = 0, the outer one keeps the axis from ending at 0.
    a1.maximum = std::max(binomasmaximum(std::max(model.n, 1), model.p), 1);
    a1.aantalstrepen = 5;
    m.labelbreedte1 = a1.geeflabelbreedte(balken1.Canvas());
    t_as a2;
    a2.maximum = 100;
    a2.aantalstrepen = 5;
    m.labelbreedte2 = a2.geeflabelbreedte(plaatje.Canvas());
    // Room for the title is twice the width of a sample word, so it grows with the font.
    m.titelruimte = 2 * plaatje.Canvas().TextWidth("Brood");
    // Must be replaced before tekenworpen, which reads it; otherwise the picture would be drawn
    // with the coordinates of the former size, n or p.
    indeling = muntindeling(m, model.n, model.p);
    tekenworpen();
    DrawGrid1->Invalidate();
}

// ---- Whole pictures ----

void Tmuntenform::tekenworpen()
{
    // The choice follows the setting, while the painters test muntenresultaat(), the coins of the
    // stored results. After a switch from one coin to two, tekenmunt2 therefore draws its axis and
    // names but no bars.
    if (model.munten == 2)
        tekenmunt2();
    else
        tekenmunt1();
}

void Tmuntenform::tekenmunt1()
{
    const tmuntindeling& d = indeling;
    const int32_t h = muntteken_balkengrond(balken1, d.x0, d.x1, d.boven1, d.basis1, d.top1);
    TCanvas& b = plaatje.Canvas();
    b.Brush = TBrush{clWhite, bsSolid};
    b.FillRect(TRect{0, 0, plaatje.Width(), plaatje.Height()});
    // Lattice and funnel go in before the points, so the lines of the experiments lie over them.
    tekenrasterentrechter();

    // The history of the current group of experiments.
    const int32_t n = model.nresultaat();
    // Stored throws are replayed only when they came from one coin and the same n, since the throw
    // axis is scaled to n. The probability is not tested here: lines thrown with another p stay
    // visible, unlike the bars below.
    const bool zelfde = model.aantal() > 0 && model.muntenresultaat() == 1 && model.n == n;
    if (zelfde)
        for (int32_t s = 0; s <= model.huidigslot(); ++s) {
            // The colour goes by experiment number and not by slot, so a later group does not have
            // to begin at the first colour of the palette.
            const TColor kleur = muntteken_experimentkleur(model.eersteexperiment() + s);
            // Only the last slot can be unfinished. With n = 100, three slots and the throw
            // counter at 40, the first two replay 100 points and the third 40; a counter of 0
            // means the last one is complete as well.
            const int32_t tot = s == model.huidigslot() && model.worpteller() > 0 ? model.worpteller() : n;
            for (int32_t t = 1; t <= tot; ++t)
                tekenpunt(s, t, model.geschiedenis(s, t), kleur);
        }
    b.Pen = TPen{};
    b.Brush = TBrush{clWhite, bsSolid};
    // The bars of an experiment of another p or n are not shown on its scale.
    const bool huidig = model.resultaathuidig();
    if (model.muntenresultaat() == 1 && model.aantal() > 0 && huidig) {
        // The aantal() test above guards back(), which needs at least one tally.
        const ttelsom& t = model.tellingen().back();
        tekenmuntbalk(0, t.teller[0]);
        tekenmuntbalk(1, t.teller[1]);
    }

    // Centres of the left and right half of the frame: with x0 = 40 and x1 = 240 the names come at
    // 90 and 190.
    muntteken_balknamen(balken1, d.basis1, h, {{(3 * d.x0 + d.x1) / 4, "Kop"}, {(d.x0 + 3 * d.x1) / 4, "Munt"}});

    b.Pen = TPen{};
    // The horizontal line at the expected percentage, to which the experiments should draw near; p
    // = 0.5 puts it at 50.
    const int32_t yp = d.y(100 * model.p);
    b.MoveTo(d.eind2, yp);
    b.LineTo(d.asx2, yp);
    simtelas(b, d.asx2, d.boven2, d.onder2, 100, true, "percentage kop");
    t_as ah;
    ah.horizontaal = true;
    ah.minimum = 0;
    ah.maximum = d.n;
    ah.x1 = d.asx2;
    ah.x2 = d.eind2;
    ah.y1 = ah.y2 = d.onder2;
    ext eerste = 0, tweede = 0;
    int aantal = 0;
    // Fills eerste, tweede and aantal for an axis from 0 to n. The step is the distance between
    // the first two ticks, so ticks at 0 and 20 give a step of 20.
    bepaalasindeling(0, eerste, tweede, 0, d.n, aantal);
    ah.gelijkeverdeling = false;
    ah.eerstestreep = eerste;
    ah.stap = tweede - eerste;
    ah.aantalstrepen = aantal;
    ah.teken(b, true, true, " aantal worpen ");
    tekenkader(TRect{d.asx2, d.boven2, d.eind2, d.onder2}, b);
    if (boxplotbutton->isChecked()) {
        if (model.klaar() < 5 || !huidig)
            tekenboxplotgray();
        else
            tekenboxplot();
    }
    PaintBox1->update();
    PaintBox2->update();
}

void Tmuntenform::tekenmunt2()
{
    const tmuntindeling& d = indeling;
    const int32_t h = muntteken_balkengrond(balken3, d.x0b, d.x1b, d.boven3, d.basis3, d.top1);
    if (model.muntenresultaat() == 2 && model.aantal() > 0)
        for (int32_t k = 0; k < 3; ++k)
            tekentweemuntbalk(k, model.tellingen().back().teller[k]);
    // Centres of three equal parts of the frame: x0b = 30 and x1b = 330 give 80, 180 and 280.
    muntteken_balknamen(balken3, d.basis3, h,
                        {{(5 * d.x0b + d.x1b) / 6, "0 Kop"},
                         {(3 * d.x0b + 3 * d.x1b) / 6, "1 Kop"},
                         {(d.x0b + 5 * d.x1b) / 6, "2 Kop"}});
    PaintBox3->update();
}

void Tmuntenform::tekenrasterentrechter()
{
    TCanvas& b = plaatje.Canvas();
    const tmuntindeling& d = indeling;
    // Lattice and funnel come as lines in throws and percentages; the conversion to pixels happens
    // only here, so they follow any change of layout.
    const auto lijn = [&](const tmuntlijn& l) {
        b.MoveTo(d.x(l.t0), d.y(l.q0));
        b.LineTo(d.x(l.t1), d.y(l.q1));
    };
    if (CheckBox1->isChecked()) {
        b.Pen = TPen{clSilver, 1, psSolid};
        for (const tmuntlijn& l : muntraster(model.n))
            lijn(l);
    }
    // The thicker funnel is drawn after the lattice and so stays visible where they cross. The
    // choice in the "Trechter" group is read at each redraw.
    b.Pen = TPen{clBlack, 2, psSolid};
    for (const tmuntlijn& l : munttrechter(model.n, model.p, LMDRadioGroup1->checkedId()))
        lijn(l);
    b.Pen = TPen{};
}

// The strip right of the line chart, from the throw axis's end.
void Tmuntenform::tekenboxstrook()
{
    TCanvas& b = plaatje.Canvas();
    b.Brush = TBrush{clWhite, bsSolid};
    // Starts one pixel past eind2 to spare the right edge of the chart's frame. The extra pixel at
    // the right and bottom is needed because FillRect leaves out those borders, while a box plot
    // does draw on them.
    b.FillRect(TRect{indeling.eind2 + 1, indeling.boven2, indeling.eind2 + 51, indeling.onder2 + 1});
}

void Tmuntenform::tekenboxplot()
{
    const tmuntindeling& d = indeling;
    const tmuntkwartielen& q = model.kwartielen();
    const std::vector<int32_t> v = model.gesorteerd();
    if (v.empty())
        return;
    TCanvas& b = plaatje.Canvas();
    const int32_t xs = d.eind2, xc = xs + 25;
    // The sorted results and their quartiles go through kopy; tekenboxplotgray uses the percentage
    // scale of d.y instead, so the two cannot be swapped.
    const auto Y = [&](ext w) { return d.kopy(w); };
    b.Pen = TPen{};
    b.Brush = TBrush{clWhite, bsSolid};
    // The filled rectangle also wipes the former box plot, so redrawing after an experiment needs
    // no call of tekenboxstrook.
    b.Rectangle(xs, d.boven2, xs + 50, d.onder2);
    b.Brush = TBrush{clYellow, bsSolid};
    b.Rectangle(xc - 20, Y(q.q3), xc + 20, Y(q.q1));
    b.Brush = TBrush{clWhite, bsSolid};
    const auto streep = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        b.MoveTo(x1, y1);
        b.LineTo(x2, y2);
    };
    streep(xc - 20, Y(q.mediaan), xc + 20, Y(q.mediaan));
    streep(xc - 10, Y(q.ondersnor), xc + 10, Y(q.ondersnor));
    streep(xc, Y(q.ondersnor), xc, Y(q.q1));
    streep(xc, Y(q.q3), xc, Y(q.bovensnor));
    streep(xc - 10, Y(q.bovensnor), xc + 10, Y(q.bovensnor));
    const auto kruis = [&](int32_t y) {
        streep(xc - 5, y - 5, xc + 5, y + 5);
        streep(xc - 5, y + 5, xc + 5, y - 5);
    };
    // Results before onderpositie and after bovenpositie lie outside the whiskers and get a cross.
    // With ten results and positions 1 and 8 these are indices 0 and 9. Equal results fall on the
    // same spot and show as one cross.
    for (int32_t i = 0; i < q.onderpositie && i < static_cast<int32_t>(v.size()); ++i)
        kruis(Y(v[i]));
    b.Ellipse(xc - 3, Y(q.mediaan) - 3, xc + 3, Y(q.mediaan) + 3);
    for (int32_t i = q.bovenpositie + 1; i < static_cast<int32_t>(v.size()); ++i)
        kruis(Y(v[i]));
}

void Tmuntenform::tekenboxplotgray()
{
    const tmuntindeling& d = indeling;
    TCanvas& b = plaatje.Canvas();
    const int32_t xs = d.eind2, xc = xs + 25;
    b.Pen = TPen{};
    b.Brush = TBrush{clSilver, bsSolid};
    b.Rectangle(xs, d.boven2, xs + 50, d.onder2);
    // Computed from n and p alone, so it can stand in while there are too few results for a real
    // box plot.
    const tmuntbox t = munttheoretischebox(model.n, model.p);
    const auto streep = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        b.MoveTo(x1, y1);
        b.LineTo(x2, y2);
    };
    const int32_t yb1 = d.y(t.boxonder), yb2 = d.y(t.boxboven), yw1 = d.y(t.snoronder), yw2 = d.y(t.snorboven);
    const int32_t yc = d.y(t.mediaan);
    // Still the silver brush of the strip, so the theoretical box shows only as an outline, unlike
    // the yellow box of real results.
    b.Rectangle(xc - 20, yb2, xc + 20, yb1);
    streep(xc - 20, yc, xc + 20, yc);
    streep(xc - 10, yw1, xc + 10, yw1);
    streep(xc, yw1, xc, yb1);
    streep(xc, yb2, xc, yw2);
    streep(xc - 10, yw2, xc + 10, yw2);
    b.Brush = TBrush{clWhite, bsSolid};
}

void Tmuntenform::boxplotbuttonClick()
{
    // Only the strip beside the chart is repainted. A full redraw would replay the stored throws
    // of the whole group for nothing.
    if (!boxplotbutton->isChecked())
        tekenboxstrook();
    else if (model.klaar() > 3)
        tekenboxplot();
    else
        tekenboxplotgray();
    PaintBox2->update();
}

// ---- Drawing steps of a throw ----

void Tmuntenform::tekenmuntbalk(int32_t kant, int32_t aantal)
{
    TCanvas& c = balken1.Canvas();
    const tmuntindeling::tbalk b = indeling.muntbalk(kant, aantal);
    const TColor kleur = kant == 0 ? muntteken_kop : muntteken_munt;
    c.Brush = TBrush{kleur, bsSolid};
    // Paints from the base line up to the count and erases nothing, which suffices while a count
    // only grows. Before a lower count the old bar must be cleared, as bijworp does at a new
    // experiment. A bar without height is skipped, but its count is still written.
    if (b.boven < b.onder)
        c.FillRect(TRect{b.links, b.boven, b.rechts, b.onder});
    const int32_t h = c.TextMetrics().Height;
    simtekstmidden(c, b.tekstmidden, balken1.Height() - (3 * h) / 2, muntteken_telling(aantal));
}

void Tmuntenform::tekentweemuntbalk(int32_t k, int32_t aantal)
{
    TCanvas& c = balken3.Canvas();
    const tmuntindeling::tbalk b = indeling.tweemuntbalk(k, aantal);
    // The colour table has three entries, so k must be 0, 1 or 2.
    c.Brush = TBrush{muntteken_twee[k], bsSolid};
    if (b.boven < b.onder)
        c.FillRect(TRect{b.links, b.boven, b.rechts, b.onder});
    const int32_t h = c.TextMetrics().Height;
    simtekstmidden(c, b.tekstmidden, balken3.Height() - (3 * h) / 2, muntteken_telling(aantal));
}

void Tmuntenform::tekenpunt(int32_t, int32_t t, int32_t kop, TColor kleur)
{
    TCanvas& b = plaatje.Canvas();
    // The running percentage of heads: 3 heads in 8 throws gives 37.5. The floating constant
    // prevents integer division, and t must be at least 1.
    const QPoint q(indeling.x(t), indeling.y(100.0L * kop / t));
    b.Pen = TPen{kleur, 1, psSolid};
    b.Brush = TBrush{kleur, bsSolid};
    // The first throw gets no line, because vorigpunt_ then still holds the last point of another
    // experiment.
    if (t > 1 && lijntjes()) {
        b.MoveTo(vorigpunt_.x(), vorigpunt_.y());
        b.LineTo(q.x(), q.y());
    }
    // Remembered even when lines are off, so that switching them on halfway starts from the right
    // point.
    vorigpunt_ = q;
    // The square has a side of 2 * marker + 1 pixels, so a marker of 2 gives 5 by 5 with the point
    // in the middle.
    b.FillRect(TRect{q.x() - marker, q.y() - marker, q.x() + marker + 1, q.y() + marker + 1});
}

// ---- The run ----

void Tmuntenform::bijstart()
{
    // Dots replace the figures of the former run until vullabels or vullabels2 fills them in at
    // the end of an experiment.
    for (QLabel* l : {gemlabel, sdlabel, minlabel, maxlabel, eklabel, medlabel, dklabel, labels2[0][0]})
        l->setText(QStringLiteral("....."));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
            if (k || i)
                labels2[k][i]->setText(QStringLiteral("...."));
    marker = muntmarkergrootte(model.n);
    zetinstellingenaan(false);
    DrawGrid1->setTopRow(1);
    DrawGrid2->setTopRow(1);
    prepareform();
}

void Tmuntenform::bijstop() { zetinstellingenaan(true); }

void Tmuntenform::bijworp(const tmuntenexperiment::tworp& w)
{
    const int32_t modus = run.loper.snelheid();
    // Below speed 2 each throw is shown; from 2 on the one-coin picture is built up unseen and
    // shown after the last throw. The two-coin branch does not look at this.
    const bool toon = modus < 2;
    const int32_t n = model.nresultaat();
    if (w.nieuwexperiment) {
        if (model.muntenresultaat() == 1) {
            TCanvas& c = balken1.Canvas();
            // The bars restart from zero, so the old ones are wiped inside the frame; the axis and
            // the names can stay.
            c.Brush = TBrush{clWhite, bsSolid};
            c.FillRect(TRect{indeling.x0 + 1, indeling.boven1 + 1, indeling.x1 - 1, indeling.basis1});
        }
        // Within a group the earlier lines remain and the new one is drawn over them; a new group
        // starts from an empty chart.
        if (w.nieuwegroep)
            tekenworpen();
        Label10->setText(QString::number(model.aantal()));
        TDrawGrid* g = model.muntenresultaat() == 2 ? DrawGrid2 : DrawGrid1;
        // Row 0 holds the headings, so experiment k stands in row k, up to the last row of the
        // grid.
        const int32_t rij = std::min(model.aantal(), muntgridrijen - 1);
        g->setRow(rij);
        // Keeps the current row near the bottom: row 25 with 10 visible rows puts row 17 on top.
        // For early rows the result drops below 1, and the max holds it at the first line under
        // the headings.
        g->setTopRow(std::max(1, rij - g->VisibleRowCount() + 2));
    }
    const int32_t worp = model.worpteller();
    Label11->setText(toon ? QString::number(worp) : QStringLiteral("..."));
    if (model.muntenresultaat() == 1) {
        const int32_t kop = model.kop();
        if (w.kop && toon)
            tekenmuntbalk(0, kop);
        if (!w.kop && (toon || w.einde))
            tekenmuntbalk(1, worp - kop);
        // Drawn at any speed, even when not shown: the next point connects to this one, and the
        // bitmap must be complete when it appears at the end.
        tekenpunt(model.huidigslot(), worp, kop, muntteken_experimentkleur(model.experimentteller()));
        if (toon) {
            PaintBox1->update();
            PaintBox2->update();
        }
        if (toon || w.einde)
            DrawGrid1->Invalidate();
    } else {
        tekentweemuntbalk(w.k, model.ck(w.k));
        PaintBox3->update();
        DrawGrid2->Invalidate();
    }
    if (!w.einde)
        return;
    if (model.muntenresultaat() == 1) {
        // At this speed the bars were not kept up during the throws, so both get their final
        // counts here; tails are what remains of n.
        if (modus == 2) {
            tekenmuntbalk(0, model.kop());
            tekenmuntbalk(1, n - model.kop());
        }
        vullabels();
        if (boxplotbutton->isChecked()) {
            if (model.klaar() > 3)
                tekenboxplot();
            else
                tekenboxplotgray();
        }
        PaintBox1->update();
        PaintBox2->update();
    } else {
        vullabels2();
    }
}

void Tmuntenform::vullabels()
{
    const tmuntenlabels l = model.labels(RadioButton4->isChecked());
    zetlabelteksten({{gemlabel, l.gemiddelde}, {sdlabel, l.sd}, {minlabel, l.minimum}, {maxlabel, l.maximum},
                     {eklabel, l.eerstekwartiel}, {medlabel, l.mediaan}, {dklabel, l.derdekwartiel}});
}

void Tmuntenform::vullabels2()
{
    // The order of the four texts must match the label array: mean, standard deviation, minimum,
    // maximum.
    for (int32_t k = 0; k < 3; ++k) {
        const tmuntenlabels2 l = model.labels2(k);
        zetlabelteksten({{labels2[k][0], l.gem}, {labels2[k][1], l.sd}, {labels2[k][2], l.min},
                         {labels2[k][3], l.max}});
    }
}
