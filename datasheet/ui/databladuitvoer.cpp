#include "datasheet/ui/databladuitvoer.h"

#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/ppnform.h"
#include "output/ui/printppn.h"

void koppeldatabladuitvoer()
{
    // The columns printed are the ones the sheet shows, in its order.
    zetdatabladcommando("Afdrukken2Click", [](Tppnform& blad, int) {
        if (huidigesetup)
            printdatablad(*huidigesetup, blad.showvarlist, &blad);
    });
}
