// The paint-factory pages "Beslissen onder onzekerheid" and "Tweezijdig":
// their controls, the redraws on every change and the drags of the mean,
// the loss handles and the stopping-cost line.
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "charts/ui/grafiekvlak.h"
#include "core/ui/loperbalk.h"
#include "modules/bayes/ui/bayesblad.h"
#include "modules/bayes/ui/bayesform.h"
#include "modules/gedeeld/ui/ballon.h"
#include "platform/rvspinedit.h"

namespace {

const char* const beslispagina_info =
    "Een verffabriek produceert literblikken verf.\n"
    "Zijn prior verdeling is een exponentiele verdeling. Op de x-as staat het tekort\n"
    "Hij doet een aantal waarnemingen (  ). Deze waarnemingen zijn normaal verdeeld\n"
    "Stilleggen van de fabriek kost veel geld.\n"
    "Echter te kort verf in de blikken kost ook geld. Des te meer te kort des te hoger de kosten(kwadratisch)";

const char* const beslispagina_info2 = "Zelfde fabriek, maar nu met ook de kosten voor teveel aan verf";

// Works on a copy of the widget's font, so the widget itself keeps its weight. Set on a child, the
// result overrides any bold the child would otherwise inherit from its parent.
QFont beslispagina_gewoon(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(false);
    return f;
}

// "Info probleem" on a panel of its own at the top of the right-hand panel.
QPushButton* beslispagina_infoknop(QWidget* ouder, QVBoxLayout* kolom)
{
    auto* k = new QPushButton(QStringLiteral("Info probleem"), ouder);
    kolom->addWidget(k);
    return k;
}

// The right-hand panel holds the runner's bar, which must fit whole.
int beslispagina_paneelbreedte(const QWidget* inhoud) { return std::max(185, inhoud->sizeHint().width() + 40); }

} // namespace

// Builds the symbol for the sample mean as a small painted widget, used as a field label on both
// pages. The paint function captures the widget's own pointer, which is sound because the function
// is stored in that same widget.
QWidget* bayesgemiddeldelabel(QWidget* ouder)
{
    auto* vlak = new tgrafiekvlak(ouder);
    vlak->setFixedSize(16, 17);
    vlak->OnPaint = [vlak](QPainter& p) {
        // The background goes first, in the palette's button colour; filling later would wipe out
        // the letter and its bar.
        p.fillRect(vlak->rect(), vlak->palette().button());
        TCanvas c(p);
        c.Font = TFont{"Arial", 10};
        c.Brush.Style = bsClear;
        c.TextOut(1, 1, "x");
        c.Pen.Width = 2;
        // The bar's right end comes from the measured width of the letter, so the font has to be
        // set before this point. With a letter 7 wide the bar runs from 1 to 7 at height 2.
        c.MoveTo(1, 2);
        c.LineTo(c.TextWidth("x"), 2);
    };
    return vlak;
}

// ---- "Beslissen onder onzekerheid" ----

