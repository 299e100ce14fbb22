#include "modules/generators/ui/anareactform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/subgroepen.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/generators/ui/experimentdataform.h"
#include "shell/base/overdracht.h"

std::function<void(Tanareactform& menu)> anareacttoon;

namespace {

tvariabele* anvariabele(const std::string& naam)
{
    if (!huidigesetup || naam.empty())
        return nullptr;
    for (const auto& v : huidigesetup->variabelen->items())
        if (v->naam == naam)
            return v.get();
    return nullptr;
}

} // namespace

Tanareactform::Tanareactform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("anareactform"));
    setWindowTitle(QStringLiteral("Analyseren reactietijden experiment"));
    auto* hoofd = new QVBoxLayout(this);
    auto* knoppen = new QGridLayout;
    hoofd->addLayout(knoppen);
    const auto knop = [this, knoppen](const char* naam, const char* tekst, int rij, int kolom) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(QString::fromLatin1(naam));
        b->setMinimumWidth(180);
        knoppen->addWidget(b, rij, kolom);
        return b;
    };
    BitBtn7 = knop("BitBtn7", "Overzicht data", 0, 0);
    BitBtn1 = knop("BitBtn1", "Gemidddelde/spreiding", 0, 1);
    BitBtn2 = knop("BitBtn2", "Histogram", 1, 0);
    BitBtn3 = knop("BitBtn3", "Lijndiagram", 1, 1);
    BitBtn4 = knop("BitBtn4", "Frequentietabel", 2, 0);
    BitBtn5 = knop("BitBtn5", "Cirkeldiagram", 2, 1);
    BitBtn6 = knop("BitBtn6", "Boxplot", 3, 0);
    BitBtn10 = knop("BitBtn10", "Dotplot", 3, 1);
    BitBtn9 = knop("BitBtn9", "Alles tegelijk", 4, 0);
    BitBtn8 = knop("BitBtn8", "Sluiten", 4, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Splits op"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("Speler"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("Muis/Button"), GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Niet splitsen"), GroupBox1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    for (QRadioButton* r : {RadioButton3, RadioButton2, RadioButton1})
        g->addWidget(r);
    RadioButton1->setChecked(true);
    hoofd->addWidget(GroupBox1);

    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(0); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { close(); });
    // Only the button that becomes selected acts.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton3Click();
    });
}

void Tanareactform::splitsop(tvariabele* groep)
{
    if (!huidigesetup)
        return;
    tsetup& d = *huidigesetup;
    if (!groep || !groep->indeling) {
        installeersplitsing(d, nullptr, nullptr);
        return;
    }
    // A copy of the grouping variable's classes, titled by its labels.
    auto k = tindeling::Createkopie(*groep->indeling);
    k->variabele = groep;
    k->maakgrenzen();
    k->titels.clear();
    k->labels->vultitels(k->titels);
    installeersplitsing(d, std::move(k), nullptr);
}

void Tanareactform::RadioButton1Click() { splitsop(nullptr); }
void Tanareactform::RadioButton2Click() { splitsop(groepvariabele1); }
void Tanareactform::RadioButton3Click() { splitsop(groepvariabele2); }

std::unique_ptr<tindeling> Tanareactform::meetindeling()
{
    auto k = meetvariabele->indeling ? tindeling::Createkopie(*meetvariabele->indeling) : std::make_unique<tindeling>();
    k->variabele = meetvariabele;
    return k;
}

namespace {

// What every window of the menu is opened with: the measured variable of
// the current data set, chosen by the experiment, grouped by the menu.
tvenstervraag anvraag(QWidget* ouder, tvariabele* v, const char* naam)
{
    tvenstervraag vraag;
    vraag.ouder = ouder;
    vraag.setup = huidigesetup;
    vraag.naam = naam;
    vraag.variabele = v;
    vraag.variabelen = {v};
    vraag.gesplitst = huidigesetup && huidigesetup->gesplitst;
    vraag.vastekeuze = true;
    if (huidigesetup) {
        huidigesetup->bepaalextremen(*v);
        if (vraag.gesplitst)
            huidigesetup->berekengroepstatistiek();
    }
    return vraag;
}

} // namespace

