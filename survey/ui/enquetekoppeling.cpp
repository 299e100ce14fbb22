#include "survey/ui/enquetekoppeling.h"

#include "shell/base/startdocument.h"
#include "survey/document/enquete.h"

void koppelenquete()
{
    registreerdocumentlezer(".poll", [](tstartdocument& d, std::string& fout) {
        std::unique_ptr<enq::tenquete> e = enq::tenquete::laad(d.inhoud, d.naam, fout);
        if (!e)
            return false;
        enq::huidigeenquete = std::move(e);
        return true;
    });
}
