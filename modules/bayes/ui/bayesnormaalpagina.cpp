// The page "Normale verdeling": level curves of prior, likelihood and
// posterior of (mu, sigma), the marginals below them, the two draggable
// markers and the build-up of a marginal through the window's runner.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "charts/ui/grafiekvlak.h"
#include "core/tekenhulp.h"
#include "core/ui/loperbalk.h"
#include "modules/bayes/ui/bayesblad.h"
#include "modules/bayes/ui/bayesform.h"
#include "platform/rvspinedit.h"

namespace {

// The page's panel is tall: its groups keep their rows close, so that it
// fits a screen of 768 rows.
template <class L>
L* normaalpagina_krap(L* l)
{
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(1);
    return l;
}

// Qt lets radio buttons with the same parent exclude each other, so `ouder` decides which choices
// form one set. Each set on this page therefore has its own group box as parent; with the panel as
// parent, choosing an axis would uncheck the prior's choice.
QRadioButton* normaalpagina_keuze(QWidget* ouder, QBoxLayout* kolom, const char* tekst, const QFont& font)
{
    auto* r = new QRadioButton(QString::fromUtf8(tekst), ouder);
    r->setFont(font);
    kolom->addWidget(r);
    return r;
}

// A group of two choices side by side in the panel, the first checked.
void normaalpagina_tweekeuze(QWidget* ouder, QVBoxLayout* kolom, const char* titel, const char* eerste,
                             const char* tweede, const QFont& font, QRadioButton*& a, QRadioButton*& b)
{
    QGroupBox* groep = bayesgroep(ouder, titel);
    auto* rij = normaalpagina_krap(new QHBoxLayout(groep));
    a = normaalpagina_keuze(groep, rij, eerste, font);
    b = normaalpagina_keuze(groep, rij, tweede, font);
    a->setChecked(true);
    kolom->addWidget(groep);
}

// "p(mu,sigma)~ 1/sigma" beside the non-informative prior.
tgrafiekvlak* normaalpagina_formule(QWidget* ouder)
{
    auto* vlak = new tgrafiekvlak(ouder);
    vlak->setFixedHeight(20);
    // The widget keeps this callback itself, so the captured pointer stays valid for as long as
    // the callback can run.
    vlak->OnPaint = [vlak](QPainter& p) {
        p.fillRect(vlak->rect(), vlak->palette().window());
        TCanvas c(p);
        c.Font = TFont{"Arial", 10};
        c.Brush.Style = bsClear;
        int eind = 0;
        tekensymbooltekst(0, 0, c, eind, "p({\\mu },{\\sigma })~ 1/{\\sigma } ");
    };
    return vlak;
}

// A square around the marker, with strict bounds: in whole pixels an offset of 4 on both axes is a
// hit, and 5 on either one is a miss.
bool normaalpagina_bij(int x, int y, int mx, int my) { return std::abs(x - mx) < 5 && std::abs(y - my) < 5; }

} // namespace

