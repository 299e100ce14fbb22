// The yes/no sampling window's run (start, steps, turbo, the two animation
// timers), the recording of each sample in the labels, and the glue that
// draws the pictures and the two grids.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/vars.h"
#include "modules/gedeeld/schuifgreep.h"
#include "modules/sampling/ui/samplingbediening.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace {

// Beyond this many samples the charts show histograms.
constexpr int32_t proploperturbogrens = 1500;

QString propvast(int n, ext x) { return QString::fromStdString(vastetekst(n, x)); }

} // namespace

// ---- The run ----

bool TsamplingpropForm::voorbereiden()
{
    // Runs before the check, so a start that is refused below leaves the window cleared as well.
    // The inputs are locked only after the check passes, so a refusal leaves them as they were.
    maakschoon();
    std::string fout;
    if (!model.kanstarten(fout)) {
        TaalMessageDlg(fout, "", mtWarning, mbOK);
        return false;
    }
    Label42->clear();
    Label42->setVisible(true);
    Label44->setVisible(true);
    // Population and sample size stay locked until afsluiten hands them back, because the
    // animation and the labels keep reading them during the run.
    zetinvoer(false);
    extrasamples_ = 0;
    const int32_t n = propdoc_->steekproefomvang;
    // A whole sample takes k seconds on screen, shared out over its n units: n = 10 gives 100 ms a
    // unit, n = 25 gives 80 ms and n = 100 gives 30 ms. Timer2Timer divides by this value.
    const int k = n < 20 ? 1 : n < 50 ? 2 : 3;
    msperelement_ = 1000.0L * k / n;
    grenzentrouwbepalen();
    model.maakschoon();
    return true;
}

void TsamplingpropForm::zetinvoer(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit4, TrackBar1, LMDSpinEdit5, TrackBar2,
                                                      metteruglegging1, zonderteruglegging1})
        w->setEnabled(aan);
}

void TsamplingpropForm::forceerhistogram() { samplingforceerhistogram(histogram, Checknormaal, histogramgeforceerd_); }

// Needs a completely drawn sample, as it records the green units counted so far as the outcome.
// laatstewaarde_ points at the entry the model hands back, not at a copy; Timer3Timer reads it on
// later ticks, so that entry has to stay alive until the dot has landed.
void TsamplingpropForm::verwerkwaarde()
{
    laatstewaarde_ = &model.verwerkwaarde(model.populatie.aantalgroen);
}

// Draws a full sample in one go for the fastest speed; the animated speeds draw theirs in portions
// in Timer2Timer. Clearing first keeps the units of the previous sample out of the count.
void TsamplingpropForm::trekeensample()
{
    model.populatie.wissteekproef();
    const bool met = propdoc_->metterugleggen;
    for (int32_t i = 0, n = propdoc_->steekproefomvang; i < n; ++i)
        model.populatie.trekeenheid(met);
}

bool TsamplingpropForm::kangaandoor()
{
    // A size or population changed since the start can leave a sample
    // without replacement larger than its population: it could never be
    // drawn, so the run stops and says why.
    std::string fout;
    if (model.kanstarten(fout))
        return true;
    // The run is stopped before the message appears, and both callers return at once on false, so
    // no further unit is drawn from a population that is too small.
    loper.stopsimuleren();
    TaalMessageDlg(fout, "", mtWarning, mbOK);
    return false;
}

// One step of the run. Samples owed in extrasamples_ are taken by the model without being shown;
// then one visible sample follows, either finished within this call at speed 2 or left to Timer2,
// which draws and records it over later ticks.
void TsamplingpropForm::volgendestap()
{
    if (!kangaandoor())
        return;
    // The zero point of the animation: Timer2Timer works out from the time since this moment how
    // many units are due.
    starttijd_ = loper.nu();
    // A step taken while the last sample still falls in (a "Volgende" at
    // "Snel") starts afresh: that sample's units would count in this one.
    Timer2.zetaan(false);
    animatiestap_ = 0;
    // Counts down to 0, so a backlog set by the turbo button or by a slow step is worked off once
    // and does not return at the next step.
    for (; extrasamples_ > 0; --extrasamples_)
        model.treksample();
    // The animated branch depends on this: Timer2Timer adds units without clearing, so marks left
    // here would count in the new sample.
    model.populatie.wissteekproef();
    if (model.aantalsamples >= propmaxstippen)
        forceerhistogram();
    if (loper.snelheid() == 2) {
        const int64_t begin = loper.nu();
        trekeensample();
        verwerkwaarde();
        tekenwaarde(*laatstewaarde_);
        tekenpagina();
        // A slow machine draws every fourth sample only.
        if (loper.nu() - begin > 100)
            extrasamples_ = 3;
    } else {
        tekensample();
        animatiestap_ = 0;
        Timer2.zetaan(true);
    }
    // At the animated speeds the sample under way is not in this number yet; tekenwaarde writes
    // the label again once Timer2Timer has recorded it.
    Label42->setText(QString::number(model.aantalsamples));
}

