// The page "Plot residuen" of the regression-lines window: its controls,
// the fit and statistics of the 51 points, and the two plots.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptgedeeld.h"
#include "modules/regression/ui/regrrooster.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "platform/flowlayout.h"
#include "platform/rvspinedit.h"

namespace {

// Lets the user bend a simulated regression model with sliders and see what that does to the
// fitted line and its residuals. The work runs in a fixed order: simulateresidu draws the sample,
// transformresidu applies the settings to it, and plotregressie fits the line, fills the labels
// and draws both plots. A changed slider or model value repeats the last two steps, so the same
// sample is kept and the effect of the setting stands out. The object residu holds the data and
// results that labels, table and plots read.
constexpr int resrijhoogte = 22;
constexpr int resschuifbreedte = 160;
constexpr ext resbeginsigma = 10;
constexpr ext resresetsigma = 20;

QScrollBar* resschuif(QWidget* ouder)
{
    auto* s = new QScrollBar(Qt::Horizontal, ouder);
    // The bars deliver whole numbers from 0 to 100, which residuinstelling passes on as they are;
    // a click beside the handle moves 10.
    s->setRange(0, 100);
    s->setPageStep(10);
    s->setMinimumWidth(resschuifbreedte);
    return s;
}

QLabel* reslabel(QWidget* ouder, int minbreedtetekens = 0)
{
    auto* l = new QLabel(ouder);
    // The minimum is counted in widths of the digit 0, so 24 reserves room for 24 digits in the
    // label's font. With the default 0 the label gets no minimum.
    if (minbreedtetekens > 0)
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QLatin1Char('0')) * minbreedtetekens);
    return l;
}

// A check box in the top-left corner of a plot.
QCheckBox* reshoekvak(const char* tekst, QWidget* plot)
{
    // The box is a child of the plot and in no layout, so it floats over the picture and needs its
    // place and size set by hand. Its own background keeps the plot from showing through the
    // caption.
    auto* c = new QCheckBox(QString::fromUtf8(tekst), plot);
    c->setAutoFillBackground(true);
    c->move(2, 2);
    c->adjustSize();
    return c;
}

} // namespace

