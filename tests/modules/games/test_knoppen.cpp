// Every button of the game windows, pressed once.
#include <gtest/gtest.h>

#include "modules/games/ui/gameskoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Gamesknoppen, EveryWindowTakesEveryButton)
{
    koppelgames();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5030, "Mixed Strategies"},
        {5031, "Cournot duopoly"},
        {6004, "Markov en Leslie matrices"},
        {6012, "Beslisbomen"},
        {6013, "Spelbomen"},
    });
}
