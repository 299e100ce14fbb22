// Every button of the tree and table windows, pressed once.
#include <gtest/gtest.h>

#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/kruistabelkoppeling.h"
#include "tests/knoppenhulp.h"

// Hands drukalleknoppen a list of seven windows, each entry pairing a number and a title with the
// start routine of that window; a window that is not listed here gets none of its buttons pressed.
TEST(Boomknoppen, EveryWindowTakesEveryButton)
{
    drukalleknoppen(std::vector<tknoppenmodule>{
        {6001, "Regelmatig boomdiagram", "", -1, startkansboom},
        {6005, "Vrij boomdiagram", "", -1, startvrijeboom},
        {6006, "Vaasmodel", "", -1, startvaas},
        {6007, "Frequentie-raster", "", -1, startraster},
        {6008, "Call and put option", "", -1, startoptie},
        {6009, "Kruistabel analyse", "", -1, startkruistabel},
        {6014, "Kruistabellen vergelijken", "", -1, startsimpson},
    });
}
