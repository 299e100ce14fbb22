#include "modules/distributions/ui/verdelingsblad.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include "charts/ui/grafiekvlak.h"

QVBoxLayout* maakverdelingsblad(QWidget*& blad, const char* naam)
{
    blad = new QWidget;
    blad->setObjectName(QString::fromLatin1(naam));
    auto* l = new QVBoxLayout(blad);
    l->setContentsMargins(4, 4, 4, 4);
    return l;
}

QHBoxLayout* maakverdelingsrij(QWidget*& blad, const char* naam, QVBoxLayout*& links)
{
    blad = new QWidget;
    blad->setObjectName(QString::fromLatin1(naam));
    auto* rij = new QHBoxLayout(blad);
    rij->setContentsMargins(4, 4, 4, 4);
    links = new QVBoxLayout;
    rij->addLayout(links);
    return rij;
}

tgrafiekvlak* maakverdelingsgrafiek(QWidget* blad, QBoxLayout* rij, const char* naam)
{
    auto* vlak = new tgrafiekvlak(blad);
    vlak->setObjectName(QString::fromLatin1(naam));
    rij->addWidget(vlak, 1);
    return vlak;
}
