#include "modules/gedeeld/ui/modulevenster.h"

#include <QString>
#include <QWidget>

void zetmodulevenster(QWidget* venster, const char* naam, const char* titel)
{
    venster->setObjectName(QString::fromLatin1(naam));
    venster->setWindowTitle(QString::fromUtf8(titel));
    venster->setWindowFlags(venster->windowFlags() | Qt::WindowMinMaxButtonsHint);
}
