#include "modules/sampling/ui/samplingbediening.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include "core/vars.h"
#include "platform/rvspinedit.h"

TRVSpinEdit* samplingspin(QWidget* ouder, const char* naam, ext min, ext max, ext stap, bool geheel)
{
    auto* s = new TRVSpinEdit(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    s->setDecimalSeparator(systeemdecimaalteken);
    s->setIntegerValue(geheel);
    s->setDigits(geheel ? 0 : 2);
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setIncrement(stap);
    return s;
}

QLabel* samplingwaarde(QWidget* ouder, const char* naam, const QString& tekst)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QToolButton* samplingknop(QWidget* ouder, QLayout* balk, const char* naam, const char* tekst, const char* hint,
                          QStyle::StandardPixmap icoon)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setText(QString::fromUtf8(tekst));
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(QApplication::style()->standardIcon(icoon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    balk->addWidget(b);
    return b;
}
