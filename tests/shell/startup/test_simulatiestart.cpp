// Tiles 5001 and 5002 through the dispatcher: the coin and dice windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/muntenform.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

// Tiles 5001 and 5002 are started through the dispatcher once the modules are linked, and each
// window is recognised by the text of its title label.
class Simulatiestart : public tstartproef {};

TEST_F(Simulatiestart, MuntenEnDobbelstenenOpenHunVenster)
{
    koppelmodules();
    toetstegels({{5001, "Munten gooien"}, {5002, "Dobbelstenen gooien"}}, titellabelvan<Tmuntenform, Tdobbelenform>);
}
