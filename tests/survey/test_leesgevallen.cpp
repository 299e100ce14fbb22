// The ".poll" reader refuses newer, damaged, short, empty and foreign files
// with its messages and gives no survey.
#include <gtest/gtest.h>

#include "survey/document/enquete.h"
#include "tests/leesgevallen.h"

TEST(Leesgevallen, Surveys)
{
    MemoryStream nieuw;
    enq::tenquete::maaknieuw()->schrijf(nieuw);
    toetsleesgevallen(
        {.naam = "proef.poll",
         .goed = nieuw.alsvector(),
         .lees = [](MemoryStream& s, const std::string& n,
                    std::string& fout) { return enq::tenquete::laad(s, n, fout) != nullptr; },
         .versie = 16,
         .bijnieuwer = tleessoort::waarschuwing,
         .nieuwer = "Dit bestand is aangemaakt met latere versie van Quibex.\r\nKan bestand niet laden.",
         // The reason follows in brackets.
         .beschadigd = "Het enquêtebestand proef.poll is beschadigd en kan niet worden geladen (",
         .beschadigdbegin = true,
         .beschadig = [](auto& b) { zeti32op(b, 0, 0); },
         .anderesoort = tekstbestandbytes});
}
