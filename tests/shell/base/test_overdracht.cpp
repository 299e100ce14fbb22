#include <gtest/gtest.h>

#include <QWidget>

#include "shell/base/overdracht.h"
#include "tests/meldingvanger.h"

namespace {

class Overdracht : public ::testing::Test {
protected:
    // Other tests of this binary link the modules in, which registers the name.
    void SetUp() override { registreeroverdracht(overdracht::kruistabelboom, nullptr); }
    void TearDown() override { registreeroverdracht(overdracht::kruistabelboom, nullptr); }
};

TEST_F(Overdracht, BeforeRegistrationTheRequestIsNotInThisVersion)
{
    tmeldingvanger vanger;
    toverdracht w;
    w.tabel.rijnamen = {"Ja"};
    EXPECT_FALSE(overdrachtbestaat(overdracht::kruistabelboom));
    EXPECT_FALSE(openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse"));
    ASSERT_EQ(vanger.meldingen.size(), 1u);
    EXPECT_EQ(vanger.meldingen[0].tekst, "\"Kruistabel analyse\" is nog niet beschikbaar in deze versie.");
    EXPECT_EQ(vanger.meldingen[0].type, mtInformation);
}

TEST_F(Overdracht, TheRegisteredWindowOpensWithTheCallersValues)
{
    tmeldingvanger vanger;
    QWidget ouder;
    toverdracht w;
    w.ouder = &ouder;
    w.teksten["mu0"] = "7";
    w.getallen["n"] = 12;
    w.getallen["vastecategorien"] = 0;
    w.tabel = {"type vraag", "Ja of nee", {"Echte vraag", "Altern. vraag"}, {"Ja", "Nee"}, {{12.5L, 37.5L}, {8, 42}}};

    int geopend = 0;
    toverdracht ontvangen;
    registreeroverdracht(overdracht::kruistabelboom, [&](const toverdracht& v) {
        ++geopend;
        ontvangen = v;
    });
    EXPECT_TRUE(openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse"));
    EXPECT_EQ(geopend, 1);
    EXPECT_TRUE(vanger.meldingen.empty());
    EXPECT_EQ(ontvangen.ouder, &ouder);
    EXPECT_EQ(ontvangen.tekst("mu0"), "7");
    EXPECT_EQ(ontvangen.getal("n"), 12);
    // A value the caller did not give takes the window's default, and a
    // value given as 0 is not mistaken for one left out.
    EXPECT_EQ(ontvangen.tekst("caption", "Analyse"), "Analyse");
    EXPECT_EQ(ontvangen.getal("vastecategorien", 1), 0);
    EXPECT_EQ(ontvangen.tabel.rijen(), 2);
    EXPECT_EQ(ontvangen.tabel.kolommen(), 2);
    EXPECT_EQ(ontvangen.tabel.aantallen[0][0], 12.5L);
    EXPECT_EQ(ontvangen.tabel.kolomvariabele, "Ja of nee");

    // Taken away again: the request says so once more.
    registreeroverdracht(overdracht::kruistabelboom, nullptr);
    EXPECT_FALSE(openoverdracht(overdracht::kruistabelboom, w, "Kruistabel analyse"));
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(vanger.meldingen.size(), 1u);
}

} // namespace
