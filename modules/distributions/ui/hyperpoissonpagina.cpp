// The hypergeometric and Poisson pages of the distributions window: bars
// with their table as on the binomial page; a table cell colours the event
// it names, and the Poisson table's values move with the keys.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/hypothesebouw.h"
#include "modules/distributions/ui/verdelingsblad.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "modules/gedeeld/ui/rasterbouw.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"

namespace {

constexpr int hphyperkolommen[] = {40, 70, 75, 79};
constexpr int hppoissonkolommen[] = {40, 67, 71, 71};
constexpr int hprijhoogte = 20;
constexpr int hprand = 5;
constexpr int hpboven = 2;
constexpr int hppoissonrijen = 12;

TDrawGrid* hptabel(QWidget* ouder, const char* naam, const int (&breedtes)[4], int rijen)
{
    auto* g = maakraster(ouder, naam, 4, rijen, 1, 1);
    g->setDefaultRowHeight(hprijhoogte);
    int breedte = 0;
    for (int k = 0; k < 4; ++k) {
        g->setColWidths(k, breedtes[k]);
        breedte += breedtes[k] + g->GridLineWidth();
    }
    g->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    g->setFixedWidth(breedte + 2 * g->frameWidth() + 20);
    g->setCol(1);
    g->setRow(1);
    return g;
}

TRVSpinEdit* hpveld(QWidget* ouder, const char* naam, ext van, ext tot, ext stap, ext begin, bool geheel)
{
    auto* e = new TRVSpinEdit(ouder);
    e->setObjectName(QString::fromLatin1(naam));
    e->setDecimalSeparator(systeemdecimaalteken);
    e->setIntegerValue(geheel);
    if (!geheel)
        e->setDigits(2);
    e->setMinValue(van);
    e->setMaxValue(tot);
    e->setIncrement(stap);
    e->setValue(begin);
    return e;
}

// A cell as on the binomial page: the header centred, values right-aligned,
// the selected cell white on blue.
void hpcel(QPainter& p, const QRect& r, int rij, unsigned staat, const QString& tekst)
{
    if (rij == 0) {
        p.drawText(r.adjusted(0, hpboven, 0, 0), Qt::AlignHCenter | Qt::AlignTop, tekst);
        return;
    }
    const bool gekozen = staat & gdSelected;
    p.fillRect(r, gekozen ? Qt::blue : Qt::white);
    p.setPen(gekozen ? Qt::white : Qt::black);
    p.drawText(r.adjusted(0, hpboven, -hprand, 0), Qt::AlignRight | Qt::AlignTop, tekst);
}

// The settings group and the key figures of a page, under its chart.
QLabel* hpkental(QGroupBox* groep, QGridLayout* r, int rij, const char* tekst)
{
    auto* waarde = new QLabel(groep);
    r->addWidget(new QLabel(QString::fromUtf8(tekst), groep), rij, 0);
    r->addWidget(waarde, rij, 1);
    return waarde;
}

// The key figures beside the settings, closing the page's bottom row.
void hpkentallen(QWidget* blad, QHBoxLayout* onder, const char* titel, QLabel*& verwachting, QLabel*& sd)
{
    auto* groep = new QGroupBox(QString::fromUtf8(titel), blad);
    auto* k = new QGridLayout(groep);
    verwachting = hpkental(groep, k, 0, "Verwachtingswaarde");
    sd = hpkental(groep, k, 1, "Standaarddeviatie");
    k->setColumnMinimumWidth(1, 60);
    onder->addWidget(groep);
    onder->addStretch(1);
}

} // namespace

// ---- Hypergeometric page ----

