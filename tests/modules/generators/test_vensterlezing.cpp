// The ball box window keeps its box when a ".ball" file is refused: the
// message once, the box, its name and its picture as they were.
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>
#include <utility>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/generators/ballenbak.h"
#include "modules/generators/ui/ballenform.h"
#include "output/ui/bestandskeuze.h"
#include "tests/core/testloper.h"
#include "tests/testmaat.h"
#include "tests/vensterleesgevallen.h"

// Runs the shared window-reading cases against a shown ball box form. The cases get the bytes of a
// good box with aantalkeer 7, the message for a damaged file, and callbacks that open a file
// through SpeedButton5Click, write out the box in baldata and give its file name. The form works
// on globals, so huidigesetup points at a local setup meanwhile and is put back last.
TEST(Vensterlezing, BallBox)
{
    const tvastzaad vast(1);
    tsetup eigen;
    tsetup* oudsetup = huidigesetup;
    huidigesetup = &eigen;
    const tbewaard<tball> bewaard(baldata);
    {
        // The form holds the address of klok, so klok is declared first and outlives it; the block
        // ends both before huidigesetup goes back.
        ttestklok klok;
        Tballenform f(nullptr, std::make_unique<ttesttikbron>(), &klok);
        // f lives on the stack, so Qt may not delete it on closing.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        toonoptestmaat(f);
        tball goed;
        goed.aantalkeer = 7;
        toetsvensterleesgevallen(
            {.naam = "proef.ball",
             .goed = geschrevenbytes(goed),
             .lees = {},
             .versie = 3,
             .beschadigd = "Het bestand proef.ball is beschadigd of is geen ballenbak; het is niet gelezen.",
             .beschadig = [](auto& b) { zeti32op(b, 4, 1 << 20); },
             .anderesoort = tekstbestandbytes},
            {.venster = &f,
             .open = [&](const std::string& p) { return openmetknop(baldata, p, [&] { f.SpeedButton5Click(); }); },
             .document = [] { return geschrevenbytes(*baldata); },
             .rest = [] { return baldata->bestandsnaam; }});
    }
    huidigesetup = oudsetup;
}
