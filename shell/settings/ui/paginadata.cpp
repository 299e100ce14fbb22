// Page "Data analyse" of the settings editor: what the data sheet offers and
// how it computes.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/settings/ui/instelbouw.h"
#include "shell/settings/ui/settingsform.h"

namespace {

// A group with an explanatory line above two radio buttons for a switch.
QGroupBox* uitleggroep(tinstelbindingen& b, const QString& titel, const QString& uitleg, const char* waar,
                       const char* onwaar, bool tinstelobject::* veld)
{
    // The group has no parent yet. Whoever calls this has to put it in a layout, which then hands
    // it and its contents to the page.
    auto* groep = new QGroupBox(titel);
    auto* kolom = new QVBoxLayout(groep);
    auto* l = new QLabel(uitleg);
    l->setWordWrap(true);
    kolom->addWidget(l);
    auto* w = new QRadioButton(QString::fromUtf8(waar));
    auto* o = new QRadioButton(QString::fromUtf8(onwaar));
    kolom->addWidget(w);
    kolom->addWidget(o);
    // Takes up spare height, so that the text and the buttons stay together at the top when the
    // group gets taller.
    kolom->addStretch(1);
    // The order of the texts is the order of the binding: waar goes to w, the first button, and
    // onwaar to o. For "Standaarddeviatie" that gives w = "n" and o = "n-1", both tied to
    // selboL_sdn. The title also serves as the name of the binding.
    keuzepaar(b, titel, w, o, veld);
    return groep;
}

} // namespace

// Builds the five inner tabs at once, not when a tab is first opened, so the bindings they
// register are in koppelingen as soon as this returns. Tab indexes follow the calls: "Algemeen" is
// 0 and "Opties" is 4.
QWidget* Tsettingsform1::maakdataanalyse()
{
    auto* tabs = new QTabWidget;
    tabs->addTab(maakdataalgemeen(), QStringLiteral("Algemeen"));
    tabs->addTab(maakgrafiek(), QStringLiteral("Grafiek"));
    tabs->addTab(maaktabel(), QStringLiteral("Tabel"));
    tabs->addTab(maakstatistiek(), QStringLiteral("Statistiek"));
    tabs->addTab(maakopties(), QStringLiteral("Opties"));
    return tabs;
}

// Makes the groups first and places them in columns only in the last line. The helpers get
// pointers to members of tinstelobject, which name a field but no object, so the calls here hand
// over no values.
QWidget* Tsettingsform1::maakdataalgemeen()
{
    // Has to be a reference: a copy would collect the bindings and be gone at the end of this
    // function, leaving the form's koppelingen without them.
    auto& b = koppelingen;
    auto* variabelen = vinkgroep(b, QStringLiteral("Variabelen"),
                                 {{"Multipunt", &tinstelobject::selbol_multipunt},
                                  {"Ongelijke breedte bij indeling", &tinstelobject::selbol_vrijeindeling}});
    auto* beeld = vinkgroep(b, QStringLiteral("Opties Menu Beeld"),
                            {{"Records", &tinstelobject::selbol_formulier},
                             {"Vaste eerste kolom", &tinstelobject::selbol_vastekolom},
                             {"Variabelen in beeld", &tinstelobject::selbol_verbergen_vars}});
    auto* dataplot = keuzegroep(b, QStringLiteral("Grafiek dataplot"), "2 D", "3 D", &tinstelobject::driedee, 1);
    // keuzegroep has no place for a sentence above the buttons, so this pair and the next go
    // through uitleggroep. What the choice means for 1, 2, 3, 4, 5: the lower half is 1, 2, 3 with
    // the median and 1, 2 without it, so the first quartile is 2 or 1.5.
    auto* kwartielen = uitleggroep(b, QStringLiteral("Kwartielen voor boxplot"),
                                   QStringLiteral("Bij oneven aantal waarnemingen"), "Mediaan telt mee",
                                   "Mediaan telt niet mee", &tinstelobject::selbol_kwartned);
    // The divisor matters most for few values: for 2, 4, 6 the squared deviations add up to 8, so
    // n gives the root of 8/3, about 1.63, and n-1 the root of 4, which is 2.
    auto* sd = uitleggroep(b, QStringLiteral("Standaarddeviatie"),
                           QStringLiteral("Standaarddeviatie (Standaardafwijking) berekenen met:"), "n", "n-1",
                           &tinstelobject::selboL_sdn);
    auto* levene = keuzegroep(b, QStringLiteral("Levene"), "Met mediaan  ", "Met gemiddelde (SPSS)",
                              &tinstelobject::selbol_levene, 0);

    QGridLayout* divers = nullptr;
    // divers is null until roostergroep sets it to the grid of the new group, so this call must
    // come before the first use of divers.
    auto* diversgroep = roostergroep(QStringLiteral("Divers"), divers);
    rij(divers, 0, QStringLiteral("Vergroten labels en bijschriften"),
        maakspin(b, QStringLiteral("Vergroten labels en bijschriften"), 0, 12, &tinstelobject::selbol_extra_assen));
    // The numbers are row, column, row span and column span: the tick spans both the label and the
    // spin box column of row 0. Rows are numbered by hand, and two widgets given the same row here
    // would overlap.
    divers->addWidget(maakvinkje(b, QStringLiteral("Divers"), "Waarschuwen bij wijziging bestand data analyse",
                                 &tinstelobject::wijzigen),
                      1, 0, 1, 2);
    divers->addWidget(maakvinkje(b, QStringLiteral("Divers"), "Waarschuwen bij wijziging bestand data plot",
                                 &tinstelobject::plotwijzigen),
                      2, 0, 1, 2);
    divers->addWidget(maakvinkje(b, QStringLiteral("Divers"), "Veel decimalen", &tinstelobject::selbol_veeldecimalen),
                      3, 0, 1, 2);
    divers->addWidget(maakvinkje(b, QStringLiteral("Divers"), "Bijschriften Vet", &tinstelobject::selbol_asbold), 4,
                      0, 1, 2);
    // Column 2 holds no widget. As the only column with stretch it takes the spare width and keeps
    // label and spin box together at the left.
    divers->setColumnStretch(2, 1);
    return kolompagina({{variabelen, beeld, dataplot}, {kwartielen, sd, levene}, {diversgroep}});
}

