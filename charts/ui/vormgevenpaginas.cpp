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
#include <QSpinBox>
#include <QVBoxLayout>

#include "charts/taart.h"
#include "charts/ui/grafiekbeeld.h"

namespace {

void vormgevenkleurknop(QPushButton* b, TColor kleur)
{
    b->setText(QStringLiteral("Kleur..."));
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(kleurvanbgr(kleur).name()));
}

void vormgevenlettertype(QWidget* ouder, TFont& f)
{
    bool ok = false;
    const QFont q = QFontDialog::getFont(&ok, grafiekqtfont(f), ouder, QStringLiteral("Lettertype"));
    if (ok)
        f = grafiektfont(q, f.Color);
}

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
    return k.isValid() ? bgrvankleur(k) : oud;
}

tvormgevenpagina::tvormgevenpagina(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : QWidget(ouder), g_(g), bijwijziging_(std::move(bijwijziging))
{
}

void tvormgevenpagina::gewijzigd()
{
    if (!vullen_ && bijwijziging_)
        bijwijziging_();
}

// ---- "Opmaak Grafiek" ----

TFormTeeSeries::TFormTeeSeries(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTeeSeries"));
    QFormLayout* f = vormgevenvorm(this);
    Naam = new QLabel;
    f->addRow(QStringLiteral("Reeks"), Naam);
    Titel = new QLineEdit;
    f->addRow(QStringLiteral("Titel"), Titel);
    Kleur = new QPushButton;
    f->addRow(QStringLiteral("Kleur"), Kleur);
    KleurElk = new QCheckBox(QStringLiteral("Kleur elk punt"));
    f->addRow(KleurElk);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    f->addRow(Zichtbaar);
    Merken = new QCheckBox(QStringLiteral("Gegevenslabels"));
    f->addRow(Merken);
    Merkstijl = new QComboBox;
    for (int i = 1; i < aantalbijschriften; ++i)
        Merkstijl->addItem(QString::fromUtf8(bijschrifttekst(i)));
    f->addRow(QStringLiteral("Label toont"), Merkstijl);
    Rond = new QCheckBox(QStringLiteral("Rond"));
    f->addRow(Rond);

    connect(Titel, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!vullen_ && r()) {
            r()->titel = t.toStdString();
            gewijzigd();
        }
    });
    connect(Kleur, &QPushButton::clicked, this, [this] {
        if (!r())
            return;
        r()->kleur = kiesgrafiekkleur(this, r()->kleur);
        vul();
        gewijzigd();
    });
    auto vinkje = [this](QCheckBox* b, bool tgrafiekreeks::*veld) {
        connect(b, &QCheckBox::toggled, this, [this, veld](bool aan) {
            if (!vullen_ && r()) {
                r()->*veld = aan;
                gewijzigd();
            }
        });
    };
    vinkje(KleurElk, &tgrafiekreeks::kleurelk);
    vinkje(Zichtbaar, &tgrafiekreeks::zichtbaar);
    vinkje(Merken, &tgrafiekreeks::merkenzichtbaar);
    vinkje(Rond, &tgrafiekreeks::rond);
    connect(Merkstijl, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!vullen_ && r() && i >= 0) {
            r()->merkstijl = static_cast<tmerkstijl>(i);
            gewijzigd();
        }
    });
}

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
    Rond->setVisible(s && s->soort == tgrafieksoort::taart);
    vullen_ = false;
}

// ---- "Titels" ----

TFormTeeTitle::TFormTeeTitle(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTeeTitle"));
    QFormLayout* f = vormgevenvorm(this);
    Welke = new QComboBox;
    Welke->addItems({QStringLiteral("Titel"), QStringLiteral("Voettekst")});
    f->addRow(Welke);
    Tekst = new QPlainTextEdit;
    f->addRow(Tekst);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    f->addRow(Zichtbaar);
    Lettertype = new QPushButton(QStringLiteral("Lettertype"));
    f->addRow(Lettertype);
    connect(Welke, &QComboBox::currentIndexChanged, this, [this] { vul(); });
    connect(Tekst, &QPlainTextEdit::textChanged, this, [this] {
        if (vullen_)
            return;
        t().regels.clear();
        for (const QString& r : Tekst->toPlainText().split(QLatin1Char('\n')))
            t().regels.push_back(r.toStdString());
        while (!t().regels.empty() && t().regels.back().empty())
            t().regels.pop_back();
        gewijzigd();
    });
    connect(Zichtbaar, &QCheckBox::toggled, this, [this](bool aan) {
        if (!vullen_) {
            t().zichtbaar = aan;
            gewijzigd();
        }
    });
    connect(Lettertype, &QPushButton::clicked, this, [this] {
        vormgevenlettertype(this, t().font);
        gewijzigd();
    });
}