// A sample broken off halfway is not recorded, since only the last tick of Timer2Timer does that.
// Its units stay marked in the population until a next step clears them. The dots are set to -1
// before the redraw so that none is left hanging in the pictures.
void TsamplingpropForm::afsluiten()
{
    Timer2.zetaan(false);
    Timer3.zetaan(false);
    valx2_ = valx3_ = -1;
    zetinvoer(true);
    speedbutton4->setEnabled(true);
    tekensample();
    tekenpagina();
}

// Runs a batch by setting the speed to 2 for the moment, so that volgendestap completes its
// visible sample before it returns. Timer2 is halted first, or a half-drawn sample could go on
// between the batch's units. The earlier speed is kept and passed to samplingturboterug at the
// end.
void TsamplingpropForm::Button3Click()
{
    const int32_t T = turboaantal();
    Timer2.zetaan(false);
    const int32_t snelheid = loper.snelheid();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loper.zetsnelheid(2);
    if (loper.bezig()) {
        extrasamples_ = T;
        // Tested on the total to be reached, before the batch is drawn: 1000 samples with 600 more
        // gives 1600, above 1500, so the chart changes to a histogram with its normal curve. A
        // total of exactly 1500 does not trigger this.
        if (model.aantalsamples + T > proploperturbogrens) {
            forceerhistogram();
            Checknormaal->setChecked(true);
        }
        volgendestap();
    } else {
        loper.timer().zetaan(false);
        loper.startsimuleren();
        // Asked again because a start can be refused, for instance when voorbereiden returns
        // false; then nothing may be drawn.
        if (loper.bezig()) {
            // Set after the start, because voorbereiden puts extrasamples_ back to 0. The step
            // adds one visible sample of its own, so T = 100 becomes 99 + 1.
            extrasamples_ = T - 1;
            if (T > proploperturbogrens) {
                forceerhistogram();
                Checknormaal->setChecked(true);
            }
            volgendestap();
        }
    }
    samplingturboterug(loper, snelheid);
    QApplication::restoreOverrideCursor();
}

// Works by the clock and not by counting ticks: each tick draws the units that have become due
// since starttijd_, so late ticks catch up and the sample keeps its planned duration.
void TsamplingpropForm::Timer2Timer()
{
    if (!kangaandoor())
        return;
    const int32_t n = propdoc_->steekproefomvang;
    const int64_t nu = loper.nu();
    // The index of the last unit due, counted from 0. With n = 10 and 100 ms a unit, 250 ms after
    // the start gives 2, so units 0, 1 and 2 have been drawn by then. The cap at n - 1 keeps a
    // late tick from drawing too many; at speed 2 the rest comes at once.
    const int32_t doel =
        loper.snelheid() == 2
            ? n - 1
            : static_cast<int32_t>(std::min<ext>(std::trunc((nu - starttijd_) / msperelement_), n - 1));
    // Stays -1 when no new unit was due in this tick; the falling dot then keeps the colour it
    // had.
    int32_t laatste = -1;
    if (animatiestap_ <= doel) {
        const bool met = propdoc_->metterugleggen;
        for (; animatiestap_ <= doel; ++animatiestap_)
            laatste = model.populatie.trekeenheid(met);
        DrawGrid1->Invalidate();
        tekensample();
    }
    if (animatiestap_ >= n) {
        Timer2.zetaan(false);
        valx2_ = -1;
        // Must come before tekenwaarde, which is given the entry that this call stores in
        // laatstewaarde_.
        verwerkwaarde();
        tekenwaarde(*laatstewaarde_);
        if (loper.snelheid() < 2) {
            // starttijd_ now becomes the zero point of the outcome's fall in Timer3Timer. The two
            // timers share it, which works because Timer2 has just been switched off. The chart
            // itself is redrawn only when that fall ends.
            starttijd_ = nu;
            Timer3.zetaan(true);
            DrawGrid2->Invalidate();
        } else {
            tekenpagina();
        }
        tekensample();
        return;
    }
    // The unit drawn last falls toward its bar.
    if (laatste >= 0)
        valkleur2_ = model.populatie.groen[static_cast<size_t>(laatste)] ? clLime : clRed;
    if (propdoc_->toonsteekproef && sampleschaal_.tekenhoogte > 0) {
        // The part of the current unit's time that has passed, from 0 up to 1. The dot moves from
        // 2h below the top to 3h above the bottom: with f = 0.5, h = 10 and a height of 250 it is
        // at 0.5 * 200 + 20 = 120.
        const ext f = std::fmod((nu - starttijd_) / msperelement_, ext(1));
        const int32_t h = sampleschaal_.tekenhoogte;
        valx2_ = valkleur2_ == clLime ? sampleschaal_.xgroen : sampleschaal_.xrood;
        valy2_ = static_cast<int32_t>(std::lrint(f * (PaintBox2->height() - 5 * h))) + 2 * h;
        PaintBox2->update();
    }
}

