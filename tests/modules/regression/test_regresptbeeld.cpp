// What the simulation, residual and regression-to-the-mean pages show when
// a model field is typed into: a value the field refuses changes nothing
// shown, Enter draws no new sample, and a model the page cannot compute
// leaves no equations of an older model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "core/toeval.h"
#include "modules/regression/ui/regresptform.h"
#include "platform/rvspinedit.h"
#include "tests/meldingvanger.h"
#include "tests/modules/regression/regresptvensterhulp.h"
#include "tests/veldenproef.h"
#include "tests/vensterteksten.h"

TEST(Regresptbeeld, ARefusedValueOrEnterChangesNothingShown)
{
    const tvastzaad vast(4242);
    auto v = openregresptvenster(1200, 700);
    for (const int pagina : {paginasimulatie, paginaresiduen, paginagemiddelde}) {
        SCOPED_TRACE(pagina);
        v->zetpagina(pagina);
        vensterteksten(*v); // the first paint settles the layout
        for (QAbstractSpinBox* veld : v->findChildren<QAbstractSpinBox*>()) {
            if (!veld->isVisibleTo(v.get()) || !veld->isEnabled())
                continue;
            for (const char* invoer : veldinvoer) {
                SCOPED_TRACE(veld->objectName().toStdString() + " <- \"" + invoer + "\"");
                const QString waarde = veld->text();
                const auto voor = vensterteksten(*v);
                tmeldingvanger meldingen;
                veldtyp(veld, QString::fromUtf8(invoer));
                if (veld->text() == waarde) {
                    const auto na = vensterteksten(*v);
                    EXPECT_TRUE(na == voor) << tekstverschil(voor, na);
                }
            }
        }
    }
}

// A deviation of 0 gives no model: its equations are cleared, and come back
// with a deviation above 0.
TEST(Regresptbeeld, NoModelEquationsWithoutSpread)
{
    const tvastzaad vast(4242);
    auto v = openregresptvenster(1200, 700);
    v->zetpagina(paginagemiddelde);
    QApplication::processEvents();
    tmeldingvanger meldingen;
    ASSERT_FALSE(v->Label26->text().isEmpty());
    const QString r = v->Label20->text();
    veldtyp(v->RVSpinEdit4, "0");
    EXPECT_EQ(v->RVSpinEdit4->Value(), 0);
    for (QLabel* l : {v->Label20, v->Label26, v->Label27})
        EXPECT_TRUE(l->text().isEmpty()) << l->text().toStdString();
    veldtyp(v->RVSpinEdit4, "10");
    EXPECT_EQ(v->Label20->text(), r);
    // Talent 10 and luck 15: r = 100 / (100 + 225).
    EXPECT_NE(v->Label20->text().indexOf(QStringLiteral("0.3077")), -1) << v->Label20->text().toStdString();
}