void Tanareactform::BitBtn7Click()
{
    Tshowdataform f(this);
    f.prepareform();
    f.exec();
}

void Tanareactform::toon(const std::string& soort, const char* naam, const std::function<void(tvenstervraag&)>& vul)
{
    if (!meetvariabele)
        return;
    tvenstervraag vraag = anvraag(this, meetvariabele, naam);
    if (vul)
        vul(vraag);
    openvenster(soort, vraag);
}

void Tanareactform::BitBtn1Click() { toon(venster::kentallen, "Gemiddelde/spreiding"); }

void Tanareactform::BitBtn2Click(int tag)
{
    toon(venster::histogram, tag == 1 ? "Histogram" : "Lijndiagram", [this, tag](tvenstervraag& vraag) {
        vraag.tag = tag;
        vraag.helpcontext = tag == 1 ? 1550 : 1015;
        vraag.indeling = meetindeling();
    });
}

void Tanareactform::BitBtn4Click()
{
    toon(venster::frequentietabel, "Frequentietabel",
         [this](tvenstervraag& vraag) { vraag.indeling = meetindeling(); });
}

void Tanareactform::BitBtn5Click()
{
    toon(venster::taart, "Cirkeldiagram", [this](tvenstervraag& vraag) { vraag.indeling = meetindeling(); });
}

void Tanareactform::BitBtn6Click()
{
    toon(venster::boxplot, "Boxplot", [](tvenstervraag& vraag) {
        vraag.caption = vraag.gesplitst ? "Boxplot" : "Boxplot " + huidigesetup->geefcaption();
    });
}

void Tanareactform::BitBtn10Click()
{
    toon(venster::dotplot, "Dotplot", [](tvenstervraag& vraag) {
        if (vraag.gesplitst)
            huidigesetup->aantal1 = huidigesetup->aantalgroepen;
        vraag.caption = vraag.gesplitst ? "Dotplot" : "Dotplot " + huidigesetup->geefcaption();
    });
}

void Tanareactform::BitBtn9Click() { toon(venster::showall, "Alles tegelijk"); }

void koppelanalysemenu()
{
    registreeroverdracht(overdracht::analysemenu, [](const toverdracht& w) {
        if (!huidigesetup)
            return;
        Tanareactform menu(w.ouder);
        menu.meetvariabele = anvariabele(w.tekst("meetvariabele"));
        menu.groepvariabele1 = anvariabele(w.tekst("groepvariabele1"));
        menu.groepvariabele2 = anvariabele(w.tekst("groepvariabele2"));
        if (!menu.meetvariabele)
            return;
        const std::string caption = w.tekst("caption");
        if (!caption.empty())
            menu.setWindowTitle(QString::fromStdString(caption));
        const std::string tekst1 = w.tekst("splitstekst1"), tekst2 = w.tekst("splitstekst2");
        if (!tekst1.empty())
            menu.RadioButton2->setText(QString::fromStdString(tekst1));
        if (!tekst2.empty())
            menu.RadioButton3->setText(QString::fromStdString(tekst2));
        const bool splits1 = w.getal("splits1") == 1 && menu.groepvariabele1;
        const bool splits2 = w.getal("splits2") == 1 && menu.groepvariabele2;
        menu.RadioButton2->setEnabled(splits1);
        menu.RadioButton3->setEnabled(splits2);
        // Selecting splits at once.
        if (splits1)
            menu.RadioButton2->setChecked(true);
        if (splits2)
            menu.RadioButton3->setChecked(true);
        if (anareacttoon)
            anareacttoon(menu);
        else
            menu.exec();
    });
}
