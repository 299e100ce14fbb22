// Every button of every simulation window, pressed once.
#include <gtest/gtest.h>

#include "modules/simulations/ui/simulatiekoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Simulatieknoppen, EveryWindowTakesEveryButton)
{
    koppelsimulaties();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5001, "Munten"},
        {5002, "Dobbelstenen"},
        {5003, "Roken"},
        {5004, "Reserveringen"},
        {5006, "Snackbar"},
        {5007, "Monopoly"},
        {5008, "Roulette"},
        {5009, "Fruit-automaat"},
        {5011, "De computer voorspelt"},
        {5013, "Banken"},
        {5014, "Randomized response"},
        {5017, "Toevalsregen"},
        {5021, "Counties"},
        {6002, "Bord van Galton"},
        {6003, "Roosterdiagram"},
        {6010, "Slim tellen: groepjes", "", 1},
        {6011, "Slim tellen", "", 0},
    });
}