// The second argument of k.zet is the column, so "Grafiek" and the much later "Showall" share
// column 0. k.pagina() has to come last, when the columns are filled.
QWidget* Tsettingsform1::maakgrafiek()
{
    tkolommen k;
    auto& b = koppelingen;
    // Labels and field names do not always match: "Staafdiagram" sets selbol_histogram and
    // "Zorovuze" sets selbol_dataplot. Go by the pointer when looking for a setting.
    k.zet(vinkgroep(b, QStringLiteral("Grafiek"),
                           {{"Staafdiagram", &tinstelobject::selbol_histogram},
                            {"Cirkeldiagram", &tinstelobject::selbol_cirkel},
                            {"Lijndiagram", &tinstelobject::selbol_lijndiagram},
                            {"Boxplot", &tinstelobject::selbol_boxplot},
                            {"Dotplot", &tinstelobject::selbol_dotplot},
                            {"Puntenwolk", &tinstelobject::selbol_puntenwolk},
                            {"Tijdreeks", &tinstelobject::selbol_tijd},
                            {"Lorentz Kromme", &tinstelobject::selbol_lorentz},
                            {"Zorovuze", &tinstelobject::selbol_dataplot}}), 0);
    // These options have their own fields, and this function makes no link with the "Puntenwolk"
    // tick in the first group.
    k.zet(vinkgroep(b, QStringLiteral("Puntenwolk"),
                           {{"Regressielijn", &tinstelobject::selbol_regressielijn},
                            {"Kwadratische en exponentiele regressie", &tinstelobject::selbol_regres_kwad},
                            {"Betrouwbaarheids- en voorspellingsintervallen", &tinstelobject::selbol_regres_betrouwbaar},
                            {"Residu", &tinstelobject::selbol_regressie_residu},
                            {"Toetsen", &tinstelobject::selbol_regressie_toetsen}}), 1);
    k.zet(vinkgroep(b, QStringLiteral("Boxplot"),
                           {{"Uitschieters", &tinstelobject::selbol_boxplot_uitschieters},
                            {"Zowel  horizontaal als verticaal", &tinstelobject::selbol_verticaal}}), 1);
    k.zet(vinkgroep(b, QStringLiteral("Staafdiagram"),
                           {{"Cumulatief", &tinstelobject::selbol_hist_cumulatief},
                            {"Benaderen met normale verdeling", &tinstelobject::selbol_hist_normaal},
                            {"Normaliteitsplot", &tinstelobject::selbol_hist_normaliteit}}), 2);
    k.zet(vinkgroep(b, QStringLiteral("Showall"),
                           {{"Histogram", &tinstelobject::showall_hist},
                            {"Lijndiagram", &tinstelobject::showall_lijn},
                            {"Cirkeldiagram", &tinstelobject::showall_cirkel},
                            {"Frequentietabel", &tinstelobject::showall_freq},
                            {"Boxplot", &tinstelobject::showall_boxplot},
                            {"Kentallen", &tinstelobject::showall_bessta}}), 0);

    // Put together by hand because it joins a tick and a push button, while vinkgroep takes pairs
    // of a text and a bool field.
    auto* kleurgroep = new QGroupBox(QStringLiteral("Kleur staafdiagram"));
    auto* kolom = new QVBoxLayout(kleurgroep);
    kolom->addWidget(maakvinkje(b, kleurgroep->title(), "Kleur elk", &tinstelobject::showallcolor));
    // Neither bound nor connected in this function; the member lets other code of the form reach
    // the button.
    kleurknop = new QPushButton(QStringLiteral("Kleur..."));
    // In a dialog a push button is an auto default button, which Enter can press. Switching that
    // off keeps Enter from clicking this one.
    kleurknop->setAutoDefault(false);
    kleurknop->setToolTip(QStringLiteral("Kleur van de staven wanneer niet elke staaf een eigen kleur krijgt"));
    kolom->addWidget(kleurknop);
    kolom->addStretch(1);
    k.zet(kleurgroep, 2);
    return k.pagina();
}

