/*
 * Fills the level box and returns it without a parent, so the caller must place or delete it.
 */
#include "modules/regression/ui/regrkanskeuze.h"

#include <QComboBox>
#include <QString>

QComboBox* regrkanskeuze()
{
    auto* k = new QComboBox;
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    for (const char* t : {"0.80", "0.90", "0.95", "0.975", "0.999", "0.9999"})
        k->addItem(QString::fromLatin1(t));
    k->setCurrentIndex(2);
    return k;
}
