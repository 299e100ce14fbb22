// The distributions window behind module codes 2001 and 2002: the
// dispatcher's row gives each its title and page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "modules/distributions/ui/verdelingsvenster.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/resourcesform.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

namespace {
class Verdelingkoppeling : public tstartproef {};
} // namespace

TEST_F(Verdelingkoppeling, TilesOpenTheirPageWithTheirTitle)
{
    koppelmodules();
    struct geval {
        int32_t code;
        const char* titel;
        int pagina;
    };
    for (const geval g : {geval{2001, "Binomiale verdeling", 0}, geval{2002, "Normale verdeling", 3}}) {
        ASSERT_TRUE(modulebeschikbaar(g.code));
        bool gezien = false;
        bijdialoog([&](QDialog* d) {
            auto* v = dynamic_cast<Tverdelingsform*>(d);
            ASSERT_NE(v, nullptr);
            gezien = true;
            EXPECT_EQ(v->titellabel->text().toStdString(), g.titel);
            EXPECT_EQ(v->huidigepagina(), g.pagina);
            v->close();
        });
        startmodule(g.code);
        EXPECT_TRUE(gezien) << g.code;
    }
    EXPECT_TRUE(meldingen.empty());
}
