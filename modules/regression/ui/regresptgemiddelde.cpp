// The page "Regressie naar het gemiddelde" of the regression-lines window:
// its controls, a new class, the model's equations, the bar strip, the
// scatter plot and the table of the thirds.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "charts/ui/grafiekvlak.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptgedeeld.h"
#include "modules/regression/ui/regrrooster.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "platform/flowlayout.h"
#include "platform/rvspinedit.h"

namespace {

// Builds the page on regression to the mean and redraws it whenever its controls change. The four
// edits of talent and luck feed two separate paths: every change of their text renews only the
// model's equations, while a new class is drawn into klas only through nieuweklas. The strip, the
// scatter plot and the table all read klas. The strip and the table compute what they show while
// they paint, but the plot is drawn into plotbitmap by tekenplotpagina and its paint box merely
// copies that. A change that affects the plot must therefore go through tekenplotpagina, as an
// update of the paint box alone shows the old picture.
constexpr int gemstriphoogte = 200;
constexpr int gemkolombreedte = 100;
// These two colours are repeated as #00c4c4 and #ff00ff in the rich text of the page title (196 is
// hex c4), so change both places together.
const QColor gemtealkleur(0, 196, 196);
const QColor gemfuchsiakleur(255, 0, 255);

// The strip paints only the part the scroll box exposes: the whole strip is
// far wider than one picture may be.
class gemstripvak : public QWidget {
public:
    // With this attribute Qt does not erase the background before a paint, so OnPaint has to cover
    // every pixel of the exposed rectangle.
    explicit gemstripvak(QWidget* ouder) : QWidget(ouder) { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::function<void(QPainter&, const QRect&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        // The rectangle is the bounding box of what has to be repainted, in the strip's own
        // coordinates: after a small scroll it can be just a narrow band at one edge.
        if (OnPaint)
            OnPaint(p, e->rect());
    }
};

// A group box whose whole area is filled with the colour. The palette entry alone is not enough: a
// child widget fills its background with the Window colour only once autoFillBackground is on.
QGroupBox* gemgroep(const char* titel, const QColor& kleur, QWidget* ouder)
{
    auto* g = new QGroupBox(QString::fromUtf8(titel), ouder);
    QPalette pal = g->palette();
    pal.setColor(QPalette::Window, kleur);
    g->setPalette(pal);
    g->setAutoFillBackground(true);
    return g;
}

// The position in this list is the value stripkeuze passes on as volgorde, so reordering the
// captions changes which order each one selects. The list needs as many entries as
// volgordeknoppen.
const char* const gemvolgorden[] = {
    "Op volgorde nummer",
    "Op volgorde totaal eerste poging",
    "Op volgorde totaal tweede poging",
    "Op volgorde geluk eerste poging",
    "Op volgorde geluk tweede poging",
    "Op volgorde talent",
};

} // namespace

// Creates the controls first and connects them last, so the starting values and the first checked
// button set here call none of the handlers below.
void TregresptForm::bouwgemiddeldepagina()
{
    LMDTabSheet1 = new QWidget;
    auto* kolom = new QVBoxLayout(LMDTabSheet1);
    kolom->setContentsMargins(4, 2, 4, 2);
    kolom->setSpacing(2);

    auto* boven = new QHBoxLayout;
    kolom->addLayout(boven);
    auto* links = new QVBoxLayout;
    boven->addLayout(links);
    auto* titelrij = new QHBoxLayout;
    auto* titel = new QLabel(LMDTabSheet1);
    titel->setTextFormat(Qt::RichText);
    titel->setText(QStringLiteral("<b>&nbsp;&nbsp;Succes =&nbsp;&nbsp;<span style=\"color:#00c4c4\">Talent</span>"
                                  " + <span style=\"color:#ff00ff\">Geluk</span></b>"));
    QFont groot = titel->font();
    groot.setPointSizeF(groot.pointSizeF() * 1.4);
    titel->setFont(groot);
    Button2 = new QPushButton(QStringLiteral("Nieuwe Steekproef"), LMDTabSheet1);
    titelrij->addWidget(titel);
    titelrij->addSpacing(20);
    titelrij->addWidget(Button2);
    titelrij->addStretch(1);
    links->addLayout(titelrij);

    // The groups go on to a second line on a narrow screen.
    auto* groepen = new FlowLayout;
    links->addLayout(groepen);
    auto* talent = gemgroep("Talent", gemtealkleur, LMDTabSheet1);
    auto* geluk = gemgroep("Geluk", gemfuchsiakleur, LMDTabSheet1);
    // The numbers in the names do not follow the order on the page: 3 and 4 are mean and spread of
    // talent, 1 and 2 those of luck. klasmodel relies on the same pairing.
    RVSpinEdit3 = regrspinedit(talent, 40, true);
    RVSpinEdit4 = regrspinedit(talent, 10, true);
    RVSpinEdit1 = regrspinedit(geluk, 40, true);
    RVSpinEdit2 = regrspinedit(geluk, 15, true);
    for (auto [groep, mu, sd] : {std::tuple{talent, RVSpinEdit3, RVSpinEdit4}, std::tuple{geluk, RVSpinEdit1, RVSpinEdit2}}) {
        auto* g = new QGridLayout(groep);
        g->setContentsMargins(6, 2, 6, 2);
        g->addWidget(new QLabel(QString::fromUtf8("µ ="), groep), 0, 0);
        g->addWidget(mu, 0, 1);
        g->addWidget(new QLabel(QString::fromUtf8("σ ="), groep), 1, 0);
        g->addWidget(sd, 1, 1);
        groepen->addWidget(groep);
    }

    auto* beeld = new QGroupBox(QStringLiteral("Beeld"), LMDTabSheet1);
    auto* bk = new QGridLayout(beeld);
    bk->setContentsMargins(6, 2, 6, 2);
    bk->setVerticalSpacing(0);
    for (size_t i = 0; i < volgordeknoppen.size(); ++i) {
        volgordeknoppen[i] = new QRadioButton(QString::fromUtf8(gemvolgorden[i]), beeld);
        // Fills the grid column by column, three to a column: button 4 goes to row 1, column 1.
        // The three check boxes take column 2.
        bk->addWidget(volgordeknoppen[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
    }
    // The buttons share one parent and so exclude each other; with one checked from the start,
    // stripkeuze always finds a choice.
    volgordeknoppen[0]->setChecked(true);
    toontalent = new QCheckBox(QStringLiteral("Toon talent"), beeld);
    toongeluk = new QCheckBox(QStringLiteral("Toon geluk"), beeld);
    rangorde = new QCheckBox(QStringLiteral("Rangorde\nper poging"), beeld);
    bk->addWidget(toontalent, 0, 2);
    bk->addWidget(toongeluk, 1, 2);
    bk->addWidget(rangorde, 2, 2);
    groepen->addWidget(beeld);

    auto* modelgroep = new QGroupBox(QStringLiteral("Regressie vergelijkingen model"), LMDTabSheet1);
    auto* mk = new QVBoxLayout(modelgroep);
    mk->setContentsMargins(6, 2, 6, 2);
    mk->setSpacing(1);
    Label20 = new QLabel(modelgroep);
    Label26 = new QLabel(modelgroep);
    Label27 = new QLabel(modelgroep);
    PaintBox6 = new tgrafiekvlak(modelgroep);
    PaintBox6->setFixedHeight(22);
    PaintBox6->setMinimumWidth(140);
    for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label26),
                       static_cast<QWidget*>(Label27), static_cast<QWidget*>(PaintBox6)})
        mk->addWidget(w);
    groepen->addWidget(modelgroep);
    groepen->addStretch();

