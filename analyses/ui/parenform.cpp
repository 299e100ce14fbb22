/*
 * Shows the comparison of two variables measured on the same records. calculate runs berekenparen,
 * keeps the outcome in uitslag and spreads its texts over the labels. The constructor only builds
 * the widgets: the opener sets both variables and calls calculate, or the user picks them with the
 * Variabelen button.
 */
#include "analyses/ui/parenform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analyses/ui/regrwidgets.h"
#include "analyses/ui/tweegroephulp.h"
#include "core/help.h"
#include "core/setup.h"

namespace {

// The paired-differences mode of the two-variable picker.
constexpr int32_t tg_parenmodus = 4;

} // namespace

Twilctekform::Twilctekform(QWidget* ouder) : QDialog(ouder), setup(huidigesetup)
{
    setWindowTitle(QString::fromStdString(parencaption));
    resize(547, 383);
    auto* hoofd = new QVBoxLayout(this);
    Label4 = regrvetlabel(parentitel.c_str(), this);
    hoofd->addWidget(Label4);
    Label1 = new QLabel(this);
    hoofd->addWidget(Label1);

    auto* naast = new QHBoxLayout;
    hoofd->addLayout(naast);
    // The titles stay empty until calculate fills in the names of the variables.
    GroupBox5 = tweegroepvak(this, "");
    GroupBox8 = tweegroepvak(this, "");
    Label2 = tweegroeplabel(GroupBox5);
    Label3 = tweegroeplabel(GroupBox8);
    naast->addWidget(GroupBox5);
    naast->addWidget(GroupBox8);
    QGroupBox* rang = tweegroepvak(this, "Rangteken toets");
    Label14 = tweegroeplabel(rang);
    hoofd->addWidget(rang);
    QGroupBox* t = tweegroepvak(this, "De t-toets voor paarsgewijze verschillen");
    Label15 = tweegroeplabel(t);
    hoofd->addWidget(t);
    hoofd->addStretch(1);

    auto* knoppen = new QHBoxLayout;
    hoofd->addLayout(knoppen);
    Button2 = new QPushButton(QStringLiteral("Variabelen"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&Uitvoer..."), this);
    OKBtn = new QPushButton(QStringLiteral("&Sluiten"), this);
    for (QPushButton* k : {Button2, HelpBtn, BitBtn4, OKBtn}) {
        k->setFixedSize(89, 27);
        k->setAutoDefault(false);
        knoppen->addWidget(k);
    }
    OKBtn->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(parenhelp); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Without a setup or either variable this leaves the labels and uitslag as they were, so a refresh
// may come before anything is chosen.
void Twilctekform::calculate()
{
    if (!setup || !variabele1 || !variabele2)
        return;
    uitslag = berekenparen(*setup, *variabele1, *variabele2);
    const tparenteksten t = parenteksten(uitslag);
    Label1->setText(QString::fromStdString(t.aantal));
    GroupBox5->setTitle(QString::fromStdString(variabele1->naam));
    GroupBox8->setTitle(QString::fromStdString(variabele2->naam));
    Label2->setText(QString::fromStdString(t.variabele1));
    Label3->setText(QString::fromStdString(t.variabele2));
    Label14->setText(QString::fromStdString(t.rangteken));
    Label15->setText(QString::fromStdString(t.ttoets));
}

// The choice reaches calculate through the two members passed here; when the picker returns false
// the shown result stays.
void Twilctekform::Button1Click()
{
    if (tweegroepkiespaar(tg_parenmodus, variabele1, variabele2))
        calculate();
}

// Combines the current names with the uitslag of the last calculate, so after setting other
// variables calculate must run first, or the figures go out under the wrong names.
void Twilctekform::BitBtn4Click()
{
    if (!variabele1 || !variabele2)
        return;
    tweegroepnaaruitvoer(parenuitvoer(uitslag, variabele1->naam, variabele2->naam));
}
