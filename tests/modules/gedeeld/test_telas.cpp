#include <gtest/gtest.h>

#include "modules/gedeeld/telas.h"

// Worked by hand: the next multiple strictly above the count, so a count on
// a multiple goes one step up; the step changes at 30 and at 80.
TEST(Telas, TopIsTheNextMultipleOfTheStepForTheCount)
{
    struct {
        int32_t grootste, stap, top;
    } const gevallen[] = {
        {0, 50, 5},     {4, 50, 5},     {5, 50, 10},    {29, 50, 30},   {30, 50, 50},
        {49, 50, 50},   {50, 50, 75},   {79, 50, 100},  {80, 50, 100},  {99, 50, 100},
        {100, 50, 150}, {249, 50, 250}, {79, 100, 100}, {80, 100, 100}, {100, 100, 200},
        {250, 100, 300},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(telastop(g.grootste, g.stap), g.top) << g.grootste << " " << g.stap;
    EXPECT_EQ(telastop(120), 150);
}