    // Creates the five buttons through the pointers handed over, so it has to run before
    // editorbutton5 is passed to voegpaginatoe and before the BitBtn connections.
    boven->addLayout(regrknoppen(LMDTabSheet1, true, {&editorbutton5, &BitBtn11, &BitBtn12, &BitBtn13, &BitBtn14}));

    auto* resultaatgroep = new QGroupBox(QStringLiteral("Resultaten"), LMDTabSheet1);
    auto* rk = new QVBoxLayout(resultaatgroep);
    rk->setContentsMargins(2, 2, 2, 2);
    resultaten = new QScrollArea(resultaatgroep);
    // The scroll area now sizes the strip itself: as high as the viewport and at least as wide as
    // the strip's minimum width. That is why passtripaan sets only a minimum width.
    resultaten->setWidgetResizable(true);
    resultaten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultaten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Kept under its own type as well, because PaintBox4 is a plain QWidget pointer without the
    // OnPaint that is set further down.
    auto* strip = new gemstripvak(resultaten);
    PaintBox4 = strip;
    resultaten->setWidget(PaintBox4);
    // The minimum holds for the scroll area including its horizontal bar, so the strip itself can
    // be lower than this.
    resultaten->setMinimumHeight(gemstriphoogte);
    rk->addWidget(resultaten);
    kolom->addWidget(resultaatgroep, 2);

