// Pages "Kansrekenen", "Hypothese toetsen", "Bomen", "Economische
// toepassingen" and "Data maken" of the settings editor.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/settings/ui/instelbouw.h"
#include "shell/settings/ui/settingsform.h"
#include "shell/settings/ui/verdelingsplaatje.h"

namespace {

// The picture is the only thing the button shows; hint is its tooltip. The button comes back
// without a parent, so the caller has to add it to a layout.
QToolButton* plaatjesknop(bool balken, const QString& hint)
{
    auto* k = new QToolButton;
    const QPixmap plaatje = maakverdelingsplaatje(balken);
    k->setIcon(QIcon(plaatje));
    // By default a tool button fits its icon into a small size set by the style. Taking the size
    // of the picture itself keeps it from being scaled down.
    k->setIconSize(plaatje.size());
    k->setAutoRaise(true);
    k->setToolTip(hint);
    return k;
}

} // namespace

// Mixes groups from the helpers with groups put together by hand, and spreads them over three
// columns. kiesverdelinggroep, balkenradio, naaldenradio, Image1 and Image2 get their widgets
// here, so code that uses these members has to wait until this has run.
QWidget* Tsettingsform1::maakkansrekenen()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Kansrekenen"),
                           {{"Bord van Galton", &tinstelobject::selbol_galton},
                            {"Rooster", &tinstelobject::selbol_rooster},
                            {"Frequentie-raster", &tinstelobject::selbol_raster},
                            {"Markovketens", &tinstelobject::selbol_markov},
                            {"Slim tellen", &tinstelobject::selbol_slimtellen}}), 0);

    const QString st = QStringLiteral("Slim tellen");
    QGridLayout* tellen = nullptr;
    // tellen is null until this call sets it, so the rows can only be added afterwards.
    auto* tellengroep = roostergroep(st, tellen);
    rij(tellen, 0, QStringLiteral("Maximale aantal permutaties"),
        maakspin(b, QStringLiteral("Maximale aantal permutaties"), 5, 150, &tinstelobject::selbol_max_permutatie));
    tellen->addWidget(maakvinkje(b, st, "Start rijtjes met tekening", &tinstelobject::selbol_toonperm), 1, 0, 1, 2);
    k.zet(tellengroep, 0);

    // The guessing game keeps its scores in the profile, but they are not
    // for the teacher to edit here; the group is filled and read all the same.
    const QString kv = QStringLiteral("Kies de verdeling");
    QGridLayout* kies = nullptr;
    // Kept in a member, unlike the other groups, so that code outside this function can still
    // reach it; nothing here hides it.
    kiesverdelinggroep = roostergroep(kv, kies);
    // Pairs a label with a pointer to the field that holds the score, so that one loop can make
    // the six rows. The fields have to be int32_t; a bool field does not fit the pointer type.
    struct tscore {
        const char* tekst;
        int32_t tinstelobject::* veld;
    };
    const tscore scores[] = {{"Getallenbak correct", &tinstelobject::selbol_goedbak},
                             {"Getallenbak fout", &tinstelobject::selbol_foutbak},
                             {"Proportie correct", &tinstelobject::selbol_goedprop},
                             {"Proportie fout", &tinstelobject::selbol_foutprop},
                             {"Normale verdeling correct", &tinstelobject::selbol_goednorm},
                             {"Normale verdeling fout", &tinstelobject::selbol_foutnorm}};
    int i = 0;
    // The scores take rows 0 to 5 and leave i at 6. The binding name starts with the group, as in
    // "Kies de verdeling/Getallenbak fout".
    for (const auto& s : scores)
        rij(kies, i++, QString::fromUtf8(s.tekst),
            maakspin(b, kv + QLatin1Char('/') + QString::fromUtf8(s.tekst), 0, 1000000, s.veld));
    // Goes on counting where the loop stopped: this tick lands on row 6 and leaves i at 7 for
    // "Odds". The call for "Odds" does not raise i, so a row added after it needs an i++ there.
    kies->addWidget(maakvinkje(b, kv, "Toon simulatieinfo", &tinstelobject::selbol_gokinfo), i++, 0, 1, 2);
    kies->addWidget(maakvinkje(b, kv, "Odds", &tinstelobject::selbol_gokodds), i, 0, 1, 2);
    k.zet(kiesverdelinggroep, 0);

    auto* markov = new QGroupBox(QStringLiteral("Markov"));
    auto* mk = new QVBoxLayout(markov);
    auto* dots = maakvinkje(b, markov->title(), "Dots", &tinstelobject::selbol_markovsim);
    dots->setToolTip(QStringLiteral("Toon 100 posities"));
    mk->addWidget(dots);
    k.zet(markov, 0);

    k.zet(vinkgroep(b, QStringLiteral("Kansverdelingen"),
                           {{"Binomiale verdeling", &tinstelobject::selbol_binomiaal_verdeling},
                            {"Normale verdeling", &tinstelobject::selbol_normaal_verdeling},
                            {"Hypergeometrische verdeling", &tinstelobject::selbol_hyper_verdeling},
                            {"Poisson verdeling", &tinstelobject::selbol_poisson_verdeling},
                            {"Diverse verdelingen", &tinstelobject::selbol_verdelingenshow},
                            {"Centrale limietstelling", &tinstelobject::selbol_centrale_limiet}}), 1);
    k.zet(keuzegroep(b, QStringLiteral("Normale verdeling"), "Kans", "Oppervlakte",
                            &tinstelobject::oppervlakte, 0), 1);
    // The title runs on into the buttons, so the three texts have to be read and changed together.
    k.zet(keuzegroep(b, QStringLiteral("Centrale limietstelling met"), "Gem.   SD.", "m   s",
                            &tinstelobject::selbol_gem_sd, 0), 1);

    const QString td = QStringLiteral("Tekenen discrete verdeling");
    QGridLayout* teken = nullptr;
    auto* tekengroep = roostergroep(td, teken);
    // The pictures stand in for the text of the radio buttons but are widgets of their own. A
    // click on a picture does not reach the radio button by itself, which is why clicked is
    // connected to two slots below.
    Image1 = plaatjesknop(true, QStringLiteral("Staven"));
    Image2 = plaatjesknop(false, QStringLiteral("Lijnen"));
    balkenradio = new QRadioButton;
    naaldenradio = new QRadioButton;
    // The radio buttons have no text, so without this name a screen reader would have nothing to
    // read out.
    balkenradio->setAccessibleName(QStringLiteral("Staven"));
    naaldenradio->setAccessibleName(QStringLiteral("Lijnen"));
    // Row 0 is for bars and row 1 for lines. A radio button must stay on the row of its picture,
    // its only visible label.
    teken->addWidget(balkenradio, 0, 0);
    teken->addWidget(Image1, 0, 1);
    teken->addWidget(naaldenradio, 1, 0);
    teken->addWidget(Image2, 1, 1);
    teken->setColumnStretch(2, 1);
    keuzepaar(b, td, balkenradio, naaldenradio, &tinstelobject::selbol_balken);
    // Qt ends this connection by itself when the button or the form is destroyed, so no disconnect
    // is needed.
    connect(Image1, &QToolButton::clicked, this, &Tsettingsform1::Image1Click);
    connect(Image2, &QToolButton::clicked, this, &Tsettingsform1::Image2Click);
    k.zet(tekengroep, 2);

    return k.pagina();
}

