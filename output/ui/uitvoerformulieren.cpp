#include "output/ui/uitvoerformulieren.h"

#include "output/ui/printppn.h"
#include "output/ui/printsel.h"
#include "output/ui/richviewform.h"
#include "output/ui/uitvoervenster.h"
#include "output/ui/woordform.h"

namespace {

Tprintppnform* gedeeldprintppn = nullptr;
Tprintselform* gedeeldprintsel = nullptr;
TwoordForm* gedeeldwoord = nullptr;
Trichviewform* gedeeldrichview = nullptr;

template <class T>
T& maakzonodig(T*& f)
{
    if (!f)
        f = new T;
    return *f;
}

} // namespace

Tprintselform& printselform() { return maakzonodig(gedeeldprintsel); }
TwoordForm& woordform() { return maakzonodig(gedeeldwoord); }
Trichviewform& richviewform() { return maakzonodig(gedeeldrichview); }
Tprintppnform& printppnform() { return maakzonodig(gedeeldprintppn); }

void maakuitvoerformulieren()
{
    printppnform();
    printselform();
    woordform();
    richviewform();
}

void bewaaruitvoerdocumenten()
{
    volgmodaalvensters(false);
    if (gedeeldwoord)
        gedeeldwoord->sluitdocument(false);
    if (gedeeldrichview)
        gedeeldrichview->vraagbewaren(false);
}

void ruimuitvoerformulierenop()
{
    delete gedeeldrichview;
    gedeeldrichview = nullptr;
    delete gedeeldwoord;
    gedeeldwoord = nullptr;
    delete gedeeldprintsel;
    gedeeldprintsel = nullptr;
    delete gedeeldprintppn;
    gedeeldprintppn = nullptr;
}
