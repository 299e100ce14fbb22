// The random-number lab's pictures: the results of the run (dots, then a
// histogram with counts, the normal curve and two sliders) and the small
// picture of the chosen distribution beside the parameter pages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/assen.h"
#include "platform/fonts.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "modules/gedeeld/schuifgreep.h"
#include "modules/generators/toevalverdeling.h"
#include "modules/generators/ui/toevalform.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace {

// #E4FCFB, #28B4C4, #1A747D as canvas colours (blue, green, red bytes).
constexpr TColor ttkleurachtergrond = 0xFBFCE4;
constexpr TColor ttkleurtekst = 0xC4B428;
constexpr TColor ttkleurlijn = 0x7D741A;
constexpr TColor ttkleurvulling = 0xC4B428;

// Fits the bitmap to the widget and leaves it alone when the size already matches.
void ttbitmapmaat(TBitmap& b, const QWidget* w)
{
    // A widget without a layout can be 0 wide or high; the bitmap then still gets one pixel each
    // way.
    const int breedte = std::max(1, w->width()), hoogte = std::max(1, w->height());
    if (b.Width() != breedte || b.Height() != hoogte)
        b.SetSize(breedte, hoogte);
}

} // namespace

// ---- Results picture ----

tvariabele* Ttoevalform::toonvariabele()
{
    if (!lab || !lab->setup || ComboBox3->count() == 0)
        return nullptr;
    auto* v = static_cast<tvariabele*>(ComboBox3->currentData().value<void*>());
    // An item without a stored pointer falls back on the variable at the same position in the data
    // set. The position is held to the last one: index 3 in a list of three variables becomes 2.
    if (!v && ComboBox3->currentIndex() >= 0)
        v = (*lab->setup->variabelen)[std::min(ComboBox3->currentIndex(), lab->setup->variabelen->Count() - 1)];
    // A pointer left over from an earlier data set fails this test and counts as no choice.
    return v && lab->setup->variabelen->IndexOf(v) >= 0 ? v : nullptr;
}

// Draws into the shared bitmap and not on the screen; the paint handler of PaintBox1 copies it.
// With zetschuiven the sliders keep their pixel and take the value found there on the new scale,
// without it the values set by the caller stand.
void Ttoevalform::tekenresultaten(bool zetschuiven)
{
    if (!lab || !lab->setup || !PaintBox1)
        return;
    // Must come before the variable and the record count are read, as both depend on the state of
    // the lab's data set.
    lab->bijwerken();
    tsetup& d = *lab->setup;
    tvariabele* v = toonvariabele();
    ttbitmapmaat(plaatje, PaintBox1);
    TCanvas& c = plaatje.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.Pen = TPen{};
    c.Font = kleinfont();
    // Emptied on every drawing. Only tekenhist fills it again, so a dot picture or a histogram
    // without a curve gives the sliders no normal probabilities of an earlier picture.
    normaalbenadering.gevuld = 0;
    if (!v) {
        c.FillRect({0, 0, plaatje.Width(), plaatje.Height()});
        // Set here as well, so that the paint handler shows the white picture and does not draw it
        // a second time.
        resultaatvers_ = true;
        if (!schilderen_)
            PaintBox1->update();
        return;
    }
    if (d.personen->Count() >= toevalhistogramvanaf) {
        tekenhist();
    } else {
        tekendots();
        // The dot diagram reports its axis in resultaatassen; the scale, the limits and the slider
        // area are taken over from it here. tekenhist does the same for itself.
        t_as& as = resultaatassen.xas;
        asmin_ = as.minimum;
        asmax_ = as.maximum;
        schaal.zet(as.x1, as.x2, as.minimum, as.maximum);
        schuifvlak_ = {plaatje.Width(), as.x1 - 10, 0, as.y1};
    }
    if (CheckBox1->isChecked()) {
        if (zetschuiven) {
            // Needs the new schaal, so it has to follow the drawing of the dots or the histogram.
            // After a change of variable a value of the old axis could lie far outside the new
            // one.
            linkerschuif->waarde = schaal.waarde(linkerschuif->pixelpositie);
            rechterschuif->waarde = schaal.waarde(rechterschuif->pixelpositie);
        }
        tekenresultaatschuiven();
    }
    // The mean line from the lab's running sums.
    const int i = d.variabelen->IndexOf(v);
    // lopend runs parallel to the list of variables, but it may be shorter; a variable without a
    // running sum gets no mean line.
    if (i >= 0 && i < static_cast<int>(lab->lopend.size())) {
        const std::string t = toevalgemiddeldetekst(lab->lopend[i], v->geefdecimalen());
        if (!t.empty()) {
            c.Font = kleinfont();
            c.Brush = {clWhite, bsClear};
            const int y = plaatje.Height() - c.TextHeight("H");
            c.TextOut(5, y, t);
            // A short bar along the top of the text, as wide as one x: with an x of 7 pixels it
            // runs from 4 to 12.
            c.Pen = TPen{};
            c.MoveTo(4, y);
            c.LineTo(c.TextWidth("x") + 5, y);
            c.Brush = {clWhite, bsSolid};
        }
    }
    gekozenvariabele = v;
    // Tells the next paint that the bitmap holds the current results and can be copied as it is.
    resultaatvers_ = true;
    // Within its own paint the box is being painted already.
    if (!schilderen_)
        PaintBox1->update();
    vernieuwknoppen();
}

