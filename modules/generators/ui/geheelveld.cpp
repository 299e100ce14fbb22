/*
 * Builds a named spin box, range before value, since a value is clamped to the range in force.
 */
#include "modules/generators/ui/geheelveld.h"

#include <QSpinBox>
#include <QString>

#include "platform/getalspinbox.h"

QSpinBox* generatorgeheel(QWidget* ouder, const char* naam, int laagste, int hoogste, int waarde)
{
    auto* s = new tgeheelspinbox(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    s->setRange(laagste, hoogste);
    s->setValue(waarde);
    return s;
}