void Tverdelingsform::maakhyperpagina()
{
    auto* blad = maakverdelingsblad(TabSheet2, "TabSheet2");
    auto* boven = new QHBoxLayout;
    blad->addLayout(boven, 1);
    PaintBox2 = maakverdelingsgrafiek(TabSheet2, boven, "PaintBox2");
    DrawGrid2 = hptabel(TabSheet2, "DrawGrid2", hphyperkolommen, 12);
    boven->addWidget(DrawGrid2);

    auto* onder = new QHBoxLayout;
    blad->addLayout(onder);
    auto* GroupBox8 = new QGroupBox(QStringLiteral("Instellingen"), TabSheet2);
    auto* r = new QGridLayout(GroupBox8);
    spinedit2 = hpveld(GroupBox8, "spinedit2", 2, hypermax, 1, 30, true);
    spinedit3 = hpveld(GroupBox8, "spinedit3", 1, hypermax, 1, 10, true);
    spinedit4 = hpveld(GroupBox8, "spinedit4", 1, hypermax, 1, 15, true);
    r->addWidget(new QLabel(QStringLiteral("Omvang populatie N"), GroupBox8), 0, 0);
    r->addWidget(spinedit2, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Omvang deelgroep D"), GroupBox8), 1, 0);
    r->addWidget(spinedit3, 1, 1);
    r->addWidget(new QLabel(QStringLiteral("Omvang steekproef n"), GroupBox8), 2, 0);
    r->addWidget(spinedit4, 2, 1);
    CheckBox3 = new QCheckBox(QStringLiteral("Normale benadering"), GroupBox8);
    CheckBox6 = new QCheckBox(QStringLiteral("Cumulatief"), GroupBox8);
    LMDCheckBox2 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox8);
    LMDCheckBox4 = new QCheckBox(QStringLiteral("Binomiale benadering"), GroupBox8);
    r->addWidget(CheckBox6, 0, 2);
    r->addWidget(LMDCheckBox2, 1, 2);
    r->addWidget(CheckBox3, 0, 3);
    r->addWidget(LMDCheckBox4, 1, 3);
    r->setColumnMinimumWidth(1, 90);
    onder->addWidget(GroupBox8);
    hpkentallen(TabSheet2, onder, "Kentallen verdeling", Label30, Label38);

    toonpaginaplaatje(PaintBox2, hypergeometrischepagina, [this] { tekenhyperhuidig(); }, &hypergetekend_);
    DrawGrid2->OnDrawCell = [this](int kolom, int rij, const QRect& cel, TGridDrawState staat, QPainter& p) {
        QString t;
        if (rij == 0)
            t = QString::fromUtf8(hyperkop(kolom));
        else if (hyperweigering(hyper_.N, hyper_.D, hyper_.n).empty())
            try {
                t = QString::fromStdString(hypercel(hyper_, kolom, rij - 1));
            } catch (const std::exception&) {
                t.clear();
            }
        hpcel(p, cel, rij, staat, t);
    };
    DrawGrid2->OnSelectCell = [this](int kolom, int rij, bool&) {
        if (!hyperbezig_)
            tekenhyper(clWhite, kolom, rij);
    };
    for (TRVSpinEdit* e : {spinedit2, spinedit3, spinedit4}) {
        connect(e, &TRVSpinEdit::valueChanged, this, [this] {
            tekenhyperhuidig();
            if (hyper_.D >= 0 && hyper_.n >= 0)
                DrawGrid2->setRowCount(std::max(hyper_.D, hyper_.n) + 2);
            DrawGrid2->Invalidate();
        });
        // A text that holds no number leaves the value as it was: say so.
        connect(e->invoerveld(), &QLineEdit::textEdited, this, [this, e] {
            if (!e->leestekst(e->invoerveld()->text()))
                tekenhyperhuidig();
        });
    }
    for (QCheckBox* b : {CheckBox3, CheckBox6, LMDCheckBox2, LMDCheckBox4})
        connect(b, &QCheckBox::toggled, this, [this] { tekenhyperhuidig(); });
    hyper_ = {30, 10, 15};
    DrawGrid2->setRowCount(hyperrijen(hyper_));
}

void Tverdelingsform::tekenhyperhuidig()
{
    if (!hyperbezig_)
        tekenhyper(clWhite, DrawGrid2->Col(), DrawGrid2->Row());
}

