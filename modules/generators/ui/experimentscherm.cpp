#include "modules/generators/ui/experimentscherm.h"

#include <QApplication>
#include <QLayout>
#include <QToolButton>

QToolButton* experimentknop(QWidget* ouder, QLayout* balk, const char* naam, const char* hint,
                            QStyle::StandardPixmap p)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(QApplication::style()->standardIcon(p));
    b->setAutoRaise(true);
    balk->addWidget(b);
    return b;
}
