#include "modules/distributions/ui/verdelingstart.h"

#include "modules/distributions/ui/verdelingsvenster.h"

void startbinomiaal(const tmodulestart& module) { startvenster<Tverdelingsform>(module); }

void startnormaal(const tmodulestart& module)
{
    startvenster<Tverdelingsform>(module, [](Tverdelingsform& v) {
        v.normaalbuttons();
        v.herberekennormaal();
    });
}
