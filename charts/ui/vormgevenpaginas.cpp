/*
 * Builds the pages of the chart's format dialog and ties their controls straight to the chart
 * model. A constructor makes the controls and wires them, but does not read the model: until
 * vul(), or toonreeks() for a series, has run, the controls show their own defaults. From then on
 * a change by the user goes from the control's signal into g_ and on through gewijzigd() to the
 * caller's handler. In the other direction vul() copies the model into the controls with vullen_
 * set, so that the signals this raises are not taken for input.
 */
#include "charts/ui/vormgevenpaginas.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/taart.h"
#include "charts/ui/grafiekbeeld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"

namespace {

// The button shows the model's colour as its own background, so this has to run again after each
// colour change; the vul() of a page with a colour button does that.
void vormgevenkleurknop(QPushButton* b, TColor kleur)
{
    b->setText(QStringLiteral("Kleur..."));
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(kleurvanbgr(kleur).name()));
}

// The dialog chooses no colour, so the colour of `f` is carried over into the new font. On cancel
// `f` stays as it was.
void vormgevenlettertype(QWidget* ouder, TFont& f)
{
    bool ok = false;
    const QFont q = QFontDialog::getFont(&ok, grafiekqtfont(f), ouder, QStringLiteral("Lettertype"));
    if (ok)
        f = grafiektfont(q, f.Color);
}

// Widgets added to the returned layout become children of `w`, which is why the pages create their
// controls without a parent. The stretch below keeps the rows together at the top of a tall page.
QFormLayout* vormgevenvorm(QWidget* w)
{
    auto* l = new QVBoxLayout(w);
    auto* vorm = new QFormLayout;
    l->addLayout(vorm);
    l->addStretch(1);
    return vorm;
}

} // namespace

TColor kiesgrafiekkleur(QWidget* ouder, TColor oud)
{
    const QColor k = QColorDialog::getColor(kleurvanbgr(oud), ouder, QStringLiteral("Kleur"));
    // Cancelling gives an invalid colour. A caller gets `oud` back then and cannot tell this from
    // choosing the same colour again, so it reports a change either way.
    return k.isValid() ? bgrvankleur(k) : oud;
}

tvormgevenpagina::tvormgevenpagina(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder,
                                   const char* naam)
    : QWidget(ouder), g_(g), bijwijziging_(std::move(bijwijziging))
{
    setObjectName(QString::fromLatin1(naam));
    vorm_ = vormgevenvorm(this);
}

// Silent while the page fills itself; an empty handler is allowed.
void tvormgevenpagina::gewijzigd()
{
    if (!vullen_ && bijwijziging_)
        bijwijziging_();
}

// The click handler keeps a reference to `kleur`, so that must live as long as the page and stay
// in place. Members of the chart itself qualify; the colour of a series, an element of a vector,
// is looked up at the click instead.
void tvormgevenpagina::koppelkleur(QPushButton* knop, TColor& kleur)
{
    connect(knop, &QPushButton::clicked, this, [this, &kleur] {
        kleur = kiesgrafiekkleur(this, kleur);
        // Paints the button in the new colour. vul() ends with vullen_ off, so the report after it
        // gets through.
        vul();
        gewijzigd();
    });
}

// ---- "Opmaak Grafiek" ----