bool Tverdelingsform::tekenhyper(TColor kleur, int kolom, int rij)
{
    if (!klaar_)
        return false;
    // As typed; a field that holds no whole number of its range reads as -1.
    const auto lees = [](TRVSpinEdit* e) {
        int32_t w = 0;
        return spingeheel(e, w) ? w : -1;
    };
    bool gelukt = false;
    // Once more when the inputs changed while it drew.
    for (int ronde = 0; ronde < 2; ++ronde) {
        hyperbezig_ = true;
        hyper_ = {lees(spinedit2), lees(spinedit3), lees(spinedit4)};
        TCanvas& c = beginplaatje(PaintBox2, hypergeometrischepagina, kleur);
        hypergetekend_ = false;
        std::string weigering;
        for (TRVSpinEdit* e : {spinedit2, spinedit3, spinedit4})
            if (weigering.empty() && lees(e) < 0)
                weigering = spinweigering(e);
        if (weigering.empty())
            weigering = hyperweigering(hyper_.N, hyper_.D, hyper_.n);
        if (!weigering.empty()) {
            // The key figures belonged to the values drawn before.
            Label30->clear();
            Label38->clear();
            faltbutton->toon(weigering, PaintBox2);
        } else if (hyper_.kmax() > 0) {
            faltbutton->verberg();
            try {
                tbinomiaalbeeld beeld;
                beeld.cumulatief = CheckBox6->isChecked();
                beeld.boxplot = LMDCheckBox2->isChecked();
                beeld.normaal = CheckBox3->isChecked();
                beeld.balken = actiefprofiel->selbol_balken;
                beeld.kolom = kolom;
                beeld.gekozen = rij - 1;
                beeld.regelhoogte = regelhoogte_;
                beeld.achtergrond = kleur;
                const bool binomiaal = LMDCheckBox4->isVisible() && LMDCheckBox4->isChecked();
                hyperuitslag_ = tekenhypergrafiek(c, plaatje_.Width(), plaatje_.Height(), assen_, hyper_, binomiaal, beeld);
                Label30->setText(QString::fromStdString(vastetekst(2, hyper_.verwachting())));
                Label38->setText(QString::fromStdString(vastetekst(2, hyper_.standaardafwijking())));
                gelukt = hypergetekend_ = true;
            } catch (const std::exception&) {
                // What was drawn stays; no message.
                hypergetekend_ = true;
            }
        }
        DrawGrid2->Invalidate();
        PaintBox2->update();
        hyperbezig_ = false;
        const thyper nu{lees(spinedit2), lees(spinedit3), lees(spinedit4)};
        if (!gelukt || (nu.N == hyper_.N && nu.D == hyper_.D && nu.n == hyper_.n))
            break;
    }
    return gelukt;
}

// ---- Poisson page ----

