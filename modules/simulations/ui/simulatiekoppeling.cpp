#include "modules/simulations/ui/simulatiekoppeling.h"

#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/fruitspeelform.h"
#include "modules/simulations/ui/muntenform.h"
#include "shell/base/modulestart.h"

void koppelsimulaties()
{
    registreerstarter(5001, startmunten);
    registreerstarter(5002, startdobbelen);
    registreerstarter(5009, startfruit);
}