void Ttoevalform::tekendots()
{
    // A dot diagram has no classes, so the division of an earlier histogram is dropped.
    indeling.reset();
    tvariabele* v = toonvariabele();
    if (!v)
        return;
    // The odd size makes ttbitmapmaat see a difference, so the bitmap is sized anew even when the
    // box has not changed.
    plaatje.SetSize(10, 20);
    ttbitmapmaat(plaatje, PaintBox1);
    UpDown1->move(plaatje.Width() - UpDown1->width() - 10, plaatje.Height() - UpDown1->height() - 2);
    TCanvas& c = plaatje.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, plaatje.Width(), plaatje.Height()});
    // The list of dots is filled for the call and then dropped; only the axis is kept.
    std::vector<tstip> stippen;
    tekendotdiagram(plaatje, resultaatassen.xas, stippen, lab->setup.get(), v, 5, 1e100L, false);
    gekozenvariabele = v;
}

// Computing and drawing are separate steps: berekentoevalhist works out everything in h,
// tekentoevalhist paints it, and the axis, scale and classes are then copied from h into the form
// for the sliders and later drawings.
void Ttoevalform::tekenhist()
{
    ttbitmapmaat(plaatje, PaintBox1);
    UpDown1->move(plaatje.Width() - UpDown1->width() - 10, plaatje.Height() - UpDown1->height() - 2);
    tvariabele* v = toonvariabele();
    TCanvas& c = plaatje.Canvas();
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, plaatje.Width(), plaatje.Height()});
    if (!v)
        return;
    gekozenvariabele = v;
    // The typed number counts when the field is visible, when no profile is active or when the
    // profile allows it. Otherwise 0 is passed, which is below 2 and so leaves the number of
    // classes automatic.
    const int32_t getypt = SpinEdit1->isVisible() || !actiefprofiel || actiefprofiel->selbol_toeval_aantalintervallen
                               ? SpinEdit1->value()
                               : 0;
    const bool normaal = CheckBox3->isChecked();
    ttoevalhist h = berekentoevalhist(c, plaatje.Width(), plaatje.Height(), *lab->setup, *v, getypt, normaal);
    if (!h.getekend) {
        // Without a drawn histogram no classes may remain from the one before.
        indeling.reset();
        return;
    }
    tekentoevalhist(c, plaatje.Width(), plaatje.Height(), h, v->naam, v->geefcommentaar());
    if (h.kromme) {
        // Starting from a fresh object keeps parameters of an earlier curve out; the mean and
        // standard deviation are the ones the curve was drawn with.
        normaalbenadering = tverdeling{};
        normaalbenadering.soort = verdelingNormaal;
        normaalbenadering.reeel1 = h.gemiddelde;
        normaalbenadering.reeel2 = h.sd;
        normaalbenadering.gevuld = 1;
    }
    t_as& as = resultaatassen.xas;
    as.horizontaal = true;
    as.x1 = h.xas.xbegin;
    as.x2 = h.xas.xeind;
    // A horizontal axis lies at one height, so both ends get the same y.
    as.y1 = as.y2 = h.xas.ybegin;
    as.minimum = h.asmin;
    as.maximum = h.asmax;
    asmin_ = h.asmin;
    asmax_ = h.asmax;
    schaal.zet(as.x1, as.x2, as.minimum, as.maximum);
    schuifvlak_ = {plaatje.Width(), h.xas.xbegin - 10, h.yas.boven, h.yas.onder};
    // Comes last because the move empties h.indeling.
    indeling = std::move(h.indeling);
}

