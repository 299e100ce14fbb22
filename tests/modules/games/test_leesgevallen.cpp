// The ".dt", ".games", ".mrk" and ".mixed" readers refuse newer, damaged,
// short, empty and foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/games/markov/markov.h"
#include "modules/games/mixed/mixedspel.h"
#include "tests/bestandsbytes.h"
#include "tests/leesgevallen.h"

namespace {

std::vector<uint8_t> spelbytes(const std::string& pad) { return leesbytes(std::string(QBX_TESTDATA) + "/" + pad); }

} // namespace

TEST(Leesgevallen, GameDocuments)
{
    // The decision tree reads its version word without checking it.
    toetsleesgevallen({.naam = "proef.dt",
                       .goed = spelbytes("beslis/voorbeeld.dt"),
                       .lees = leesdocumentvan<tbeslisboom>(),
                       .beschadigd = "Het bestand proef.dt is beschadigd of is geen beslisboom; het is niet gelezen",
                       .beschadig = [](auto& b) { b = spelbytes("beslis/kapot_telling.dt"); },
                       .anderesoort = tekstbestandbytes});
    // A newer set of game trees reads as the current version.
    toetsleesgevallen({.naam = "proef.games",
                       .goed = spelbytes("spelboom/versie3.games"),
                       .lees = leesdocumentvan<tgamesarray>(),
                       .versie = 3,
                       .bijnieuwer = tleessoort::gelezen,
                       .beschadigd = "Het bestand proef.games is beschadigd of is geen spelboom; het is niet gelezen",
                       // A set without trees.
                       .beschadig = [](auto& b) { zeti32op(b, 4, 0); },
                       .anderesoort = tekstbestandbytes});
    toetsleesgevallen(
        {.naam = "proef.mrk",
         .goed = spelbytes("markov/versie3.mrk"),
         .lees = leesdocumentvan<varsmarkov::tmatricen>(),
         .versie = 3,
         .bijnieuwer = tleessoort::waarschuwing,
         .beschadigd = "Het bestand proef.mrk is beschadigd of is geen bestand met Markov-matrices; het is niet gelezen",
         .beschadig = [](auto& b) { zeti32op(b, 4, -1); },
         .anderesoort = tekstbestandbytes});
    // A payoff text longer than a short text can be.
    toetsleesgevallen({.naam = "proef.mixed",
                       .goed = tmixed().alsstream().alsvector(),
                       .lees = leesdocumentvan<tmixed>(),
                       .beschadigd = "Het bestand proef.mixed is niet gelezen. Het bestand is geen volledig spel: het "
                                     "is te kort of beschadigd.",
                       .beschadig = [](auto& b) { zeti32op(b, 0, 1000); },
                       .anderesoort = tekstbestandbytes});
}
