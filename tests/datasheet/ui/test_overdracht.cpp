/*
 * Shows a data set in the modal data sheet through toonindatablad, once lent by reference and once
 * handed over as a unique_ptr, and checks the private copy of a set. The call blocks until the
 * sheet closes, so the two sheet tests first queue a callback with bijblad, which finds the sheet,
 * checks it and has to close it. Meanwhile the global huidigesetup points at the shown set;
 * afterwards it must hold its former pointer again.
 */
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include <functional>

#include "datasheet/ui/overdracht.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

// Record i holds the value i. The tests recognise the set by its record count, so they pass
// different numbers.
std::unique_ptr<tsetup> eenvariabele(int records)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "Tijd", soortreal);
    for (int i = 0; i < records; ++i)
        d->voegrecordtoe()->zetreal(bouwer::o(x), i);
    return d;
}

// Null when no modal window is active or when it is of another class.
Tppnform* actiefblad() { return dynamic_cast<Tppnform*>(QApplication::activeModalWidget()); }

// The sheet, handed to `doe` when it shows as the modal window; `gezien`
// says it did.
void bijblad(bool& gezien, std::function<void(Tppnform*)> doe)
{
    // The flag is captured by reference, so it must outlive the modal call. A failed ASSERT leaves
    // only this callback, with the flag still false.
    bijdialoog([&gezien, doe](QDialog*) {
        Tppnform* b = actiefblad();
        ASSERT_NE(b, nullptr);
        gezien = true;
        doe(b);
    });
}

} // namespace

using Overdracht = Bladproef;

TEST_F(Overdracht, ALentDataSetCanNeitherBeReplacedNorFreed)
{
    auto eigen = eenvariabele(3);
    huidigesetup = new tsetup();
    tsetup* vorige = huidigesetup;
    bool gezien = false;
    bijblad(gezien, [&](Tppnform* b) {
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
    // Reading the lent set after the sheet has closed shows that it was not freed.
    EXPECT_EQ(eigen->personen->Count(), 3);
}

TEST_F(Overdracht, AHandedOverDataSetIsFreedAndTheOldOneComesBack)
{
    huidigesetup = new tsetup();
    tsetup* vorige = huidigesetup;
    bool gezien = false;
    bijblad(gezien, [&](Tppnform* b) {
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
    // The temporary moves ownership into the call, so nothing here may use that set afterwards.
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
    // Other pointers mean the copy has variables of its own.
    EXPECT_NE(k->variabelen->Items(0), d->variabelen->Items(0));
}