QWidget* Tsettingsform1::maakhypothese()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Hypothese toetsen"),
                           {{"Alternatief p-toets", &tinstelobject::selbol_alternativ},
                            {"Binomiale toets", &tinstelobject::selbol_binomiaal_toets},
                            {"z-toets", &tinstelobject::selbol_normaal_toets},
                            {"t-toets", &tinstelobject::selbol_ttoets},
                            {"Randomisatietoets", &tinstelobject::selbol_randomtest},
                            {"Bootstrap", &tinstelobject::selbol_bootstrap},
                            {"Betrouwbaarheidsintervallen", &tinstelobject::selbol_trouw},
                            {"Onderscheidend vermogen", &tinstelobject::selbol_beta},
                            {"Poisson toets", &tinstelobject::selbol_poisson_toets}}), 0);
    k.zet(vinkgroep(b, QString(), {{"Conclusie hypothese vermelden", &tinstelobject::selbol_conclusiehypothese}}), 1);
    k.zet(keuzegroep(b, QStringLiteral("Tweezijdig toetsen en overschrijdingskans"), "Twee gebieden kleuren",
                            "Een gebied kleuren", &tinstelobject::selbol_twosidedcolors, 0), 1);
    auto* rt = new QGroupBox(QStringLiteral("Randomisatietoets en t-test"));
    auto* kolom = new QVBoxLayout(rt);
    // "Toon t-toets" sets selbol_randomttest; the "t-toets" in the first list is another field,
    // selbol_ttoets. Taking the name from rt->title() keeps it equal to the title of the group.
    kolom->addWidget(maakvinkje(b, rt->title(), "Toon t-toets", &tinstelobject::selbol_randomttest));
    k.zet(rt, 1);
    return k.pagina();
}