QWidget* Tsettingsform1::maaktabel()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Tabel"),
                           {{"Frequentietabel", &tinstelobject::selbol_frequentietabel},
                            {"Kruistabel", &tinstelobject::selbol_kruistabel},
                            {"Steelblad", &tinstelobject::selbol_steelblad}}), 0);
    k.zet(vinkgroep(b, QStringLiteral("Frequentietabel"),
                           {{"Percentages", &tinstelobject::selbol_frek_percentages},
                            {"Cumulatief", &tinstelobject::selbol_frek_cumulatief}}), 1);
    // A single tick still needs both pairs of braces: the outer is the list, the inner the pair of
    // text and field.
    k.zet(vinkgroep(b, QStringLiteral("Kruistabel"), {{"Chi-kwadraat", &tinstelobject::selbol_chikwadraat}}), 2);
    return k.pagina();
}

QWidget* Tsettingsform1::maakstatistiek()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Meer Statistiek"),
                           {{"Stat.Proces Controle", &tinstelobject::selbol_spc},
                            {"Correlatie matrix", &tinstelobject::selbol_correlatiematrix},
                            {"Multipele regressie", &tinstelobject::selbol_multipele_regressie},
                            {"Discriminant analyse", &tinstelobject::selbol_discriminant_analyse},
                            {"Paarsgewijze verschillen (t-toets+)", &tinstelobject::selbol_paarsgewijs},
                            {"Onafhanklijke steekproeven(t-toets+)", &tinstelobject::selbol_onafhanklijk},
                            {"Kendall's tau en Spearman's rho", &tinstelobject::selbol_kendall},
                            {"Variantie-analyse (een factor)", &tinstelobject::selbol_variantie_analyse}}), 0);
    // "Standaardafwijking" has its own field here, selbol_sd; the choice between n and n-1 is
    // selboL_sdn on the tab "Algemeen".
    k.zet(vinkgroep(b, QStringLiteral("Kentallen"),
                           {{"Mediaan", &tinstelobject::selbol_mediaan},
                            {"Modus", &tinstelobject::selbol_modus},
                            {"Kwartielen", &tinstelobject::selbol_kwartiel},
                            {"Standaardafwijking", &tinstelobject::selbol_sd},
                            {"Variantie", &tinstelobject::selbol_variantie},
                            {"Betrouwbaarheidsinterval", &tinstelobject::selbol_conf},
                            {"Scheefheid", &tinstelobject::selbol_skewness},
                            {"Kurtosis", &tinstelobject::selbol_kurtosis}}), 1);
    // "Kentallen" is a label here and the title of the group above. This tick sets
    // selbol_centrummaten, not one of the fields in that group.
    k.zet(vinkgroep(b, QStringLiteral("Menu"),
                           {{"Kentallen", &tinstelobject::selbol_centrummaten},
                            {"Meer statistiek", &tinstelobject::selbol_meerstatistiek}}), 2);
    return k.pagina();
}

QWidget* Tsettingsform1::maakopties()
{
    tkolommen k;
    auto& b = koppelingen;
    k.zet(vinkgroep(b, QStringLiteral("Opties"),
                           {{"Bulk uitvoer", &tinstelobject::selbol_bulk},
                            {"Koppelen", &tinstelobject::koppelen},
                            {"Importeren", &tinstelobject::selbol_importeren},
                            {"Exporteren", &tinstelobject::selbol_exporteren},
                            {"Aggregatie", &tinstelobject::aggregatie},
                            {"Tekstvariabele", &tinstelobject::datumvariabele}}), 0);
    k.zet(keuzegroep(b, QStringLiteral("Importeren Excelfile"), "Excel", "Openoffice",
                            &tinstelobject::selbol_excel, 0), 1);
    return k.pagina();
}
