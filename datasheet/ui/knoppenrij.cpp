/*
 * Builds the button rows that dialogs put under their contents. The buttons are made without a
 * parent and get one when the row's layout lands in a dialog's layout, so a row that is never
 * added leaves them without an owner. Apart from Help in maakknoppenrij, no click is connected
 * here.
 */
#include "datasheet/ui/knoppenrij.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "core/help.h"

QHBoxLayout* knoppenrij(std::initializer_list<tnieuweknop> links, std::initializer_list<tnieuweknop> rechts, int rek)
{
    auto* r = new QHBoxLayout;
    auto voeg = [r](const tnieuweknop& k) {
        // The member is a reference to the dialog's own pointer, so this fills that pointer
        // although k is const.
        k.knop = new QPushButton(QString::fromUtf8(k.tekst));
        r->addWidget(k.knop);
    };
    for (const tnieuweknop& k : links)
        voeg(k);
    r->addStretch(rek);
    for (const tnieuweknop& k : rechts)
        voeg(k);
    return r;
}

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

void maakknoppenrij(QWidget* eigenaar, QBoxLayout* l, const QString& helptekst, const QString& annulerentekst,
                    bool okstandaard, int helpnummer, const tknoppenrij& r)
{
    auto* knoppen = new QHBoxLayout;
    r.help = new QPushButton(helptekst);
    r.annuleren = new QPushButton(annulerentekst);
    r.ok = new QPushButton(QStringLiteral("OK"));
    r.ok->setObjectName(QStringLiteral("OKBtn"));
    r.ok->setDefault(okstandaard);
    // Pressing Enter or clicking does nothing on OK until the dialog enables it.
    r.ok->setEnabled(false);
    knoppen->addWidget(r.help);
    knoppen->addStretch(1);
    knoppen->addWidget(r.annuleren);
    knoppen->addWidget(r.ok);
    l->addLayout(knoppen);
    // With eigenaar as context the connection ends when that widget is destroyed; the number is
    // captured by value.
    QObject::connect(r.help, &QPushButton::clicked, eigenaar, [helpnummer] { toonhelp(helpnummer); });
}
