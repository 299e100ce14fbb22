// Every button of the Bayes and choosing windows, pressed once.
#include <gtest/gtest.h>

#include "modules/bayes/ui/bayeskoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Bayesknoppen, EveryWindowTakesEveryButton)
{
    koppelbayes();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {6015, "Bayes"},
        {6019, "Kiezen"},
    });
}