tgrafiektekst& TFormTeeTitle::t() { return Welke->currentIndex() == 1 ? g_.voet : g_.titel; }

void TFormTeeTitle::vul()
{
    vullen_ = true;
    Tekst->setPlainText(QString::fromStdString(t().tekst()));
    Zichtbaar->setChecked(t().zichtbaar);
    vullen_ = false;
}

// ---- "Legenda" ----

TFormTeeLegend::TFormTeeLegend(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTeeLegend"));
    QFormLayout* f = vormgevenvorm(this);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    f->addRow(Zichtbaar);
    AlleenLabel = new QCheckBox(QStringLiteral("Alleen label"));
    f->addRow(AlleenLabel);
    Plek = new QComboBox;
    Plek->addItems({QStringLiteral("Rechts"), QStringLiteral("Links"), QStringLiteral("Boven"), QStringLiteral("Onder")});
    f->addRow(QStringLiteral("Plaats"), Plek);
    Kleur = new QPushButton;
    f->addRow(QStringLiteral("Kleur"), Kleur);
    Lettertype = new QPushButton(QStringLiteral("Lettertype"));
    f->addRow(Lettertype);
    connect(Zichtbaar, &QCheckBox::toggled, this, [this](bool aan) {
        if (!vullen_) {
            g_.legenda.zichtbaar = aan;
            gewijzigd();
        }
    });
    connect(AlleenLabel, &QCheckBox::toggled, this, [this](bool aan) {
        if (!vullen_) {
            g_.legenda.alleenlabel = aan;
            gewijzigd();
        }
    });
    connect(Plek, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!vullen_ && i >= 0) {
            g_.legenda.plek = static_cast<tlegendaplek>(i);
            gewijzigd();
        }
    });
    connect(Kleur, &QPushButton::clicked, this, [this] {
        g_.legenda.kleur = kiesgrafiekkleur(this, g_.legenda.kleur);
        vul();
        gewijzigd();
    });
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
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTeePanel"));
    QFormLayout* f = vormgevenvorm(this);
    Kleur = new QPushButton;
    f->addRow(QStringLiteral("Kleur"), Kleur);
    connect(Kleur, &QPushButton::clicked, this, [this] {
        g_.kleur = kiesgrafiekkleur(this, g_.kleur);
        vul();
        gewijzigd();
    });
}

void TFormTeePanel::vul() { vormgevenkleurknop(Kleur, g_.kleur); }

// ---- "Wanden" ----

TFormTeeWall::TFormTeeWall(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder)
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTeeWall"));
    QFormLayout* f = vormgevenvorm(this);
    Zichtbaar = new QCheckBox(QStringLiteral("Zichtbaar"));
    f->addRow(Zichtbaar);
    Kleur = new QPushButton;
    f->addRow(QStringLiteral("Kleur"), Kleur);
    connect(Zichtbaar, &QCheckBox::toggled, this, [this](bool aan) {
        if (!vullen_) {
            g_.wandzichtbaar = aan;
            gewijzigd();
        }
    });
    connect(Kleur, &QPushButton::clicked, this, [this] {
        g_.wandkleur = kiesgrafiekkleur(this, g_.wandkleur);
        vul();
        gewijzigd();
    });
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
    : tvormgevenpagina(g, std::move(bijwijziging), ouder)
{
    setObjectName(QStringLiteral("FormTee3D"));
    QFormLayout* f = vormgevenvorm(this);
    Driedee = new QCheckBox(QStringLiteral("3D"));
    f->addRow(Driedee);
    Diepte = new QSpinBox;
    Diepte->setRange(0, 100);
    Diepte->setSuffix(QStringLiteral(" %"));
    f->addRow(QStringLiteral("Diepte"), Diepte);
    connect(Driedee, &QCheckBox::toggled, this, [this](bool aan) {
        if (!vullen_) {
            g_.driedee = aan;
            gewijzigd();
        }
    });
    connect(Diepte, &QSpinBox::valueChanged, this, [this](int w) {
        if (!vullen_) {
            g_.diepte = w;
            gewijzigd();
        }
    });
}

void TFormTee3D::vul()
{
    vullen_ = true;
    Driedee->setChecked(g_.driedee);
    Diepte->setValue(g_.diepte);
    vullen_ = false;
}
