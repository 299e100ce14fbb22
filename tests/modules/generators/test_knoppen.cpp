// Every button of the experiment and generator windows, pressed once.
#include <gtest/gtest.h>

#include "modules/generators/ui/ballenkoppeling.h"
#include "modules/generators/ui/experimentkoppeling.h"
#include "modules/generators/ui/spinnerform.h"
#include "modules/generators/ui/toevalform.h"
#include "tests/knoppenhulp.h"

TEST(Generatorknoppen, EveryWindowTakesEveryButton)
{
    koppelgenerators();
    koppelexperimenten();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5005, "Reactiesnelheid"},
        {5012, "Memory"},
        {5015, "Random generator", "", -1, starttoeval},
        {5020, "Metronoom"},
        {5025, "Ballenbak"},
        {5029, "Spinner", "", -1, startspinner},
    });
}
