#include "modules/games/ui/gameskoppeling.h"

#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/mixed/mixedspel.h"
#include "modules/games/ui/cournotform.h"
#include "modules/games/ui/decisiontree/beslisform.h"
#include "modules/games/ui/mixedform.h"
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

bool leesmixeddocument(tstartdocument& d, std::string& fout)
{
    auto m = tmixed::lees(d.inhoud, fout);
    if (!m) {
        fout = "Het bestand " + d.naam + " is niet gelezen. " + fout;
        return false;
    }
    m->bestandsnaam = d.naam;
    mixedspel = std::move(m);
    return true;
}

void startbeslis(const tmodulestart& m) { startvenster<TbeslisForm>(m); }
void startmixed(const tmodulestart& m) { startvenster<Tmixedform>(m); }
void startcournot(const tmodulestart& m) { startvenster<TcournotForm>(m); }

void koppelgames()
{
    registreerstarter(6012, startbeslis);
    registreerdocumentlezer(".dt", leesbeslisdocument);
    registreerstarter(5030, startmixed);
    registreerstarter(5031, startcournot);
    registreerdocumentlezer(".mixed", leesmixeddocument);
}
