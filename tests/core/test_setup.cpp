/*
 * Tests a data set in memory: how its variables fix the byte layout of records, how records and
 * their texts are made, copied and freed, and how values are divided into titled classes. voegtoe
 * adds a variable with a 1-based positie; cells are read and written at the 0-based offset positie
 * - 1. The class tests mostly copy a variable's division, point the copy's variabele at that
 * variable and then call maaktitels, which derives titles from extremes, labels, options or free
 * boundaries. systeemdecimaalteken is global, so the tests that set it here put the old value
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/vars.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "tests/core/datasetbouwer.h"
#include "tests/decimaalkomma.h"

namespace {
using bouwer::voegtoe;
} // namespace

// A cell starts where the previous one ends: 4 bytes for an integer, 10 for a real, 8 for a
// multipoint set and 4 for a text give positions 1, 5, 15 and 23. recordgrootte ends at 27, one
// more than the 26 bytes of the cells, so a data set without variables already has size 1.
TEST(Dataset, RecordLayout)
{
    tsetup leeg;
    EXPECT_EQ(leeg.variabelen->recordgrootte, 1);
    ASSERT_NE(leeg.personen->leegrecord, nullptr);
    EXPECT_EQ(leeg.personen->leegrecord->grootte, 1);
    EXPECT_EQ(leeg.personen->leegrecord->waarden[0], 0);

    tsetup d;
    for (uint16_t s : {soortgeheel, soortreal, soortmultipunt, soorttekst})
        voegtoe(d, "v" + std::to_string(s), s);
    std::vector<int> posities;
    for (const auto& v : d.variabelen->items())
        posities.push_back(v->positie);
    EXPECT_EQ(posities, (std::vector<int>{1, 5, 15, 23}));
    EXPECT_EQ(d.variabelen->recordgrootte, 27);
}

// Missing has its own form per type: the largest 32-bit integer for integer and category, 1e100
// for a real, the empty set for multipoint and a null pointer for text and memo. A missing
// multipoint cell therefore reads the same as one with no option chosen.
TEST(Dataset, NewRecordsStartMissing)
{
    tsetup d;
    const auto* g = voegtoe(d, "g", soortgeheel);
    const auto* r = voegtoe(d, "r", soortreal);
    const auto* m = voegtoe(d, "m", soortmultipunt);
    const auto* t = voegtoe(d, "t", soorttekst);
    const auto* c = voegtoe(d, "c", soortcategorie);
    const auto* o = voegtoe(d, "o", soortmemo);
    tpersoon* p = d.voegrecordtoe();
    EXPECT_EQ(p->geefint(g->positie - 1), 2147483647);
    EXPECT_EQ(p->geefint(c->positie - 1), 2147483647);
    EXPECT_EQ(p->geefreal(r->positie - 1), 1e100L);
    EXPECT_EQ(p->geefset(m->positie - 1), 0u);
    EXPECT_EQ(p->geeftekst(t->positie - 1), nullptr);
    EXPECT_EQ(p->geeftekst(o->positie - 1), nullptr);
    EXPECT_TRUE(p->meetellen);
}

// Records reserved in advance come from one block, one after another, each
// the empty record with its own texts; past the reservation the list goes on
// as usual, and records freed in any order free the block once (the
// sanitizer build checks the memory).
TEST(Dataset, ReservedRecordsLieInOneBlock)
{
    tsetup d;
    const int g = voegtoe(d, "g", soortgeheel)->positie - 1;
    const int r = voegtoe(d, "r", soortreal)->positie - 1;
    const int t = voegtoe(d, "t", soorttekst)->positie - 1;
    // The empty record is the template for new ones, so this 7 has to turn up in records made
    // later, both inside and past the reservation.
    d.personen->leegrecord->zetint(g, 7);
    const int vooraf = 3;
    for (int i = 0; i < vooraf; ++i)
        d.voegrecordtoe();
    const size_t gereserveerd = 5000;
    d.personen->reserveerrecords(gereserveerd);
    d.personen->reserveerrecords(10);  // within the reservation: nothing new
    std::vector<tpersoon*> nieuw;
    // Goes 50 records past the reservation, so that one list holds records from before it, inside
    // it and after it. The real and the text carry the index, which shows up any two records that
    // share memory.
    for (size_t i = 0; i < gereserveerd + 50; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(r, static_cast<ext>(i));
        p->vultekst(t, "record " + std::to_string(i));
        nieuw.push_back(p);
    }
    const auto afstand = [&](size_t i) {
        return reinterpret_cast<const uint8_t*>(nieuw[i + 1]) - reinterpret_cast<const uint8_t*>(nieuw[i]);
    };
    // Distance 0 is the yardstick, so the comparison starts at 1. It stops at i = 4998, where i +
    // 1 = 4999 is the last reserved record; the spacing beyond that is not fixed by this test.
    for (size_t i = 1; i + 1 < gereserveerd; ++i)
        ASSERT_EQ(afstand(i), afstand(0)) << i;
    EXPECT_GT(afstand(0), 0);
    // The first and the last reserved record, and the very last one made after the reservation ran
    // out (index 5049).
    for (size_t i : {size_t(0), gereserveerd - 1, gereserveerd + 49}) {
        const tpersoon& p = *nieuw[i];
        EXPECT_EQ(p.geefint(g), 7);
        EXPECT_EQ(p.geefreal(r), static_cast<ext>(i));
        EXPECT_EQ(*p.geeftekst(t), "record " + std::to_string(i));
        EXPECT_EQ(p.grootte, d.variabelen->recordgrootte);
    }
    EXPECT_EQ(d.personen->Count(), vooraf + static_cast<int>(gereserveerd) + 50);
    // The list has 3 + 5000 + 50 = 5053 records, so this removes the even indices 5052, 5050 down
    // to 0. Going down matters: a deletion shifts only the records behind it, which have been
    // dealt with. Index 0 goes last, so Items(0) is then the old record 1, made before the
    // reservation.
    for (int i = d.personen->Count() - 1; i >= 0; i -= 2)
        d.personen->Delete(i);
    EXPECT_EQ(d.personen->Items(0)->geefint(g), 7);
}

TEST(Dataset, RecordCopiesOwnTheirTexts)
{
    tsetup d;
    const int o = voegtoe(d, "t", soorttekst)->positie - 1;
    tpersoon* p = d.voegrecordtoe();
    p->zettekst(o, std::string("appel"));
    p->hulpwaarde1 = 3;
    tpersoonptr k(tpersoon::Createkopie(*p));
    // Changing the original after the copy shows whether the two share a text; the copy has to
    // stay "appel".
    p->zettekst(o, std::string("peer"));
    ASSERT_NE(k->geeftekst(o), nullptr);
    EXPECT_EQ(*k->geeftekst(o), "appel");
    EXPECT_EQ(*p->geeftekst(o), "peer");
    // A copy does not take over everything: hulpwaarde1 comes along, but meetellen is false on the
    // copy although a new record starts with true.
    EXPECT_FALSE(k->meetellen);
    EXPECT_EQ(k->hulpwaarde1, 3);
    p->zettekst(o, std::nullopt);
    EXPECT_EQ(p->geeftekst(o), nullptr);
    // An empty string is a stored text and gives a non-null pointer; only nullopt makes the cell
    // missing. Code that treats the two alike would lose that difference.
    p->zettekst(o, std::string());
    ASSERT_NE(p->geeftekst(o), nullptr);
    EXPECT_EQ(*p->geeftekst(o), "");
}

// Editing a cell again and again, clearing it in between, keeps one place
// for its text, and a cleared memo gives its memory back.
TEST(Dataset, EditedTextCellsReuseTheirPlace)
{
    tsetup d;
    const int t = voegtoe(d, "t", soorttekst)->positie - 1;
    const int m = voegtoe(d, "m", soortmemo)->positie - 1;
    tpersoon* p = d.voegrecordtoe();
    for (int i = 0; i < 1000; ++i) {
        p->zettekst(t, "tekst " + std::to_string(i));
        p->zettekst(m, std::string(1000, 'm'));
        p->zettekst(t, std::nullopt);
        // The memo is cleared in even rounds only, so in even rounds it is written over the text
        // left by the odd round before. The last round, 999, is odd and leaves the memo filled,
        // while the text cell ends cleared.
        if (i % 2 == 0)
            p->zettekst(m, std::nullopt);
    }
    // After a thousand rounds there are still two places, one per text cell: clearing a cell does
    // not give up its place, and writing again does not ask for a new one.
    EXPECT_EQ(p->aantaltekstplaatsen(), 2u);
    EXPECT_EQ(p->geeftekst(t), nullptr);
    ASSERT_NE(p->geeftekst(m), nullptr);
    p->zettekst(m, std::nullopt);
    EXPECT_EQ(p->geeftekst(m), nullptr);
    p->zettekst(t, std::string("terug"));
    EXPECT_EQ(*p->geeftekst(t), "terug");
    EXPECT_EQ(p->aantaltekstplaatsen(), 2u);

    // A copy keeps the values, also of a cell cleared after use.
    tpersoonptr k(tpersoon::Createkopie(*p));
    EXPECT_EQ(*k->geeftekst(t), "terug");
    EXPECT_EQ(k->geeftekst(m), nullptr);
    k->zettekst(m, std::string("eigen"));
    EXPECT_EQ(p->geeftekst(m), nullptr);
    EXPECT_EQ(k->aantaltekstplaatsen(), 2u);
}

// Texts live in places in the record's own memory; a record made with fewer
// places than text cells keeps the rest beside it, and copies keep both.
TEST(Dataset, TextPlacesInAndBesideTheRecord)
{
    tsetup d;
    const int a = voegtoe(d, "a", soorttekst)->positie - 1;
    const int b = voegtoe(d, "b", soortmemo)->positie - 1;
    const int c = voegtoe(d, "c", soorttekst)->positie - 1;
    // With three text cells, 0 places puts all texts beside the record, 1 place splits them over
    // both and 3 places keeps them all inside. The results below must not depend on which it is.
    for (const uint32_t plekken : {0u, 1u, 3u}) {
        SCOPED_TRACE(plekken);
        // Declared before the records made in it, so that it is destroyed after them.
        RecordArena arena;
        tpersoonptr p(arena.maak(*d.variabelen, d.variabelen->recordgrootte, plekken));
        // This record comes straight from the arena and not from voegrecordtoe, which starts from
        // the empty record, so the test gives its cells a defined content itself before the first
        // text goes in.
        std::memset(p->waarden, 0, p->grootte);
        p->vultekst(c, "derde");
        p->zettekst(a, std::string(500, 'a'));
        p->vultekst(b, "tweede");
        p->vultekst(c, "nog eens");
        p->zettekst(b, std::nullopt);
        p->vultekst(b, "terug");
        EXPECT_EQ(p->aantaltekstplaatsen(), 3u);
        // One copy is made in the arena and one without it; both have to carry the texts over,
        // wherever the source keeps them.
        tpersoonptr k(tpersoon::Createvan(*p, &arena));
        tpersoonptr z(tpersoon::Createkopie(*p));
        for (const tpersoon* r : {p.get(), k.get(), z.get()}) {
            EXPECT_EQ(*r->geeftekst(a), std::string(500, 'a'));
            EXPECT_EQ(*r->geeftekst(b), "terug");
            EXPECT_EQ(*r->geeftekst(c), "nog eens");
        }
        k->vultekst(a, "eigen");
        EXPECT_EQ(*p->geeftekst(a), std::string(500, 'a'));
    }
}

// Data sets handed over are freed on the freeing thread while this thread
// goes on making and freeing data sets of its own: neither touches the
// other's records, chunks or texts (the sanitizer build checks the memory).
TEST(Dataset, FreedOnAThreadOfItsOwn)
{
    // Fills a data set whose texts are long enough to need memory of their own, so that freeing it
    // involves more than the records. The offsets go back through r and t; they come out the same
    // each time because the variables are the same.
    auto maak = [](int n, int& r, int& t) {
        auto d = std::make_unique<tsetup>();
        r = voegtoe(*d, "r", soortreal)->positie - 1;
        t = voegtoe(*d, "t", soorttekst)->positie - 1;
        for (int i = 0; i < n; ++i) {
            tpersoon* p = d->voegrecordtoe();
            p->zetreal(r, i);
            p->zettekst(t, "een tekst langer dan de korte buffer, record " + std::to_string(i));
        }
        return d;
    };
    // Handing over nothing is allowed.
    geefvrijopachtergrond(nullptr);
    for (int ronde = 0; ronde < 8; ++ronde) {
        int r = 0, t = 0;
        // Ownership moves to the function here. The 20000 records are there to keep the freeing
        // busy while the next line builds a data set on this thread.
        geefvrijopachtergrond(maak(20000, r, t));
        auto eigen = maak(3000, r, t);
        for (int i : {0, 1499, 2999}) {
            const tpersoon* p = eigen->personen->Items(i);
            EXPECT_EQ(p->geefreal(r), i);
            EXPECT_EQ(*p->geeftekst(t), "een tekst langer dan de korte buffer, record " + std::to_string(i));
        }
    }
}
// One integer gives a record of 5 bytes. An integer at offset 2 would need bytes 2 to 5, one too
// many, and a real needs 10 bytes even at offset 0; a negative offset is refused as well.
TEST(Dataset, AccessOutsideTheBlockIsARangeError)
{
    tsetup d;
    voegtoe(d, "g", soortgeheel);
    tpersoon* p = d.voegrecordtoe();
    EXPECT_THROW(p->geefint(2), RangeError);
    EXPECT_THROW(p->zetreal(0, 1), RangeError);
    EXPECT_THROW(p->geefint(-1), RangeError);
}

TEST(Dataset, RecordSizeOverflow)
{
    tvarlist l;
    for (int i = 0; i < 6553; ++i)
        l.Add(std::make_unique<tvariabele>("r", soortreal));
    // The next real would bring the size to 65541, past what 16 bits can hold (65535), and
    // berekenposities has to throw instead of wrapping round.
    EXPECT_NO_THROW(l.berekenposities());  // 1 + 65530 bytes
    l.Add(std::make_unique<tvariabele>("r", soortreal));
    EXPECT_THROW(l.berekenposities(), OverflowError);
    EXPECT_THROW(soortgrootte(33), RangeError);
    EXPECT_EQ(soortgrootte(3), 0);
}

TEST(Dataset, VariableTexts)
{
    const char oud = systeemdecimaalteken;
    systeemdecimaalteken = ',';
    auto c = tvariabele::Createjanee();
    c->naam = "roker";
    EXPECT_EQ(c->geefkolombreedte(), 7);
    EXPECT_TRUE(c->iscategorisch());
    EXPECT_EQ(c->indeling->labels->geeflabel(2), "Nee");
    // A value without a label falls back to the number itself.
    EXPECT_EQ(c->indeling->labels->geeflabel(5), "5");
    EXPECT_EQ(c->minlabelwaarde(), 1);
    EXPECT_EQ(c->maxlabelwaarde(), 2);

    tvariabele r("lengte", soortreal);
    r.decimalen = 2;
    EXPECT_EQ(r.bepaaldecimalen(1.5L, 0.5L), 1);
    // Without a known minimum the text is empty, not a formatted missing value.
    EXPECT_EQ(r.geefmintekst(), "");
    r.minreal = 1.25L;
    EXPECT_EQ(r.geefmintekst(), "1,25");
    r.commentaar = "cm";
    EXPECT_EQ(r.geefnaammetcommentaar(), "lengte (cm)");
    tvariabele leeg;
    // Without labels the minimum comes out above the maximum, so the pair cannot be used as a
    // range before checking for labels.
    EXPECT_EQ(leeg.minlabelwaarde(), 2147483647);
    EXPECT_EQ(leeg.maxlabelwaarde(), -2147483646);
    systeemdecimaalteken = oud;
}

TEST(Dataset, DecimalsOfAValue)
{
    const char oud = systeemdecimaalteken;
    for (char sep : {',', '.'}) {
        systeemdecimaalteken = sep;
        EXPECT_EQ(geefaantaldecimalen(3), 0);
        EXPECT_EQ(geefaantaldecimalen(2.5L), 1);
        EXPECT_EQ(geefaantaldecimalen(0.125L), 3);
        // Trailing zeros do not count: -40.10 has one decimal.
        EXPECT_EQ(geefaantaldecimalen(-40.10L), 1);
    }
    systeemdecimaalteken = oud;
}

TEST(Dataset, Caption)
{
    tsetup d;
    EXPECT_EQ(d.geefcaption(), "Bestand : <Nieuw>");
    d.bestandsnaam = "proef.qbx";
    EXPECT_EQ(d.geefcaption(), "Bestand proef.qbx");
    tvariabele* v = voegtoe(d, "geslacht", soortcategorie);
    d.gesplitst = true;
    d.splitsing1 = tindeling::Createkopie(*v->indeling);
    // The caption takes the name from the division's variabele, so this has to point at the
    // variable before geefcaption is called on a split data set.
    d.splitsing1->variabele = v;
    EXPECT_EQ(d.geefcaption(), "Bestand proef.qbx | Gesplitst op variabele geslacht");
}

// ---- class divisions ----

class Indeling : public tkommatest {};

TEST_F(Indeling, AutomaticEqualClasses)
{
    struct geval {
        int d;
        ext lo, hi;
        ext start, breedte;
        int klassen;
    };
    // Decimals, lowest and highest value, then the expected start, width and number of classes. A
    // class excludes its upper bound, so the highest value must lie below the last one: for
    // -37..12, start -40 and eleven classes of 5 end at 15, with 12 in the class from 10 to 15.
    const geval gevallen[] = {
        {1, 0.3L, 9.7L, 0, 1, 10},    // trailing classes beyond 9.7 dropped
        {0, 5, 5, 5, 1, 1},           // range below one step: one class of width 1
        {0, 1, 100, 0, 10, 11},       // width 10 from 0: 0..110 covers 100
        {2, 0.01L, 0.5L, 0, 0.05L, 11},
        {0, -37, 12, -40, 5, 11},
    };
    for (const auto& g : gevallen) {
        tvariabele v("x", soortreal);
        v.decimalen = static_cast<int16_t>(g.d);
        v.minreal = g.lo;
        v.maxreal = g.hi;
        v.aantalwaarden = 5;
        tfixedIndeling f;
        // isgeldig does more than answer: it also fills in start, breedte and klassen from the
        // variable's extremes.
        EXPECT_TRUE(f.isgeldig(v));
        EXPECT_NEAR(static_cast<double>(f.start), static_cast<double>(g.start), 1e-12) << g.lo << ".." << g.hi;
        EXPECT_NEAR(static_cast<double>(f.breedte), static_cast<double>(g.breedte), 1e-12) << g.lo << ".." << g.hi;
        EXPECT_EQ(f.klassen, g.klassen) << g.lo << ".." << g.hi;
    }
}

TEST_F(Indeling, NoValuesIsNotValid)
{
    tvariabele v("x", soortgeheel);
    v.aantalwaarden = 0;
    v.minint = 3;
    v.maxint = 8;
    tfixedIndeling f;
    EXPECT_FALSE(f.isgeldig(v));
    EXPECT_EQ(f.start, 3);  // still filled in from the known minimum
}

TEST_F(Indeling, FreeBoundaries)
{
    tvariabele v("x", soortreal);
    v.decimalen = 0;
    v.aantalwaarden = 3;
    auto d = tindeling::Createkopie(*v.indeling);
    d->variabele = &v;
    // Set after copying, because Createkopie turns choice 1 back into 0 while the free list is
    // empty.
    d->keuze = 1;
    for (const char* t : {"0", " ", "10", "20"})
        d->vrij->Add(t);
    // The blank entry is skipped, so four entries give three boundaries and these give two
    // classes.
    ASSERT_TRUE(d->maaktitels());
    EXPECT_EQ(d->grenzen, (std::vector<ext>{0, 10, 20}));
    EXPECT_EQ(d->aantalklassen, 2);
    EXPECT_EQ(d->titels, (tstrings{"0-<10", "10-<20"}));
    EXPECT_EQ(d->geefondergrens(), 0);
    EXPECT_EQ(d->geefbovengrens(), 20);
    EXPECT_EQ(d->geefgrenzentekst(), "0 10 20 ");
}

TEST_F(Indeling, FixedTitles)
{
    tvariabele v("aantal", soortgeheel);
    v.aantalwaarden = 4;
    v.minint = 0;
    v.maxint = 3;
    auto d = tindeling::Createkopie(*v.indeling);
    d->variabele = &v;
    ASSERT_TRUE(d->maaktitels());
    // Classes of width 1 hold one shown value each: the lower bound, right-aligned.
    EXPECT_EQ(d->titels, (tstrings{"0", "1", "2", "3"}));
    EXPECT_EQ(d->aantalklassen, 4);
    // Puts the variable's name in front of the titles in place; maaktitels has to have made them
    // first.
    d->titelsmetnaam();
    EXPECT_EQ(d->titels[0], "aantal 0");

    tvariabele r("lengte", soortreal);
    r.decimalen = 1;
    r.aantalwaarden = 4;
    r.minreal = 0.3L;
    r.maxreal = 9.7L;
    auto e = tindeling::Createkopie(*r.indeling);
    e->variabele = &r;
    ASSERT_TRUE(e->maaktitels());
    ASSERT_EQ(e->titels.size(), 10u);
    EXPECT_EQ(e->titels[0], "0-<1");
    EXPECT_EQ(e->titels[9], "9-<10");
    // There is one boundary more than there are classes: ten classes need eleven.
    EXPECT_EQ(e->aantalgrenzen, 11);
}

// The widest title, never narrower than "WWWWW": by a width function (here
// 7 pixels a character, 11 for a W) and on a canvas in its font.
TEST_F(Indeling, WidestTitle)
{
    const auto breedte = [](const std::string& t) {
        int w = 0;
        for (const char c : t)
            w += c == 'W' ? 11 : 7;
        return w;
    };
    tvariabele c("c", soortcategorie);
    auto d = tindeling::Createkopie(*c.indeling);
    d->variabele = &c;
    EXPECT_EQ(d->maxtitelbreedte(breedte), 55);  // no titles: "WWWWW"
    for (const char* l : {"ja", "nee", "weet niet"})
        d->labels->voegtoe(static_cast<int32_t>(d->labels->Count() + 1), l);
    ASSERT_TRUE(d->maaktitels());
    EXPECT_EQ(d->maxtitelbreedte(breedte), 63);  // "weet niet"
    // The titles are made from the labels and do not follow a change by themselves, hence the new
    // call of maaktitels. The widest is now "WW" with 22 pixels, so the minimum of 5 * 11 = 55
    // applies again.
    d->labels->Items(2)->tekst = "WW";
    d->maaktitels();
    EXPECT_EQ(d->maxtitelbreedte(breedte), 55);

    TCanvas canvas;
    canvas.Font = kleinfont();
    d->labels->Items(2)->tekst = "een heel lange titel van een klasse";
    d->maaktitels();
    EXPECT_EQ(d->maxtitelbreedte(canvas), canvas.TextWidth("een heel lange titel van een klasse"));
    EXPECT_GT(d->maxtitelbreedte(canvas), canvas.TextWidth("WWWWW"));
    // The same titles are measured again in the larger font, so a width remembered from the first
    // call would fail here.
    canvas.Font.Size *= 2;
    EXPECT_EQ(d->maxtitelbreedte(canvas), canvas.TextWidth("een heel lange titel van een klasse"));
}

TEST_F(Indeling, CategoryFallbacks)
{
    tvariabele een("c", soortcategorie);
    een.aantalwaarden = 2;
    een.minint = 1;
    een.maxint = 2;
    een.indeling->labels->voegtoe(1, "ja");
    auto d = tindeling::Createkopie(*een.indeling);
    d->variabele = &een;
    // Free boundaries are chosen but there are none: isgeldig still accepts the division and sets
    // the choice back to 0.
    d->keuze = 1;
    EXPECT_TRUE(d->isgeldig());
    EXPECT_EQ(d->keuze, 0);

    tvariabele geen("c", soortcategorie);
    auto e = tindeling::Createkopie(*geen.indeling);
    e->variabele = &geen;
    e->maaktitels();
    // maaktitels reaches through variabele and changes the variable itself: a category without
    // labels goes on as an integer.
    EXPECT_EQ(geen.soort, soortgeheel);
}

TEST_F(Indeling, MultipointWithoutOptions)
{
    tvariabele v("m", soortmultipunt);
    auto d = tindeling::Createkopie(*v.indeling);
    d->variabele = &v;
    // Without options there are no titles and maaktitels reports failure, yet telklassen still
    // gives a count. A count above zero therefore does not mean that titles exist.
    EXPECT_FALSE(d->maaktitels());
    d->telklassen();
    EXPECT_EQ(d->aantalklassen, 65);
    d->opties->Add(std::make_unique<tmultipunt>('A', "rood"));
    EXPECT_TRUE(d->maaktitels());
    EXPECT_EQ(d->titels, tstrings{"rood"});
}

TEST_F(Indeling, TooManyClassesIsARangeError)
{
    tfixedIndeling f;
    f.klassen = 1001;
    f.start = 0;
    f.breedte = 1;
    std::vector<ext> g;
    int32_t n;
    EXPECT_THROW(f.maakgrensmat(g, n), RangeError);
    f.klassen = 1000;
    EXPECT_NO_THROW(f.maakgrensmat(g, n));
    // The limit of 1000 is on the classes; the number returned is that of the boundaries, one
    // higher.
    EXPECT_EQ(n, 1001);
}

TEST_F(Indeling, DeepCopy)
{
    tindeling d;
    d.labels->voegtoe(1, "een");
    d.vrij->Add("5");
    d.keuze = 1;
    auto k = tindeling::Createkopie(d);
    d.labels->Items(0)->tekst = "anders";
    EXPECT_EQ(k->labels->Items(0)->tekst, "een");
    EXPECT_EQ(k->keuze, 1);
    tindeling zonder;
    zonder.keuze = 1;
    EXPECT_EQ(tindeling::Createkopie(zonder)->keuze, 0);  // empty free division
}

TEST_F(Indeling, LabelSortAndLists)
{
    tlabellist l;
    l.voegtoe(3, "drie");
    l.voegtoe(1, "een");
    l.voegtoe(2, "twee");
    l.sorteer();
    EXPECT_EQ(l.geeftekst(), "1 een  2 twee  3 drie  ");
    EXPECT_EQ(l.maxtekstlengte(), 4);
    EXPECT_TRUE(l.isgoed(3));
    // A new item counts as empty and not as good until it is filled in.
    l.Add(l.nieuwitem());
    EXPECT_TRUE(l.isleeg(3));
    EXPECT_FALSE(l.isgoed(3));
}
