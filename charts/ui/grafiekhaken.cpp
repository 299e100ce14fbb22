#include "charts/ui/grafiekhaken.h"

#include "platform/taal.h"

tgrafiekhaken& grafiekhaken()
{
    static tgrafiekhaken haken;
    return haken;
}

void grafieknietbeschikbaar(const std::string& wat)
{
    TaalMessageDlg("\"" + wat + "\" is nog niet beschikbaar in deze versie.", "", mtInformation, mbOK);
}
