/*
 * Ties the survey to the program's start-up: three module numbers each get a starter that opens
 * the designer or the runner window, and a ".poll" document gets a reader that makes it the
 * current survey.
 */
#include "survey/ui/enquetekoppeling.h"

#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "survey/document/enquete.h"
#include "survey/ui/enqmaakform.h"
#include "survey/ui/enqtoonform.h"

void koppelenquete()
{
    registreerstarter(8002, startenqueteontwerp);
    registreerstarter(8006, startenqueteafnemen);
    registreerstarter(8007, startenqueteweb);
    registreerdocumentlezer(".poll", [](tstartdocument& d, std::string& fout) {
        std::unique_ptr<enq::tenquete> e = enq::tenquete::laad(d.inhoud, d.naam, fout);
        // A failed load leaves the current survey as it was.
        if (!e)
            return false;
        enq::huidigeenquete = std::move(e);
        return true;
    });
}

void startenqueteontwerp(const tmodulestart& m) { startvenster<enq::Tenqmaakform>(m); }

void startenqueteafnemen(const tmodulestart& m) { startvenster<enq::Ttoonenqueteform>(m); }

void startenqueteweb(const tmodulestart& m)
{
    startvenster<enq::Ttoonenqueteform>(m, [](enq::Ttoonenqueteform& v) {
        // Set before PREPAREFORM, so that the preparation already finds the web mode on.
        v.webmodus = true;
        v.PREPAREFORM();
    });
}
