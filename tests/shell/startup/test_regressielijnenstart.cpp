// Tile 5010 through the dispatcher: the regression-lines window on "Punten".
#include <gtest/gtest.h>

#include <QApplication>

#include "core/toeval.h"
#include "modules/regression/ui/regresptform.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

class Regressielijnenstart : public tstartproef {};

TEST_F(Regressielijnenstart, Tile5010OpensOnThePointsPage)
{
    const tvastzaad vast(3);
    koppelmodules();
    ASSERT_TRUE(modulebeschikbaar(5010));
    // The lesson's simulation pages are not in this version yet.
    for (int32_t code : {5022, 5026, 5027})
        EXPECT_FALSE(modulebeschikbaar(code)) << code;
    int pagina = -1;
    bijdialoog([&](QDialog* d) {
        auto* v = dynamic_cast<TregresptForm*>(d);
        ASSERT_NE(v, nullptr);
        pagina = v->huidigepagina();
        d->close();
    });
    startmodule(5010);
    EXPECT_EQ(pagina, paginapunten);
}