    auto* splitter = new QSplitter(Qt::Horizontal, LMDTabSheet1);
    kolom->addWidget(splitter, 3);
    PaintBox5 = new tgrafiekvlak(splitter);
    auto* rechts = new QWidget(splitter);
    auto* rechtskolom = new QVBoxLayout(rechts);
    rechtskolom->setContentsMargins(4, 0, 0, 0);
    auto* werkrij = new QHBoxLayout;
    grafiekknop = new QToolButton(rechts);
    tabelknop = new QToolButton(rechts);
    for (QToolButton* k : {grafiekknop, tabelknop}) {
        k->setText(QString::fromUtf8("⇄"));
        k->setToolTip(QStringLiteral("Volgorde wijzigen"));
    }
    toonregressielijn = new QCheckBox(QStringLiteral("Toon regresielijn"), rechts);
    toongemiddeldes = new QCheckBox(QStringLiteral("Toon gemiddeldes"), rechts);
    werkrij->addWidget(grafiekknop);
    werkrij->addWidget(new QLabel(QStringLiteral("Grafiek"), rechts));
    werkrij->addWidget(toonregressielijn);
    werkrij->addSpacing(16);
    werkrij->addWidget(tabelknop);
    werkrij->addWidget(new QLabel(QStringLiteral("Tabel"), rechts));
    werkrij->addWidget(toongemiddeldes);
    werkrij->addStretch(1);
    rechtskolom->addLayout(werkrij);
    DrawGrid2 = new TDrawGrid(rechts);
    DrawGrid2->setColCount(4);
    DrawGrid2->setRowCount(5);
    DrawGrid2->setFixedCols(1);
    DrawGrid2->setFixedRows(1);
    DrawGrid2->setDefaultColWidth(gemkolombreedte);
    for (int r = 0; r < 5; ++r)
        DrawGrid2->setRowHeights(r, r == 0 ? 36 : 24);
    DrawGrid2->OnDrawCell = [this](int k, int r, const QRect& rect, TGridDrawState staat, QPainter& p) {
        tekengemiddeldecel(k, r, rect, staat, p);
    };
    rechtskolom->addWidget(DrawGrid2, 1);
    splitter->addWidget(PaintBox5);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // The splitter shares out its real width in proportion to these numbers, so two equal large
    // values give two halves.
    splitter->setSizes({1000, 1000});

    voegpaginatoe(paginagemiddelde, LMDTabSheet1, editorbutton5);

