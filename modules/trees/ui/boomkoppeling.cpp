#include "modules/trees/ui/boomkoppeling.h"

#include "modules/trees/kansboom.h"
#include "modules/trees/vrijeboom.h"
#include "shell/base/startdocument.h"

bool leeskansboomdocument(tstartdocument& d, std::string& fout)
{
    auto b = tboom::leesdocument(d.inhoud, d.naam, fout);
    if (!b)
        return false;
    huidigeboom = std::move(b);
    return true;
}

bool leesvrijeboomdocument(tstartdocument& d, std::string& fout)
{
    auto b = tfreeboom::leesdocument(d.inhoud, d.naam, fout);
    if (!b)
        return false;
    if (!vrijeboom)
        vrijeboom = std::move(b);
    return true;
}

void koppelbomen()
{
    registreerdocumentlezer(".tre", leeskansboomdocument);
    registreerdocumentlezer(".tree", leesvrijeboomdocument);
}