void TsamplingpropForm::Timer3Timer()
{
    // At speed 2 the clock is set past the limit of 1000 ms below, so a fall still going on when
    // the speed is raised ends at the next tick.
    const int64_t nu = loper.snelheid() == 2 ? starttijd_ + 2000 : loper.nu();
    const int64_t verstreken = nu - starttijd_;
    const bool hypo = TabSet1->currentIndex() == 2;
    // The fall lasts one second. The dot is removed and the page redrawn, which puts the outcome
    // itself in the picture.
    if (verstreken >= 1000 || !laatstewaarde_) {
        Timer3.zetaan(false);
        valx3_ = -1;
        tekenpagina();
        return;
    }
    const tpropvlak& v = hypo ? vlakhypo_ : vlakverdeling_;
    // The value must be in the unit of the chart's axis: the count itself for kental 0, otherwise
    // the proportion, so 12 green in a sample of 20 becomes 0.6. The test tab has its own measure.
    ext waarde = laatstewaarde_->aantalgroen;
    if (hypo)
        waarde = prophypowaarde(model, *laatstewaarde_);
    else if (propdoc_->kental != 0)
        waarde /= propdoc_->steekproefomvang;
    // Without a value there is no column to fall in. The timer goes on, and the branch above still
    // ends it after its second.
    if (waarde == ontbrekend)
        return;
    valx3_ = v.kolom(waarde);
    // Falls evenly from the top of the plot to its base line: with boven 20 and basis 220 the dot
    // is at 120 after 500 ms.
    valy3_ = static_cast<int32_t>(std::lrint(verstreken / 1000.0L * (v.basis - v.boven) + v.boven));
    (hypo ? PaintBox4 : PaintBox3)->update();
}

// ---- Labels ----

void TsamplingpropForm::tekenwaarde(const tpropwaarde& w)
{
    const int32_t aantal = model.aantalsamples;
    Label28->setText(propvast(3, w.proportie));
    Label45->setText(propvast(1, 100 * w.proportie));
    Label42->setText(QString::number(static_cast<qlonglong>(model.waarden.size())));
    Label16->setText(QString::number(w.aantalgroen));
    Label34->setText(QString::number(model.aantalcorrect));
    // Guards the division; with no samples the label keeps its text. The test percentages below
    // are guarded in the same way.
    if (aantal > 0)
        Label12->setText(propvast(2, 100.0L * model.aantalcorrect / aantal));
    tekensample();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    Label66->setText(QString::number(aantal));
    Label11->setText(propvast(4, w.pwaarde));
    Label41->setText(w.zwaarde == ontbrekend ? QStringLiteral("-") : propvast(4, w.zwaarde));
    Label13->setText(w.nietverworpen ? QStringLiteral("H0 niet verwerpen") : QStringLiteral("H0 verwerpen"));
    if (aantal > 0) {
        // The two shares add up to 100: with 150 of 200 samples not rejected they are 75 and 25.
        Label37->setText(propvast(2, 100.0L * model.aantalnietverworpen / aantal) + "%");
        Label39->setText(propvast(2, 100.0L * (aantal - model.aantalnietverworpen) / aantal) + "%");
    }
}

