#include "modules/simulations/ui/simvenster.h"

#include <QString>

#include "modules/gedeeld/ui/simkader.h"

Tsimvenster::Tsimvenster(QWidget* ouder, const char* naam, const char* titel) : TshoweditForm(ouder)
{
    setObjectName(QString::fromLatin1(naam));
    setWindowTitle(QString::fromUtf8(titel));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

Tsimvenster::tsimkop Tsimvenster::maakkop(const char* titel, int ruimte)
{
    const tsimkader kader = maaksimkader(this, titel, Loperbalk, &titellabel, ruimte);
    ToolBar1 = kader.werkbalk;
    return {kader.kolom, kader.balk};
}

void Tsimvenster::zeteditor()
{
    if (!editorknop1)
        zeteditorknoppen(editorbutton);
}
