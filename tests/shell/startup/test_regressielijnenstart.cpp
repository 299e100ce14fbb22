// Tiles 5010, 5022, 5026 and 5027 through the dispatcher: the
// regression-lines window on the page of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "core/toeval.h"
#include "modules/regression/ui/regresptform.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

// Each of the four tiles is started in turn, and its window must open on the page that belongs to
// that code, with the full set of pages present.
class Regressielijnenstart : public tstartproef {};

TEST_F(Regressielijnenstart, EachTileOpensItsPage)
{
    const tvastzaad vast(3);
    koppelmodules();
    const std::pair<int32_t, int> tegels[] = {
        {5010, paginapunten}, {5022, paginagemiddelde}, {5026, paginasimulatie}, {5027, paginaresiduen}};
    for (auto [code, verwacht] : tegels) {
        ASSERT_TRUE(modulebeschikbaar(code)) << code;
        // Reset for each tile to values no opened window gives, so a tile that opens nothing fails
        // both checks below.
        int pagina = -1, paginas = 0;
        bijdialoog([&](QDialog* d) {
            auto* v = dynamic_cast<TregresptForm*>(d);
            ASSERT_NE(v, nullptr);
            // Read while the window is open, as v must not be used after the close.
            pagina = v->huidigepagina();
            paginas = v->PageControl1->count();
            d->close();
        });
        startmodule(code);
        EXPECT_EQ(pagina, verwacht) << code;
        EXPECT_EQ(paginas, regresptpaginas) << code;
    }
}
