#include "shell/startup/gedeeldeformulieren.h"

#include "shell/startup/resourcesform.h"

void maakgedeeldeformulieren()
{
    // In this order, each added here when its subsystem is in the program:
    // dialogform, formuleform, eenvarform, veelvarform, tweevarform,
    // selsplitsform, selmultiform, printppnform, AbortForm, printbmpform,
    // printselform, hercodeform, abortexcelform, datumformuleform, asciiform,
    // resourcesForm, woordForm, schalen, rvActionsResource, richviewform.
    if (!resourcesForm)
        resourcesForm = new TresourcesForm();
}

void ruimgedeeldeformulierenop()
{
    delete resourcesForm;
    resourcesForm = nullptr;
}
