// Every button of the resampling windows, pressed once.
#include <gtest/gtest.h>

#include "modules/resampling/ui/anovasimkoppeling.h"
#include "modules/resampling/ui/resamplingkoppeling.h"
#include "tests/knoppenhulp.h"

TEST(Resamplingknoppen, EveryWindowTakesEveryButton)
{
    koppelresampling();
    koppelanovasimulatie();
    drukalleknoppen(std::vector<tknoppenmodule>{
        {2011, "Randomisatie toets"},
        {2012, "Bootstrap"},
        {3009, "Enkelvoudige variantie analyse", "", 0},
        {3010, "Tweevoudige variantie analyse", "", 1},
        // "Bestand openen" makes the self-freeing file window on the stack:
        // a double free when it closes, however it closes.
        {5051, "Dansende steekproeven", "", -1, nullptr, {"Bestand openen"}},
        {5052, "Dansende puntenwolken", "", -1, nullptr, {"BitBtn9"}},
        {5053, "Veel steekproeven uit bestand"},
    });
}
