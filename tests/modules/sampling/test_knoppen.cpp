// Every button of the sampling windows, pressed once.
#include <gtest/gtest.h>

#include "modules/sampling/ui/samplingkoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Samplingknoppen, EveryWindowTakesEveryButton)
{
    koppelsampling();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {2004, "Steekproevenverdeling"},
        {2010, "Steekproeven uit twee populaties"},
        {3003, "Betrouwbaarheidsintervallen"},
        {5016, "Steekproeven uit ja-nee populatie"},
    });
}
