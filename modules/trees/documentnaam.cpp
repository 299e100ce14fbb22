/*
 * Picks the long or short form of a document name; actiefprofiel must be set before a non-empty
 * name is passed.
 */
#include "modules/trees/documentnaam.h"

#include "core/bestandsnamen.h"
#include "core/profile/instelobject.h"

std::string getoondedocumentnaam(const std::string& naam)
{
    return actiefprofiel->selbol_longnaam ? naam : bestandsnaamvan(naam);
}

std::string captionmetbestand(const std::string& titel, const std::string& naam)
{
    return naam.empty() ? titel : titel + " Bestand " + getoondedocumentnaam(naam);
}
