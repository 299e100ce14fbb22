#include "datasheet/ui/knoppenrij.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "core/help.h"

QHBoxLayout* okannuleerrij(QPushButton* ok, QPushButton* annuleren, QPushButton* help)
{
    auto* r = new QHBoxLayout;
    if (help)
        r->addWidget(help);
    r->addStretch();
    r->addWidget(ok);
    r->addWidget(annuleren);
    return r;
}

void voegokannuleertoe(QBoxLayout* l, QPushButton*& ok, QPushButton*& annuleren, QPushButton** help)
{
    ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    annuleren = new QPushButton(QStringLiteral("&Annuleren"));
    if (help)
        *help = new QPushButton(QStringLiteral("Help"));
    l->addLayout(okannuleerrij(ok, annuleren, help ? *help : nullptr));
}

tknoppenrij maakknoppenrij(QWidget* eigenaar, QBoxLayout* l, const QString& helptekst, const QString& annulerentekst,
                           bool okstandaard, int helpnummer)
{
    auto* knoppen = new QHBoxLayout;
    tknoppenrij r{new QPushButton(helptekst), new QPushButton(annulerentekst), new QPushButton(QStringLiteral("OK"))};
    r.ok->setObjectName(QStringLiteral("OKBtn"));
    r.ok->setDefault(okstandaard);
    r.ok->setEnabled(false);
    knoppen->addWidget(r.help);
    knoppen->addStretch(1);
    knoppen->addWidget(r.annuleren);
    knoppen->addWidget(r.ok);
    l->addLayout(knoppen);
    QObject::connect(r.help, &QPushButton::clicked, eigenaar, [helpnummer] { toonhelp(helpnummer); });
    return r;
}
