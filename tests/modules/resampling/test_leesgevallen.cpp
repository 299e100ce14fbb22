// The ".boot" and ".roll" readers refuse newer, damaged, short, empty and
// foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "modules/resampling/resampledoc.h"
#include "tests/leesgevallen.h"

TEST(Leesgevallen, BootstrapAndRandomisation)
{
    // The first list's count, far beyond the file.
    const auto lijst = [](auto& b) { zeti32op(b, 4, 1 << 28); };
    toetsleesgevallen({.naam = "proef.boot",
                       .goed = geschrevenbytes(tboot()),
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return tboot::leesdocument(s, n, fout) != nullptr; },
                       .versie = 2,
                       .bijnieuwer = tleessoort::waarschuwing,
                       .beschadigd = "Het bestand proef.boot is beschadigd of is geen bootstrapbestand; het is niet gelezen",
                       .beschadig = lijst,
                       // Three lists and a count, where eight lists belong.
                       .anderesoort = geschrevenbytes(troll())});
    toetsleesgevallen({.naam = "proef.roll",
                       .goed = geschrevenbytes(troll()),
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return troll::leesdocument(s, n, fout) != nullptr; },
                       .versie = 2,
                       .bijnieuwer = tleessoort::waarschuwing,
                       .beschadigd =
                           "Het bestand proef.roll is beschadigd of is geen randomisatiebestand; het is niet gelezen",
                       .beschadig = lijst,
                       .anderesoort = tekstbestandbytes});
}
