// The population of the dancing windows for one opening: as a module it is
// `populatiesetup`, and a file opened in the window stays the population;
// from the data sheet the sheet's data set is only borrowed.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "shell/base/populatie.h"
#include "shell/settings/startstaat.h"

namespace {
struct Globalen {
    tsetup* huidig = huidigesetup;
    tsetup* populatie = populatiesetup;
    std::string start = startdatabestand;
    ~Globalen()
    {
        huidigesetup = huidig;
        populatiesetup = populatie;
        startdatabestand = start;
    }
};

// What a window does when the user opens a file in it: the old population
// goes and the new data set is the current one.
tsetup* openbestandinvenster()
{
    auto* nieuw = new tsetup;
    laatpopulatiegaan(huidigesetup);
    huidigesetup = nieuw;
    return nieuw;
}
} // namespace

TEST(Populatie, FileOpenedInTheWindowIsTheNextPopulation)
{
    Globalen g;
    tsetup beller;
    auto* eerste = new tsetup;
    huidigesetup = &beller;
    populatiesetup = eerste;
    startdatabestand.clear();
    tsetup* nieuw = nullptr;
    toonoppopulatie([&] {
        EXPECT_EQ(huidigesetup, eerste);
        EXPECT_FALSE(isgeleendepopulatie(eerste));
        nieuw = openbestandinvenster();
    });
    EXPECT_EQ(populatiesetup, nieuw);
    EXPECT_EQ(huidigesetup, &beller);
    delete nieuw;
}

TEST(Populatie, TheSheetsDataSetIsOnlyBorrowed)
{
    Globalen g;
    tsetup beller, blad;
    auto* populatie = new tsetup;
    huidigesetup = &beller;
    populatiesetup = populatie;
    toonopgeleendepopulatie(blad, [&] {
        EXPECT_EQ(huidigesetup, &blad);
        EXPECT_TRUE(isgeleendepopulatie(&blad));
        laatpopulatiegaan(&blad);  // kept: it is the sheet's
    });
    EXPECT_EQ(populatiesetup, populatie);
    EXPECT_EQ(huidigesetup, &beller);
    EXPECT_FALSE(isgeleendepopulatie(&blad));

    // A file opened while borrowing becomes the population; the sheet's set stays.
    tsetup* nieuw = nullptr;
    toonopgeleendepopulatie(blad, [&] { nieuw = openbestandinvenster(); });
    EXPECT_EQ(populatiesetup, nieuw);
    EXPECT_EQ(huidigesetup, &beller);
    delete nieuw;
}
