// Every button of the regression-lines windows, pressed once.
#include <gtest/gtest.h>

#include "modules/regression/ui/regresptstart.h"
#include "tests/knoppenhulp.h"

// Gives drukalleknoppen four rows that share the start function startregrespt and differ in
// number, title and fourth value (0, 4, 2 and 3).
TEST(Regressieknoppen, EveryWindowTakesEveryButton)
{
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5010, "Regressielijnen", "", 0, startregrespt},
        {5022, "Regressie naar het gemiddelde", "", 4, startregrespt},
        {5026, "Regressie: simulatie", "", 2, startregrespt},
        {5027, "Regressie: plot residuen", "", 3, startregrespt},
    });
}
