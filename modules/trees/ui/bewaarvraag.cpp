#include "modules/trees/ui/bewaarvraag.h"

#include "modules/trees/documentnaam.h"
#include "platform/taal.h"

bool vraagbewarenboom(bool gewijzigd, const std::string& bestandsnaam, const std::function<bool()>& bewaar)
{
    if (!gewijzigd)
        return true;
    const std::string naam = bestandsnaam.empty() ? std::string() : getoondedocumentnaam(bestandsnaam);
    const std::string vraag = "Bestand " + naam + " " + " is gewijzigd" + "\n" + "Opslaan" + "?";
    const int antwoord = TaalMessageDlg(vraag, "", mtWarning, mbYesNoCancel);
    if (antwoord == mrNo)
        return true;
    if (antwoord != mrYes)
        return false;
    return bewaar();
}
