#include "modules/generators/ui/ballenkoppeling.h"

#include "modules/generators/spinner.h"
#include "modules/generators/ui/ballenform.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"

bool leesballenbakdocument(tstartdocument& d, std::string& fout)
{
    auto b = tball::leesdocument(d.inhoud, d.naam, d.adres, fout);
    if (!b)
        return false;
    baldata = std::move(b);
    return true;
}

bool leesspinnerdocument(tstartdocument& d, std::string& fout)
{
    auto s = tspinner::leesdocument(d.inhoud, d.naam, d.adres, fout);
    if (!s)
        return false;
    spinnerdata = std::move(s);
    return true;
}

void koppelgenerators()
{
    registreerstarter(5025, startballen);
    registreerdocumentlezer(".ball", leesballenbakdocument);
    registreerdocumentlezer(".spin", leesspinnerdocument);
}
