#include "datasheet/ui/dialoogdelen.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

QLabel* vetlabel(const QString& tekst)
{
    auto* l = new QLabel(tekst);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QGroupBox* tweekeuzegroep(const QString& titel, QRadioButton*& eerste, const QString& eerstetekst,
                          QRadioButton*& tweede, const QString& tweedetekst)
{
    auto* groep = new QGroupBox(titel);
    auto* l = new QVBoxLayout(groep);
    eerste = new QRadioButton(eerstetekst);
    tweede = new QRadioButton(tweedetekst);
    eerste->setChecked(true);
    l->addWidget(eerste);
    l->addWidget(tweede);
    return groep;
}

QStatusBar* voegstatusbalktoe(QBoxLayout* l)
{
    auto* s = new QStatusBar;
    s->setSizeGripEnabled(false);
    l->addWidget(s);
    return s;
}
