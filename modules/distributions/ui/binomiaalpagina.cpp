// The binomial page of the distributions window: Bin(n, p) as bars with its
// table; a cell of the table colours the event it names.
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

constexpr int tabelkolommen[] = {40, 73, 71, 67};
constexpr int tabelrijhoogte = 20;
constexpr int tekstrand = 5;
constexpr int tekstboven = 2;

} // namespace

void Tverdelingsform::maakbinomiaalpagina()
{
    auto* blad = maakverdelingsblad(TabSheet1, "TabSheet1");

    auto* boven = new QHBoxLayout;
    blad->addLayout(boven, 1);
    PaintBox0 = maakverdelingsgrafiek(TabSheet1, boven, "PaintBox0");
    DrawGrid0 = maakraster(TabSheet1, "DrawGrid0", 4, 12, 1, 1);
    DrawGrid0->setDefaultRowHeight(tabelrijhoogte);
    int tabelbreedte = 0;
    for (int k = 0; k < 4; ++k) {
        DrawGrid0->setColWidths(k, tabelkolommen[k]);
        tabelbreedte += tabelkolommen[k] + DrawGrid0->GridLineWidth();
    }
    DrawGrid0->setOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    DrawGrid0->setFixedWidth(tabelbreedte + 2 * DrawGrid0->frameWidth() + 20);
    DrawGrid0->setCol(1);
    DrawGrid0->setRow(1);
    boven->addWidget(DrawGrid0);

    auto* onder = new QHBoxLayout;
    blad->addLayout(onder);
    auto* GroupBox5 = new QGroupBox(QStringLiteral("Instellingen"), TabSheet1);
    auto* instellingen = new QGridLayout(GroupBox5);
    aantalbin = new TRVSpinEdit(GroupBox5);
    aantalbin->setObjectName(QStringLiteral("aantalbin"));
    aantalbin->setDecimalSeparator(systeemdecimaalteken);
    aantalbin->setIntegerValue(true);
    aantalbin->setMinValue(1);
    aantalbin->setMaxValue(binomiaalmaxn);
    aantalbin->setIncrement(1);
    aantalbin->setValue(10);
    kansbin = new TRVSpinEdit(GroupBox5);
    kansbin->setObjectName(QStringLiteral("kansbin"));
    kansbin->setDecimalSeparator(systeemdecimaalteken);
    kansbin->setIntegerValue(false);
    kansbin->setDigits(2);
    kansbin->setMinValue(0);
    kansbin->setMaxValue(1);
    kansbin->setIncrement(0.1L);
    kansbin->setValue(0.5L);
    auto* Label2 = new QLabel(QStringLiteral("Kans"), GroupBox5);
    Label3 = new QLabel(QStringLiteral("\u03C0"), GroupBox5);  // p in the symbol font
    auto* kanskop = new QHBoxLayout;
    kanskop->setSpacing(3);
    kanskop->addWidget(Label2);
    kanskop->addWidget(Label3);
    kanskop->addStretch(1);
    instellingen->addWidget(new QLabel(QStringLiteral("Aantal n"), GroupBox5), 0, 0);
    instellingen->addWidget(aantalbin, 0, 1);
    instellingen->addLayout(kanskop, 1, 0);
    instellingen->addWidget(kansbin, 1, 1);
    CheckBox4 = new QCheckBox(QStringLiteral("Cumulatief"), GroupBox5);
    CheckBox15 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox5);
    CheckBox1 = new QCheckBox(QStringLiteral("Normale benadering"), GroupBox5);
    LMDCheckBox5 = new QCheckBox(QStringLiteral("Poisson benadering"), GroupBox5);
    LMDCheckBox6 = new QCheckBox(QStringLiteral("Inzoomen"), GroupBox5);
    instellingen->addWidget(CheckBox4, 0, 2);
    instellingen->addWidget(CheckBox15, 1, 2);
    instellingen->addWidget(CheckBox1, 0, 3);
    instellingen->addWidget(LMDCheckBox5, 1, 3);
    instellingen->addWidget(LMDCheckBox6, 0, 4);
    instellingen->setColumnMinimumWidth(1, 90);
    onder->addWidget(GroupBox5);

    auto* GroupBox4 = new QGroupBox(QStringLiteral("Kentallen"), TabSheet1);
    auto* kentallen = new QGridLayout(GroupBox4);
    Label12 = new QLabel(GroupBox4);
    Label40 = new QLabel(GroupBox4);
    kentallen->addWidget(new QLabel(QStringLiteral("Verwachtingswaarde"), GroupBox4), 0, 0);
    kentallen->addWidget(Label12, 0, 1);
    kentallen->addWidget(new QLabel(QStringLiteral("Standaarddeviatie"), GroupBox4), 1, 0);
    kentallen->addWidget(Label40, 1, 1);
    kentallen->setColumnMinimumWidth(1, 60);
    onder->addWidget(GroupBox4);
    onder->addStretch(1);

    toonpaginaplaatje(PaintBox0, binomiaalpagina, [this] { tekenbinhuidig(); });
    DrawGrid0->OnDrawCell = [this](int kolom, int rij, const QRect& r, TGridDrawState staat, QPainter& p) {
        DrawGrid0DrawCell(kolom, rij, r, staat, p);
    };
    DrawGrid0->OnSelectCell = [this](int kolom, int rij, bool&) {
        if (!binbezig_)
            tekenbin(clWhite, kolom, rij);
    };
    connect(aantalbin, &TRVSpinEdit::valueChanged, this, [this] { tekenbinhuidig(); });
    // A text that holds no number leaves the value as it was: say so.
    for (TRVSpinEdit* e : {aantalbin, kansbin})
        connect(e->invoerveld(), &QLineEdit::textEdited, this, [this, e] {
            if (!e->leestekst(e->invoerveld()->text()))
                tekenbinhuidig();
        });
    connect(kansbin, &TRVSpinEdit::valueChanged, this, [this] { kansbinChange(kansbin); });
    for (QCheckBox* b : {CheckBox4, CheckBox1, LMDCheckBox5, CheckBox15, LMDCheckBox6})
        connect(b, &QCheckBox::toggled, this, [this] { tekenbinhuidig(); });
}

