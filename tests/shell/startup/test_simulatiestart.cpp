// Tiles 5001 and 5002 through the dispatcher: the coin and dice windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/muntenform.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/shell/startup/starthulp.h"

class Simulatiestart : public tstartproef {};

TEST_F(Simulatiestart, MuntenEnDobbelstenenOpenHunVenster)
{
    koppelmodules();
    for (int32_t code : {5001, 5002}) {
        ASSERT_TRUE(modulebeschikbaar(code)) << code;
        std::string titel;
        bijdialoog([&](QDialog* d) {
            if (auto* m = dynamic_cast<Tmuntenform*>(d))
                titel = m->titellabel->text().toStdString();
            else if (auto* b = dynamic_cast<Tdobbelenform*>(d))
                titel = b->titellabel->text().toStdString();
            d->close();
        });
        startmodule(code);
        EXPECT_EQ(titel, code == 5001 ? "Munten gooien" : "Dobbelstenen gooien");
        EXPECT_TRUE(meldingen.empty());
    }
}
