// The ".sim" and ".dst" readers refuse newer, damaged, short, empty and
// foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "formula/functielijst.h"
#include "formula/simulatie.h"
#include "tests/leesgevallen.h"

TEST(Leesgevallen, ExperimentsAndDistributionSets)
{
    const auto sim = geschrevenbytes(tsimulatie());
    toetsleesgevallen({.naam = "proef.sim",
                       .goed = sim,
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return tsimulatie::leesdocument(s, n, fout) != nullptr; },
                       .versie = 6,
                       .bijnieuwer = tleessoort::waarschuwing,
                       .beschadigd = "Het bestand proef.sim is beschadigd of is geen toevalsexperiment; het is niet gelezen",
                       // The number of formulas, far beyond the file.
                       .beschadig = [](auto& b) { zeti32op(b, 8, 1 << 28); },
                       .anderesoort = tekstbestandbytes});
    // Six bounds and a count; no version word.
    toetsleesgevallen({.naam = "proef.dst",
                       .goed = geschrevenbytes(tfunctielijst()),
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return tfunctielijst::leesdocument(s, n, fout) != nullptr; },
                       .beschadigd = "Het bestand proef.dst is beschadigd of is geen verdelingenbestand; het is niet gelezen",
                       .beschadig = [](auto& b) { zeti32op(b, 60, 1000); },
                       .anderesoort = tekstbestandbytes});
}
