// Page "Simulaties" of the settings editor: the simulation tiles and the
// defaults of the sampling windows.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/settings/ui/instelbouw.h"
#include "shell/settings/ui/settingsform.h"

// The four builders run here straight away, so the bindings they register are in koppelingen
// before a tab is opened.
QWidget* Tsettingsform1::maaksimulaties()
{
    auto* tabs = new QTabWidget;
    tabs->addTab(maaksimulatiemenu(), QStringLiteral("Menu"));
    tabs->addTab(maaksteekproef(), QStringLiteral("Steekproef"));
    tabs->addTab(maakdiversen(), QStringLiteral("Diversen"));
    tabs->addTab(maakrandomgenerator(), QStringLiteral("Randomgenerator"));
    return tabs;
}

QWidget* Tsettingsform1::maaksimulatiemenu()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Simulaties"),
                           {{"Munten", &tinstelobject::selbol_munten},
                            {"Dobbelstenen", &tinstelobject::selbol_dobbel},
                            {"Random generator", &tinstelobject::selbol_random},
                            {"Ballenbak", &tinstelobject::selbol_ballen},
                            {"Toevalsregen", &tinstelobject::selbol_regen},
                            {"Spinner", &tinstelobject::selbol_spinner}}), 0);
    // "De wet van de kleine aantallen" has nullptr where the others have a field. No member of
    // tinstelobject stands behind that tick, so vinkgroep has to go on accepting null.
    k.zet(vinkgroep(b, QStringLiteral("Toegepaste Simulaties"),
                           {{"Reserveringen", &tinstelobject::selbol_no_show},
                            {"Roulette", &tinstelobject::selbol_roulette},
                            {"Fruit-automaat", &tinstelobject::selbol_fruitautomaat},
                            {"Roken", &tinstelobject::selbol_roken},
                            {"Banken", &tinstelobject::selbol_banken},
                            {"Snackbar", &tinstelobject::selbol_snackbar},
                            {"Randomized Response", &tinstelobject::selbol_rr},
                            {"Monopoly", &tinstelobject::selbol_monopoly},
                            {"De wet van de kleine aantallen", nullptr}}), 1);
    // selbol_sampling, selbol_sampling2 and selbol_samplingdist differ only in their ending and
    // are all bool, so the compiler does not notice when two of them are swapped.
    k.zet(vinkgroep(b, QStringLiteral("Steekproeven"),
                           {{"Steekproevenverdeling", &tinstelobject::selbol_samplingdist},
                            {"Steekproeven voor proportie", &tinstelobject::selbol_sampling},
                            {"Dansende steekproeven", &tinstelobject::selbol_dancing},
                            {"Veel steekproeven uit bestand", &tinstelobject::selbol_veelsteekproeven},
                            {"Dansende puntenwolken", &tinstelobject::selbol_dancing_plots},
                            {"Regressielijnen", &tinstelobject::selbol_demoregressie},
                            {"ANOVA", &tinstelobject::selbol_sim_anova},
                            {"Steekproeven uit twee populaties", &tinstelobject::selbol_sampling2}}), 2);
    return k.pagina();
}

