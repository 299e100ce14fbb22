#include "modules/simulations/ui/simulatiekoppeling.h"

#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/galtonform.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/roosterform.h"
#include "modules/simulations/ui/slimform.h"
#include "shell/base/modulestart.h"

void koppelsimulaties()
{
    registreerstarter(5001, startmunten);
    registreerstarter(5002, startdobbelen);
    registreerstarter(6002, startgalton);
    registreerstarter(6003, startrooster);
    registreerstarter(6010, startslim);
    registreerstarter(6011, startslim);
}
