/*
 * Builds small widgets and hands them to the caller. Those made without a parent belong to the
 * caller until a layout or window takes them over.
 */
#include "datasheet/ui/dialoogdelen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

#include "datasheet/relatieteksten.h"

QLabel* vetlabel(const QString& tekst)
{
    auto* l = new QLabel(tekst);
    // Works on a copy of the label's own font, so family and size stay the same.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QComboBox* maakrelatiekeuze(const char* naam)
{
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(naam));
    // The items keep the order of relatieteksten, so the chosen index is also the index in that
    // array.
    for (const char* r : relatieteksten)
        c->addItem(QString::fromLatin1(r));
    return c;
}

QGroupBox* tweekeuzegroep(const QString& titel, QRadioButton*& eerste, const QString& eerstetekst,
                          QRadioButton*& tweede, const QString& tweedetekst)
{
    eerste = new QRadioButton(eerstetekst);
    tweede = new QRadioButton(tweedetekst);
    eerste->setChecked(true);
    auto* groep = new QGroupBox(titel);
    auto* l = new QVBoxLayout(groep);
    // The layout gives both buttons the group box as parent, and that makes them exclude each
    // other.
    for (QRadioButton* knop : {eerste, tweede})
        l->addWidget(knop);
    return groep;
}

QStatusBar* voegstatusbalktoe(QBoxLayout* l)
{
    auto* s = new QStatusBar;
    s->setSizeGripEnabled(false);
    l->addWidget(s);
    return s;
}
