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
    w.indeling = tindeling::Createkopie(*v->indeling);
    w.indeling->variabele = v;
    huidigesetup->bepaalextremen(*v);
    w.maakuitvoer();
    w.prepareform();
    w.exec();
}

namespace {

void statplotcirkeldiagram(Tppnform& blad)
{
    if (!huidigesetup)
        return;
    blad.verdwijneditor();
    if (tvariabele* v = eenvarform().vraag("Cirkeldiagram", 220, typetelbaar, 1))
        opentaartdiagram(&blad, v);
    blad.showeditor();
}

void statplotshowall(Tppnform& blad)
{
    if (!huidigesetup)
        return;
    blad.verdwijneditor();
    tkeuzelijst lijst;
    huidigesetup->vulvariabelenlijst(lijst, true, 1, typenumeriek);
    if (tvariabele* v = eenvarform().vraag("Show all", 1505, typenumeriek, 1)) {
        huidigesetup->bepaalextremen(*v);
        // The container frees itself when it closes.
        QPointer<QDialog> c = startshowall(v);
        if (!c) {
            meldcommandonietbeschikbaar("Showall");
        } else {
            if (auto* s = dynamic_cast<Tshowallform*>(c.data()); s && lijst.size() == 1)
                s->Variabele1->menuAction()->setVisible(false);
            c->exec();
        }
    }
    blad.showeditor();
}

} // namespace

void koppelzorovuzecommandos()
{
    zetdatabladcommando("staafdiagramplotClick", [](Tppnform& b, int tag) { maakplot(b, tag); });
    zetdatabladcommando("SpeedButton3Click", [](Tppnform& b, int tag) { maakplot(b, tag); });
    zetdatabladcommando("Dataplot1Click", [](Tppnform& b, int) { maakplot(b, -1); });
    zetdatabladcommando("Centrummaten3Click", [](Tppnform& b, int) { Centrummaten3Click(b); });
    zetdatabladcommando("Normalebenadering1Click", [](Tppnform& b, int) { Normalebenadering1Click(b); });
    koppelzorovuzekolommen();
    zetdatabladcommando("Cirkeldiagram1Click", [](Tppnform& b, int) { statplotcirkeldiagram(b); });
    zetdatabladcommando("Showall1Click", [](Tppnform& b, int) { statplotshowall(b); });
    zetdatabladcommando("Centrummaten2Click", [](Tppnform& b, int tag) { bulkuitvoer(b, tag); });
    koppelshowallcontainers();
}