    connect(Button2, &QPushButton::clicked, this, [this] { nieuweklas(); });
    // A click gives one signal per choice; toggled would fire twice, for the button left and for
    // the button chosen. An update is enough, since the strip reads the buttons anew at each
    // paint.
    for (QRadioButton* k : volgordeknoppen)
        connect(k, &QRadioButton::clicked, this, [this] { PaintBox4->update(); });
    for (QCheckBox* c : {toontalent, toongeluk, rangorde})
        connect(c, &QCheckBox::clicked, this, [this] { PaintBox4->update(); });
    // Runs at each keystroke, so the equations can already describe another model than the class
    // on show, which stays until a new sample is asked for.
    for (TRVSpinEdit* e : {RVSpinEdit3, RVSpinEdit4, RVSpinEdit1, RVSpinEdit2})
        regrbijspin(e, this, [this] { toonmodelteksten(); });
    for (QCheckBox* c : {toonregressielijn, toongemiddeldes})
        connect(c, &QCheckBox::toggled, this, [this] {
            // The averages take three extra columns. This handler serves both check boxes, so the
            // count is set again, unchanged, when only the regression line is switched.
            DrawGrid2->setColCount(toongemiddeldes->isChecked() ? 7 : 4);
            tekenplotpagina();
        });
    connect(grafiekknop, &QToolButton::clicked, this, [this] {
        grafiekomgekeerd = !grafiekomgekeerd;
        tekenplotpagina();
        DrawGrid2->Invalidate();
    });
    // Only the grouping of the same class changes: tekengemiddeldecel passes the flag to geefcel2
    // for each cell, so the table just has to be painted again.
    connect(tabelknop, &QToolButton::clicked, this, [this] {
        tabelperscore1 = !tabelperscore1;
        tekenplotpagina();
        DrawGrid2->Invalidate();
    });
    // The grab is of the whole window with its tabs, not of this page alone.
    connect(BitBtn11, &QPushButton::clicked, this, [this] { printplaatje(grab().toImage(), this); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { BitBtn6Click(); });

    strip->OnPaint = [this](QPainter& p, const QRect& deel) { tekenstrip(p, deel); };
    PaintBox5->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox5->rect(), Qt::white);
        p.drawImage(0, 0, plotbitmap.Image());
    };
    // Connected only after toonregressielijn exists, because tekenplotpagina reads that check box.
    PaintBox5->OnResize = [this] { tekenplotpagina(); };
    PaintBox6->OnPaint = [this](QPainter& p) {
        p.fillRect(PaintBox6->rect(), PaintBox6->palette().color(QPalette::Window));
        // The text is empty until toonmodelteksten has found a model, and again after it has reset
        // one; then only the background is painted.
        if (!model.rho2.empty()) {
            regrformule(p, 0, 3, model.rho2);
        }
    };
    passtripaan();
}

// Collects the state of the controls for one paint of the strip. Nothing is stored, so the
// handlers need not keep a copy in step.
tstripkeuze TregresptForm::stripkeuze() const
{
    tstripkeuze k;
    for (size_t i = 0; i < volgordeknoppen.size(); ++i)
        if (volgordeknoppen[i]->isChecked())
            k.volgorde = static_cast<int>(i);
    k.talent = toontalent->isChecked();
    k.geluk = toongeluk->isChecked();
    k.rangorde = rangorde->isChecked();
    return k;
}

// Reads the edits through regrspinwaarde, so a field that is empty or half typed counts with the
// value still in force.
tklasmodel TregresptForm::klasmodel() const
{
    tklasmodel m;
    m.mut = regrspinwaarde(*RVSpinEdit3);
    m.sigmat = regrspinwaarde(*RVSpinEdit4);
    m.mug = regrspinwaarde(*RVSpinEdit1);
    m.sigmag = regrspinwaarde(*RVSpinEdit2);
    return m;
}

void TregresptForm::nieuweklas()
{
    // The class has to be renewed first: tekenplotpagina draws from it at once, while the strip
    // and the table follow at their next paint.
    klas.regressiegemiddelde(klasmodel());
    PaintBox4->update();
    tekenplotpagina();
    DrawGrid2->Invalidate();
}

void TregresptForm::toonmodelteksten()
{
    // Without a spread there is no model: no equations of an older one stay.
    if (!toonmodel(klasmodel(), model)) {
        // PaintBox6 paints from model.rho2, so clearing the labels alone would leave the old
        // formula standing.
        model = {};
        for (QLabel* l : {Label20, Label26, Label27})
            l->clear();
        PaintBox6->update();
        return;
    }
    // The label's r reads as rho, as in the symbol font.
    Label20->setText(QString::fromUtf8("ρ") + QString::fromStdString(model.label20.substr(1)));
    Label26->setText(QString::fromStdString(model.label26));
    Label27->setText(QString::fromStdString(model.label27));
    PaintBox6->update();
}