// Draws on top of a finished picture, so it relies on schaal, schuifvlak_ and the axis limits that
// the dots or the histogram have just set.
void Ttoevalform::tekenresultaatschuiven()
{
    tvariabele* v = gekozenvariabele ? gekozenvariabele : toonvariabele();
    if (!v)
        return;
    TCanvas& c = plaatje.Canvas();
    // The box alone is not enough: the curve must really have been drawn. With dots the
    // theoretical part is therefore left out.
    const bool theorie = CheckBox3->isChecked() && normaalbenadering.gevuld;
    schuifbeeld = berekentoevalschuiven(c, schuifvlak_, schaal, asmin_, asmax_, linkerschuif, rechterschuif,
                                        *lab->setup, *v, theorie ? &normaalbenadering : nullptr);
    c.Font.Style = fsBold;
    c.Pen = {clBlack, 1, psDash};
    for (int x : {schuifbeeld.linksx, schuifbeeld.rechtsx}) {
        // Each dashed line runs from the foot of the slider area up to the top edge of the
        // picture.
        c.MoveTo(x, schuifbeeld.onder);
        c.LineTo(x, 0);
    }
    c.Pen = TPen{};
    c.Brush = {clWhite, bsClear};
    for (const ttoevalschuiftekst& t : schuifbeeld.teksten) {
        // Observed results are written in blue, the others in black.
        c.Font.Color = t.waargenomen ? clBlue : clBlack;
        c.TextOut(t.x, t.y, t.tekst);
    }
    // The canvas goes back to plain settings, as tekenresultaten goes on drawing on it.
    c.Font.Color = clBlack;
    c.Font.Style = 0;
    c.Brush = {clWhite, bsSolid};
    schrijfschuiven();
}

// The spin edits follow the sliders, the left one the lower value.
void Ttoevalform::schrijfschuiven()
{
    // setValue makes the spin edits report a change, which leads to schuifuitveld. The flag makes
    // that return at once; without it, writing the fields would start a new drawing from within
    // the drawing.
    schuifbezig = true;
    RVSpinEdit3->setValue(linkerschuif->waarde);
    RVSpinEdit4->setValue(rechterschuif->waarde);
    schuifbezig = false;
}

void Ttoevalform::vernieuwknoppen()
{
    // The list type is written out because the buttons and check boxes have different pointer
    // types, from which no common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox9, CheckBox8, CheckBox3, CheckBox2, Button3})
        if (w)
            w->update();
}

void Ttoevalform::ComboBox3Change()
{
    if (ComboBox3->currentIndex() < 0 || !lab || !lab->setup || ComboBox3->isHidden())
        return;
    indeling.reset();
    const int n = ComboBox3->count();
    // Stepping needs at least two variables.
    UpDown1->setVisible(n >= 2);
    // Keeps the step position equal to the combo box, so that the next click on the step buttons
    // starts from the variable chosen there.
    updownpositie = ComboBox3->currentIndex();
    tekenresultaten(true);
}

