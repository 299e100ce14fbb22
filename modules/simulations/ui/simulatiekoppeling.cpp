#include "modules/simulations/ui/simulatiekoppeling.h"

#include "modules/simulations/ui/dobbelform.h"
#include "shell/base/modulestart.h"

void koppelsimulaties()
{
    registreerstarter(5002, startdobbelen);
}