// The one source of the strip's width, for the scroll range as well as for the drawing, so that
// both use the same coordinates.
int64_t TregresptForm::huidigestripbreedte() const
{
    const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
    const int breedte = scherm ? scherm->size().width() : 1024;
    // Qt allows no widget wider than QWIDGETSIZE_MAX. The comparison is made in 64 bits, and the
    // result fits the int that passtripaan casts it to.
    return std::min<int64_t>(stripbreedte(breedte), QWIDGETSIZE_MAX);
}

void TregresptForm::passtripaan()
{
    const int64_t w = huidigestripbreedte();
    if (PaintBox4->minimumWidth() != w)
        PaintBox4->setMinimumWidth(static_cast<int>(w));
}

// Draws only the exposed columns, over the full height. With 800 pixels exposed from x = 5000, the
// bitmap is 800 wide, tekengemiddelde gets 5000 as its left edge, and the picture is put back at
// 5000.
void TregresptForm::tekenstrip(QPainter& p, const QRect& deel)
{
    const int h = PaintBox4->height();
    // A bitmap of at least one column, also for an empty rectangle.
    const int b = std::max(1, deel.width());
    if (stripbitmap.Width() != b || stripbitmap.Height() != h)
        stripbitmap.SetSize(b, h);
    tekengemiddelde(stripbitmap.Canvas(), klas, stripkeuze(), huidigestripbreedte(), h, deel.left(), b);
    p.drawImage(deel.left(), 0, stripbitmap.Image());
}

// Draws the plot at the present size of its paint box and then asks for a paint. Call it after a
// change of klas, grafiekomgekeerd, the regression line's check box or the size.
void TregresptForm::tekenplotpagina()
{
    plotbitmap.SetSize(PaintBox5->width(), PaintBox5->height());
    tekenplot(plotbitmap.Canvas(), plotassen, klas, PaintBox5->width(), PaintBox5->height(), grafiekomgekeerd,
              toonregressielijn->isChecked());
    PaintBox5->update();
}

void TregresptForm::tekengemiddeldecel(int kolom, int rij, const QRect& r, TGridDrawState staat, QPainter& p)
{
    regrgewonecel(p, r, staat, *DrawGrid2);
    p.setPen(DrawGrid2->palette().color(QPalette::Text));
    // geefcel2 decides both the text and its place; this method only turns the place into pixels.
    const ttabelcel c = geefcel2(klas, tabelperscore1, kolom, rij);
    if (c.tekst.empty())
        return;
    const QFontMetrics fm(p.font());
    const QString t = QString::fromStdString(c.tekst), t2 = QString::fromStdString(c.kop2);
    // drawText takes the baseline, so adding the ascent to a top edge puts the text just below
    // that edge. In the heading row of 36 the second line starts 18 pixels down.
    const int midden = r.top() + r.height() / 2;
    switch (c.plaats) {
    case ttabelcel::links:
        p.drawText(r.left() + 5, r.top() + 2 + fm.ascent(), t);
        break;
    case ttabelcel::linksmidden:
        p.drawText(r.left() + 5, midden + fm.ascent(), t);
        break;
    case ttabelcel::tweeregels:
        // Each line is centred by its own width: a text 40 wide in a column of 100 starts 30 from
        // the left.
        p.drawText(r.left() + (r.width() - fm.horizontalAdvance(t)) / 2, r.top() + fm.ascent(), t);
        p.drawText(r.left() + (r.width() - fm.horizontalAdvance(t2)) / 2, midden + fm.ascent(), t2);
        break;
    case ttabelcel::rechts:
        p.drawText(r.right() - 5 - fm.horizontalAdvance(t), r.top() + 2 + fm.ascent(), t);
        break;
    case ttabelcel::totaalkop:
        // Measured from the bottom, so the text lands in the lower half of a high row: in a row of
        // 36 from y = 0, bottom() is 35 and the text starts at 17.
        p.drawText(r.right() - 5 - fm.horizontalAdvance(t), r.bottom() - 18 + fm.ascent(), t);
        break;
    }
}