void TregresptForm::bouwresiduenpagina()
{
    const auto [kolom, paneel] = regrpagina(LMDTabSheet2, 0);
    // The groups go on to a second line on a narrow screen.
    auto* rij = new FlowLayout(paneel);
    rij->setContentsMargins(6, 2, 6, 2);

    // The three labels and edits come back by index: 0 for b0, 1 for b1 and 2 for sigma, the order
    // in which the start values 60, 3 and 10 are given. residuinstelling relies on the same
    // assignment.
    const tregrmodelgroep model = regrmodelgroep(paneel, 60, 3, resbeginsigma);
    PaintBox11 = model.formule;
    PaintBox12 = model.labels[0];
    PaintBox13 = model.labels[1];
    PaintBox14 = model.labels[2];
    RVSpinEdit9 = model.edits[0];
    RVSpinEdit10 = model.edits[1];
    RVSpinEdit8 = model.edits[2];
    Button3 = new QPushButton(QStringLiteral("Nieuwe Steekproef"), model.groep);
    Button4 = new QPushButton(QStringLiteral("Reset"), model.groep);
    model.rooster->addWidget(Button3, 3, 0, 1, 2);
    model.rooster->addWidget(Button4, 3, 2);
    rij->addWidget(model.groep);

    auto* afwijkingen = new QGroupBox(QStringLiteral("Afwijkingen van model"), paneel);
    auto* ak = new QGridLayout(afwijkingen);
    ak->setContentsMargins(6, 2, 6, 2);
    ak->setVerticalSpacing(1);
    ScrollBar3 = resschuif(afwijkingen);
    ScrollBar4 = resschuif(afwijkingen);
    ScrollBar5 = resschuif(afwijkingen);
    ScrollBar6 = resschuif(afwijkingen);
    ScrollBar7 = resschuif(afwijkingen);
    PaintBox17 = new tgrafiekvlak(afwijkingen);
    PaintBox18 = new tgrafiekvlak(afwijkingen);
    ak->addWidget(new QLabel(QStringLiteral("Niet lineair (kwadratisch)"), afwijkingen), 0, 0);
    ak->addWidget(ScrollBar3, 1, 0);
    ak->addWidget(new QLabel(QStringLiteral("Cyclisch"), afwijkingen), 2, 0);
    ak->addWidget(ScrollBar4, 3, 0);
    // The caption spans two columns because each of the two bars below it has a small picture at
    // its right, showing the side on which the spread grows.
    ak->addWidget(new QLabel(QStringLiteral("Heteroscedasticiteit"), afwijkingen), 0, 1, 1, 2);
    ak->addWidget(ScrollBar5, 1, 1);
    ak->addWidget(PaintBox17, 1, 2);
    ak->addWidget(ScrollBar6, 2, 1);
    ak->addWidget(PaintBox18, 2, 2);
    ak->addWidget(new QLabel(QStringLiteral("Onafhanklijkheid"), afwijkingen), 3, 1, Qt::AlignRight);
    ak->addWidget(ScrollBar7, 3, 2);
    for (tgrafiekvlak* pictogram : {PaintBox17, PaintBox18}) {
        pictogram->setFixedSize(36, 18);
        pictogram->setMinimumWidth(36);
    }
    ScrollBar7->setMinimumWidth(resschuifbreedte / 2);
    rij->addWidget(afwijkingen);

    auto* geschat = new QGroupBox(QStringLiteral("Geschatte regressielijn"), paneel);
    auto* gk = new QGridLayout(geschat);
    gk->setContentsMargins(6, 2, 6, 2);
    gk->setVerticalSpacing(1);
    Label37 = reslabel(geschat, 24);
    PaintBox19 = new tgrafiekvlak(geschat);
    PaintBox20 = new tgrafiekvlak(geschat);
    for (tgrafiekvlak* vak : {PaintBox19, PaintBox20})
        vak->setFixedSize(110, 18);
    Label38 = reslabel(geschat);
    Label39 = reslabel(geschat);
    gk->addWidget(Label37, 0, 0, 1, 2);
    gk->addWidget(PaintBox19, 1, 0);
    gk->addWidget(PaintBox20, 1, 1);
    gk->addWidget(Label38, 2, 0, 1, 2);
    gk->addWidget(Label39, 3, 0, 1, 2);
    rij->addWidget(geschat);

    auto* residuen = new QGroupBox(QStringLiteral("Residuen"), paneel);
    auto* rk = new QVBoxLayout(residuen);
    rk->setContentsMargins(6, 2, 6, 2);
    Label8 = reslabel(residuen, 18);
    Label25 = reslabel(residuen);
    Label35 = reslabel(residuen);
    for (QLabel* l : {Label8, Label25, Label35})
        rk->addWidget(l);
    regrvastelabel(Label37, "y = -00000.0000 + -0000.0000 x");
    regrvastelabel(Label38, "Correlatie coëfficient = -0.0000");
    regrvastelabel(Label39, "s = 00000.0000");
    regrvastelabel(Label8, "Scheefheid -00.0000");
    regrvastelabel(Label25, "Kurtosis -00.0000");
    regrvastelabel(Label35, "Durbin-Watson 0.0000");
    rk->addStretch(1);
    rij->addWidget(residuen);
    rij->addStretch();

    // The call gets the addresses of the button members, so it must come before voegpaginatoe and
    // the connections below, which use those pointers.
    rij->addLayout(regrknoppen(paneel, false, {&editorbutton4, &BitBtn17, &BitBtn18, &BitBtn20, &BitBtn19}));

    auto* onder = new QHBoxLayout;
    onder->setContentsMargins(0, 0, 0, 0);
    onder->setSpacing(0);
    kolom->addLayout(onder, 1);
    DrawGrid3 = new TDrawGrid(LMDTabSheet2);
    DrawGrid3->setColCount(2);
    DrawGrid3->setFixedCols(0);
    DrawGrid3->setFixedRows(1);
    // Row 0 is the fixed heading, so 51 points need 52 rows.
    DrawGrid3->setRowCount(residupunten + 1);
    DrawGrid3->setDefaultRowHeight(resrijhoogte);
    DrawGrid3->setColWidths(0, 64);
    DrawGrid3->setColWidths(1, 98);
    // The two columns take 64 + 98 = 162 pixels; with the extra 24 the table is 186 wide, and the
    // splitter gets the remaining width.
    DrawGrid3->setFixedWidth(64 + 98 + 24);
    DrawGrid3->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        tekenresiducel(k, r, rect, staat, p);
    };
    onder->addWidget(DrawGrid3);
    auto* splitter = new QSplitter(Qt::Horizontal, LMDTabSheet2);
    PaintBox15 = new tgrafiekvlak(splitter);
    PaintBox16 = new tgrafiekvlak(splitter);
    // Their pictures cover them whole: what lies beneath is not painted first.
    for (tgrafiekvlak* vak : {PaintBox15, PaintBox16})
        vak->setAttribute(Qt::WA_OpaquePaintEvent);
    splitter->addWidget(PaintBox15);
    splitter->addWidget(PaintBox16);
    onder->addWidget(splitter, 1);
    verbindpunten = reshoekvak("Verbind punten", PaintBox15);
    vasteas = reshoekvak("Vaste verticale as", PaintBox16);

    voegpaginatoe(paginaresiduen, LMDTabSheet2, editorbutton4);

    // A new sample needs all three steps in this order, because the settings have to be applied to
    // the new sample before the line is fitted.
    connect(Button3, &QPushButton::clicked, this, [this] {
        simulateresidu();
        transformresidu();
        plotregressie();
    });
    connect(Button4, &QPushButton::clicked, this, [this] { resetresidu(); });
    // valueChanged also fires when code calls setValue, which is why resetresidu blocks these
    // signals while it changes several controls.
    for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
        connect(s, &QScrollBar::valueChanged, this, [this] {
            transformresidu();
            plotregressie();
        });
    for (TRVSpinEdit* e : {RVSpinEdit9, RVSpinEdit10, RVSpinEdit8})
        regrbijspin(e, this, [this] {
            transformresidu();
            plotregressie();
        });
    connect(vasteas, &QCheckBox::clicked, this, [this] {
        transformresidu();
        plotregressie();
    });
    // Joining the points changes no value, so the transformation is not repeated here.
    connect(verbindpunten, &QCheckBox::clicked, this, [this] { plotregressie(); });
    // grab takes an image of the whole window as it looks now, so the controls are on the output
    // along with the plots.
    connect(BitBtn17, &QPushButton::clicked, this, [this] { printplaatje(grab().toImage(), this); });
    connect(BitBtn18, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn20, &QPushButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn19, &QPushButton::clicked, this, [this] { BitBtn6Click(); });

    // Painting only copies the finished picture; the drawing itself is done in tekenresiduplots.
    // As the box is marked opaque, the bitmap has to be as large as the box, which the resize
    // handlers below take care of.
    PaintBox15->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, dataplotbitmap.Image()); };
    PaintBox16->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, residuplotbitmap.Image()); };
    PaintBox15->OnResize = [this] { tekenresiduplots(); };
    PaintBox16->OnResize = [this] { tekenresiduplots(); };
    // vak is captured by value, so each handler keeps its own box after the loop has ended. The
    // text is asked from residu at paint time, so after a new fit an update is enough.
    for (tgrafiekvlak* vak : {PaintBox19, PaintBox20})
        vak->OnPaint = [this, vak](QPainter& p) {
            p.fillRect(vak->rect(), vak->palette().color(QPalette::Button));
            TCanvas c(p);
            c.Brush.Style = bsClear;
            int eind = 0;
            tekensymbooltekst(0, 2, c, eind, vak == PaintBox19 ? residu.sb0tekst() : residu.sb1tekst());
        };
    // Draws two lines that spread towards the right. At a height of 18 they start at 4 and 14 on
    // the left edge and end at 0 and 18 on the right edge.
    PaintBox17->OnPaint = [this](QPainter& p) {
        const int w = PaintBox17->width(), h = PaintBox17->height();
        p.fillRect(PaintBox17->rect(), PaintBox17->palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(0, h / 2 - 5, w, 0);
        p.drawLine(0, h / 2 + 5, w, h);
    };
    // The mirror image of the previous picture: the lines are 10 pixels apart on the right edge
    // and as far apart as the box is high on the left.
    PaintBox18->OnPaint = [this](QPainter& p) {
        const int w = PaintBox18->width(), h = PaintBox18->height();
        p.fillRect(PaintBox18->rect(), PaintBox18->palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(w, h / 2 - 5, 0, 0);
        p.drawLine(w, h / 2 + 5, 0, h);
    };
}

// Reads the controls afresh on every call, so no second copy of the settings has to be kept in
// step with them.
tresiduinstelling TregresptForm::residuinstelling() const
{
    tresiduinstelling i;
    i.b0 = regrspinwaarde(*RVSpinEdit9);
    i.b1 = regrspinwaarde(*RVSpinEdit10);
    i.sigma = regrspinwaarde(*RVSpinEdit8);
    i.kwadratisch = ScrollBar3->value();
    i.cyclisch = ScrollBar4->value();
    i.heterorechts = ScrollBar5->value();
    i.heterolinks = ScrollBar6->value();
    i.afhankelijk = ScrollBar7->value();
    return i;
}

void TregresptForm::simulateresidu() { residu.simulateresidu(); }

void TregresptForm::transformresidu() { residu.transformresidu(residuinstelling()); }

// berekenfit comes first, since the labels, table and plots below show its results. The caller
// must have run transformresidu after a change of sample or setting; this method does not do so
// itself.
void TregresptForm::plotregressie()
{
    residu.berekenfit();
    regrlabeltekst(Label8, residu.label8());
    regrlabeltekst(Label25, residu.label25());
    regrlabeltekst(Label35, residu.label35());
    regrlabeltekst(Label37, residu.label37());
    regrlabeltekst(Label38, residu.label38());
    regrlabeltekst(Label39, residu.label39());
    tekenresiduplots();
    DrawGrid3->Invalidate();
    PaintBox19->update();
    PaintBox20->update();
}

// Makes both bitmaps the size of their boxes and draws them again from the results already in
// residu. It does no fit, so a resize can call it directly.
void TregresptForm::tekenresiduplots()
{
    dataplotbitmap.SetSize(PaintBox15->width(), PaintBox15->height());
    residuplotbitmap.SetSize(PaintBox16->width(), PaintBox16->height());
    tekendataplot(dataplotbitmap.Canvas(), residuassen, residu, PaintBox15->width(), PaintBox15->height(),
                  verbindpunten->isChecked());
    tekenresiduplot(residuplotbitmap.Canvas(), residuassen, residu, PaintBox16->width(), PaintBox16->height(),
                    vasteas->isChecked());
    PaintBox15->update();
    PaintBox16->update();
}

void TregresptForm::resetresidu()
{
    {
        // Without the blockers each of the eight setValue calls that changes something would
        // transform and plot at once, with half of the controls still at their old value. The
        // blockers end with this scope, and one full pass follows.
        const QSignalBlocker b3(ScrollBar3), b4(ScrollBar4), b5(ScrollBar5), b6(ScrollBar6), b7(ScrollBar7);
        const QSignalBlocker e9(RVSpinEdit9->invoerveld()), e10(RVSpinEdit10->invoerveld()),
            e8(RVSpinEdit8->invoerveld());
        for (QScrollBar* s : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
            s->setValue(0);
        RVSpinEdit9->setValue(60);
        RVSpinEdit10->setValue(3);
        // Reset gives a sigma of 20, while the page opens with 10.
        RVSpinEdit8->setValue(resresetsigma);
    }
    simulateresidu();
    transformresidu();
    plotregressie();
}

void TregresptForm::tekenresiducel(int kolom, int rij, const QRect& r, TGridDrawState staat, QPainter& p)
{
    // The cell itself is handled first, so that the text lands on top of it.
    regrgewonecel(p, r, staat, *DrawGrid3);
    p.setPen(DrawGrid3->palette().color(QPalette::Text));
    const QString t = QString::fromStdString(residu.geefcel3(kolom, rij));
    const QFontMetrics fm(p.font());
    // The text is set against the right side, 10 pixels inward: with right() at 100 and a text 40
    // wide it starts at 50. drawText takes the baseline, hence the added ascent.
    p.drawText(r.right() - 10 - fm.horizontalAdvance(t), r.top() + 2 + fm.ascent(), t);
}
