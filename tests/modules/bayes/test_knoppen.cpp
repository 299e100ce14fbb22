// Every button of the Bayes and choosing windows, pressed once.
#include <gtest/gtest.h>

#include "modules/bayes/ui/bayeskoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Bayesknoppen, EveryWindowTakesEveryButton)
{
    drukalleknoppen(std::vector<tknoppenmodule>{
        {6015, "Bayes", "", -1, startbayes},
        {6019, "Kiezen", "", -1, startkiezen},
    });
}
