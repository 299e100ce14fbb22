// The ".TRE", ".tree", ".crs", ".qxf" and ".par" readers refuse damaged,
// short, empty and foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "modules/trees/frektabel.h"
#include "modules/trees/kansboom.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/vrijeboom.h"
#include "tests/leesgevallen.h"

namespace {

std::string beschadigd(const std::string& naam, const std::string& soort)
{
    return "Het bestand " + naam + " is beschadigd of is geen " + soort + "; het is niet gelezen";
}

} // namespace

TEST(Leesgevallen, TreesAndTables)
{
    // A text file is refused by all of them: its words read as counts,
    // lengths or positions no document has.
    toetsleesgevallen({.naam = "proef.TRE",
                       .goed = tboom().alsstream().alsvector(),
                       .lees = leesdocumentvan<tboom>(),
                       .beschadigd = beschadigd("proef.TRE", "boomdiagram"),
                       // The number of steps.
                       .beschadig = [](auto& b) { zeti32op(b, 1, 1000); },
                       .anderesoort = tekstbestandbytes});
    // The free tree reads a newer version as its own.
    tfreeboom vrij;
    vrij.maakstandaard(2, 2);
    toetsleesgevallen({.naam = "proef.tree",
                       .goed = vrij.alsstream().alsvector(),
                       .lees = leesdocumentvan<tfreeboom>(),
                       .versie = 2,
                       .bijnieuwer = tleessoort::gelezen,
                       .beschadigd = beschadigd("proef.tree", "vrij boomdiagram"),
                       // The root's place, far outside the drawing.
                       .beschadig = [](auto& b) { zeti32op(b, 4, 1 << 30); },
                       .anderesoort = tekstbestandbytes});
    toetsleesgevallen({.naam = "proef.crs",
                       .goed = tvulmat(2, 3).alsstream().alsvector(),
                       .lees = leesdocumentvan<tvulmat>(),
                       .beschadigd = beschadigd("proef.crs", "kruistabel"),
                       .beschadig = [](auto& b) { zeti32op(b, 0, 0); },
                       .anderesoort = tekstbestandbytes});
    toetsleesgevallen({.naam = "proef.qxf",
                       .goed = tfrektabel().alsstream().alsvector(),
                       .lees = leesdocumentvan<tfrektabel>(),
                       .beschadigd = beschadigd("proef.qxf", "frequentieraster"),
                       // The first name, longer than a short text can be.
                       .beschadig = [](auto& b) { zeti32op(b, 0, 1000); },
                       .anderesoort = tekstbestandbytes});
    toetsleesgevallen({.naam = "proef.par",
                       .goed = tsimpmat().alsstream().alsvector(),
                       .lees = leesdocumentvan<tsimpmat>(),
                       .beschadigd = beschadigd("proef.par", "tabelpaar"),
                       .beschadig = [](auto& b) { zeti32op(b, 4, 3); },
                       .anderesoort = tekstbestandbytes});
}
