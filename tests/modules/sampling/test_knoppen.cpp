// Every button of the sampling windows, pressed once.
#include <gtest/gtest.h>

#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "modules/sampling/ui/trouwform.h"
#include "tests/knoppenhulp.h"

TEST(Samplingknoppen, EveryWindowTakesEveryButton)
{
    // The helper learns the windows only from this list, so a new sampling window needs its own
    // row, with its title and start function, before this test presses its buttons.
    drukalleknoppen(std::vector<tknoppenmodule>{
        {2004, "Steekproevenverdeling", "", -1, startsampling},
        {2010, "Steekproeven uit twee populaties", "", -1, startsampling2},
        {3003, "Betrouwbaarheidsintervallen", "", -1, starttrouw},
        {5016, "Steekproeven uit ja-nee populatie", "", -1, startsamplingprop},
    });
}