void TsamplingpropForm::toonkentallen()
{
    if (model.aantalsamples < 1)
        return;
    ext gem = 0, sd = 0;
    model.kentallen(gem, sd);
    const int32_t n = propdoc_->steekproefomvang;
    // The smallest and largest outcome are kept as counts and converted here. A count of 20 with n
    // = 50 reads 40% for kental 1, 0.4 for kental 2 and 20 otherwise.
    switch (propdoc_->kental) {
    case 1:
        Label38->setText(propvast(1, 100 * gem) + "%");
        Label21->setText(propvast(1, 100.0L * model.minaantal / n) + "%");
        Label23->setText(propvast(1, 100.0L * model.maxaantal / n) + "%");
        // Without a standard deviation the label is left as it is; the same holds in the other
        // cases.
        if (sd != ontbrekend)
            Label27->setText(propvast(1, 100 * sd) + "%");
        break;
    case 2:
        Label38->setText(propvast(3, gem));
        Label21->setText(propvast(3, ext(model.minaantal) / n));
        Label23->setText(propvast(3, ext(model.maxaantal) / n));
        if (sd != ontbrekend)
            Label27->setText(propvast(3, sd));
        break;
    default:
        Label38->setText(propvast(2, gem));
        Label21->setText(QString::number(model.minaantal));
        Label23->setText(QString::number(model.maxaantal));
        if (sd != ontbrekend)
            Label27->setText(propvast(2, sd));
    }
}

void TsamplingpropForm::grenzentrouwbepalen()
{
    // A combo box without a selection gives index -1, which is taken as the first choice.
    model.alternatief = std::max(ComboBox4->currentIndex(), 0);
    model.grenzentrouwbepalen();
    PaintBox6->update();
}

// Applies changed settings to the samples already drawn, without drawing new ones. The labels then
// show the newest sample again, the last in waarden, with its recomputed results.
void TsamplingpropForm::recalculate()
{
    model.alternatief = std::max(ComboBox4->currentIndex(), 0);
    model.recalculate();
    if (!model.waarden.empty()) {
        tekenwaarde(*model.waarden.back());
        Label34->setText(QString::number(model.aantalcorrect));
    }
    tekenpagina();
    toonkentallen();
    PaintBox6->update();
}

// ---- Pictures ----

void TsamplingpropForm::tekenpagina()
{
    // Only the visible tab is redrawn. The interval grid has no bitmap here; it is painted cell by
    // cell in DrawGrid2DrawCell.
    switch (TabSet1->currentIndex()) {
    case 1: DrawGrid2->Invalidate(); break;
    case 2: tekenhypo(); break;
    default: tekensamples();
    }
}

void TsamplingpropForm::tekensample()
{
    // tekensamples and tekenhypo use these measures without taking them again, so this method has
    // to run before either of them.
    maten_ = propmaten(bitmapsteekproef_.Canvas());
    tpropsamplebeeld s;
    s.toon = propdoc_->toonsteekproef;
    s.n = propdoc_->steekproefomvang;
    s.p = propdoc_->proportie;
    s.kental = propdoc_->kental;
    s.rood = model.populatie.aantalrood;
    s.groen = model.populatie.aantalgroen;
    // A widget without a size yet still gets a bitmap of at least one pixel each way.
    const int w = std::max(PaintBox2->width(), 1), h = std::max(PaintBox2->height(), 1);
    if (!s.toon && sampleschaal_.xgroen == 0) {
        // The interval grid needs the proportion scale even when the panel never showed.
        TBitmap leeg;
        // Drawn into a throwaway bitmap with the panel switched on, purely to fill sampleschaal_;
        // an xgroen of 0 marks a scale that has not been filled. The real picture follows below
        // with the panel still hidden.
        tpropsamplebeeld zicht = s;
        zicht.toon = true;
        tekenpropsample(leeg, w, h, maten_, zicht, sampleschaal_);
    }
    tekenpropsample(bitmapsteekproef_, w, h, maten_, s, sampleschaal_);
    PaintBox2->update();
}

