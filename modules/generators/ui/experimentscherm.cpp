#include "modules/generators/ui/experimentscherm.h"

#include <QApplication>
#include <QLayout>
#include <QToolButton>

#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "shell/base/overdracht.h"

void openanalysemenu(QWidget* ouder, tsetup& d, int groep1, int groep2, const tanalysemenuteksten& t)
{
    tvarlist& vars = *d.variabelen;
    for (int i = 0; i < vars.Count(); ++i)
        d.bepaalextremen(*vars[i]);
    d.aantal2 = 1;
    const int32_t klassen1 = vars[groep1]->indeling->labels->Count();
    const int32_t klassen2 = vars[groep2]->indeling->labels->Count();
    if (klassen1 >= 2)
        d.aantal1 = klassen1;
    if (klassen2 >= 2)
        d.aantal1 = klassen2;
    toverdracht w;
    w.ouder = ouder;
    if (t.caption)
        w.teksten["caption"] = t.caption;
    w.teksten["meetvariabele"] = t.meetvariabele;
    w.teksten["groepvariabele1"] = t.groepvariabele1;
    w.teksten["groepvariabele2"] = t.groepvariabele2;
    w.teksten["splitstekst1"] = t.splitstekst1;
    w.teksten["splitstekst2"] = t.splitstekst2;
    w.getallen["splits1"] = klassen1 >= 2 ? 1 : 0;
    w.getallen["splits2"] = klassen2 >= 2 ? 1 : 0;
    openoverdracht(overdracht::analysemenu, w, "Overzicht resultaten");
}