// One grid of fourteen rows: mostly ticks in column 0, numbers and texts in column 1 and a percent
// sign in column 2. Row numbers are written out in the calls, so a row put in between means
// raising those below it. The two line edits are not registered in koppelingen here; as members
// they can be filled and read by other code of the form.
QWidget* Tsettingsform1::maaksteekproef()
{
    tkolommen k;
    auto& b = koppelingen;
    const QString s = QStringLiteral("Steekproef");

    QGridLayout* r = nullptr;
    auto* groep = roostergroep(s, r);
    auto vink = [&](const char* tekst, bool tinstelobject::* veld) { return maakvinkje(b, s, tekst, veld); };
    // Makes a tick and a number on one row. aan is the bool field of the tick and can be null,
    // veld the int32_t field of the number. Inside, the parameter rij hides the helper function
    // rij, which therefore cannot be called here.
    auto spinrij = [&](int rij, const char* tekst, bool tinstelobject::* aan, int minimum, int maximum,
                       int32_t tinstelobject::* veld) {
        auto* c = vink(tekst, aan);
        r->addWidget(c, rij, 0);
        // The text of the tick goes into the name of the spin box, so that the numbers in this
        // group keep different names: row 0 gives "Steekproef/Omvang Populatie".
        auto* spin = maakspin(b, s + QLatin1Char('/') + c->text(), minimum, maximum, veld);
        // 110 is the least width here and the greatest for the two line edits below, which keeps
        // column 1 even.
        spin->setMinimumWidth(110);
        r->addWidget(spin, rij, 1);
    };
    spinrij(0, "Omvang Populatie", &tinstelobject::selbol_steekproef_omvang_populatie_true, 0, 10000000,
            &tinstelobject::selbol_steekproef_omvang_populatie_nu);
    // The two field names differ only at the end: the first is the bool of the tick, the second
    // the number. Swapping them does not compile, because the pointer types differ.
    spinrij(1, "Aantal steekproeven", &tinstelobject::selbol_steekproef_aantal_steekproeven, 0, 10000000,
            &tinstelobject::selbol_steekproef_aantal_steekproef);
    // The tick on this row has no field; only the number has one.
    spinrij(2, "Omvang steekproef", nullptr, 0, 1000000, &tinstelobject::selbol_steekproef_omvang_steekproef);

    r->addWidget(vink("Foutenmarge", &tinstelobject::selbol_steekproef_foutenmarge_true), 3, 0);
    foutenmargeedit = new QLineEdit;
    foutenmargeedit->setMaximumWidth(110);
    r->addWidget(foutenmargeedit, 3, 1);
    r->addWidget(new QLabel(QStringLiteral("%")), 3, 2);

    // Qt makes radio buttons with the same parent exclude each other. This is the only pair in the
    // group; a second pair would need button groups to keep the two apart.
    auto* rond = new QRadioButton(QStringLiteral("Rond"));
    auto* rechthoek = new QRadioButton(QStringLiteral("Rechthoek"));
    keuzepaar(b, s, rond, rechthoek, &tinstelobject::selbol_steekproef_rond);
    r->addWidget(rond, 4, 0);
    r->addWidget(rechthoek, 4, 1);

    r->addWidget(vink("Normale verdeling", &tinstelobject::selbol_steekproef_normale_verdeling), 5, 0);
    r->addWidget(vink("Betrouwbaarheidsintervallen", &tinstelobject::selbol_steekproef_trouw), 6, 0);
    r->addWidget(vink("Hypothese toetsen", &tinstelobject::selbol_steekproef_hypothese), 7, 0);
    r->addWidget(vink("Vergelijken", &tinstelobject::selbol_steekproef_vergelijken), 8, 0);
    spinrij(9, "Clustering", &tinstelobject::selbol_steekproef_clustering, 0, 5,
            &tinstelobject::selbol_steekproef_cluster);
    r->addWidget(vink("Significantie", &tinstelobject::selbol_steekproef_significantie), 10, 0);
    r->addWidget(vink("Geheime kans", &tinstelobject::steekproef_geheim), 11, 0);
    // A line edit and not a spin box, because blank has a meaning of its own and a spin box holds
    // a number at any time. The value is a fraction: a quarter is 0.25, not 25 as it would be in
    // the percentage field of "Foutenmarge".
    geheimekansedit = new QLineEdit;
    geheimekansedit->setMaximumWidth(110);
    geheimekansedit->setToolTip(QStringLiteral("Een kans tussen 0 en 1; leeg: geen geheime kans"));
    r->addWidget(geheimekansedit, 11, 1);
    // This tick and the next pass nullptr: they have no field in tinstelobject.
    r->addWidget(vink("Toon Verberg kleuren", nullptr), 12, 0);
    r->addWidget(vink("Bij opstarten kleuren populatie grijs", nullptr), 13, 0);
    // The "%" already takes column 2, so here the empty column that takes the spare width is
    // number 3.
    r->setColumnStretch(3, 1);
    k.zet(groep, 0);

    k.zet(keuzegroep(b, QStringLiteral("Simuleren"), "Met teruglegging", "Zonder teruglegging",
                                 &tinstelobject::selbol_steekproef_zonder_teruglegging, 1), 1);
    k.zet(keuzegroep(b, QStringLiteral("Methode"), "Met theorie", "Zonder theorie",
                                 &tinstelobject::selbol_steekproef_theorie, 0), 1);
    return k.pagina();
}

