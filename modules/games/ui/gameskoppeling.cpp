#include "modules/games/ui/gameskoppeling.h"

#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/ui/decisiontree/beslisform.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"

bool leesbeslisdocument(tstartdocument& d, std::string& fout)
{
    auto b = tbeslisboom::leesdocument(d.inhoud, d.naam, fout);
    if (!b)
        return false;
    // Held for the window's first opening; a tree being edited stays.
    if (!beslis::huidigeboom)
        beslis::huidigeboom = std::move(b);
    return true;
}

void startbeslis(const tmodulestart& m) { startvenster<TbeslisForm>(m); }

void koppelgames()
{
    registreerstarter(6012, startbeslis);
    registreerdocumentlezer(".dt", leesbeslisdocument);
}
