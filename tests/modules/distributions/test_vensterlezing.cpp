// The "Verdelingen" page keeps its set when a ".dst" file is refused: the
// message once, the set and the picture as they were.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "core/verdeling.h"
#include "core/vars.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "modules/distributions/verdelingenset.h"
#include "tests/vensterleesgevallen.h"

TEST(Vensterlezing, DistributionSet)
{
    const char teken = systeemdecimaalteken;
    systeemdecimaalteken = '.';
    {
        Tverdelingsform v;
        v.setAttribute(Qt::WA_DeleteOnClose, false);
        v.prepareform();
        v.zetpagina(verdelingenpagina);
        v.toonverdelingenknoppen();
        v.show();
        tfunctielijst goed;
        auto b = std::make_unique<tverdeling>();
        b->soort = verdelingBinomiaal;
        b->geheel1 = 10;
        b->reeel1 = 0.5L;
        goed.Add(std::move(b));
        toetsvensterleesgevallen(
            {.naam = "proef.dst",
             .goed = geschrevenbytes(goed),
             .lees = {},
             .beschadigd = "Het bestand proef.dst is beschadigd of is geen verdelingenbestand; het is niet gelezen",
             // More distributions than the file holds, after the six bounds.
             .beschadig = [](auto& b) { zeti32op(b, 60, 1000000); },
             .anderesoort = tekstbestandbytes},
            {.venster = &v,
             .open = [&](const std::string& p) { return v.laadverdelingen(p); },
             .document = [&] { return geschrevenbytes(v.verdelingen()); }});
    }
    systeemdecimaalteken = teken;
}
