#include "datasheet/ui/knoppenrij.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "core/help.h"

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