QWidget* Tbayesform::maaknormaalpagina()
{
    const auto [pagina, Panel10, kolom] = maakbayesblad(PaintBox9, 0, QMargins(6, 2, 6, 2));
    kolom->setSpacing(2);
    QFont gewoon = font();
    gewoon.setBold(false);

    QGroupBox* GroupBox16 = bayesgroep(Panel10, "Beeld");
    auto* v16 = normaalpagina_krap(new QVBoxLayout(GroupBox16));
    const char* items[3] = {"Prior", "Likelihood", "Posterior"};
    for (int i = 0; i < 3; ++i) {
        LMDCheckGroup1[i] = new QCheckBox(QString::fromUtf8(items[i]), GroupBox16);
        LMDCheckGroup1[i]->setFont(gewoon);
        v16->addWidget(LMDCheckGroup1[i]);
    }
    kolom->addWidget(GroupBox16);

    normaalpagina_tweekeuze(Panel10, kolom, "y-as", "σ", "log", gewoon, RadioButton3, RadioButton4);

    QGroupBox* GroupBox14 = bayesgroep(Panel10, "Prior");
    auto* v14 = normaalpagina_krap(new QVBoxLayout(GroupBox14));
    RadioButton5 = normaalpagina_keuze(GroupBox14, v14, "Non informative prior", gewoon);
    v14->addWidget(normaalpagina_formule(GroupBox14));
    RadioButton6 = normaalpagina_keuze(GroupBox14, v14, "Informative prior", gewoon);
    RadioButton5->setChecked(true);
    auto* vorm14 = normaalpagina_krap(new QFormLayout);
    vorm14->setContentsMargins(0, 0, 0, 0);
    RVSpinEdit11 = bayesspin(GroupBox14, 6, 1, 1000, 1, 0);
    RVSpinEdit9 = bayesspin(GroupBox14, 40, 0.001L, 42, 1, 3);
    RVSpinEdit3 = bayesspin(GroupBox14, 6, 0, 1000, 1, 3);
    bayesrij(vorm14, "n", RVSpinEdit11, gewoon);
    bayesrij(vorm14, "μ", RVSpinEdit9, gewoon);
    bayesrij(vorm14, "σ", RVSpinEdit3, gewoon);
    v14->addLayout(vorm14);
    kolom->addWidget(GroupBox14);

    QGroupBox* GroupBox5 = bayesgroep(Panel10, "Data");
    auto* v5 = normaalpagina_krap(new QFormLayout(GroupBox5));
    RVSpinEdit7 = bayesspin(GroupBox5, 6, 1, 1000, 1, 0);
    RVSpinEdit8 = bayesspin(GroupBox5, 38, 0, 1000, 0.01L, 5);
    RVSpinEdit4 = bayesspin(GroupBox5, 4, 0.001L, 1000, 0.025L, 3);
    bayesrij(v5, "n", RVSpinEdit7, gewoon);
    RVSpinEdit8->setFont(gewoon);
    v5->addRow(bayesgemiddeldelabel(GroupBox5), RVSpinEdit8);
    bayesrij(v5, "S", RVSpinEdit4, gewoon);
    kolom->addWidget(GroupBox5);

    normaalpagina_tweekeuze(Panel10, kolom, "Marginale verdeling", "μ", "σ", gewoon, RadioButton1, RadioButton2);

    QGroupBox* GroupBox17 = bayesgroep(Panel10, "Toon ontstaan");
    auto* v17 = normaalpagina_krap(new QVBoxLayout(GroupBox17));
    ontstaanbalk = new tloperbalk(GroupBox17);
    v17->addWidget(ontstaanbalk);
    kolom->addWidget(GroupBox17);
    kolom->addStretch();
    // At least 185 pixels, and wider when the runner's bar needs it: a hint of 160 gives 200, one
    // of 120 stays at 185.
    Panel10->setFixedWidth(std::max(185, ontstaanbalk->sizeHint().width() + 40));
    return pagina;
}

void Tbayesform::verbindnormaal()
{
    // While `wijzigingenactief` is false, code can fill several fields without a redraw for each.
    // Whoever clears the flag has to call tekennormaal afterwards, as the drag in
    // PaintBox9MouseMove does.
    const auto teken = [this] {
        if (wijzigingenactief)
            tekennormaal();
    };
    for (TRVSpinEdit* e : {RVSpinEdit3, RVSpinEdit4, RVSpinEdit7, RVSpinEdit11, RVSpinEdit8, RVSpinEdit9})
        connect(e, &TRVSpinEdit::valueChanged, this, teken);
    for (QCheckBox* k : LMDCheckGroup1)
        connect(k, &QCheckBox::toggled, this, teken);
    // The signal is clicked, not toggled: a switch toggles two buttons, the one checked and the
    // one released, and would draw the picture twice. A setChecked from code emits no clicked, so
    // after one the caller has to redraw.
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        connect(r, &QRadioButton::clicked, this, teken);
    verbindbalk(ontstaanbalk, tbayesrunpagina::normaal);
    toonloperknoppen();
    verbindbeeld(PaintBox9, paginanormaal, [this] { tekennormaal(); }, &Tbayesform::PaintBox9MouseDown,
                 &Tbayesform::PaintBox9MouseMove, &Tbayesform::PaintBox9MouseUp);
}

