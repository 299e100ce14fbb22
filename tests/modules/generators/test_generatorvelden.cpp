// Every number field of the generator windows with what a new user types:
// letters, nothing, a decimal comma and point, 0, a negative and a huge
// value. Each is taken or refused, the field then shows what is in force,
// and a value is taken only when typed in full.
#include <gtest/gtest.h>

#include <QSpinBox>

#include <memory>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/generators/ui/ballenform.h"
#include "modules/generators/ui/geheugenform.h"
#include "modules/generators/ui/metronoomform.h"
#include "modules/generators/ui/reactieform.h"
#include "modules/generators/ui/spinnerform.h"
#include "modules/generators/ui/toevalform.h"
#include "tests/core/testloper.h"
#include "tests/veldenproef.h"

namespace {

const tproefvenster vensters[] = {
    {"Ballenbak", proefmetloper<Tballenform>},
    {"Spinner",
     [](const ttestklok& k) {
         auto f = std::make_unique<Tspinnerform>(
             nullptr, tspinnertimers{std::make_unique<ttesttikbron>(), std::make_unique<ttesttikbron>(), &k});
         f->prepareform();
         return std::unique_ptr<QWidget>(std::move(f));
     }},
    {"Randomgenerator", proefmetloper<Ttoevalform>},
    {"Memory",
     [](const ttestklok&) {
         auto f = std::make_unique<Tgeheugenform>(nullptr, std::make_unique<ttesttikbron>());
         f->prepareform();
         return std::unique_ptr<QWidget>(std::move(f));
     }},
    {"Metronoom",
     [](const ttestklok& k) {
         tmetronoomtimers t;
         t.timer1 = std::make_unique<ttesttikbron>();
         t.timer2 = std::make_unique<ttesttikbron>();
         t.klok = &k;
         t.toon = [](int, int) {};
         t.beep = [] {};
         auto f = std::make_unique<Tmetronoomform>(nullptr, std::move(t));
         f->prepareform();
         return std::unique_ptr<QWidget>(std::move(f));
     }},
    {"Reactiesnelheid",
     [](const ttestklok& k) {
         treactietimers t;
         t.timer1 = std::make_unique<ttesttikbron>();
         t.timer2 = std::make_unique<ttesttikbron>();
         t.klok = &k;
         auto f = std::make_unique<TreactieForm>(nullptr, std::move(t));
         f->prepareform();
         return std::unique_ptr<QWidget>(std::move(f));
     }},
};

} // namespace

TEST(Generatorvelden, EveryWindowTakesOrRefusesWhatIsTyped)
{
    tsetup* oud = huidigesetup;
    proefvensters(vensters);
    huidigesetup = oud;
}

// A number still being typed when Start is clicked (the tool button takes
// no focus, so the field is not left) is the number the run uses.
TEST(Generatorvelden, StartRunsWithTheNumberBeingTyped)
{
    const tvastzaad vast(1);
    ttestklok klok;
    Tspinnerform f(nullptr, tspinnertimers{std::make_unique<ttesttikbron>(), std::make_unique<ttesttikbron>(), &klok});
    f.prepareform();
    const int getypt = f.LMDSpinEdit1->value() == 3 ? 4 : 3;
    veldinvullen(f.LMDSpinEdit1, QString::number(getypt));
    f.startsimuleren();
    EXPECT_EQ(f.doc().aantalperkeer, getypt);
    f.stopsimuleren();
}
