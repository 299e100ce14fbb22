/*
 * Ties the sampling modules to the shell by recording a start function for each module number and
 * a reader for each document extension.
 */
#include "modules/sampling/ui/samplingkoppeling.h"

#include <memory>
#include <string>
#include <utility>

#include "modules/gedeeld/startlezen.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/janeedocument.h"
#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "modules/sampling/ui/trouwform.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"

namespace {

// One that cannot be read leaves the one the window had.
bool leessampling(tstartdocument& d, std::string& fout, tsamplingsoort soort, std::unique_ptr<tdistsampling>& doel)
{
    return neemstartdocumentmetnaam(d, tdistsampling::leesdocument(d.inhoud, d.naam, soort, fout), doel);
}

} // namespace

void koppelsampling()
{
    // Only function pointers are handed over here; startsampling runs later, when it is called
    // with a tmodulestart.
    registreerstarter(2004, startsampling);
    registreerstarter(2010, startsampling2);
    registreerstarter(3003, starttrouw);
    registreerstarter(5016, startsamplingprop);
    // Both sample extensions share leessampling and differ in soort and target: ".sample" passes
    // een and fills samplingdoc, ".sample2" passes twee and fills sampling2doc.
    registreerdocumentlezer(".sample", [](tstartdocument& d, std::string& fout) {
        return leessampling(d, fout, tsamplingsoort::een, samplingdoc);
    });
    registreerdocumentlezer(".sample2", [](tstartdocument& d, std::string& fout) {
        return leessampling(d, fout, tsamplingsoort::twee, sampling2doc);
    });
    // A ".prop" waits for the yes/no window, which takes it when it opens.
    registreerdocumentlezer(".prop", [](tstartdocument& d, std::string& fout) {
        // Bypasses leessampling, since that helper is tied to tdistsampling, while tprop has its
        // own reader that takes no soort.
        return neemstartdocumentmetnaam(d, tprop::leesdocument(d.inhoud, d.naam, fout), propwachtend);
    });
}
