#include "modules/distributions/ui/tweebinvenster.h"

#include <QLayout>
#include <QToolButton>

#include "modules/gedeeld/ui/clientplaatje.h"

void Ttweebinvenster::prepareform() { editorbutton->setVisible(opdrachtkoppeling() != nullptr); }

void Ttweebinvenster::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    getoond_ = true;
    if (layout())
        layout()->activate();
    tekentweebin();
}

void Ttweebinvenster::BitBtn4Click() { printclientplaatje(this, {ToolBar1}); }
