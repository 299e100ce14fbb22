// Every button and menu item of the survey windows, pressed once.
#include <gtest/gtest.h>

#include "survey/ui/enquetekoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Enqueteknoppen, EveryWindowTakesEveryButton)
{
    drukalleknoppen(std::vector<tknoppenmodule>{
        {8002, "Enquête ontwerpen", "", -1, startenqueteontwerp},
        {8006, "Enquête afnemen en analyseren", "", -1, startenqueteafnemen},
        {8007, "Enquête op het web", "", -1, startenqueteweb},
    });
}
