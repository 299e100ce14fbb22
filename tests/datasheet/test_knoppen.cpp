// Every button and menu item of the data sheet, in both modes, pressed once.
#include <gtest/gtest.h>

#include "datasheet/ui/startdatablad.h"
#include "tests/knoppenhulp.h"

TEST(Databladknoppen, EveryItemOfBothModes)
{
    // "Hoofdmenu" closes the sheet for the start menu.
    drukalleknoppen(std::vector<tknoppenmodule>{
        {1000, "Data analyse", "", -1, [](const tmodulestart&) { toondatablad(false); }, {"Hoofdmenu"}},
        {7000, "Zorovuze", "", -1, [](const tmodulestart&) { toondatablad(true); }, {"Hoofdmenu"}},
    });
}
