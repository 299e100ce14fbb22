// The distributions window behind its module codes: the dispatcher's row
// gives each its title and page, and only 2003 its set buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "modules/distributions/ui/verdelingsvenster.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/resourcesform.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

namespace {
// Six module codes share one distributions window, and each code decides the title and the page it
// opens on. Every code is started through the dispatcher, and a callback set beforehand checks the
// window while it is open and then closes it, so that the next code can start.
class Verdelingkoppeling : public tstartproef {};

TEST_F(Verdelingkoppeling, TilesOpenTheirPageWithTheirTitle)
{
    koppelmodules();
    struct geval {
        int32_t code;
        const char* titel;
        int pagina;
    };
    for (const geval g : {geval{2001, "Binomiale verdeling", 0}, geval{2002, "Normale verdeling", 3},
                          geval{2003, "Diverse verdelingen", 5}, geval{2005, "Hypergeometrische verdeling", 1},
                          geval{2006, "Poissonverdeling", 2}, geval{2007, "Centrale Limietstelling", 6}}) {
        ASSERT_TRUE(modulebeschikbaar(g.code));
        // Fresh for each code, so that a tile that opens nothing is not covered by the one before
        // it.
        bool gezien = false;
        bijvenster<Tverdelingsform>(gezien, [&](Tverdelingsform* v) {
            EXPECT_EQ(v->titellabel->text().toStdString(), g.titel);
            EXPECT_EQ(v->huidigepagina(), g.pagina);
            // Has to be asked before the close, as a closed window shows no buttons.
            EXPECT_EQ(v->SpeedButton1->isVisible(), g.code == 2003);
            v->close();
        });
        startmodule(g.code);
        EXPECT_TRUE(gezien) << g.code;
    }
    EXPECT_TRUE(meldingen.empty());
}

} // namespace
