#pragma once
// A result that cannot be computed: it is marked so, keeps the reason for
// its window and, unless told not to, shows it at once.
#include <string>

#include "platform/taal.h"

template <class Uitslag>
Uitslag& uitslagmelding(Uitslag& u, const std::string& tekst, bool tonen = true)
{
    u.berekend = false;
    u.melding = tekst;
    if (tonen)
        TaalMessageDlg(tekst, "", mtWarning, mbOK);
    return u;
}