TFormTeeSeries::TFormTeeSeries(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTeeSeries")
{
    Naam = new QLabel;
    vorm_->addRow(QStringLiteral("Reeks"), Naam);
    Titel = new QLineEdit;
    vorm_->addRow(QStringLiteral("Titel"), Titel);
    Kleur = new QPushButton;
    vorm_->addRow(QStringLiteral("Kleur"), Kleur);
    KleurElk = new QCheckBox(QStringLiteral("Kleur elk punt"));
    vorm_->addRow(KleurElk);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    vorm_->addRow(Zichtbaar);
    Merken = new QCheckBox(QStringLiteral("Gegevenslabels"));
    vorm_->addRow(Merken);
    Merkstijl = new QComboBox;
    // Text 0 is left out, so row 0 shows bijschrifttekst(1). The row number itself is what goes
    // into merkstijl and comes back in vul(), so the order of the rows must follow tmerkstijl.
    for (int i = 1; i < aantalbijschriften; ++i)
        Merkstijl->addItem(QString::fromUtf8(bijschrifttekst(i)));
    vorm_->addRow(QStringLiteral("Label toont"), Merkstijl);
    Rond = new QCheckBox(QStringLiteral("Rond"));
    vorm_->addRow(Rond);

    // With no series selected the handler answers false, and koppelwaarde() then reports nothing.
    koppel(Titel, &QLineEdit::textChanged, [this](const QString& t) {
        if (r())
            r()->titel = t.toStdString();
        return r() != nullptr;
    });
    connect(Kleur, &QPushButton::clicked, this, [this] {
        if (!r())
            return;
        r()->kleur = kiesgrafiekkleur(this, r()->kleur);
        vul();
        gewijzigd();
    });
    // Wires one checkbox to one yes/no field, named by a pointer to member. The series is found
    // through r() at the moment of the toggle, so the same wiring serves whichever series the page
    // shows.
    auto vinkje = [this](QCheckBox* b, bool tgrafiekreeks::*veld) {
        koppel(b, &QCheckBox::toggled, [this, veld](bool aan) {
            if (r())
                r()->*veld = aan;
            return r() != nullptr;
        });
    };
    vinkje(KleurElk, &tgrafiekreeks::kleurelk);
    vinkje(Zichtbaar, &tgrafiekreeks::zichtbaar);
    vinkje(Merken, &tgrafiekreeks::merkenzichtbaar);
    vinkje(Rond, &tgrafiekreeks::rond);
    koppel(Merkstijl, &QComboBox::currentIndexChanged, [this](int i) {
        if (!r() || i < 0)
            return false;
        r()->merkstijl = static_cast<tmerkstijl>(i);
        return true;
    });
}

// The series shown, or null when `reeks` is -1 or past the end: with two series, 2 gives null. The
// pointer goes into the vector and is valid until that changes, so fetch it anew rather than keep
// it.
tgrafiekreeks* TFormTeeSeries::r()
{
    return reeks >= 0 && reeks < static_cast<int>(g_.reeksen.size()) ? &g_.reeksen[static_cast<size_t>(reeks)] : nullptr;
}

void TFormTeeSeries::toonreeks(int nieuw)
{
    reeks = nieuw;
    vul();
}

void TFormTeeSeries::vul()
{
    // Must come before the first setter: setText, setChecked and setCurrentIndex emit the signals
    // wired in the constructor, which would write half-shown values back and redraw the chart.
    // Without a series the page is blank and disabled.
    vullen_ = true;
    const tgrafiekreeks* s = r();
    setEnabled(s != nullptr);
    Naam->setText(s ? QString::fromStdString(s->titel) : QString());
    Titel->setText(s ? QString::fromStdString(s->titel) : QString());
    vormgevenkleurknop(Kleur, s ? s->kleur : clWhite);
    KleurElk->setChecked(s && s->kleurelk);
    Zichtbaar->setChecked(s && s->zichtbaar);
    Merken->setChecked(s && s->merkenzichtbaar);
    Merkstijl->setCurrentIndex(s ? static_cast<int>(s->merkstijl) : 0);
    Rond->setChecked(s && s->rond);
    // Only a pie has this option, so the box is hidden for the other kinds.
    Rond->setVisible(s && s->soort == tgrafieksoort::taart);
    vullen_ = false;
}

// ---- "Titels" ----

TFormTeeTitle::TFormTeeTitle(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTeeTitle")
{
    Welke = new QComboBox;
    Welke->addItems({QStringLiteral("Titel"), QStringLiteral("Voettekst")});
    vorm_->addRow(Welke);
    Tekst = new QPlainTextEdit;
    vorm_->addRow(Tekst);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    vorm_->addRow(Zichtbaar);
    Lettertype = new QPushButton(QStringLiteral("Lettertype"));
    vorm_->addRow(Lettertype);
    // Connected after the items are added and the other controls exist: adding the first item
    // already changes the index, and vul() would then use controls not yet made.
    connect(Welke, &QComboBox::currentIndexChanged, this, [this] { vul(); });
    // textChanged carries no value, so koppel() does not fit and the vullen_ test is made here.
    connect(Tekst, &QPlainTextEdit::textChanged, this, [this] {
        if (vullen_)
            return;
        t().regels.clear();
        for (const QString& r : Tekst->toPlainText().split(QLatin1Char('\n')))
            t().regels.push_back(r.toStdString());
        // Drops empty lines at the end but keeps those in between: "A", "", "B", "" becomes three
        // lines. An emptied box splits into one empty line and so leaves no lines at all. The box
        // keeps what was typed, since vul() is not called.
        while (!t().regels.empty() && t().regels.back().empty())
            t().regels.pop_back();
        gewijzigd();
    });
    koppel(Zichtbaar, &QCheckBox::toggled, [this](bool aan) { t().zichtbaar = aan; });
    connect(Lettertype, &QPushButton::clicked, this, [this] {
        vormgevenlettertype(this, t().font);
        gewijzigd();
    });
}

// Row 1 is the foot text; any other index, also -1, gives the title.
tgrafiektekst& TFormTeeTitle::t() { return Welke->currentIndex() == 1 ? g_.voet : g_.titel; }

void TFormTeeTitle::vul()
{
    // setPlainText emits textChanged, which without the flag would rewrite the lines being shown.
    vullen_ = true;
    Tekst->setPlainText(QString::fromStdString(t().tekst()));
    Zichtbaar->setChecked(t().zichtbaar);
    vullen_ = false;
}

// ---- "Legenda" ----

TFormTeeLegend::TFormTeeLegend(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTeeLegend")
{
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    vorm_->addRow(Zichtbaar);
    AlleenLabel = new QCheckBox(QStringLiteral("Alleen label"));
    vorm_->addRow(AlleenLabel);
    Plek = new QComboBox;
    // The row number is cast to tlegendaplek and back, so these rows must stay in the order of
    // that enum.
    Plek->addItems({QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Boven"), QStringLiteral("Onder")});
    vorm_->addRow(QStringLiteral("Plaats"), Plek);
    Kleur = new QPushButton;
    vorm_->addRow(QStringLiteral("Kleur"), Kleur);
    Lettertype = new QPushButton(QStringLiteral("Lettertype"));
    vorm_->addRow(Lettertype);
    koppel(Zichtbaar, &QCheckBox::toggled, [this](bool aan) { g_.legenda.zichtbaar = aan; });
    koppel(AlleenLabel, &QCheckBox::toggled, [this](bool aan) { g_.legenda.alleenlabel = aan; });
    koppel(Plek, &QComboBox::currentIndexChanged, [this](int i) {
        if (i >= 0)
            g_.legenda.plek = static_cast<tlegendaplek>(i);
        return i >= 0;
    });
    koppelkleur(Kleur, g_.legenda.kleur);
    connect(Lettertype, &QPushButton::clicked, this, [this] {
        vormgevenlettertype(this, g_.legenda.font);
        gewijzigd();
    });
}

void TFormTeeLegend::vul()
{
    vullen_ = true;
    Zichtbaar->setChecked(g_.legenda.zichtbaar);
    AlleenLabel->setChecked(g_.legenda.alleenlabel);
    Plek->setCurrentIndex(static_cast<int>(g_.legenda.plek));
    vormgevenkleurknop(Kleur, g_.legenda.kleur);
    vullen_ = false;
}

// ---- "Paneel" ----

TFormTeePanel::TFormTeePanel(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTeePanel")
{
    Kleur = new QPushButton;
    vorm_->addRow(QStringLiteral("Kleur"), Kleur);
    koppelkleur(Kleur, g_.kleur);
}

// Needs no vullen_: setting a button's text and style does not emit clicked.
void TFormTeePanel::vul() { vormgevenkleurknop(Kleur, g_.kleur); }

// ---- "Wanden" ----

TFormTeeWall::TFormTeeWall(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTeeWall")
{
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    vorm_->addRow(Zichtbaar);
    Kleur = new QPushButton;
    vorm_->addRow(QStringLiteral("Kleur"), Kleur);
    koppel(Zichtbaar, &QCheckBox::toggled, [this](bool aan) { g_.wandzichtbaar = aan; });
    koppelkleur(Kleur, g_.wandkleur);
}

void TFormTeeWall::vul()
{
    vullen_ = true;
    Zichtbaar->setChecked(g_.wandzichtbaar);
    vormgevenkleurknop(Kleur, g_.wandkleur);
    vullen_ = false;
}

// ---- "3D" ----

TFormTee3D::TFormTee3D(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder, "FormTee3D")
{
    Driedee = new QCheckBox(QStringLiteral("3D"));
    vorm_->addRow(Driedee);
    // The model holds whole percents within 0 to 100: a typed 37.8 is stored as 37 and a typed 250
    // as 100.
    Diepte = maakgeheelveld(nullptr, 0, 100, 0);
    vorm_->addRow(QStringLiteral("Diepte (%)"), Diepte);
    koppel(Driedee, &QCheckBox::toggled, [this](bool aan) { g_.driedee = aan; });
    // While typed the depth is not clamped yet; it is when the field is left.
    koppel(Diepte, &TRVSpinEdit::valueChanged, [this](ext w) { g_.diepte = static_cast<int>(std::clamp<ext>(w, 0, 100)); });
}

void TFormTee3D::vul()
{
    vullen_ = true;
    Driedee->setChecked(g_.driedee);
    Diepte->setValue(g_.diepte);
    vullen_ = false;
}
