// Every number field of the chance simulation windows with what a new user
// types: letters, nothing, a decimal comma and point, 0, a negative and a
// huge value. Each is taken or refused, the field then shows what is in
// force, and a value is taken only when typed in full.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

#include <memory>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/fruitspeelform.h"
#include "modules/simulations/ui/galtonform.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/regenform.h"
#include "modules/simulations/ui/reserveringenform.h"
#include "modules/simulations/ui/rokenform.h"
#include "modules/simulations/ui/roosterform.h"
#include "modules/simulations/ui/rouletteform.h"
#include "modules/simulations/ui/rrform.h"
#include "modules/simulations/ui/slimform.h"
#include "modules/simulations/ui/snackbarform.h"
#include "tests/core/testloper.h"
#include "tests/veldenproef.h"

namespace {

const tproefvenster vensters[] = {
    {"Munten", proefmetloper<Tmuntenform>},
    {"Dobbelstenen", proefmetloper<Tdobbelenform>},
    {"Roken", proefmetloper<Tsigaretform>},
    {"Reserveringen", proefmetloper<Tshownoshowform>},
    {"Snackbar", proefmetloper<Tshowsnackform>},
    {"Roulette", proefmetloper<Tshowrouletteform>},
    {"Fruitautomaat", proefmetloper<Tspeelfruitform>},
    {"RandomizedResponse", proefmetloper<Trrform>},
    {"Toevalsregen", proefmetloper<Tregenform>},
    {"Galton", proefmetloper<Tgaltonform>},
    {"Rooster", proefmetloper<TroosterForm>},
    {"Tellen", proefzonderloper<Tslimform>},
};

} // namespace

TEST(Simulatievelden, EveryWindowTakesOrRefusesWhatIsTyped)
{
    tsetup eigen;
    tsetup* oud = huidigesetup;
    huidigesetup = &eigen;
    proefvensters(vensters);
    huidigesetup = oud;
}

// A number still being typed when Start is clicked (the tool button takes
// no focus, so the field is not left) is the number the run uses.
TEST(Simulatievelden, StartRunsWithTheNumberBeingTyped)
{
    const tvastzaad vast(1);
    ttestklok klok;
    {
        Tregenform f(nullptr, std::make_unique<ttesttikbron>(), &klok);
        f.prepareform();
        veldinvullen(f.SpinEdit1, QStringLiteral("12"));
        f.loper.startsimuleren();
        EXPECT_EQ(f.model.rijen(), 12);
        EXPECT_EQ(f.Label1->text().toInt(), 12 * f.SpinEdit2->value());
        f.loper.stopsimuleren();
    }
    {
        Tshowsnackform f(nullptr, std::make_unique<ttesttikbron>(), &klok);
        f.prepareform();
        veldinvullen(f.LMDSpinEdit3, QStringLiteral("7"));
        f.loper.startsimuleren();
        EXPECT_EQ(f.model.personeel(), 7);
        f.loper.stopsimuleren();
    }
}
