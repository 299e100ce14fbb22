#include "core/documentbewaren.h"

#include <exception>

#include "core/fileio.h"
#include "platform/taal.h"

namespace {
void meldnietbewaard(const std::string& naam, const std::exception& e, const char* misluktmelding)
{
    if (misluktmelding)
        TaalMessageDlg(misluktmelding, "", mtWarning, mbOK);
    else
        TaalMessageDlg("Het bestand " + naam + " is niet bewaard: " + e.what(), "", mtError, mbOK);
}
} // namespace

bool bewaarstream(const std::string& naam, const MemoryStream& s, const char* misluktmelding)
{
    try {
        schrijfbestand(naam, s);
        return true;
    } catch (const std::exception& e) {
        meldnietbewaard(naam, e, misluktmelding);
        return false;
    }
}

bool bewaardocument(const std::string& naam, const std::function<void(MemoryStream&)>& schrijf,
                    const char* misluktmelding)
{
    MemoryStream s;
    try {
        schrijf(s);
    } catch (const std::exception& e) {
        meldnietbewaard(naam, e, misluktmelding);
        return false;
    }
    return bewaarstream(naam, s, misluktmelding);
}