QWidget* Tbayesform::maakbeslispagina()
{
    // Creates the controls only; verbindbeslis connects them and so has to run after this. Values
    // set while building therefore reach none of the handlers connected there.
    const auto [pagina, Panel6, kolom] = maakbayesblad(PaintBox1, 0, QMargins(6, 6, 6, 6));
    const QFont gewoon = beslispagina_gewoon(this);
    Button1 = beslispagina_infoknop(Panel6, kolom);

    QGroupBox* prior = bayesgroep(Panel6, "Prior Exponentieel");
    auto* vp = new QFormLayout(prior);
    RVSpinEditprior = bayesspin(prior, 0.1L, 0.01L, 10, 0.01L, 2);
    bayesrij(vp, "μ", RVSpinEditprior, gewoon);
    kolom->addWidget(prior);

    QGroupBox* data = bayesgroep(Panel6, "Data");
    auto* vd = new QFormLayout(data);
    RVSpinEditnumberdata = bayesspin(data, 6, 1, 1000, 1, 0);
    RVSpinEditgem = bayesspin(data, 0.05L, 0, 1000, 0.01L, 5);
    RVSpinEditsigma = bayesspin(data, 0.1L, 0.001L, 1000, 0.025L, 3);
    bayesrij(vd, "n", RVSpinEditnumberdata, gewoon);
    RVSpinEditgem->setFont(gewoon);
    vd->addRow(bayesgemiddeldelabel(data), RVSpinEditgem);
    bayesrij(vd, "σ", RVSpinEditsigma, gewoon);
    kolom->addWidget(data);

    QGroupBox* kosten = bayesgroep(Panel6, "Kosten");
    auto* vk = new QVBoxLayout(kosten);
    CheckBox2 = new QCheckBox(QStringLiteral("Toon kosten"), kosten);
    CheckBox2->setFont(gewoon);
    vk->addWidget(CheckBox2);
    Label25 = new QLabel(QStringLiteral("Verwacht verlies"), kosten);
    Label25->setFont(gewoon);
    // Starts hidden because a new check box is unchecked. The same holds for GroupBox9 and
    // GroupBox7 below; CheckBox2Click shows and hides the three together.
    Label25->setVisible(false);
    vk->addWidget(Label25);
    kolom->addWidget(kosten);

    GroupBox9 = bayesgroep(Panel6, "Verliesfunctie kwadratisch");
    auto* v9 = new QFormLayout(GroupBox9);
    RVSpinEdit10 = bayesspin(GroupBox9, 500, 0, 10000, 10, 0);
    bayesrij(v9, "a", RVSpinEdit10, gewoon);
    GroupBox9->setVisible(false);
    kolom->addWidget(GroupBox9);

    GroupBox7 = bayesgroep(Panel6, "Toon cumulatief verlies");
    auto* v7 = new QVBoxLayout(GroupBox7);
    beslisbalk = new tloperbalk(GroupBox7);
    v7->addWidget(beslisbalk);
    GroupBox7->setVisible(false);
    kolom->addWidget(GroupBox7);
    // The stretch takes the spare height, so the groups stay together at the top, also while the
    // cost groups are hidden.
    kolom->addStretch();
    // The width follows the runner's bar: a size hint of 160 gives 200, while a hint of 120 gives
    // 160 and is raised to 185.
    Panel6->setFixedWidth(beslispagina_paneelbreedte(beslisbalk));
    return pagina;
}