void Ttoevalform::UpDown1Click(int stap)
{
    const int n = ComboBox3->count();
    if (n < 2)
        return;
    // Stops at the ends instead of going round: with four variables, a step up from position 3
    // stays at 3.
    updownpositie = std::clamp(updownpositie + stap, 0, n - 1);
    ComboBox3->setCurrentIndex(updownpositie);
    // Called by hand because the combo box is connected through activated, which fires for a
    // choice by the user and not for setCurrentIndex.
    ComboBox3Change();
}

void Ttoevalform::SpinEdit1Change()
{
    // Below 2 the count is automatic and the field shows empty.
    tekenresultaten(true);
}

void Ttoevalform::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        const ext breedte = asmax_ - asmin_;
        // The sliders start a tenth of the axis in from both ends: on an axis from 0 to 50 they
        // stand at 5 and 45.
        linkerschuif->waarde = asmin_ + 0.1L * breedte;
        rechterschuif->waarde = asmax_ - 0.1L * breedte;
        schrijfschuiven();
    }
    if (lab && lab->setup)
        tekenresultaten(false);
}

void Ttoevalform::RVSpinEdit3Change() { schuifuitveld(RVSpinEdit3, true); }

void Ttoevalform::RVSpinEdit4Change() { schuifuitveld(RVSpinEdit4, false); }

// Serves both fields, with links telling which slider moves. A value outside the axis is ignored
// here and is dealt with by schuifveldverlaten when the field is left.
void Ttoevalform::schuifuitveld(const TRVSpinEdit* veld, bool links)
{
    if (schuifbezig)
        return;
    const ext w = veld->Value();
    // Taking the smaller and the larger limit makes the test independent of the direction of the
    // axis.
    if (w < std::min(asmin_, asmax_) || w > std::max(asmin_, asmax_))
        return;
    t_schuif& deze = links ? *linkerschuif : *rechterschuif;
    t_schuif& andere = links ? *rechterschuif : *linkerschuif;
    deze.waarde = w;
    // The other slider is pushed along rather than crossed. Only its field is
    // written: the one being typed in keeps what is typed.
    if (links ? w > andere.waarde : w < andere.waarde) {
        // With the sliders at 3 and 5, typing 7 on the left puts both at 7.
        andere.waarde = w;
        schuifbezig = true;
        (links ? RVSpinEdit4 : RVSpinEdit3)->setValue(w);
        schuifbezig = false;
    }
    tekenresultaten(false);
}

// Runs after the typed value was offered to the slider. If the slider took it the two are equal
// and nothing happens; a difference means that the value was refused.
void Ttoevalform::schuifveldverlaten(TRVSpinEdit* veld, bool links)
{
    const t_schuif* deze = links ? linkerschuif : rechterschuif;
    if (!deze || veld->Value() == deze->waarde)
        return;
    // A value off the axis moves no slider: the field shows the slider again.
    schuifbezig = true;
    veld->setValue(deze->waarde);
    schuifbezig = false;
    // Equal limits leave no range to name, so the message then gives the other text.
    const ext van = std::min(asmin_, asmax_), tot = std::max(asmin_, asmax_);
    TaalMessageDlg(van < tot ? "Kies een waarde van " + veld->tekstvan(van).toStdString() + " tot " +
                                   veld->tekstvan(tot).toStdString()
                             : std::string("De schuiven volgen de resultaten van een trekking"),
                   "", mtWarning, mbOK);
}

void Ttoevalform::PaintBox1MouseDown(int x)
{
    // Cleared first, so a press with the sliders off cannot go on dragging one from before.
    sleepschuif = nullptr;
    if (!CheckBox1->isChecked())
        return;
    sleepschuif = pakschuif(x, *linkerschuif, *rechterschuif);
}

