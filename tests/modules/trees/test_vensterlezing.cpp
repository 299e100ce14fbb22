// The frequency grid window keeps its grid when a ".qxf" file is refused:
// the message once, the grid, its name and its picture as they were.
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>
#include <utility>

#include "modules/trees/frektabel.h"
#include "output/ui/bestandskeuze.h"
#include "modules/trees/ui/rasterform.h"
#include "tests/vensterleesgevallen.h"

TEST(Vensterlezing, FrequencyGrid)
{
    const tbewaard<tfrektabel> bewaard(huidigraster);
    {
        TRasterform f;
        f.setWindowState(Qt::WindowNoState);
        f.resize(1300, 700);
        f.prepareform();
        f.show();
        tfrektabel goed;
        goed.maakraster(3, 4, false);
        toetsvensterleesgevallen(
            {.naam = "proef.qxf",
             .goed = goed.alsstream().alsvector(),
             .lees = {},
             .beschadigd = "Het bestand proef.qxf is beschadigd of is geen frequentieraster; het is niet gelezen",
             // The first name, longer than a short text can be.
             .beschadig = [](auto& b) { zeti32op(b, 0, 1000); },
             .anderesoort = tekstbestandbytes},
            {.venster = &f,
             .open = [&](const std::string& p) { return openmetknop(huidigraster, p, [&] { f.SpeedButton5Click(); }); },
             .document = [] { return huidigraster->alsstream().alsvector(); },
             .rest = [] { return huidigraster->bestandsnaam; }});
    }
}