// Reads the fields into one set of inputs and remembers that set in `normaalvorige_`, so a call
// changes state even when it is made only to read.
tnormaalinvoer Tbayesform::normaalinvoer()
{
    tnormaalinvoer in;
    tnormaalinvoer& v = normaalvorige_;
    // Sizes and spreads typed as 0 keep the value before them.
    in.n = bayesaantaluitveld(*RVSpinEdit7, v.n);
    in.xbar = RVSpinEdit8->Value();
    in.s = positiefofvorige(RVSpinEdit4->Value(), v.s);
    in.n0 = bayesaantaluitveld(*RVSpinEdit11, v.n0);
    in.m = RVSpinEdit9->Value();
    in.s0 = RVSpinEdit3->Value();
    in.informatief = RadioButton6->isChecked();
    in.logas = RadioButton4->isChecked();
    // Stored last, because the lines above still fall back on the earlier values. With n at 6 and
    // a 0 typed over it, the field is below its minimum of 1, so 6 is used and stored again.
    v = in;
    return in;
}

// The repaint is asked for only when there is a new picture; otherwise the paint box is left as it
// was.
void Tbayesform::tekennormaal()
{
    if (tekennormaalbeeld())
        PaintBox9->update();
}

bool Tbayesform::tekennormaalbeeld()
{
    // The order matters: before the window is prepared the test stops here, and the shared bitmap
    // is not resized.
    if (!voorbereid || !pasbitmapaan(PaintBox9))
        return false;
    tbayesnormaalkeuze keuze;
    keuze.prior = LMDCheckGroup1[0]->isChecked();
    keuze.likelihood = LMDCheckGroup1[1]->isChecked();
    keuze.posterior = LMDCheckGroup1[2]->isChecked();
    // The leading :: is needed, since the member function of the same name hides the free one. The
    // result is kept because the mouse handlers take the marker positions and the scale from the
    // picture drawn last.
    normaalbeeld_ = ::tekennormaalbeeld(tekenbitmap, *normaalroosters_, normaalinvoer(), keuze);
    // The pages share `tekenbitmap`, so it is marked as holding this page's picture now.
    getekend_ = paginanormaal;
    return true;
}

// Only chooses which marker is held; the values change in PaintBox9MouseMove. The data marker is
// tested first, so where the two overlap it is the one picked up.
void Tbayesform::PaintBox9MouseDown(QPoint p)
{
    const tbayesnormaalbeeld& b = normaalbeeld_;
    if (normaalpagina_bij(p.x(), p.y(), b.datax, b.datay))
        sleephandvat = true;
    else if (normaalpagina_bij(p.x(), p.y(), b.priorx, b.priory))
        sleephandvat2 = true;
}

// With no marker held, a move only sets the cursor. During a drag the pixel is turned back into a
// mean and a spread, which go into the fields of the data or of the prior; the redraw then reads
// them from there, so fields and picture agree.
void Tbayesform::PaintBox9MouseMove(QPoint p)
{
    const tbayesnormaalbeeld& b = normaalbeeld_;
    if (!sleephandvat && !sleephandvat2) {
        const bool hand = normaalpagina_bij(p.x(), p.y(), b.datax, b.datay) ||
                          normaalpagina_bij(p.x(), p.y(), b.priorx, b.priory);
        PaintBox9->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    ext mu = 0, y = 0;
    // A point without a value leaves the fields alone, and the marker stays held for the next
    // move.
    if (!normaal_waardebijpixel(b, p.x(), p.y(), mu, y))
        return;
    // On the log axis the height is ln sigma, while the fields hold sigma itself: a height of 0
    // becomes 1, and 1.386 becomes about 4.
    if (RadioButton4->isChecked())
        y = std::exp(y);
    // Both values first, then one redraw.
    const bool was = wijzigingenactief;
    // Otherwise the first setValue would draw a picture with the new mean and the old spread.
    wijzigingenactief = false;
    if (sleephandvat) {
        RVSpinEdit8->setValue(mu);
        RVSpinEdit4->setValue(y);
    } else {
        RVSpinEdit9->setValue(mu);
        RVSpinEdit3->setValue(y);
    }
    // Puts back the earlier value instead of true, so that a suspension already in force stays in
    // force.
    wijzigingenactief = was;
    tekennormaal();
}

// Clears both flags, whichever marker was held; a flag left set would keep the marker following
// the mouse. No redraw is needed, as the last move already made one.
void Tbayesform::PaintBox9MouseUp() { sleephandvat = sleephandvat2 = false; }
