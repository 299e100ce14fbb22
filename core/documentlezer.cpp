#include "core/documentlezer.h"

#include <cstring>
#include <new>

#include "platform/taal.h"

tdocumentlezing toetsversiewoord(const tdocumentsoort& soort, const MemoryStream& s)
{
    if (soort.nieuwer == tnieuwereversie::geen)
        return tdocumentlezing::gelezen;
    int32_t versie;
    if (s.remaining() < sizeof versie)
        return tdocumentlezing::beschadigd;
    std::memcpy(&versie, s.data() + s.position(), sizeof versie);
    if (versie > soort.versie)
        return soort.nieuwer == tnieuwereversie::alshuidig ? tdocumentlezing::gelezen : tdocumentlezing::nieuwer;
    return versie < soort.oudste ? tdocumentlezing::beschadigd : tdocumentlezing::gelezen;
}

std::string beschadigdbestandmelding(const tdocumentsoort& soort, const std::string& naam, const std::string& reden)
{
    if (soort.beschadigdtekst)
        return soort.beschadigdtekst(naam, reden);
    return "Het bestand " + naam + " is beschadigd of is geen " + soort.soort + "; het is niet gelezen" + soort.slot;
}

std::string leesreden(const std::exception& e)
{
    return dynamic_cast<const std::bad_alloc*>(&e) ? "te weinig geheugen" : e.what();
}

void meldleesuitkomst(tdocumentlezing uitkomst, const tdocumentsoort& soort, const std::string& naam,
                      std::string& fout, const std::string& reden)
{
    fout.clear();
    if (uitkomst == tdocumentlezing::beschadigd)
        fout = beschadigdbestandmelding(soort, naam, reden);
    else if (uitkomst == tdocumentlezing::nieuwer && soort.nieuwer == tnieuwereversie::waarschuwing)
        TaalMessageDlg(soort.nieuwertekst, "", mtWarning, mbOK);
    else if (uitkomst == tdocumentlezing::nieuwer)
        fout = soort.nieuwertekst;
}