void TsamplingpropForm::tekensamples()
{
    tpropverdelingsbeeld v;
    v.model = &model;
    v.toon = propdoc_->toonverdeling;
    v.histogram = histogram->isChecked();
    // The normal curve is drawn only over a histogram, even if its own box is ticked.
    v.normaal = Checknormaal->isChecked() && histogram->isChecked();
    v.inzoomen = LMDCheckBox1->isChecked();
    v.schuiven = CheckBox5->isChecked();
    v.kental = propdoc_->kental;
    // Besides the picture this yields vlakverdeling_, the link between values and pixels that
    // Timer3Timer needs for the falling dot and PaintBox3MouseMove for dragging.
    tekenpropverdeling(bitmapverdeling_, std::max(PaintBox3->width(), 1), std::max(PaintBox3->height(), 1), maten_,
                       v, vlakverdeling_, schuif1_, schuif2_);
    toonkentallen();
    PaintBox3->update();
}

void TsamplingpropForm::tekenhypo()
{
    // Fills vlakhypo_ along with the picture; Timer3Timer places its dot by it when this tab is
    // open.
    tekenprophypo(bitmaphypo_, std::max(PaintBox4->width(), 1), std::max(PaintBox4->height(), 1), maten_, model,
                  propdoc_->toonverdeling, vlakhypo_);
    toonkentallen();
    PaintBox4->update();
}

void TsamplingpropForm::tekenkritiekgebied(QPainter& p)
{
    p.fillRect(PaintBox6->rect(), palette().button());
    TCanvas c(p);
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    c.Font.Size = 8;
    std::string links, rechts;
    // A side without a critical region comes back as an empty text and is skipped. The right-hand
    // block starts at y = 35 below a left-hand one, and at the top when it stands alone.
    propkritiekteksten(*propdoc_, std::max(ComboBox4->currentIndex(), 0), links, rechts);
    int y = 0, eind = 0;
    if (!links.empty()) {
        c.TextOut(0, 0, "Linker kritiek gebied:");
        tekensymbooltekst(0, 15, c, eind, links);
        y = 35;
    }
    if (!rechts.empty()) {
        c.TextOut(0, y, "Rechter kritiek gebied:");
        tekensymbooltekst(0, y + 15, c, eind, rechts);
    }
}

void TsamplingpropForm::DrawGrid1DrawCell(int kolom, int rij, const QRect& r, QPainter& p)
{
    TCanvas c(p);
    c.Brush = TBrush{clWhite};
    // QRect's right and bottom are the last pixel inside, while the canvas takes the edge just
    // past it, hence the + 1: a cell of 20 pixels from 0 has right() 19 and is filled up to 20.
    c.FillRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    // Units are numbered row by row: with 5 columns, row 2 and column 3 show unit 13. Cells past
    // the last unit stay white.
    const int64_t i = int64_t(rij) * kolommen_ + kolom;
    if (kolom >= kolommen_ || i >= model.populatie.omvang())
        return;
    const bool groen = model.populatie.groen[static_cast<size_t>(i)];
    const bool gekozen = model.populatie.gekozen[static_cast<size_t>(i)];
    TColor kleur = groen ? clLime : clRed;
    // With the population shown, each unit has its colour and the drawn ones get a silver
    // background. With it hidden, a unit is grey until it is drawn, so only the sample gives its
    // colours away.
    if (propdoc_->toonpopulatie) {
        if (gekozen) {
            c.Brush = TBrush{clSilver};
            c.FillRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        }
    } else if (!gekozen) {
        kleur = 0xEFEFEF;
    }
    c.Pen = TPen{kleur};
    c.Brush = TBrush{kleur};
    c.Ellipse(r.left() + 4, r.top() + 4, r.right() + 1 - 4, r.bottom() + 1 - 4);
}

tpropwaarde* TsamplingpropForm::intervalrij(int rij)
{
    // Counts back from the newest: with 5 samples, row 1 gives index 4, row 5 gives index 0 and
    // row 6 gives -1, hence null. Row 0 is the heading. The model keeps ownership of the entry
    // returned.
    const int64_t index = static_cast<int64_t>(model.waarden.size()) - rij;
    if (rij < 1 || index < 0)
        return nullptr;
    return model.waarden[static_cast<size_t>(index)].get();
}

int TsamplingpropForm::balkverschuiving() const
{
    // Both left edges are taken in the window's coordinates, so their difference lets the grid
    // draw on the scale of the sample panel and the intervals line up with its bars.
    return PaintBox2->mapTo(this, QPoint(0, 0)).x() - DrawGrid2->viewport()->mapTo(this, QPoint(0, 0)).x();
}

