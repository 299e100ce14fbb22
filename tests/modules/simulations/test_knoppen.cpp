// Every button of every simulation window, pressed once.
#include <gtest/gtest.h>

#include "modules/simulations/ui/bankenform.h"
#include "modules/simulations/ui/countiesform.h"
#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/fruitspeelform.h"
#include "modules/simulations/ui/galtonform.h"
#include "modules/simulations/ui/lerenform.h"
#include "modules/simulations/ui/monopolyform.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/regenform.h"
#include "modules/simulations/ui/reserveringenform.h"
#include "modules/simulations/ui/rokenform.h"
#include "modules/simulations/ui/roosterform.h"
#include "modules/simulations/ui/rouletteform.h"
#include "modules/simulations/ui/rrform.h"
#include "modules/simulations/ui/slimform.h"
#include "modules/simulations/ui/snackbarform.h"
#include "tests/knoppenhulp.h"

// The whole check is this table, handed over in one call: a simulation window without a row here
// is not pressed, so a new one needs its header above and a row below.
TEST(Simulatieknoppen, EveryWindowTakesEveryButton)
{
    // The fields are filled by position, and the second and third are both texts, so swapping
    // those two would still compile.
    drukalleknoppen(std::vector<tknoppenmodule>{
        {5001, "Munten", "", -1, startmunten},
        {5002, "Dobbelstenen", "", -1, startdobbelen},
        {5003, "Roken", "", -1, startroken},
        {5004, "Reserveringen", "", -1, startreserveringen},
        {5006, "Snackbar", "", -1, startsnackbar},
        {5007, "Monopoly", "", -1, startmonopoly},
        {5008, "Roulette", "", -1, startroulette},
        {5009, "Fruit-automaat", "", -1, startfruit},
        {5011, "De computer voorspelt", "", -1, startleren},
        {5013, "Banken", "", -1, startbanken},
        {5014, "Randomized response", "", -1, startrr},
        {5017, "Toevalsregen", "", -1, startregen},
        {5021, "Counties", "", -1, startcounties},
        {6002, "Bord van Galton", "", -1, startgalton},
        {6003, "Roosterdiagram", "", -1, startrooster},
        {6010, "Slim tellen: groepjes", "", 1, startslim},
        {6011, "Slim tellen", "", 0, startslim},
    });
}
