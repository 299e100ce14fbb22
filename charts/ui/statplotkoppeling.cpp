/*
 * Connects the Zorovuze commands to the data sheet by their names, and opens the pie chart window
 * on one variable.
 */
#include "charts/ui/statplotkoppeling.h"

#include <QMenu>
#include <QPointer>

#include "charts/ui/bulkform.h"
#include "charts/ui/showallform.h"
#include "charts/ui/statplotzorovuze.h"
#include "charts/ui/taartform.h"
#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/zorovuzekolommen.h"
#include "shell/base/gedeeldevensters.h"

void opentaartdiagram(QWidget* ouder, tvariabele* v)
{
    if (!v || !huidigesetup)
        return;
    Tshowtaartform w(ouder);
    // The window owns this copy, so a division changed there stays out of the variable unless the
    // user asks to keep it. The variable is set on the copy because the window reads its name and
    // comment through it.
    w.indeling = tindeling::Createkopie(*v->indeling);
    w.indeling->variabele = v;
    huidigesetup->bepaalextremen(*v);
    // This must precede prepareform, which returns at once when there are no charts.
    w.maakuitvoer();
    w.prepareform();
    w.exec();
}

void koppelzorovuzecommandos()
{
    zetdatabladcommando("staafdiagramplotClick", [](Tppnform& b, int tag) { maakplot(b, tag); });
    zetdatabladcommando("SpeedButton3Click", [](Tppnform& b, int tag) { maakplot(b, tag); });
    zetdatabladcommando("Dataplot1Click", [](Tppnform& b, int) { maakplot(b, -1); });
    zetdatabladcommando("Centrummaten3Click", [](Tppnform& b, int) { Centrummaten3Click(b); });
    zetdatabladcommando("Normalebenadering1Click", [](Tppnform& b, int) { Normalebenadering1Click(b); });
    koppelzorovuzekolommen();
    koppelshowallcontainers();
}
