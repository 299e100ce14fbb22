/*
 * Connects the toeval, balls and spinner windows to the shell: koppelgenerators registers a
 * starter under each number and a reader under each file extension. A reader parses the document
 * and hands the new object to baldata or spinnerdata.
 */
#include "modules/generators/ui/ballenkoppeling.h"

#include "modules/generators/spinner.h"
#include "modules/generators/ui/ballenform.h"
#include "modules/generators/ui/spinnerform.h"
#include "modules/generators/ui/toevalform.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "shell/settings/startstaat.h"

bool leesballenbakdocument(tstartdocument& d, std::string& fout)
{
    auto b = tball::leesdocument(d.inhoud, d.naam, d.adres, fout);
    if (!b)
        return false;
    // Replaced only by an object that was read completely; after a failure the present balls stay
    // and the caller gets false.
    baldata = std::move(b);
    return true;
}

bool leesspinnerdocument(tstartdocument& d, std::string& fout)
{
    auto s = tspinner::leesdocument(d.inhoud, d.naam, d.adres, fout);
    if (!s)
        return false;
    spinnerdata = std::move(s);
    // The window frees its spinner when it closes; the next opening reads
    // a local start file again.
    if (!d.adres)
        spinnerbestand = d.naam;
    return true;
}

void koppelgenerators()
{
    registreerstarter(5015, starttoeval);
    registreerstarter(5025, startballen);
    registreerstarter(5029, startspinner);
    registreerdocumentlezer(".ball", leesballenbakdocument);
    registreerdocumentlezer(".spin", leesspinnerdocument);
}
