#include "modules/trees/ui/printkansform.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "modules/trees/kansboom.h"
#include "modules/trees/vrijeboom.h"
#include "output/ui/printer.h"

Tprintkansform::Tprintkansform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Printen Kansboom"));
    auto* formaat = new QGroupBox(QStringLiteral("Formaat"), this);
    auto* fl = new QVBoxLayout(formaat);
    helepagina = new QRadioButton(QStringLiteral("Hele pagina"), formaat);
    halvepagina = new QRadioButton(QStringLiteral("Halve pagina"), formaat);
    helepagina->setChecked(true);
    fl->addWidget(helepagina);
    fl->addWidget(halvepagina);
    CheckBox1 = new QCheckBox(QStringLiteral("Print getallen in de hokjes"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Print tekst in de handout"), this);
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    fontknop = new QPushButton(QStringLiteral("Font"), this);
    instelknop = new QPushButton(QStringLiteral("Printerinstelling"), this);
    helpknop = new QPushButton(QStringLiteral("Help"), this);
    annuleerknop = new QPushButton(QStringLiteral("&Annuleren"), this);
    printknop = new QPushButton(QStringLiteral("Print"), this);
    printknop->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(formaat);
    links->addWidget(CheckBox1);
    links->addWidget(CheckBox2);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    for (QPushButton* k : {fontknop, instelknop, helpknop, annuleerknop, printknop})
        rechts->addWidget(k);
    rechts->addStretch();
    auto* rij = new QHBoxLayout(this);
    rij->addLayout(links, 1);
    rij->addLayout(rechts);

    connect(fontknop, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, printerlettertype(), this, QStringLiteral("Font"));
        if (ok)
            zetprinterlettertype(f);
    });
    connect(instelknop, &QPushButton::clicked, this, [this] { printerinstellingen(this); });
    connect(helpknop, &QPushButton::clicked, this, [] { toonhelp(printkanshelpcontext); });
    connect(annuleerknop, &QPushButton::clicked, this, &QDialog::reject);
    connect(printknop, &QPushButton::clicked, this, [this] {
        if (printen())
            accept();
    });
}

bool Tprintkansform::printen()
{
    if ((!kansboom && !vrijeboomdoc) || !magprinten())
        return false;
    QPainter p;
    if (!beginprintopdracht(p, this, QStringLiteral("Kansboom")))
        return false;
    TCanvas c(p);
    c.Font = printercanvasfont();
    const tboomprintpagina pagina =
        boomprintpagina(p.device()->width(), p.device()->height(), c.Dpi(), halvepagina->isChecked());
    const int breedte = pagina.breedte, hoogte = pagina.hoogte;
    const bool teksten = CheckBox2->isChecked(), getallen = CheckBox1->isChecked();
    if (kansboom) {
        tboom& b = *kansboom;
        TCanvas* oud = b.canvas;
        const bool oudteksten = b.toonteksten, oudgetallen = b.getalleninvakken;
        b.canvas = &c;
        b.paginabreedte = breedte;
        b.paginahoogte = hoogte;
        b.toonteksten = teksten;
        b.getalleninvakken = getallen;
        b.lijnschaal = pagina.lijnschaal;
        b.printen = true;
        b.bouw();
        b.print(huidigeboomvenster ? huidigeboomvenster : &b);
        b.canvas = oud;
        b.toonteksten = oudteksten;
        b.getalleninvakken = oudgetallen;
        b.lijnschaal = 1;
    } else {
        tfreeboom& b = *vrijeboomdoc;
        TCanvas* oud = b.canvas;
        const bool oudteksten = b.toonteksten, oudkansen = b.toonkansen;
        b.canvas = &c;
        b.paginabreedte = breedte;
        b.paginahoogte = hoogte;
        b.toonteksten = teksten;
        b.toonkansen = getallen;
        b.tekenopprinter();
        b.canvas = oud;
        b.toonteksten = oudteksten;
        b.toonkansen = oudkansen;
    }
    p.end();
    return true;
}