void Tverdelingsform::maakpoissonpagina()
{
    auto* blad = maakverdelingsblad(TabSheet3, "TabSheet3");
    auto* boven = new QHBoxLayout;
    blad->addLayout(boven, 1);
    PaintBox3 = maakverdelingsgrafiek(TabSheet3, boven, "PaintBox3");
    DrawGrid3 = hptabel(TabSheet3, "DrawGrid3", hppoissonkolommen, hppoissonrijen);
    boven->addWidget(DrawGrid3);

    auto* onder = new QHBoxLayout;
    blad->addLayout(onder);
    auto* GroupBox9 = new QGroupBox(QStringLiteral("Instellingen"), TabSheet3);
    auto* r = new QGridLayout(GroupBox9);
    RVSpinEdit1 = hpveld(GroupBox9, "RVSpinEdit1", 0, poissonmaxlambda, 0.5L, 1, false);
    RVSpinEdit1->setToolTip(QStringLiteral("Kies getal >0"));
    r->addWidget(new QLabel(QStringLiteral("Lambda"), GroupBox9), 0, 0);
    r->addWidget(RVSpinEdit1, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("(Gemiddelde)"), GroupBox9), 1, 0);
    CheckBox2 = new QCheckBox(QStringLiteral("Normale benadering"), GroupBox9);
    CheckBox7 = new QCheckBox(QStringLiteral("Cumulatief"), GroupBox9);
    LMDCheckBox3 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox9);
    r->addWidget(CheckBox7, 0, 2);
    r->addWidget(LMDCheckBox3, 1, 2);
    r->addWidget(CheckBox2, 0, 3);
    r->setColumnMinimumWidth(1, 90);
    onder->addWidget(GroupBox9);
    hpkentallen(TabSheet3, onder, "Kentallen", Label64, Label66);

    toonpaginaplaatje(PaintBox3, poissonpagina, [this] { tekenpoisson(clWhite); }, &poissongetekend_);
    DrawGrid3->OnDrawCell = [this](int kolom, int rij, const QRect& cel, TGridDrawState staat, QPainter& p) {
        QString t;
        if (rij == 0)
            t = QString::fromUtf8(poissonkop(kolom));
        else
            try {
                t = QString::fromStdString(poissoncel(poissonlambda_, kolom, poissoneerste_ + rij - 1));
            } catch (const std::exception&) {
                t.clear();
            }
        hpcel(p, cel, rij, staat, t);
    };
    DrawGrid3->OnSelectCell = [this](int kolom, int rij, bool&) {
        if (!poissonbezig_)
            tekenpoisson(clWhite, kolom, rij);
    };
    DrawGrid3->OnKeyDown = [this](int& toets, Qt::KeyboardModifiers) {
        const tpoissontoets t = poissontoets(poissoneerste_, DrawGrid3->Row(), toets);
        if (!t.verschoven)
            return;
        poissoneerste_ = t.eerste;
        if (t.verbruikt)
            toets = 0;
        DrawGrid3->Invalidate();
        tekenpoisson(clWhite);
    };
    connect(RVSpinEdit1, &TRVSpinEdit::valueChanged, this, [this] { tekenpoisson(clWhite); });
    connect(RVSpinEdit1->invoerveld(), &QLineEdit::textEdited, this, [this] {
        if (!RVSpinEdit1->leestekst(RVSpinEdit1->invoerveld()->text()))
            tekenpoisson(clWhite);
    });
    for (QCheckBox* b : {CheckBox2, CheckBox7, LMDCheckBox3})
        connect(b, &QCheckBox::toggled, this, [this] { tekenpoisson(clWhite); });
}

bool Tverdelingsform::tekenpoisson(TColor kleur) { return tekenpoisson(kleur, DrawGrid3->Col(), DrawGrid3->Row()); }

bool Tverdelingsform::tekenpoisson(TColor kleur, int kolom, int rij)
{
    if (!klaar_ || poissonbezig_)
        return false;
    poissonbezig_ = true;
    faltbutton->verberg();
    const ext lambda = spinwaarde(RVSpinEdit1);
    TCanvas& c = beginplaatje(PaintBox3, poissonpagina, kleur);
    poissongetekend_ = false;
    bool gelukt = false;
    const std::string weigering = lambdaweigering(lambda);
    poissonlambda_ = lambda;
    if (!weigering.empty()) {
        Label64->clear();
        Label66->clear();
        faltbutton->toon(weigering, PaintBox3);
    } else {
        try {
            tbinomiaalbeeld beeld;
            beeld.cumulatief = CheckBox7->isChecked();
            beeld.boxplot = LMDCheckBox3->isChecked();
            beeld.normaal = CheckBox2->isChecked();
            beeld.balken = actiefprofiel->selbol_balken;
            beeld.kolom = kolom;
            beeld.gekozen = poissoneerste_ + rij - 1;
            beeld.regelhoogte = regelhoogte_;
            beeld.achtergrond = kleur;
            const tpoissonbereik bereik = poissonbereik(lambda, beeld.cumulatief);
            DrawGrid3->setRowCount(bereik.tabelrijen);
            poissonuitslag_ = tekenpoissongrafiek(c, plaatje_.Width(), plaatje_.Height(), assen_, lambda, bereik, beeld);
            Label64->setText(RVSpinEdit1->text());
            Label66->setText(QString::fromStdString(vastetekst(4, sqrtl(lambda))));
            gelukt = poissongetekend_ = true;
        } catch (const std::exception&) {
            gelukt = false;
        }
    }
    DrawGrid3->Invalidate();
    PaintBox3->update();
    poissonbezig_ = false;
    return gelukt;
}
