/*
 * Builds and runs a window that compares a test variable between two groups of records. The
 * constructor makes a page for the choices and a page for the results. Both list handlers store a
 * choice and then go through preparevariabelen, which brings lists, comments and pages in line
 * with the members and calls calculate once both variables are set. calculate leaves its outcome
 * in uitslag, which fills the labels and later serves the output button. splitsvariabele and
 * grenzen belong together: code that sets one from outside must set the other before it asks for a
 * recompute.
 */
#include "analyses/ui/onafhankelijkform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "analyses/ui/grenzenform.h"
#include "analyses/ui/regrwidgets.h"
#include "analyses/ui/tweegroephulp.h"
#include "core/help.h"

namespace {

// Tab indices, used by preparevariabelen to enable and select pages; they must follow the order of
// the addTab calls in the constructor.
enum { tg_paginavariabelen = 0, tg_paginauitslag = 1 };

// "Aantal ", "Gemiddelde" and "Spreiding" with right-aligned value labels.
void tg_groepfiguren(QGroupBox* vak, QLabel*& aantal, QLabel*& gemiddelde, QLabel*& spreiding)
{
    auto* vorm = new QFormLayout;
    // The cast is unchecked: the box passed in must already have a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(vak->layout())->addLayout(vorm);
    // Addresses of the caller's pointers, so the loop fills the window's own members; the order
    // must match that of namen.
    QLabel** labels[3] = {&aantal, &gemiddelde, &spreiding};
    const char* namen[3] = {"Aantal ", "Gemiddelde", "Spreiding"};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(vak);
        (*labels[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*labels[i])->setMinimumWidth(90);
        vorm->addRow(QString::fromUtf8(namen[i]), *labels[i]);
    }
}

// A group box on the page with a list of variables and the chosen one's comment.
QGroupBox* tg_variabelevak(QVBoxLayout* pagina, const char* titel, QComboBox*& lijst, QLabel*& commentaar)
{
    // The parent is the widget that carries the page layout, so that layout must be installed on a
    // widget before this call.
    auto* vak = new QGroupBox(QString::fromUtf8(titel), pagina->parentWidget());
    auto* kolom = new QVBoxLayout(vak);
    lijst = new QComboBox(vak);
    commentaar = new QLabel(vak);
    commentaar->setWordWrap(true);
    kolom->addWidget(lijst);
    kolom->addWidget(commentaar);
    pagina->addWidget(vak);
    return vak;
}

// No variable and an empty comment look the same: the label is hidden and takes no room in the
// layout.
void tg_tooncommentaar(QLabel* label, const tvariabele* v)
{
    const std::string c = v ? v->geefcommentaar() : std::string();
    label->setText(QString::fromStdString(c));
    label->setVisible(!c.empty());
}

} // namespace

