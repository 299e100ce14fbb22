#include "shell/startup/gedeeldeformulieren.h"

#include "output/ui/uitvoerformulieren.h"
#include "shell/base/gedeeldevensters.h"
#include "shell/startup/resourcesform.h"

void maakgedeeldeformulieren()
{
    // The shared dialogs are made on first use (gedeeldform); only the
    // dispatcher is needed before the first window.
    if (!resourcesForm)
        resourcesForm = new TresourcesForm();
}

void ruimgedeeldeformulierenop()
{
    ruimgedeeldevenstersop();
    ruimuitvoerformulierenop();
    delete resourcesForm;
    resourcesForm = nullptr;
}
