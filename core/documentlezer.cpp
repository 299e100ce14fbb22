/*
 * Judges the version word at the start of a document and puts the outcome into words.
 * toetsversiewoord peeks at the word and lets versieoordeel weigh it; after the body has run or
 * been refused, meldleesuitkomst turns the final outcome into an error text or a warning box.
 */
#include "core/documentlezer.h"

#include <cstring>
#include <new>

#include "platform/taal.h"

tdocumentlezing versieoordeel(int32_t versie, int32_t huidig, int32_t oudste)
{
    // Widened to 64 bits so that adding the margin cannot overflow. With huidig 3 and oudste 1,
    // versions 1 to 3 are read, 4 to 13 are newer, and 0 or 14 is damage.
    if (versie < oudste || int64_t{versie} > int64_t{huidig} + nieuwereversiemarge)
        return tdocumentlezing::beschadigd;
    return versie > huidig ? tdocumentlezing::nieuwer : tdocumentlezing::gelezen;
}

tdocumentlezing toetsversiewoord(const tdocumentsoort& soort, const MemoryStream& s, std::string* reden)
{
    if (soort.nieuwer == tnieuwereversie::geen)
        return tdocumentlezing::gelezen;
    int32_t versie;
    if (s.remaining() < sizeof versie) {
        if (reden)
            *reden = "te kort";
        return tdocumentlezing::beschadigd;
    }
    // Copied byte by byte because the position need not be aligned for an int32_t.
    std::memcpy(&versie, s.data() + s.position(), sizeof versie);
    const tdocumentlezing oordeel = versieoordeel(versie, soort.versie, soort.oudste);
    if (oordeel == tdocumentlezing::beschadigd && reden)
        *reden = "onbekende versie " + std::to_string(versie);
    if (oordeel == tdocumentlezing::nieuwer && soort.nieuwer == tnieuwereversie::alshuidig)
        return tdocumentlezing::gelezen;
    return oordeel;
}

std::string beschadigdbestandmelding(const tdocumentsoort& soort, const std::string& naam, const std::string& reden)
{
    if (soort.beschadigdtekst)
        return soort.beschadigdtekst(naam, reden);
    return "Het bestand " + naam + " is beschadigd of is geen " + soort.soort + "; het is niet gelezen" + soort.slot;
}

std::string leesreden(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null for other exceptions instead of throwing.
    return dynamic_cast<const std::bad_alloc*>(&e) ? "te weinig geheugen" : e.what();
}

// After a warning `fout` stays empty although the document was refused, so a caller must not take
// an empty `fout` as proof that it was read.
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
