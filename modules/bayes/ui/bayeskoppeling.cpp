/*
 * Ties two windows to module numbers and a reader to the ".gok" extension, so that start-up can
 * reach them through those registrations.
 */
#include "modules/bayes/ui/bayeskoppeling.h"

#include "modules/bayes/gok.h"
#include "modules/bayes/ui/bayesform.h"
#include "modules/bayes/ui/kiezenform.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"

void startbayes(const tmodulestart& m) { startvenster<Tbayesform>(m); }

void startkiezen(const tmodulestart& m) { startvenster<Tkiezenform>(m); }

bool leesgokdocument(tstartdocument& d, std::string& fout)
{
    auto g = tgok::leesdocument(d.inhoud, d.naam, fout);
    if (!g)
        return false;
    // A downloaded game has no file to save back to.
    if (d.adres)
        g->bestandsnaam.clear();
    // A game that is already there stays: the one just read is then dropped, yet the result is
    // still true.
    if (!huidigegok)
        huidigegok = std::move(g);
    return true;
}

void koppelbayes()
{
    registreerstarter(6015, startbayes);
    registreerstarter(6019, startkiezen);
    registreerdocumentlezer(".gok", leesgokdocument);
}
