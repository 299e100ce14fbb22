// Every button of the game windows, pressed once.
#include <gtest/gtest.h>

#include "modules/games/ui/gameskoppeling.h"
#include "tests/knoppenhulp.h"

// The five rows give the shared button helper a number, a title and a start function for each
// games window; the helper does the pressing.
TEST(Gamesknoppen, EveryWindowTakesEveryButton)
{
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5030, "Mixed Strategies", "", -1, startmixed},
        {5031, "Cournot duopoly", "", -1, startcournot},
        {6004, "Markov en Leslie matrices", "", -1, startmarkov},
        {6012, "Beslisbomen", "", -1, startbeslis},
        {6013, "Spelbomen", "", -1, startspelbomen},
    });
}