QWidget* Tsettingsform1::maakbomen()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Bomen"),
                           {{"Regelmatig Boomdiagram", &tinstelobject::selbol_kansboom},
                            {"Vrij Boomdiagram", &tinstelobject::selbol_freediagram},
                            {"Vaas", &tinstelobject::selbol_vaas},
                            {"Analyse kruistabel", &tinstelobject::selbol_tabelboom},
                            {"Kruistabellen analyseren", &tinstelobject::selbol_simpson}}), 0);
    QGridLayout* beeld = nullptr;
    auto* beeldgroep = roostergroep(QStringLiteral("Beeld"), beeld);
    // The limits are 1 and 10, so a thickness of zero cannot be chosen here.
    rij(beeld, 0, QStringLiteral("Dikte lijn"),
        maakspin(b, QStringLiteral("Dikte lijn"), 1, 10, &tinstelobject::selbol_lijndikte));
    beeld->setColumnStretch(2, 1);
    k.zet(beeldgroep, 1);
    auto* vet = new QGroupBox(QStringLiteral("Vette lijnen"));
    auto* kolom = new QVBoxLayout(vet);
    // A setting apart from "Dikte lijn": this tick has its own bool field, and this function does
    // not tie it to the number in selbol_lijndikte.
    kolom->addWidget(maakvinkje(b, vet->title(), "Vette lijnen toestaan", &tinstelobject::selbol_fat_lines));
    k.zet(vet, 1);
    return k.pagina();
}

QWidget* Tsettingsform1::maakeconomie()
{
    tkolommen k;
    // With a single group there is no need for the reference b; koppelingen passed directly is the
    // same object.
    k.zet(vinkgroep(koppelingen, QStringLiteral("Economische toepassingen"),
                           {{"Spelbomen", &tinstelobject::selbol_games},
                            {"Mixed games", &tinstelobject::selbol_mixed},
                            {"Cournot duopoly", &tinstelobject::selbol_cournot},
                            {"Beslisbomen", &tinstelobject::selbol_besliskunde},
                            {"Call en put opties", &tinstelobject::selbol_call}}), 0);
    return k.pagina();
}

QWidget* Tsettingsform1::maakdatamaken()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Data maken"),
                           {{"Metronoom", &tinstelobject::selbol_metronoom},
                            {"Reactiesnelheid", &tinstelobject::selbol_reactiesnelheid},
                            {"De computer voorspelt", &tinstelobject::selbol_leren},
                            {"Zeven geheugen plaatsen", &tinstelobject::selbol_memory},
                            {"Enquête", &tinstelobject::selbol_enquette}}), 0);
    // "Enquête" is a tick in the first group and a title here. The tick sets selbol_enquette, the
    // three below have their own fields, and this function does not switch them off along with it.
    k.zet(vinkgroep(b, QStringLiteral("Enquête"),
                           {{"Enquête samenstellen", &tinstelobject::selbol_enqmaak},
                            {"Enquête invullen", &tinstelobject::selbol_enqtoon},
                            {"Enquete op web", &tinstelobject::selbol_enqweb}}), 1);
    return k.pagina();
}
