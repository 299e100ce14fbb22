#include "shell/startup/modulekoppeling.h"

#include "analyses/ui/anovakoppeling.h"
#include "analyses/ui/kruiskoppeling.h"
#include "analyses/ui/regressiekoppeling.h"
#include "analyses/ui/tweegroepkoppeling.h"
#include "charts/ui/frekstatkoppeling.h"
#include "charts/ui/grafiekkoppeling.h"
#include "charts/ui/ontwerpindelingform.h"
#include "charts/ui/showallform.h"
#include "charts/ui/showallkinderen.h"
#include "charts/ui/statplotkoppeling.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/databladuitvoer.h"
#include "datasheet/ui/importexportcommandos.h"
#include "datasheet/ui/lanceer.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/recordcommandos.h"
#include "datasheet/ui/zorovuzekolommen.h"
#include "datasheet/ui/startdatablad.h"
#include "modules/regression/ui/puntenwolkkoppeling.h"
#include "modules/resampling/ui/anovasimkoppeling.h"
#include "modules/bayes/ui/bayeskoppeling.h"
#include "modules/regression/ui/regresptstart.h"
#include "modules/distributions/ui/hypothesestart.h"
#include "modules/distributions/ui/verdelingstart.h"
#include "modules/resampling/ui/resamplingkoppeling.h"
#include "modules/games/ui/gameskoppeling.h"
#include "modules/generators/ui/ballenkoppeling.h"
#include "modules/generators/ui/experimentkoppeling.h"
#include "modules/sampling/ui/samplingkoppeling.h"
#include "modules/simulations/ui/simulatiekoppeling.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/kruistabelkoppeling.h"
#include "output/ui/bestandsdialogen.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"
#include "shell/menu/aboutbox.h"
#include "shell/startup/resourcesform.h"
#include "survey/ui/enquetekoppeling.h"

// A module library is linked into qbx_startup, its entry header included
// here, and one line below calls its registration, which registers the
// starters of its codes with the documents and windows they take
// (docs/modules.md says how). The dispatcher's table already holds every
// code with its title and page.
void koppelmodules()
{
    // Data analyse (1000) and Zorovuze (7000): the dispatcher keeps both data
    // sets and switches between the modes; the sheet shows one visit.
    zetdatabladtoner(toondatablad);
    koppeldatabladuitvoer();
    // The sheet's commands, then the windows they open.
    koppelrecordcommandos();
    // "&Info...": the start menu's about box, owned by the sheet.
    zetdatabladcommando("Info1Click", [](Tppnform& blad, int) {
        TAboutBox over(&blad);
        over.exec();
    });
    koppeluitwisselingcommandos();
    koppelzorovuzekolommen();
    koppelzorovuzecommandos();
    koppelontwerpindeling();
    koppelshowallcontainers();
    koppelshowallkinderen();
    koppellanceercommandos();
    koppelgrafiekvensters();
    koppelfrekstatvensters();  // after the show-all children and design dialogs it replaces
    koppeltweegroepvensters();
    koppelanovavensters();
    koppelkruisvensters();
    koppelregressievensters();
    koppelpuntenwolk();
    koppelregrespt(); // 5010, 5022, 5026, 5027
    koppelsampling(); // 2004, 2010, 3003, 5016; ".sample", ".sample2", ".prop"
    koppelanovasimulatie(); // 3009, 3010
    koppelresampling(); // 2011, 2012, 5051-5053 and the data sheet's bootstrap, randomisation test and dancing windows; ".boot", ".roll" named at start-up
    koppelenquete(); // 8002, 8006, 8007; ".poll" named at start-up
    koppelkruistabelvensters(); // 6009; ".crs"
    koppelhypothesen(); // 3001, 3002, 3005-3008
    koppelverdelingen(); // 2001-2003, 2005-2007; ".dst"
    koppelbomen(); // 6001, 6005-6008, 6014, ".tre", ".tree", ".par" and ".qxf"
    koppelgames(); // 6012 and ".dt", 5030 and ".mixed", 5031, 6004 and ".mrk", 6013 and ".games"
    koppelbayes(); // 6015, 6019 and ".gok"
    koppelgenerators(); // 5015, 5025, 5029; ".ball" and ".spin"
    koppelsimulaties(); // 5001-5004, 5006-5009, 5011, 5013, 5014, 5017, 5021, 6002, 6003, 6010, 6011
    koppelexperimenten(); // 5005, 5012, 5020
    zetbewaarnaamkiezer([](std::string& naam, const std::string& beginmap) {
        tbestandsdialoog& d = dialogform().qbxSaveDialog;
        d.InitialDir = beginmap;
        d.FileName = naam;
        if (!d.Execute())
            return false;
        naam = d.FileName;
        return true;
    });
}
