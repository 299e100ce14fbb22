#include "modules/simulations/ui/simvenster.h"

#include <QString>

#include "modules/gedeeld/loperontkoppeling.h"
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

Tlopervenster::Tlopervenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                             std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tsimvenster(ouder, naam, titel), loper(rij, simtimer(std::move(timer)), simklok(klok))
{
}

Tlopervenster::~Tlopervenster() { ontkoppelloper(loper); }
