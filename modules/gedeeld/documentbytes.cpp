/*
 * Makes display names for documents and moves their bytes in and out, choosing download or disk by
 * the form of the name. A std::exception from the file read ends here as false with its text, so
 * callers test one result for both sources.
 */
#include "modules/gedeeld/documentbytes.h"

#include "core/bestandsnamen.h"
#include "core/documentbewaren.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "core/profile/instelobject.h"

std::string getoondedocumentnaam(const std::string& naam)
{
    return actiefprofiel->selbol_longnaam ? naam : bestandsnaamvan(naam);
}

std::string captionmetbestand(const std::string& titel, const std::string& naam)
{
    return naam.empty() ? titel : titel + " Bestand " + getoondedocumentnaam(naam);
}

bool haaldocumentbytes(std::string& naam, MemoryStream& s, std::string& fout)
{
    if (isurl(naam)) {
        if (downloadurl(naam, s, &fout))
            return true;
        // A failed download that left no reason still gives the caller one to show.
        if (fout.empty())
            fout = "Het adres " + naam + " kan niet gelezen worden";
        return false;
    }
    try {
        s = leesbestand(naam);
    } catch (const std::exception& e) {
        fout = e.what();
        return false;
    }
    return true;
}

bool bewaardocumentbytes(const std::string& naam, const MemoryStream& s) { return bewaarstream(naam, s); }
