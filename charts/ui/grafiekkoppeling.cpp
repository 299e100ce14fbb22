#include "charts/ui/grafiekkoppeling.h"

#include "charts/ui/dotplotform.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/lorenzform.h"
#include "charts/ui/steelbladform.h"
#include "datasheet/ui/lanceer.h"
#include "datasheet/ui/vensterregister.h"

namespace {

int opendotplot(tvenstervraag& vraag)
{
    return draaivenster<Tdotplotform>(vraag, [&vraag](Tdotplotform& f) {
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        f.model.gesplitst = vraag.gesplitst;
        f.model.titel.clear();
        f.maakuitvoer();
        f.prepform();
        f.prepareform(clWhite);
    });
}

int openlorenz(tvenstervraag& vraag)
{
    return draaivenster<TLorentzform>(vraag, [&vraag](TLorentzform& f) {
        f.prepform();
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        if (!vraag.caption.empty())
            f.setWindowTitle(QString::fromStdString(vraag.caption));
        f.model.titel.clear();
        f.maakuitvoer();
    });
}

int opensteelblad(tvenstervraag& vraag)
{
    return draaivenster<Tsteelbladform>(vraag, [&vraag](Tsteelbladform& f) {
        f.model.setup = vraag.setup;
        f.model.variabele = vraag.variabele;
        f.maakuitvoer();
        f.prepareform();
    });
}

} // namespace

void koppelgrafiekvensters()
{
    registreervenster(venster::dotplot, opendotplot);
    registreervenster(venster::lorenz, openlorenz);
    registreervenster(venster::steelblad, opensteelblad);
    grafiekhaken().kiesvariabele = [](QWidget*, const tkeuzelijst& kandidaten, int helpcontext) {
        return kiesandervariabele(kandidaten, helpcontext);
    };
}
