#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "datasheet/ui/overdracht.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

std::unique_ptr<tsetup> eenvariabele(int records)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "Tijd", soortreal);
    for (int i = 0; i < records; ++i)
        d->voegrecordtoe()->zetreal(bouwer::o(x), i);
    return d;
}

Tppnform* actiefblad() { return dynamic_cast<Tppnform*>(QApplication::activeModalWidget()); }

} // namespace

using Overdracht = Bladproef;

TEST_F(Overdracht, ALentDataSetCanNeitherBeReplacedNorFreed)
{
    auto eigen = eenvariabele(3);
    huidigesetup = new tsetup();
    tsetup* vorige = huidigesetup;
    bool gezien = false;
    bijdialoog([&](QDialog*) {
        Tppnform* b = actiefblad();
        ASSERT_NE(b, nullptr);
        gezien = true;
        EXPECT_EQ(huidigesetup, eigen.get());
        for (const char* naam : {"Nieuwbestand1", "Openenbestand1", "Sluiten1", "Importeren1", "ImportExcelbestand1"})
            EXPECT_FALSE(b->menuitem(naam)->isEnabled()) << naam;
        EXPECT_FALSE(b->BitBtn6->isEnabled());
        EXPECT_EQ(b->menuitem("Hoofdmenu2")->text().toStdString(), "Sluit");
        EXPECT_EQ(b->Label2->text().toStdString(), "Dit is de steekproef");
        // The commands refuse too, not only their items.
        b->Nieuw1Click();
        b->Sluiten1Click();
        EXPECT_EQ(huidigesetup, eigen.get());
        b->menuitem("Hoofdmenu2")->trigger();
    });
    tdatabladknoppen k;
    k.label2 = "Dit is de steekproef";
    toonindatablad(nullptr, *eigen, k);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigesetup, vorige);
    EXPECT_EQ(eigen->personen->Count(), 3);
}

TEST_F(Overdracht, AHandedOverDataSetIsFreedAndTheOldOneComesBack)
{
    huidigesetup = new tsetup();
    tsetup* vorige = huidigesetup;
    bool gezien = false;
    bijdialoog([&](QDialog*) {
        Tppnform* b = actiefblad();
        ASSERT_NE(b, nullptr);
        gezien = true;
        EXPECT_EQ(huidigesetup->personen->Count(), 4);
        EXPECT_TRUE(b->menuitem("Openenbestand1")->isEnabled());
        EXPECT_EQ(b->menuitem("Hoofdmenu2")->text().toStdString(), "Hoofdmenu");
        // Replacing it inside the sheet frees the module's set; the new one is freed on return.
        b->Nieuw1Click();
        EXPECT_EQ(huidigesetup->personen->Count(), 0);
        b->close();
    });
    tdatabladknoppen k;
    k.openenmogelijk = true;
    k.sluit = false;
    toonindatablad(nullptr, eenvariabele(4), k);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(huidigesetup, vorige);
}

TEST_F(Overdracht, APrivateCopyIsADataSetOfItsOwn)
{
    auto d = eenvariabele(5);
    d->pad = "/tmp/origineel.qbx";
    d->bestandsnaam = "origineel.qbx";
    auto k = kopievansetup(*d);
    EXPECT_EQ(k->personen->Count(), 5);
    EXPECT_TRUE(k->pad.empty());
    EXPECT_NE(k->variabelen->Items(0), d->variabelen->Items(0));
}

TEST_F(Overdracht, TheTwoModesSwitchByResultThirty)
{
    huidigesetup = eenvariabele(2).release();
    tsetup* analyse = huidigesetup;
    std::vector<std::string> titels;
    std::function<void(QDialog*)> stap2 = [&](QDialog*) {
        Tppnform* b = actiefblad();
        ASSERT_NE(b, nullptr);
        titels.push_back(b->windowTitle().toStdString());
        EXPECT_EQ(b->dataplotmodus, 1);
        EXPECT_FALSE(actiefprofiel->selbol_indeling);
        // Both modes visited: the switch buttons show.
        EXPECT_TRUE(b->SpeedButton13->isVisibleTo(b));
        b->done(0);
    };
    bijdialoog([&](QDialog*) {
        Tppnform* b = actiefblad();
        ASSERT_NE(b, nullptr);
        titels.push_back(b->windowTitle().toStdString());
        bijdialoog(stap2);
        b->SpeedButton13Click();
    });
    EXPECT_EQ(startdatablad(1000), 0);
    ASSERT_EQ(titels.size(), 2u);
    EXPECT_EQ(titels[0], "Data analyse | Bestand : <Nieuw>");
    EXPECT_EQ(titels[1], "Zorovuze | Bestand : <Nieuw>");
    EXPECT_EQ(huidigesetup, analyse);
    EXPECT_NE(dataplotsetup, nullptr);
    EXPECT_TRUE(dataplotgebruikt);
    EXPECT_TRUE(actiefprofiel->selbol_indeling);
    EXPECT_EQ(startdatablad(42), 0);
}
