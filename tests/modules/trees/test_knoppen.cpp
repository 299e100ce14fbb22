// Every button of the tree and table windows, pressed once.
#include <gtest/gtest.h>

#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/kruistabelkoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Boomknoppen, EveryWindowTakesEveryButton)
{
    koppelbomen();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {6001, "Regelmatig boomdiagram"},
        {6005, "Vrij boomdiagram"},
        {6006, "Vaasmodel"},
        {6007, "Frequentie-raster"},
        {6008, "Call and put option"},
        {6009, "Kruistabel analyse", "", -1, startkruistabel},
        {6014, "Kruistabellen vergelijken"},
    });
}