void TsamplingpropForm::DrawGrid2DrawCell(int kolom, int rij, const QRect& r, QPainter& p)
{
    TCanvas c(p);
    const TRect cel{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    c.Brush = TBrush{rij == 0 ? clBtnFace : clWhite};
    c.FillRect(cel);
    c.Font.Name = "Arial";
    c.Font.Size = 8;
    c.Brush.Style = bsClear;
    const int verschuiving = balkverschuiving();
    // Turns a proportion into an x within the grid's viewport. It relies on sampleschaal_, which
    // tekensample must have filled.
    auto kolomvan = [&](ext v) {
        return verschuiving + propschaalx(sampleschaal_, v);
    };
    const ext p0 = propdoc_->proportie;
    if (rij == 0) {
        static const char* const koppen[] = {"Nr", "p", "Interval"};
        if (kolom < 3) {
            c.TextOut((cel.Left + cel.Right - c.TextWidth(koppen[kolom])) / 2, cel.Top, koppen[kolom]);
        } else if (loper.bezig()) {
            const std::string t = "\u03C0 = " + getalkort(cijfers, TrackBar1->value() / 100.0L);
            c.Font.Size += 2;
            c.TextOut(kolomvan(p0) - c.TextWidth(t) / 2, cel.Top, t);
        }
        return;
    }
    tpropwaarde* rijwaarde = intervalrij(rij);
    if (!rijwaarde)
        return;
    tpropwaarde& w = *rijwaarde;
    const int64_t index = static_cast<int64_t>(model.waarden.size()) - rij;
    // Stored in the model's entry, but relative to the left edge of the cell being painted, so
    // they hold for this cell only; the drawing below adds cel.Left again.
    w.xondergrens = kolomvan(w.ondergrens) - cel.Left;
    w.xbovengrens = kolomvan(w.bovengrens) - cel.Left;
    w.xproportie = kolomvan(w.proportie) - cel.Left;
    if (kolom < 3) {
        const std::string tekst = propintervaltekst(kolom, index + 1, w);
        c.TextOut(cel.Right - c.TextWidth(tekst) - 5, cel.Top + 3, tekst);
        return;
    }
    // An interval can reach beyond its column, so drawing is confined to the cell; ResetClip at
    // the end undoes this.
    c.SetClipRect(cel);
    c.Brush = TBrush{w.bevatp ? clGreen : clRed};
    c.Pen = TPen();
    // The bar fills the middle third of the row: a cell from 0 to 30 gets a bar from 10 to 20. It
    // is green when the interval contains p0 and red when it does not.
    c.Rectangle(cel.Left + w.xondergrens, (2 * cel.Top + cel.Bottom) / 3, cel.Left + w.xbovengrens + 1,
                (2 * cel.Bottom + cel.Top) / 3);
    c.Pen = TPen{clBlue, 3};
    const int xp = cel.Left + w.xproportie;
    c.MoveTo(xp, cel.Top + 4);
    c.LineTo(xp, cel.Bottom - 4);
    c.Pen = TPen();
    // The thin line marks p0 over the full height of the cell, so that it runs on from row to row;
    // the thick blue one is the sample's own proportion.
    const int xpop = kolomvan(p0);
    c.MoveTo(xpop, cel.Top);
    c.LineTo(xpop, cel.Bottom);
    c.ResetClip();
}

void TsamplingpropForm::PaintBox3MouseDown(QMouseEvent* e)
{
    // Dropped first, so a click with the sliders off, or one that catches no slider, leaves
    // nothing to drag and PaintBox3MouseMove only sets the cursor.
    sleepschuif_ = nullptr;
    if (!CheckBox5->isChecked())
        return;
    const int x = static_cast<int>(e->position().x());
    sleepschuif_ = pakschuif(x, *schuif1_, *schuif2_);
}

void TsamplingpropForm::PaintBox3MouseMove(QMouseEvent* e)
{
    const int x = static_cast<int>(e->position().x());
    if (!sleepschuif_) {
        const bool dichtbij = CheckBox5->isChecked() && bijschuif(x, *schuif1_, *schuif2_);
        PaintBox3->setCursor(dichtbij ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // A move that stays in the same pixel column changes nothing, which saves a full redraw of the
    // chart.
    if (x == sleepschuif_->pixelpositie)
        return;
    // Value and pixel position are changed together, and before the redraw, so that the chart is
    // drawn with the slider where the mouse is.
    sleepschuif_->waarde = vlakverdeling_.waardevan(x);
    sleepschuif_->pixelpositie = x;
    tekensamples();
}
