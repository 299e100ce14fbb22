// The ".bayes" and ".gok" readers refuse newer, damaged, short, empty and
// foreign files with their messages and give no document.
#include <gtest/gtest.h>

#include "modules/bayes/bayescat.h"
#include "modules/bayes/gok.h"
#include "tests/leesgevallen.h"

TEST(Leesgevallen, CategoryListsAndGuessingGames)
{
    tbayescatlist lijst;
    MemoryStream b;
    lijst.schrijfnaarstream(b);
    // One layout for every version, so a newer file reads too.
    toetsleesgevallen(
        {.naam = "proef.bayes",
         .goed = b.alsvector(),
         .lees = [](MemoryStream& s, const std::string& n,
                    std::string& fout) { return tbayescatlist::leesdocument(s, n, fout) != nullptr; },
         .versie = 2,
         .bijnieuwer = tleessoort::gelezen,
         .beschadigd = "Het bestand proef.bayes is beschadigd of is geen lijst met categorieën; het is niet gelezen.",
         .beschadig = [](auto& b) { zeti32op(b, 4, -1); },
         // Its text reads as a count of categories no file can hold.
         .anderesoort = tekstbestandbytes});
    toetsleesgevallen(
        {.naam = "proef.gok",
         .goed = tgok().alsstream().alsvector(),
         .lees = [](MemoryStream& s, const std::string& n,
                    std::string& fout) { return tgok::leesdocument(s, n, fout) != nullptr; },
         .versie = 1,
         .bijnieuwer = tleessoort::waarschuwing,
         .nieuwer = "File is made with a more recent version of Quibex",
         .beschadigd =
             "Het bestand proef.gok is beschadigd of is geen spel \"Kies de verdeling\"; het is niet gelezen",
         // The first list's count, far beyond the file.
         .beschadig = [](auto& b) { zeti32op(b, 4, 1 << 28); },
         .anderesoort = tekstbestandbytes});
}