// Connects what maakbeslispagina created, so those pointers must already be set. Fields that feed
// the model go through RVSpinEditpriorChange; the sample mean has a lighter route of its own.
void Tbayesform::verbindbeslis()
{
    for (TRVSpinEdit* e : {RVSpinEditprior, RVSpinEditsigma, RVSpinEditnumberdata, RVSpinEdit10})
        connect(e, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEditpriorChange(); });
    // The mean is not stored in the model: tekenbeslisbeeld reads it from the field at each draw.
    // A change therefore redraws without setting herberekenen, which keeps dragging the mean
    // cheaper than changing the prior.
    connect(RVSpinEditgem, &TRVSpinEdit::valueChanged, this, [this] {
        if (wijzigingenactief)
            tekenbeslis();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    verbindbalk(beslisbalk, tbayesrunpagina::beslis);
    toonloperknoppen();
    verbindbeeld(PaintBox1, paginabeslis, [this] { tekenbeslis(); }, &Tbayesform::PaintBox1MouseDown,
                 &Tbayesform::PaintBox1MouseMove, &Tbayesform::PaintBox1MouseUp);
}

// Turns a count field into a usable sample size, falling back on the previous one when the field
// is out of range. Fractions are cut off: 6.9 gives 6, while 0.5 is below 1 and keeps the old
// count. Both bounds are included.
int bayesaantaluitveld(const TRVSpinEdit& veld, int vorig)
{
    const ext n = veld.Value();
    // The range is tested before the cast, since converting a floating value that does not fit in
    // an int is undefined.
    return n >= 1 && n <= veld.MaxValue() ? static_cast<int>(n) : vorig;
}

// Copies all four fields into the model whichever one changed, then redraws. It does nothing while
// wijzigingenactief is false, the state in which code sets fields without wanting a reaction.
void Tbayesform::RVSpinEditpriorChange()
{
    if (!wijzigingenactief)
        return;
    tbeslisenkel& m = *beslismodel_;
    // A typed 0 would leave the rate or the spread undefined.
    m.priorgemiddelde = positiefofvorige(RVSpinEditprior->Value(), m.priorgemiddelde);
    m.sigma = positiefofvorige(RVSpinEditsigma->Value(), m.sigma);
    m.n = bayesaantaluitveld(*RVSpinEditnumberdata, m.n);
    // Taken over without a fallback, so a loss factor of zero is accepted, unlike a zero prior
    // mean or sigma.
    m.a = RVSpinEdit10->Value();
    // Must be set before the redraw, which hands this model to the drawing code. When another page
    // is in front, tekenbeslis returns at once and the flag stays set for a later draw.
    m.herberekenen = true;
    tekenbeslis();
}

// Redraws first, so that Label25 normally has its new text before it becomes visible. The drawing
// reads the check box itself, so no state needs passing on.
void Tbayesform::CheckBox2Click()
{
    tekenbeslis();
    const bool aan = CheckBox2->isChecked();
    GroupBox9->setVisible(aan);
    GroupBox7->setVisible(aan);
    Label25->setVisible(aan);
}

void Tbayesform::Button1Click()
{
    // The position is counted from the form's top left corner and converted to screen coordinates,
    // so the text moves along with the window.
    shintalgemeen->toon(mapToGlobal(QPoint(350, 350)), beslispagina_info);
}

// Draws and then asks for a repaint, but only when this page is in front. The work bitmap is
// shared with the two-sided page, so drawing for a hidden page would replace the picture of the
// visible one.
void Tbayesform::tekenbeslis()
{
    if (!voorbereid || PageControl1->currentIndex() != paginabeslis)
        return;
    if (tekenbeslisbeeld())
        PaintBox1->update();
}

// Renders into the work bitmap and returns whether it did; requesting the repaint is left to the
// caller. The returned picture data is kept in beslisbeeld_, which the mouse handlers need to turn
// pixels into values.
bool Tbayesform::tekenbeslisbeeld()
{
    if (!voorbereid || !pasbitmapaan(PaintBox1))
        return false;
    tbeslisinvoer in;
    in.xbar = RVSpinEditgem->Value();
    in.toonkosten = CheckBox2->isChecked();
    // The runner serves more than one page, so its step counts only while it runs for this one;
    // otherwise -1 tells the drawing that no step applies.
    in.stap = loper->run() == tbayesrunpagina::beslis ? loper->beslisstap : -1;
    in.gemtekst = RVSpinEditgem->invoerveld()->text().toStdString();
    // The leading :: is needed: inside the class the plain name finds this member function, which
    // takes no arguments.
    beslisbeeld_ = ::tekenbeslisbeeld(tekenbitmap, *beslismodel_, in);
    // Records which page the shared bitmap now holds.
    getekend_ = paginabeslis;
    Label25->setText(QString::fromStdString(beslisbeeld_.verwachtverlies));
    if (in.xbar > beslisbeeld_.xbar) {
        // A mean above the grid is set back into it; the picture already
        // shows the mean set back.
        const bool was = wijzigingenactief;
        // setValue would otherwise fire the field's handler and start a second draw inside this
        // one. The old state is restored rather than true, so a caller that had already switched
        // changes off keeps them off.
        wijzigingenactief = false;
        RVSpinEditgem->setValue(beslisbeeld_.xbar);
        wijzigingenactief = was;
    }
    return true;
}

// Starts at most one drag. The marker is tested first, so it wins where it overlaps the loss
// handle.
void Tbayesform::PaintBox1MouseDown(QPoint p)
{
    if (beslis_opmarker(beslisbeeld_, p.x(), p.y()))
        muisomlaag = true;
    else if (beslis_ophandvat(beslisbeeld_, p.x(), p.y()))
        sleephandvat = true;
}

void Tbayesform::PaintBox1MouseMove(QPoint p)
{
    if (muisomlaag) {
        // Only the field is set; its change handler does the redraw and renews beslisbeeld_, so
        // the next mouse move is converted with the current scale.
        RVSpinEditgem->setValue(beslis_xbarbijpixel(beslisbeeld_, p.x()));
        return;
    }
    if (sleephandvat) {
        // When the height yields no value the field keeps its old one. A new value goes through
        // RVSpinEditpriorChange and so also marks the model for recalculation.
        if (const auto a = beslis_abijpixel(beslisbeeld_, p.y(), RVSpinEdit10->Value()))
            RVSpinEdit10->setValue(*a);
        return;
    }
    // Reached only when nothing is being dragged, so the cursor does not flicker when a drag runs
    // off its handle.
    const bool hand = beslis_opmarker(beslisbeeld_, p.x(), p.y()) || beslis_ophandvat(beslisbeeld_, p.x(), p.y());
    PaintBox1->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Tbayesform::PaintBox1MouseUp() { muisomlaag = sleephandvat = false; }

// ---- "Tweezijdig" ----

QWidget* Tbayesform::maaktweezijdigpagina()
{
    auto* pagina = new QWidget;
    auto* rij = new QHBoxLayout(pagina);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    const QFont gewoon = beslispagina_gewoon(this);

    auto* links = new QWidget(pagina);
    auto* lk = new QVBoxLayout(links);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->setSpacing(0);
    auto* Panel9 = new QWidget(links);
    auto* boven = new QHBoxLayout(Panel9);
    boven->setContentsMargins(6, 2, 6, 2);
    QGroupBox* prior = bayesgroep(Panel9, "Prior exponentieel");
    auto* vp = new QHBoxLayout(prior);
    RVSpinEditprior1 = bayesspin(prior, 0.1L, 0.01L, 10, 0.01L, 2);
    RVSpinEditprior2 = bayesspin(prior, 0.08L, 0.01L, 10, 0.01L, 2);
    // Captures the font by reference, which is fine because the lambda is used only while this
    // function runs.
    const auto label = [&](QWidget* ouder, const char* tekst) {
        auto* l = new QLabel(QString::fromUtf8(tekst), ouder);
        l->setFont(gewoon);
        return l;
    };
    for (auto [tekst, e, kant] : {std::tuple{"μ1", RVSpinEditprior1, "Links"}, std::tuple{"μ2", RVSpinEditprior2, "Rechts"}}) {
        vp->addWidget(label(prior, tekst));
        e->setFont(gewoon);
        vp->addWidget(e);
        vp->addWidget(label(prior, kant));
    }
    boven->addWidget(prior);
    QGroupBox* data = bayesgroep(Panel9, "Data");
    auto* vd = new QHBoxLayout(data);
    RVSpinEditnumberdata2 = bayesspin(data, 6, 1, 1000, 1, 0);
    RVSpinEditgem2 = bayesspin(data, 0.05L, -0.3L, 0.3L, 0.01L, 5);
    RVSpinEditsigma2 = bayesspin(data, 0.1L, 0.001L, 1000, 0.025L, 3);
    vd->addWidget(label(data, "n"));
    vd->addWidget(RVSpinEditnumberdata2);
    vd->addWidget(bayesgemiddeldelabel(data));
    vd->addWidget(RVSpinEditgem2);
    vd->addWidget(label(data, "σ"));
    vd->addWidget(RVSpinEditsigma2);
    for (TRVSpinEdit* e : {RVSpinEditnumberdata2, RVSpinEditgem2, RVSpinEditsigma2})
        e->setFont(gewoon);
    boven->addWidget(data);
    boven->addStretch();
    // Measured after both groups are filled, because the size hint depends on their contents. A
    // hint of 58 gives 65; a hint of 72 stays 72.
    Panel9->setFixedHeight(std::max(65, Panel9->sizeHint().height()));
    lk->addWidget(Panel9);
    PaintBox6 = new tgrafiekvlak(links);
    // Without tracking, Qt sends move events only while a button is down, and PaintBox6MouseMove
    // could not change the cursor on hovering.
    PaintBox6->setMouseTracking(true);
    lk->addWidget(PaintBox6, 1);
    rij->addWidget(links, 1);

    auto* Panel5 = new QWidget(pagina);
    auto* kolom = new QVBoxLayout(Panel5);
    kolom->setContentsMargins(6, 6, 6, 6);
    Button2 = beslispagina_infoknop(Panel5, kolom);
    QGroupBox* kosten = bayesgroep(Panel5, "Kosten");
    auto* vk = new QVBoxLayout(kosten);
    CheckBox3 = new QCheckBox(QStringLiteral("Toon kosten"), kosten);
    CheckBox3->setFont(gewoon);
    vk->addWidget(CheckBox3);
    kolom->addWidget(kosten);

    GroupBox12 = bayesgroep(Panel5, "Verliesfunctie");
    auto* v12 = new QGridLayout(GroupBox12);
    RVSpinEdit18 = bayesspin(GroupBox12, 50, 0, 10000, 1, 0);
    RVSpinEdit15 = bayesspin(GroupBox12, 500, 0, 10000, 1, 0);
    RVSpinEdit16 = bayesspin(GroupBox12, 5, 0, 1000, 1, 2);
    v12->addWidget(label(GroupBox12, "Lineair "), 0, 0);
    v12->addWidget(label(GroupBox12, "a"), 0, 1);
    v12->addWidget(RVSpinEdit18, 0, 2);
    v12->addWidget(label(GroupBox12, "Links"), 0, 3);
    v12->addWidget(label(GroupBox12, "Kwadratisch"), 1, 0);
    v12->addWidget(label(GroupBox12, "a"), 1, 1);
    v12->addWidget(RVSpinEdit15, 1, 2);
    v12->addWidget(label(GroupBox12, "Rechts"), 1, 3);
    v12->addWidget(label(GroupBox12, "Kosten\nstilleggen"), 2, 0, 1, 2);
    v12->addWidget(RVSpinEdit16, 2, 2);
    for (TRVSpinEdit* e : {RVSpinEdit18, RVSpinEdit15, RVSpinEdit16})
        e->setFont(gewoon);
    Label15 = label(GroupBox12, "Verwacht verlies");
    Label15->setVisible(false);
    v12->addWidget(Label15, 3, 0, 1, 4);
    GroupBox12->setVisible(false);
    kolom->addWidget(GroupBox12);

    GroupBox13 = bayesgroep(Panel5, "Klassieke aanpak");
    auto* v13 = new QVBoxLayout(GroupBox13);
    PaintBox7 = new tgrafiekvlak(GroupBox13);
    PaintBox7->setMinimumHeight(300);
    v13->addWidget(PaintBox7, 1);
    GroupBox13->setVisible(false);
    kolom->addWidget(GroupBox13, 1);
    // While GroupBox13 is hidden this stretch takes the spare height and keeps the groups at the
    // top. Once the box is visible, its own stretch factor of 1 claims that space.
    kolom->addStretch();
    // The classical panel's conclusion is the widest line it writes.
    TCanvas maat;
    // Measures with the font of the bitmap the line is written on; another font could give a panel
    // that is too narrow.
    maat.Font = klassiekbitmap.Canvas().Font;
    Panel5->setFixedWidth(std::max(185, maat.TextWidth("De nulhypothese wordt niet verworpen.") + 40));
    rij->addWidget(Panel5);
    return pagina;
}

// The seven model fields share one handler that forces a recalculation; the mean only redraws, as
// on the one-sided page. Needs the controls from maaktweezijdigpagina.
void Tbayesform::verbindtweezijdig()
{
    for (TRVSpinEdit* e : {RVSpinEditprior1, RVSpinEditprior2, RVSpinEditsigma2, RVSpinEditnumberdata2, RVSpinEdit15,
                           RVSpinEdit18, RVSpinEdit16})
        connect(e, &TRVSpinEdit::valueChanged, this, [this] { RVSpinEditprior1Change(); });
    connect(RVSpinEditgem2, &TRVSpinEdit::valueChanged, this, [this] {
        if (wijzigingenactief)
            tekenbeslis2();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    verbindbeeld(PaintBox6, paginatweezijdig, [this] { tekenbeslis2(); }, &Tbayesform::PaintBox6MouseDown,
                 &Tbayesform::PaintBox6MouseMove, &Tbayesform::PaintBox6MouseUp);
    // Layout can resize this box without any field changing, for instance when its group is first
    // shown, so the size is checked at paint time. The minimum of 1 matches tekenklassiekbeeld;
    // without it an empty box would differ from its 1-pixel bitmap at every paint.
    PaintBox7->OnPaint = [this](QPainter& p) {
        if (klassiekbitmap.Width() != std::max(1, PaintBox7->width()) ||
            klassiekbitmap.Height() != std::max(1, PaintBox7->height()))
            tekenklassiekbeeld();
        p.drawImage(0, 0, klassiekbitmap.Image());
    };
}

// Refreshes the whole model from the fields. Prior means, sigma and n fall back on their previous
// values when unusable; the three cost figures are copied as they are, zero included.
void Tbayesform::RVSpinEditprior1Change()
{
    if (!wijzigingenactief)
        return;
    tbeslistweezijdig& m = *tweezijdigmodel_;
    m.m1 = positiefofvorige(RVSpinEditprior1->Value(), m.m1);
    m.m2 = positiefofvorige(RVSpinEditprior2->Value(), m.m2);
    m.sigma = positiefofvorige(RVSpinEditsigma2->Value(), m.sigma);
    m.n = bayesaantaluitveld(*RVSpinEditnumberdata2, m.n);
    // The field numbers do not follow the letters: a is the linear loss from RVSpinEdit18, b the
    // quadratic loss from RVSpinEdit15 and c the cost of stopping.
    m.a = RVSpinEdit18->Value();
    m.b = RVSpinEdit15->Value();
    m.c = RVSpinEdit16->Value();
    m.herberekenen = true;
    tekenbeslis2();
}

void Tbayesform::CheckBox3Click()
{
    const bool aan = CheckBox3->isChecked();
    Label15->setVisible(aan);
    // At this moment GroupBox13 may still be hidden and PaintBox7 not yet at its final size. The
    // paint function of PaintBox7 redraws the classical picture if the size differs once it is
    // shown.
    tekenbeslis2();
    GroupBox12->setVisible(aan);
    GroupBox13->setVisible(aan);
}

void Tbayesform::Button2Click() { shintalgemeen->toon(mapToGlobal(QPoint(350, 350)), beslispagina_info2); }

// Repaints both boxes, because the main picture and the classical one depend on the same model and
// mean.
void Tbayesform::tekenbeslis2()
{
    if (!voorbereid)
        return;
    if (tekentweezijdigbeeld()) {
        PaintBox6->update();
        PaintBox7->update();
    }
}

// Draws the main picture first and the classical one last, since the latter uses the mean that the
// former settles on. Returns false, with nothing drawn, when the form is not ready or the bitmap
// cannot be fitted.
bool Tbayesform::tekentweezijdigbeeld()
{
    if (!voorbereid || !pasbitmapaan(PaintBox6))
        return false;
    ttweezijdiginvoer in;
    in.xbar = RVSpinEditgem2->Value();
    in.toonkosten = CheckBox3->isChecked();
    in.gemtekst = RVSpinEditgem2->invoerveld()->text().toStdString();
    tweezijdigbeeld_ = ::tekentweezijdigbeeld(tekenbitmap, *tweezijdigmodel_, in);
    getekend_ = paginatweezijdig;
    Label15->setText(QString::fromStdString(tweezijdigbeeld_.verwachtverlies));
    // The picture keeps x̄ inside its axis; the field is set to it, but not
    // while the user types: leaving the field takes or refuses what was typed.
    if (in.xbar != tweezijdigbeeld_.xbar && !RVSpinEditgem2->wordtgetypt()) {
        const bool was = wijzigingenactief;
        // Keeps the correction from triggering another draw through the field's handler; the
        // previous state is put back afterwards.
        wijzigingenactief = false;
        RVSpinEditgem2->setValue(tweezijdigbeeld_.xbar);
        wijzigingenactief = was;
    }
    // Uses the mean from tweezijdigbeeld_, not the field, so both pictures agree even while the
    // field still holds a typed value outside the axis.
    tekenklassiekbeeld();
    return true;
}

bool Tbayesform::tekenklassiekbeeld()
{
    // A box without width or height still gets a 1 by 1 bitmap, so the drawing has a surface to
    // work on.
    const int b = std::max(PaintBox7->width(), 1), h = std::max(PaintBox7->height(), 1);
    if (klassiekbitmap.Width() != b || klassiekbitmap.Height() != h)
        klassiekbitmap.SetSize(b, h);
    ::tekenklassiek(klassiekbitmap, *tweezijdigmodel_, tweezijdigbeeld_.xbar);
    return true;
}

// The hit test names a single part, so one press sets at most one of the four drag flags.
void Tbayesform::PaintBox6MouseDown(QPoint p)
{
    switch (tweezijdig_raak(tweezijdigbeeld_, p.x(), p.y())) {
    case ttweezijdigsleep::marker: muisomlaag = true; break;
    case ttweezijdigsleep::kwadratisch: sleephandvat = true; break;
    case ttweezijdigsleep::lineair: sleephandvat2 = true; break;
    case ttweezijdigsleep::kosten: sleepkosten = true; break;
    case ttweezijdigsleep::niets: break;
    }
}

void Tbayesform::PaintBox6MouseMove(QPoint p)
{
    if (muisomlaag) {
        // A straight line from pixel to value. With 0.001 per pixel and -0.35 at pixel 0, pixel
        // 400 gives 0.05; pixel 700 gives 0.35, which the clamp below brings back to 0.3.
        const ext x = p.x() * tweezijdigbeeld_.waardeperpixel + tweezijdigbeeld_.waardebijpixel0;
        RVSpinEditgem2->setValue(std::clamp<ext>(x, -0.3L, 0.3L));
        return;
    }
    // The other three drags run vertically. The current value goes along with the height, and when
    // no value comes back the field is left alone; otherwise setting it runs
    // RVSpinEditprior1Change and redraws.
    const auto sleep = [&](ttweezijdigsleep wat, TRVSpinEdit* e) {
        if (const auto v = tweezijdig_waardebijpixel(tweezijdigbeeld_, wat, p.y(), e->Value()))
            e->setValue(*v);
    };
    if (sleephandvat)
        sleep(ttweezijdigsleep::kwadratisch, RVSpinEdit15);
    else if (sleephandvat2)
        sleep(ttweezijdigsleep::lineair, RVSpinEdit18);
    else if (sleepkosten)
        sleep(ttweezijdigsleep::kosten, RVSpinEdit16);
    else
        PaintBox6->setCursor(tweezijdig_raak(tweezijdigbeeld_, p.x(), p.y()) != ttweezijdigsleep::niets
                                 ? Qt::PointingHandCursor
                                 : Qt::ArrowCursor);
}

// Clears all four flags whichever drag was active, so none can linger into the next mouse move.
void Tbayesform::PaintBox6MouseUp() { muisomlaag = sleephandvat = sleephandvat2 = sleepkosten = false; }
