/*
 * Ties the commands of data exchange and conversion to the sheet by handler name, each through a
 * small lambda that forwards the sheet to the function doing the work. No command runs here; the
 * names are the keys by which the sheet finds them later.
 */
#include "datasheet/ui/importexportcommandos.h"

#include "datasheet/ui/aggregatieform.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/exportcommandos.h"
#include "datasheet/ui/hercodeerform.h"
#include "datasheet/ui/importexcelform.h"
#include "datasheet/ui/multipuntform.h"
#include "datasheet/ui/tekstimportform.h"
#include "datasheet/ui/toevoegenrecordsform.h"

void koppeluitwisselingcommandos()
{
    zetdatabladcommando("Hercoderen1Click", [](Tppnform& b, int) { Hercoderen1Click(b); });
    zetdatabladcommando("Multipunt1Click", [](Tppnform& b, int) { Multipunt1Click(b); });
    zetdatabladcommando("aggregatie1Click", [](Tppnform& b, int) { aggregatie1Click(b); });
    zetdatabladcommando("Importeren1Click", [](Tppnform& b, int) { Importeren1Click(b); });
    zetdatabladcommando("ImportExcelbestand1Click", [](Tppnform& b, int) { ImportExcelbestand1Click(b); });
    zetdatabladcommando("oevoegenrecords1Click", [](Tppnform& b, int) { oevoegenrecords1Click(b); });
    zetdatabladcommando("JSON1Click", [](Tppnform& b, int) { JSON1Click(b); });
    // The one command here that is handed the caller's tag; the others leave that parameter
    // unnamed.
    zetdatabladcommando("ASCII2Click", [](Tppnform& b, int tag) { ASCII2Click(b, tag); });
    zetdatabladcommando("SpeedButton7Click", [](Tppnform& b, int) { SpeedButton7Click(b); });
}
