// The ".sample", ".sample2" and ".prop" readers refuse newer, damaged,
// short, empty and foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "core/toeval.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/janeedocument.h"
#include "tests/leesgevallen.h"

TEST(Leesgevallen, SamplingFiles)
{
    const tvastzaad vast(1);
    const auto steekproef = [](tsamplingsoort soort) {
        return [soort](MemoryStream& s, const std::string& n, std::string& fout) {
            return tdistsampling::leesdocument(s, n, soort, fout) != nullptr;
        };
    };
    const auto sample = geschrevenbytes(tdistsampling());
    const auto prop = geschrevenbytes(tprop());
    // The shape of the population, beyond the list.
    const auto vorm = [](auto& b) { zeti32op(b, 4, 10); };
    for (const auto& [naam, soort] : {std::pair{"proef.sample", tsamplingsoort::een},
                                      std::pair{"proef.sample2", tsamplingsoort::twee}})
        toetsleesgevallen({.naam = naam,
                           .goed = sample,
                           .lees = steekproef(soort),
                           .versie = 5,
                           .bijnieuwer = tleessoort::waarschuwing,
                           .beschadigd = std::string("Het bestand ") + naam +
                                         " is beschadigd of is geen steekproevenbestand; het is niet gelezen",
                           .beschadig = vorm,
                           // A proportion file is shorter than any sampling file.
                           .anderesoort = prop});
    // The sample size, at the fields' sixth place.
    const auto omvang = [](auto& b) { zeti32op(b, 21, 0); };
    toetsleesgevallen(
        {.naam = "proef.prop",
         .goed = prop,
         .lees = [](MemoryStream& s, const std::string& n,
                    std::string& fout) { return tprop::leesdocument(s, n, fout) != nullptr; },
         .versie = 3,
         .bijnieuwer = tleessoort::waarschuwing,
         .beschadigd = "Het bestand proef.prop is beschadigd of is geen ja-nee steekproevenbestand; het is niet gelezen",
         .beschadig = omvang,
         .anderesoort = sample,
         .anderesoortnieuwer = true});
}
