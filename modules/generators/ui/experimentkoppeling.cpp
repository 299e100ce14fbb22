/*
 * Ties three window numbers to the functions that open the experiments, so a starter needs no
 * knowledge of the window classes.
 */
#include "modules/generators/ui/experimentkoppeling.h"

#include "modules/generators/ui/geheugenform.h"
#include "modules/generators/ui/metronoomform.h"
#include "modules/generators/ui/reactieform.h"
#include "shell/base/modulestart.h"

void koppelexperimenten()
{
    registreerstarter(5005, startreactie);
    registreerstarter(5012, startgeheugen);
    registreerstarter(5020, startmetronoom);
}
