// Page 1 of the hypothesis-test window: the z test of a mean with a known
// standard deviation.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/hypothesebouw.h"
#include "modules/distributions/ui/hypotheseform.h"
#include "modules/distributions/ui/niveaukeuze.h"
#include "platform/rvspinedit.h"

namespace {

constexpr int tpzonderhoogte = 140;
constexpr int tpzzinbreedte = 449, tpzzinhoogte = 23;
constexpr int tpzstreepbreedte = 24, tpzstreephoogte = 22;
constexpr int tpzmaxn = 10000;

} // namespace

void Thypotheseform1::maakzpagina()
{
    tbouw b = maakblad(ztoetspagina, tpzonderhoogte);
    QWidget* boven = bladen_[ztoetspagina].boven;
    const auto opnieuw = [this] { tekennormaalhuidig(); };

    Onderwerp1 = maakonderwerpkolom(boven, b.boven, "Onderwerp1");

    auto* h0 = new QGridLayout;
    h0->setVerticalSpacing(2);
    Label37 = new QLabel(QStringLiteral(">="), boven);
    Label37->setObjectName(QStringLiteral("Label37"));
    Edit2 = maakgetalveld(boven, "Edit2", QStringLiteral("6"), opnieuw);
    Edit3 = maakgetalveld(boven, "Edit3", QString::fromStdString(getalnaartekst(-1, 1.5L)), opnieuw);
    ComboBox7 = new tniveaukeuze(boven);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    h0->addWidget(new QLabel(QStringLiteral("Nulhypothese"), boven), 0, 0);
    h0->addWidget(new QLabel(QStringLiteral("\u00B5"), boven), 0, 1);
    h0->addWidget(Label37, 0, 2);
    h0->addWidget(Edit2, 0, 3);
    h0->addWidget(new QLabel(QStringLiteral("\u03C3"), boven), 1, 1);
    h0->addWidget(Edit3, 1, 3);
    h0->addWidget(new QLabel(QStringLiteral("Significantie- niveau (alfa)"), boven), 2, 0, 1, 3);
    h0->addWidget(ComboBox7, 2, 3);
    b.boven->addLayout(h0);
    connect(ComboBox7, &QComboBox::editTextChanged, this, opnieuw);

    RadioGroup1 = maaktoetsgroep(boven, b.boven, "RadioGroup1", zijdetwee, opnieuw);

    auto* steekproef = new QGroupBox(QStringLiteral("Steekproef"), boven);
    steekproef->setObjectName(QStringLiteral("GroupBox5"));
    auto* sl = new QGridLayout(steekproef);
    sl->setContentsMargins(6, 2, 6, 2);
    LMDSpinEdit4 = maakaantalveld(steekproef, "LMDSpinEdit4", 1, tpzmaxn, 30, opnieuw);
    PaintBox6 = maakformulevak(steekproef, "PaintBox6", tpzstreepbreedte, tpzstreephoogte, "X",
                               [] { return std::string("{\\bar X}"); });
    Edit4 = maakgetalveld(steekproef, "Edit4", QString::fromStdString(getalnaartekst(-1, 5.7L)), opnieuw);
    sl->addWidget(new QLabel(QStringLiteral("Aantal"), steekproef), 0, 0);
    sl->addWidget(LMDSpinEdit4, 0, 1);
    sl->addWidget(PaintBox6, 1, 0, Qt::AlignRight);
    sl->addWidget(Edit4, 1, 1);
    b.boven->addWidget(steekproef);

    RadioGroup11 = maaktekengroep(boven, b.boven, "RadioGroup11", opnieuw);
    PaintBox1 = bladen_[ztoetspagina].grafiek;

    QWidget* onder = bladen_[ztoetspagina].onder;
    const tresultaatvak r = maakresultaatvak(
        onder, b.onder, "GroupBox1", "Label28", "Label12", "Button1",
        [this](QGroupBox* groep, QGridLayout* rl) {
            PaintBox5 = maakformulevak(groep, "PaintBox5", tpzzinbreedte, tpzzinhoogte, nullptr, [this] { return zzin_; });
            rl->addWidget(PaintBox5, 0, 0, 1, 2);
        },
        [this] { uitgewerkteconclusie(ztoetspagina); });
    Label28 = r.zin;
    Label12 = r.woord;
    Button1 = r.knop;

    sluitbladaf(b, nullptr, Label28, Label12, Button1);
}

void Thypotheseform1::tekennormaalhuidig()
{
    if (!normbezig_)
        tekennormaal(clWhite);
}

bool Thypotheseform1::tekennormaal(TColor kleur)
{
    if (!klaar_ || !getoond_)
        return false;
    constexpr int pagina = ztoetspagina;
    bool gelukt = false;
    for (int ronde = 0; ronde < 2; ++ronde) {
        const int zijde = gekozen(RadioGroup1);
        teken(zijde, Label37);
        int32_t n = 0;
        if (!spingeheel(LMDSpinEdit4, n) || n < 1) {
            weiger(pagina, spinweigering(LMDSpinEdit4));
            return false;
        }
        faltbutton->verberg();
        std::string melding;
        ext mu = 0, sigma = 0, xgem = 0, alfa = 0;
        if (!leestoetsgetal(Edit2->text().toStdString(), mu, melding) ||
            !leestoetsgetal(Edit3->text().toStdString(), sigma, melding) ||
            !leestoetsgetal(Edit4->text().toStdString(), xgem, melding) || !ComboBox7->niveau(alfa, melding)) {
            weiger(pagina, melding);
            return false;
        }
        if (!(sigma > 0)) {
            weiger(pagina, "Kies sigma>0");
            return false;
        }
        alfa_ = zniveau(alfa);
        mu0_ = mu;
        standaardfout_ = sigma / sqrtl(ext(n));
        normbezig_ = true;
        gelukt = false;
        try {
            TCanvas& c = beginplaatje(pagina, kleur);
            tzbeeld beeld;
            beeld.mu0 = mu;
            beeld.se = standaardfout_;
            beeld.xgem = xgem;
            beeld.alfa = alfa_;
            beeld.zijde = zijde;
            beeld.kleuring = gekozen(RadioGroup11);
            beeld.tweekleuren = actiefprofiel->selbol_twosidedcolors;
            beeld.xtekst = Edit4->text().toStdString();
            beeld.achtergrond = kleur;
            const tzuitslag u = tekenzgrafiek(c, plaatje_.Width(), plaatje_.Height(), assen_, beeld);
            schaal_ = u.schaal;
            sleeppositie_ = u.sleeppositie;
            zgrenzen_ = u.grenzen;
            zzin_ = u.overschrijding.tekst;
            zuitgewerkt_ = u.overschrijding.uitgewerkt;
            toonuitspraak(pagina, u.verworpen);
            PaintBox5->update();
            toonplaatje(pagina);
            gelukt = true;
        } catch (const std::exception&) {
            weiger(pagina, toetsnietgelukt);
        }
        normbezig_ = false;
        int32_t nn = 0;
        if (!gelukt || !spingeheel(LMDSpinEdit4, nn) || nn == n)
            break;
    }
    return gelukt;
}