void Ttoevalform::PaintBox1MouseMove(int x)
{
    if (sleepschuif) {
        // A move that stays on the same pixel column, for instance straight up, needs no new
        // drawing.
        if (x == sleepschuif->pixelpositie)
            return;
        sleepschuif->waarde = schaal.waarde(x);
        tekenresultaten(false);
        return;
    }
    // Only reached when nothing is being dragged: the hand shows that a press here would take hold
    // of a slider.
    const bool dichtbij = CheckBox1->isChecked() && bijschuif(x, *linkerschuif, *rechterschuif);
    PaintBox1->setCursor(dichtbij ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Ttoevalform::PaintBox1MouseUp() { sleepschuif = nullptr; }

// ---- Distribution picture ----

void Ttoevalform::toonverdeling(bool zichtbaar)
{
    // Stops when the panel already has the wanted state, so it is not moved or raised again.
    if (!Panel9 || Panel9->isVisible() == zichtbaar)
        return;
    if (zichtbaar) {
        // Beside the parameter page, over the grid.
        const QWidget* links = modelgroep_ ? modelgroep_->parentWidget() : notebook1;
        // Panel9 is a child of the form, so both points are mapped to form coordinates: 8 pixels
        // to the right of the parameter group, level with the top of notebook1.
        const QPoint hier(links->mapTo(this, QPoint(links->width() + 8, 0)).x(), notebook1->mapTo(this, QPoint()).y());
        Panel9->move(hier);
        Panel9->raise();
    }
    // Shown only after the move, so the panel does not appear at its old place first.
    Panel9->setVisible(zichtbaar);
}

// Gets the shape of the distribution in its own units from berekenverdelingbeeld and turns it into
// pixels here, after the axes have been fitted to the box.
void Ttoevalform::tekenuniform()
{
    if (!Panel9 || !Panel9->isVisible() || !lab)
        return;
    ttbitmapmaat(plaatje, PaintBox8);
    // The results picture uses the same bitmap, which is overwritten from here on; the next paint
    // of PaintBox1 has to draw the results again.
    resultaatvers_ = false;
    const int W = plaatje.Width(), H = plaatje.Height();
    TCanvas& c = plaatje.Canvas();
    c.Font = kleinfont();
    c.Font.Color = ttkleurtekst;
    c.Brush = {ttkleurachtergrond, bsSolid};
    c.FillRect({0, 0, W, H});
    c.Pen = {ttkleurlijn, 1};
    c.MoveTo(0, 0);
    c.LineTo(W, 0);
    Label38->setText(ComboBox1->currentText());

    ttoeval& t = lab->toeval;
    const tverdelingbeeld b = berekenverdelingbeeld(t, instellingen());
    if (b.figuur != tverdelingbeeld::tfiguur::geen) {
        t_assen& a = verdelingsassen;
        a.canvas = &c;
        const int h = std::max(8, a.regelhoogte > 0 ? a.regelhoogte : c.TextHeight("h"));
        // One and a half text lines stay free under the axis: with a height of 126 and h at 12 the
        // axis lies at 126 - 18 = 108.
        const int basis = H - 3 * h / 2;
        // Ticks on readable values.
        a.xas.gelijkeverdeling = a.yas.gelijkeverdeling = false;
        a.yas.horizontaal = false;
        a.yas.y1 = h;
        a.yas.y2 = basis;
        a.yas.minimum = 0;
        a.yas.maximum = b.ymax;
        a.xas.horizontaal = true;
        a.xas.minimum = b.xmin;
        a.xas.maximum = b.xmax;
        a.xas.y1 = a.xas.y2 = basis;
        // The first scaling fixes the tick values, as the width of their labels is needed to place
        // the vertical axis.
        a.bepaalschaal(false);
        // The vertical axis leaves room for its labels, which h alone does not.
        const int links = std::max(h, a.yas.geeflabelbreedte(c));
        a.yas.x1 = a.yas.x2 = links;
        a.xas.x1 = links;
        a.xas.x2 = W - h;
        // Scaled a second time because the ends of the horizontal axis are known only now.
        a.bepaalschaal(false);
        a.xas.teken(c, b.xlijn, true, "");
        a.yas.teken(c, true, true, "");
        c.Font = kleinfont();
        c.Font.Color = ttkleurtekst;
        const ext xbreedte = b.xmax - b.xmin;
        // Maps xmin to links and xmax to W - h. With links 30, W 270, h 12 and an axis from 0 to
        // 10, the value 5 lands on 30 + 5 * 228 / 10 = 144.
        const auto X = [&](ext x) {
            return rondaf(links + (x - b.xmin) * (W - h - links) / xbreedte);
        };
        // Pixels count downwards, so 0 lies on basis and ymax at height h.
        const auto Y = [&](ext v) { return rondaf(basis - v * (basis - h) / b.ymax); };
        c.Pen = {ttkleurlijn, 1};
        c.Brush = {ttkleurvulling, bsSolid};
        if (!b.omtrek.empty()) {
            std::vector<QPoint> punten;
            for (const auto& [x, y] : b.omtrek)
                punten.emplace_back(X(x), Y(y));
            c.Polygon(punten);
        }
        // Each spoke is a vertical line from the axis up to its value.
        for (const auto& [x, y] : b.spaken) {
            c.MoveTo(X(x), basis);
            c.LineTo(X(x), Y(y));
        }
        for (const tverdelingbeeld::tkromme& k : b.krommen) {
            a.krommefactor = k.factor;
            if (b.figuur == tverdelingbeeld::tfiguur::normaal) {
                // Filled in the fill colour, outlined in the line colour.
                const std::vector<QPoint> punten = a.berekendichtheid(false, k.mu, k.sigma);
                c.Pen = {ttkleurlijn, 1};
                c.Brush = {ttkleurvulling, bsSolid};
                if (!punten.empty())
                    c.Polygon(punten);
            } else {
                a.tekendichtheid(false, k.kleur, k.mu, k.sigma, false);
            }
        }
        // The axes object is kept between drawings, so the factor of the last curve must not stay
        // in it.
        a.krommefactor = 1;
        if (b.figuur == tverdelingbeeld::tfiguur::bernoulli || b.figuur == tverdelingbeeld::tfiguur::wild) {
            c.Pen = {ttkleurlijn, 1};
            c.MoveTo(a.xas.x1, basis);
            c.LineTo(a.xas.x2, basis);
        }
        if (b.figuur == tverdelingbeeld::tfiguur::bernoulli) {
            c.Brush = {ttkleurachtergrond, bsClear};
            // The digit itself gives the position: '1' - '0' is 1, and half the text width centres
            // it below that value.
            for (const char* s : {"0", "1"})
                c.TextOut(X(s[0] - '0') - c.TextWidth(s) / 2, basis + h / 2, s);
        }
        // The canvas was lent for this drawing only.
        a.canvas = nullptr;
    }
    // Undoes the colours of this picture, since the results are drawn on the same canvas.
    c.Font.Color = clBlack;
    c.Pen = TPen{};
    c.Brush = {clWhite, bsSolid};
    if (!schilderen_)
        PaintBox8->update();
}

void Ttoevalform::maakverdelingspaneel()
{
    Panel9 = new QFrame(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    // The inner sizes add up to this: 1 for the frame, 24 for the label, 126 for the picture and 1
    // for the frame make 152. Change them together.
    Panel9->setFixedSize(272, 152);
    Panel9->setFrameShape(QFrame::Box);
    Panel9->setAutoFillBackground(true);
    QPalette p = Panel9->palette();
    // The same colours as the canvas constants at the top, but here in the order red, green, blue.
    p.setColor(QPalette::Window, QColor(0xE4, 0xFC, 0xFB));
    p.setColor(QPalette::WindowText, QColor(0x28, 0xB4, 0xC4));
    Panel9->setPalette(p);
    Label38 = new QLabel(Panel9);
    Label38->setObjectName(QStringLiteral("Label38"));
    Label38->setAlignment(Qt::AlignCenter);
    Label38->setGeometry(1, 1, 270, 24);
    PaintBox8 = new tgrafiekvlak(Panel9);
    PaintBox8->setObjectName(QStringLiteral("PaintBox8"));
    PaintBox8->setGeometry(1, 25, 270, 126);
    PaintBox8->OnPaint = [this](QPainter& painter) {
        // While this is on, tekenuniform does not ask for an update, which would otherwise call
        // for a new paint after each paint.
        schilderen_ = true;
        tekenuniform();
        schilderen_ = false;
        painter.drawImage(0, 0, plaatje.Image());
    };
    Panel9->setVisible(false);
}

void Ttoevalform::verbindtekenen()
{
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // near a slider.
    PaintBox1->setMouseTracking(true);
    PaintBox1->OnPaint = [this](QPainter& painter) {
        painter.fillRect(PaintBox1->rect(), Qt::white);
        schilderen_ = true;
        // A picture just made by tekenresultaten is copied as it is; in other cases it is drawn
        // now, with the slider values unchanged.
        if (!resultaatvers_ && lab && lab->setup)
            tekenresultaten(false);
        schilderen_ = false;
        // The fresh picture serves for one paint. The distribution picture shares the bitmap, so a
        // later paint draws the results again.
        resultaatvers_ = false;
        if (lab && lab->setup)
            painter.drawImage(0, 0, plaatje.Image());
        vernieuwknoppen();
    };
    PaintBox1->OnResize = [this] { resultaatvers_ = false; };
    PaintBox1->OnMouseDown = [this](QMouseEvent* e) { PaintBox1MouseDown(e->position().toPoint().x()); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PaintBox1MouseMove(e->position().toPoint().x()); };
    PaintBox1->OnMouseUp = [this](QMouseEvent*) { PaintBox1MouseUp(); };
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        // The redraw is left to the paint handler, which draws without moving the sliders to other
        // values.
        resultaatvers_ = false;
        PaintBox1->update();
    });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // An arrow moves its slider at once; a typed value when it is typed in
    // full, at Enter or when the field is left.
    for (const bool links : {true, false}) {
        TRVSpinEdit* veld = links ? RVSpinEdit3 : RVSpinEdit4;
        // textEdited fires for typing and not for setValue, so it tells a typed value from an
        // arrow step. The flag is kept per field, with links as the index.
        connect(veld->invoerveld(), &QLineEdit::textEdited, this, [this, links] { schuifgetypt_[links] = true; });
        connect(veld, &TRVSpinEdit::valueChanged, this, [this, links](ext) {
            if (!schuifgetypt_[links])
                links ? RVSpinEdit3Change() : RVSpinEdit4Change();
        });
        connect(veld, &QAbstractSpinBox::editingFinished, this, [this, veld, links] {
            if (!schuifgetypt_[links])
                return;
            // Cleared before the value is handled: the message of schuifveldverlaten takes the
            // focus, and a second editingFinished must then find nothing left to do.
            schuifgetypt_[links] = false;
            links ? RVSpinEdit3Change() : RVSpinEdit4Change();
            schuifveldverlaten(veld, links);
        });
    }

    // The distribution picture follows every parameter.
    const auto teken = [this] {
        // Only asks for a repaint; the drawing happens in the paint handler, so several changes in
        // a row can end in one drawing.
        if (Panel9->isVisible())
            PaintBox8->update();
    };
    for (QSpinBox* s : {minirandom, maxirandom, binaantal, totdespinedit, LMDSpinEdit3, LMDSpinEdit5, keereen,
                        LMDSpinEdit2, LMDSpinEdit6, LMDSpinEdit7, vangeheel, totgeheel})
        connect(s, &QSpinBox::valueChanged, this, teken);
    for (TRVSpinEdit* s : {RVSpinEditpoisson, RVSpinEditexp, RVSpinEdit1, RVSpinEdit2, RVSpinEdit5, RVSpinEditvan,
                           RVSpinEdittot, RVSpinEdit6, RVSpinEdit7, RVSpinEdit8})
        connect(s, &TRVSpinEdit::valueChanged, this, teken);
    // The two wild-shots probabilities redraw only for a number (with the other one).
    for (QLineEdit* e : {Edit1, Editkansp, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8})
        connect(e, &QLineEdit::textChanged, this, teken);
    connect(Memo2, &QPlainTextEdit::textChanged, this, teken);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, teken);
}
