#include "platform/beep.h"

#include <QApplication>

void systeembeep()
{
    // Without a screen there is nothing to beep on.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
