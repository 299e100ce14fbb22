// The ".ball" and ".spin" readers refuse newer, damaged, short, empty and
// foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "core/toeval.h"
#include "tests/leesgevallen.h"
#include "modules/generators/spinner.h"

TEST(Leesgevallen, BallsAndSpinners)
{
    const tvastzaad vast(1);
    const auto telkleuren = [](auto& b) { zeti32op(b, 4, 1 << 20); };
    toetsleesgevallen({.naam = "proef.ball",
                       .goed = geschrevenbytes(tball()),
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return tball::leesdocument(s, n, false, fout) != nullptr; },
                       .versie = 3,
                       .beschadigd = "Het bestand proef.ball is beschadigd of is geen ballenbak; het is niet gelezen.",
                       .beschadig = telkleuren,
                       .anderesoort = tekstbestandbytes});
    // A ball file ends where a spinner's own fields begin.
    toetsleesgevallen({.naam = "proef.spin",
                       .goed = geschrevenbytes(tspinner()),
                       .lees = [](MemoryStream& s, const std::string& n,
                                  std::string& fout) { return tspinner::leesdocument(s, n, true, fout) != nullptr; },
                       .versie = 3,
                       .beschadigd = "Het bestand proef.spin is beschadigd of is geen spinner; het is niet gelezen.",
                       .beschadig = telkleuren,
                       .anderesoort = geschrevenbytes(tball())});
}