QWidget* Tsettingsform1::maakdiversen()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(keuzegroep(b, QStringLiteral("Roulette"), "een nul", "twee nullen", &tinstelobject::selbol_nul, 0), 0);

    const QString sv = QStringLiteral("Steekproevenverdeling");
    QGridLayout* turbo = nullptr;
    auto* turbogroep = roostergroep(sv, turbo);
    turbo->addWidget(new QLabel(QStringLiteral("Turbo knop tonen")), 0, 0, 1, 2);
    turbocheck = maakvinkje(b, sv, "Turbo 1000", &tinstelobject::selbol_sampling1000);
    turbo->addWidget(turbocheck, 1, 0, 1, 2);
    // Not registered in koppelingen here, so the choice has to be set and read through the member.
    // The box is not editable, which leaves these six numbers. Indexes follow the list: "1000" is
    // 3, and a number put in before it would move it to 4.
    ComboBox1 = new QComboBox;
    for (const char* n : {"50", "100", "500", "1000", "2000", "5000"})
        ComboBox1->addItem(QString::fromLatin1(n));
    rij(turbo, 2, QStringLiteral("Aantal keer"), ComboBox1);
    turbo->addWidget(maakvinkje(b, sv, "Testen", &tinstelobject::selbol_samplingtesten), 3, 0, 1, 2);
    turbo->addWidget(maakvinkje(b, sv, "Bij opstarten populatie verbergen", nullptr), 4, 0, 1, 2);
    turbo->setColumnStretch(2, 1);
    k.zet(turbogroep, 1);

    QGridLayout* dansend = nullptr;
    auto* dansgroep = roostergroep(QStringLiteral("Dansende steekproeven"), dansend);
    rij(dansend, 0, QStringLiteral("Aantal keer geheugen"),
        maakspin(b, QStringLiteral("Aantal keer geheugen"), 0, 1000000, &tinstelobject::selbol_geheugen));
    dansend->setColumnStretch(2, 1);
    k.zet(dansgroep, 2);

    auto* munten = new QGroupBox(QStringLiteral("Munten"));
    auto* kolom = new QVBoxLayout(munten);
    auto* punten = new QRadioButton(QStringLiteral("Alleen Punten"));
    auto* lijnen = new QRadioButton(QStringLiteral("Punten en lijnen"));
    kolom->addWidget(punten);
    kolom->addWidget(lijnen);
    kolom->addStretch(1);
    // Goes straight to b.keuze with the name written out: group title, slash, first label. It does
    // not follow by itself when one of those texts changes.
    b.keuze("Munten/Alleen Punten", punten, lijnen, &tinstelobject::selbol_lijntjes_munt);
    k.zet(munten, 0);
    return k.pagina();
}

QWidget* Tsettingsform1::maakrandomgenerator()
{
    tkolommen k;
    // One group in one column. The page still goes through tkolommen, so it is laid out by the
    // same code as the others.
    k.zet(vinkgroep(koppelingen, QStringLiteral("Toon"),
                           {{"Aantal intervallen", &tinstelobject::selbol_toeval_aantalintervallen},
                            {"Evalueren normaliteit", &tinstelobject::selbol_toeval_normaal},
                            {"Som", &tinstelobject::selbol_toeval_som},
                            {"Gemiddelde", &tinstelobject::selbol_toeval_gemiddelde},
                            {"Spreiding", &tinstelobject::selbol_toeval_spreiding},
                            {"Verdeling", &tinstelobject::selbol_toeval_verdeling}}), 0);
    return k.pagina();
}