void Tverdelingsform::tekenbinhuidig()
{
    if (!binbezig_)
        tekenbin(clWhite, DrawGrid0->Col(), DrawGrid0->Row());
}

bool Tverdelingsform::tekenbin(TColor kleur, int kolom, int rij)
{
    if (!klaar_)
        return false;
    bool gelukt = false;
    // Once more when the inputs changed while it drew; a refusal is not repeated.
    for (int ronde = 0; ronde < 2; ++ronde) {
        const ext aantal = spinwaarde(aantalbin);
        const ext p = spinwaarde(kansbin);
        const int32_t n = std::isfinite(aantal) ? int32_t(std::clamp(nearbyintl(aantal), ext(-1), ext(binomiaalmaxn + 1))) : -1;
        getekendn_ = n;
        getekendp_ = p;
        binbezig_ = true;
        std::string weigering = binomiaalweigering(aantal, p);
        getekendcumulatief_ = CheckBox4->isChecked();
        getekendnormaal_ = CheckBox1->isChecked();
        TCanvas& c = beginplaatje(PaintBox0, binomiaalpagina, kleur);
        gelukt = false;
        if (weigering.empty()) {
            try {
                faltbutton->verberg();
                binp_ = p;
                if (binomiaal_.leeg() || binomiaal_.n() != n || binomiaal_.p() != p)
                    binomiaal_ = tbinomiaal(n, p);
                tbinomiaalbeeld beeld;
                beeld.cumulatief = getekendcumulatief_;
                beeld.boxplot = CheckBox15->isChecked();
                beeld.normaal = getekendnormaal_;
                beeld.poisson = LMDCheckBox5->isVisible() && LMDCheckBox5->isChecked();
                beeld.inzoomen = LMDCheckBox6->isChecked();
                beeld.balken = actiefprofiel->selbol_balken;
                beeld.kolom = kolom;
                beeld.gekozen = rij - 1;
                beeld.regelhoogte = regelhoogte_;
                beeld.achtergrond = kleur;
                binuitslag_ = tekenbinomiaal(c, plaatje_.Width(), plaatje_.Height(), assen_, binomiaal_, beeld);
                assenklaar_ = true;
                Label12->setText(QString::fromStdString(vastetekst(2, binomiaal_.verwachting())));
                Label40->setText(QString::fromStdString(vastetekst(2, binomiaal_.standaardafwijking())));
                DrawGrid0->setRowCount(n + 2);
                gelukt = true;
            } catch (const std::exception&) {
                weigering = binomiaalnietgelukt;
            }
        }
        if (!gelukt) {
            // The key figures belonged to the values drawn before.
            Label12->clear();
            Label40->clear();
            faltbutton->toon(weigering, PaintBox0);
            beginplaatje(PaintBox0, binomiaalpagina, kleur);
        }
        DrawGrid0->Invalidate();
        PaintBox0->update();
        binbezig_ = false;
        const ext nuaantal = spinwaarde(aantalbin);
        const bool zelfde = std::isfinite(nuaantal) && nearbyintl(nuaantal) == n && spinwaarde(kansbin) == p &&
                            CheckBox4->isChecked() == getekendcumulatief_ && CheckBox1->isChecked() == getekendnormaal_;
        if (!gelukt || zelfde)
            break;
    }
    return gelukt;
}

void Tverdelingsform::DrawGrid0DrawCell(int kolom, int rij, const QRect& r, unsigned staat, QPainter& p)
{
    if (rij == 0) {
        p.drawText(r.adjusted(0, tekstboven, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(binomiaalkop(kolom)));
        return;
    }
    const bool gekozen = staat & gdSelected;
    p.fillRect(r, gekozen ? Qt::blue : Qt::white);
    p.setPen(gekozen ? Qt::white : Qt::black);
    const int32_t n = getekendn_, k = rij - 1;
    const ext kans = getekendp_;
    if (!(kans > 0 && kans < 1))
        return;
    std::string tekst;
    if (kolom == 0) {
        tekst = std::to_string(k);
    } else if (n > 1 && n <= binomiaalmaxn && k <= n) {
        try {
            const bool getekend = !binomiaal_.leeg() && binomiaal_.n() == n && binomiaal_.p() == kans;
            tekst = getekend ? binomiaalcel(binomiaal_, kolom, k) : binomiaalcel(n, kans, kolom, k);
        } catch (const std::exception&) {
            tekst.clear();
        }
    }
    p.drawText(r.adjusted(0, tekstboven, -tekstrand, 0), Qt::AlignRight | Qt::AlignTop, QString::fromStdString(tekst));
}
