#include "core/documentbewaren.h"

#include <exception>

#include "core/fileio.h"
#include "platform/taal.h"

bool bewaardocument(const std::string& naam, const std::function<void(MemoryStream&)>& schrijf,
                    const char* misluktmelding)
{
    try {
        MemoryStream s;
        schrijf(s);
        schrijfbestand(naam, s);
        return true;
    } catch (const std::exception& e) {
        if (misluktmelding)
            TaalMessageDlg(misluktmelding, "", mtWarning, mbOK);
        else
            TaalMessageDlg("Het bestand " + naam + " is niet bewaard: " + e.what(), "", mtError, mbOK);
        return false;
    }
}
