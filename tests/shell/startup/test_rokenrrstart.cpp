// Tiles 5003 and 5014 through the dispatcher: the smoking and the
// randomized-response windows, and the latter's "Tabel en boom" opening the
// cross-table tree window on the expected counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "datasheet/ui/vensterregister.h"
#include "modules/simulations/ui/rokenform.h"
#include "modules/simulations/ui/rrform.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/ui/tabelboomform.h"
#include "shell/base/overdracht.h"
#include "shell/base/startdocument.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

class RokenRRstart : public tstartproef {
public:
    void TearDown() override
    {
        // Other tests expect the registries as they were before.
        registreervenster(venster::kruistabelboom, nullptr);
        registreeroverdracht(overdracht::kruistabelboom, nullptr);
        registreerdocumentlezer(".crs", nullptr);
        tstartproef::TearDown();
    }
};

TEST_F(RokenRRstart, DeTegelsOpenenHunVenster)
{
    koppelmodules();
    toetstegels({{5003, "Roken"}, {5014, "Randomized Response"}}, titellabelvan<Tsigaretform, Trrform>);
}

TEST_F(RokenRRstart, TabelEnBoomOpentDeKruistabel)
{
    koppelmodules();
    const tvulmat* vorige = huidigekruistabel.get();
    bool boom = false;
    std::string rijnaam;
    ext cel = -1, totaal = -1;
    bijdialoog([&](QDialog* d) {
        auto* r = dynamic_cast<Trrform*>(d);
        ASSERT_NE(r, nullptr);
        bijdialoog([&](QDialog* b) {
            boom = dynamic_cast<Ttabelboomform*>(b) != nullptr;
            if (boom) {
                rijnaam = huidigekruistabel->rijnamen[2];
                cel = huidigekruistabel->aantallen[1][1];
                totaal = huidigekruistabel->aantallen[3][3];
            }
            b->close();
        });
        r->Button1->click();
        d->close();
    });
    startmodule(5014);
    EXPECT_TRUE(boom);
    // The defaults N = 100, p = 0.5, q = 0.3: (1 - q) N p = 35 real yes answers.
    EXPECT_EQ(rijnaam, "Altern. vraag");
    EXPECT_NEAR(static_cast<double>(cel), 35, 1e-12);
    EXPECT_NEAR(static_cast<double>(totaal), 100, 1e-12);
    EXPECT_EQ(huidigekruistabel.get(), vorige);
    EXPECT_TRUE(meldingen.empty());
}