Twilcrangform::Twilcrangform(QWidget* ouder) : QDialog(ouder), setup(huidigesetup)
{
    setWindowTitle(QString::fromStdString(onafhankelijkcaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(591, 425);
    auto* hoofd = new QVBoxLayout(this);
    TabSet1 = tweegroepnotitieboek(this, hoofd);

    // Made without a parent; addTab below hands the page to the tab widget.
    auto* variabelen = new QWidget;
    auto* vl = new QVBoxLayout(variabelen);
    tg_variabelevak(vl, "Splitsvariabele", ComboBox2, Label11);
    // Kept, unlike the split box, because the figures of both groups are placed inside it.
    QGroupBox* toetsvak = tg_variabelevak(vl, "Toetsvariabele", ComboBox3, Label13);
    auto* groepen = new QHBoxLayout;
    static_cast<QVBoxLayout*>(toetsvak->layout())->addLayout(groepen);
    GroupBox7 = tweegroepvak(toetsvak, "Gegevens eerste groep");
    GroupBox2 = tweegroepvak(toetsvak, "Gegevens tweede groep");
    tg_groepfiguren(GroupBox7, Label30, Label28, Label29);
    tg_groepfiguren(GroupBox2, Label8, Label6, Label7);
    groepen->addWidget(GroupBox7);
    groepen->addWidget(GroupBox2);
    vl->addStretch(1);
    TabSet1->addTab(variabelen, QStringLiteral("Variabelen"));

    auto* uitslagpagina = new QWidget;
    auto* ul = new QVBoxLayout(uitslagpagina);
    Label16 = regrvetlabel(onafhankelijktitel.c_str(), uitslagpagina);
    Label16->setWordWrap(true);
    ul->addWidget(Label16);
    Label1 = new QLabel(uitslagpagina);
    Label1->setWordWrap(true);
    ul->addWidget(Label1);
    QGroupBox* GroupBox3 = tweegroepvak(uitslagpagina, "Wilcoxon rangsom toets");
    Label14 = tweegroeplabel(GroupBox3);
    ul->addWidget(GroupBox3);
    QGroupBox* GroupBox4 = tweegroepvak(uitslagpagina, "De t-toets voor onafhanklijke steekproeven");
    auto* tt = new QGridLayout;
    static_cast<QVBoxLayout*>(GroupBox4->layout())->addLayout(tt);
    tt->addWidget(new QLabel(QStringLiteral("Gelijke varianties"), GroupBox4), 0, 0, Qt::AlignTop);
    tt->addWidget(new QLabel(QStringLiteral("Ongelijke varianties"), GroupBox4), 1, 0, Qt::AlignTop);
    Label15 = new QLabel(GroupBox4);
    Label12 = new QLabel(GroupBox4);
    for (QLabel* l : {Label15, Label12}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    tt->addWidget(Label15, 0, 1);
    tt->addWidget(Label12, 1, 1);
    tt->setColumnStretch(1, 1);
    ul->addWidget(GroupBox4);
    ul->addStretch(1);
    TabSet1->addTab(uitslagpagina, QStringLiteral("T-toets en Rangsomtoets"));

    auto* knoppen = new QHBoxLayout;
    hoofd->addLayout(knoppen);
    knoppen->addStretch(1);
    BitBtn4 = new QPushButton(QStringLiteral("&Uitvoer"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    regrmaakvet(BitBtn1);
    for (QPushButton* k : {BitBtn4, HelpBtn, BitBtn1}) {
        k->setFixedSize(77, 27);
        k->setAutoDefault(false);
        knoppen->addWidget(k);
    }

    // activated comes only from a choice by the user, not from setCurrentIndex, so
    // preparevariabelen can move the lists without starting these handlers again.
    connect(ComboBox2, &QComboBox::activated, this, &Twilcrangform::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &Twilcrangform::ComboBox3Change);
    connect(BitBtn4, &QPushButton::clicked, this, &Twilcrangform::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Twilcrangform::BitBtn1Click);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(onafhankelijkhelp); });
    preparevariabelen();
}

void Twilcrangform::vulkandidaten(const tkeuzelijst& kandidaten)
{
    for (QComboBox* lijst : {ComboBox2, ComboBox3}) {
        const QSignalBlocker stil(lijst);
        tweegroepvullijst(lijst, kandidaten);
    }
    // Filling may move the current index, so the stored choices are put back into the lists.
    preparevariabelen();
}

void Twilcrangform::kieslijst(QComboBox* lijst, const tvariabele* v)
{
    const QSignalBlocker stil(lijst);
    lijst->setCurrentIndex(tweegroepindex(lijst, v));
}

// The members lead and the lists follow. That makes this the one way to show a new choice, to undo
// a cancelled one and to refresh after a change in the data.
void Twilcrangform::preparevariabelen()
{
    kieslijst(ComboBox2, splitsvariabele);
    kieslijst(ComboBox3, toetsvariabele);
    tg_tooncommentaar(Label11, splitsvariabele);
    tg_tooncommentaar(Label13, toetsvariabele);
    // calculate runs only when both variables are set; a false from it hides the figures just as a
    // missing choice does.
    const bool gelukt = splitsvariabele && toetsvariabele && calculate();
    GroupBox7->setVisible(gelukt);
    GroupBox2->setVisible(gelukt);
    TabSet1->setTabEnabled(tg_paginauitslag, gelukt);
    if (!gelukt)
        TabSet1->setCurrentIndex(tg_paginavariabelen);
}

// The labels are filled even when uitslag.berekend is false, because preparevariabelen then hides
// the groups and disables the result page. On the early return uitslag and the labels keep their
// earlier contents.
bool Twilcrangform::calculate()
{
    if (!setup || !splitsvariabele || !toetsvariabele)
        return false;
    uitslag = berekenonafhankelijk(*setup, *splitsvariabele, *toetsvariabele, grenzen);
    const tonafhankelijkteksten t = onafhankelijkteksten(uitslag, splitsvariabele->naam, toetsvariabele->naam);
    Label30->setText(QString::fromStdString(t.aantal1));
    Label28->setText(QString::fromStdString(t.gemiddelde1));
    Label29->setText(QString::fromStdString(t.spreiding1));
    Label8->setText(QString::fromStdString(t.aantal2));
    Label6->setText(QString::fromStdString(t.gemiddelde2));
    Label7->setText(QString::fromStdString(t.spreiding2));
    Label1->setText(QString::fromStdString(t.gesplitst));
    Label14->setText(QString::fromStdString(t.rangsom));
    Label15->setText(QString::fromStdString(t.gelijk));
    Label12->setText(QString::fromStdString(t.ongelijk));
    return uitslag.berekend;
}

// The new variable and its bounds are stored together, and only after vraaggrenzen has returned
// bounds; otherwise one variable would be split by the ranges of another. Choosing the same
// variable again also asks for the bounds again.
void Twilcrangform::ComboBox2Change(int index)
{
    tvariabele* v = tweegroepgekozen(ComboBox2, index);
    if (!v || !setup)
        return;
    const std::optional<tgrenzen> g = vraaggrenzen(this, *setup, *v, false, onafhankelijkhelp);
    // On cancel the list already shows the new item, so it is set back to the stored variable.
    if (!g) {
        preparevariabelen();
        return;
    }
    grenzen = *g;
    splitsvariabele = v;
    preparevariabelen();
}

// The split is untouched here, so grenzen is kept and no bounds are asked for.
void Twilcrangform::ComboBox3Change(int index)
{
    if (tvariabele* v = tweegroepgekozen(ComboBox3, index)) {
        toetsvariabele = v;
        preparevariabelen();
    }
}

void Twilcrangform::refreshcalculations() { preparevariabelen(); }

// Sends the uitslag of the last calculate without recomputing; both variables are needed for their
// names.
void Twilcrangform::BitBtn4Click()
{
    if (!splitsvariabele || !toetsvariabele)
        return;
    tweegroepnaaruitvoer(onafhankelijkuitvoer(uitslag, splitsvariabele->naam, toetsvariabele->naam));
}

void Twilcrangform::BitBtn1Click() { close(); }
