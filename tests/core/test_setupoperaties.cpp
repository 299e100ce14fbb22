// Cells as values and texts, restructuring after design changes, variable
// names and the design check.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "datasetbouwer.h"

using namespace bouwer;

namespace {
// Gives only the display text of a cell; the two flags that geefwaardetekst also sets are dropped.
std::string tekst(const tsetup& d, const tvariabele* v, const tpersoon* p)
{
    std::string t;
    bool isgetal = false, rechts = false;
    d.geefwaardetekst(v, p, t, isgetal, rechts);
    return t;
}

// Changes the type of variable `index` as the design window does: an edited
// copy replaces the original.
void wijzigsoort(tsetup& d, int index, uint16_t soort)
{
    tvariabele* oud = d.variabelen->Items(index);
    // The change is made on a copy, because the conversion needs the old type and the new one side
    // by side. vervangvariabele takes over the copy and replaces the variable list, so callers
    // must fetch their variables again by index afterwards.
    auto nieuw = tvariabele::Createkopie(*oud);
    nieuw->soort = soort;
    d.vervangvariabele(oud, std::move(nieuw), 0);
}
} // namespace

TEST(Cellen, ReadWriteAndTheirSideEffects)
{
    tsetup d;
    tvariabele* t = voegtoe(d, "t", soorttekst);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    tpersoon* p = d.voegrecordtoe();
    p->zettekst(o(t), std::string("appel"));
    // All three marks are set to true by hand, so that the checks below can see zetwaarde clear
    // them.
    g->extremengeldig = true;
    d.statgeldig1 = d.statgeldig2 = true;

    tgegrecord w;
    d.leeswaarde(*t, p, w);
    ASSERT_NE(w.tekst, nullptr);
    EXPECT_EQ(w.tekst, p->geeftekst(o(t)));  // the record's own text, not a copy
    // Storing a cell's text back into the same cell keeps it.
    d.zetwaarde(*t, *p, w);
    EXPECT_EQ(*p->geeftekst(o(t)), "appel");
    tpersoon* q = d.voegrecordtoe();
    d.zetwaarde(*t, *q, w);
    // The second record was given its text through the pointer into the first; changing the first
    // afterwards shows that it holds a copy.
    p->zettekst(o(t), std::string("peer"));
    EXPECT_EQ(*q->geeftekst(o(t)), "appel");

    // w still has its text pointer from before, but for an integer variable only intwaarde counts.
    w.intwaarde = 12;
    d.zetwaarde(*g, *p, w);
    EXPECT_EQ(p->geefint(o(g)), 12);
    EXPECT_TRUE(d.gewijzigd);
    EXPECT_FALSE(g->extremengeldig);
    EXPECT_FALSE(d.statgeldig1);
    EXPECT_FALSE(d.statgeldig2);

    // Without a record all four fields are set to missing, not just the one for the variable's
    // type, so nothing is left over from an earlier read.
    d.leeswaarde(*g, nullptr, w);
    EXPECT_EQ(w.intwaarde, ontbrekendint);
    EXPECT_EQ(w.realwaarde, ontbrekend);
    EXPECT_EQ(w.setwaarde, 0u);
    EXPECT_EQ(w.tekst, nullptr);
}

TEST(Cellen, DisplayTextsAndNumbers)
{
    Punt punt;
    tsetup d;
    tvariabele* r = voegtoe(d, "r", soortreal);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    tvariabele* c = categorie(d, "c", {"laag", "hoog"});
    tvariabele* m = voegtoe(d, "m", soortmultipunt);
    tvariabele* t = voegtoe(d, "t", soortmemo);
    tpersoon* leeg = d.voegrecordtoe();
    tpersoon* p = d.voegrecordtoe();
    p->zetreal(o(r), 3.456L);
    p->zetint(o(g), -4);
    p->zetint(o(c), 2);
    // Bit 1 shows as "1" and bit 10 as "A", in the order of the bits and not of setting: "1A".
    p->zetset(o(m), (tset64(1) << 10) | (tset64(1) << 1));
    p->zettekst(o(t), std::string("regel"));

    struct {
        const tvariabele* v;
        const tpersoon* p;
        const char* tekst;
        bool isgetal, rechts;
    } const gevallen[] = {
        {r, leeg, "**", true, true},   {r, p, "3.46", true, true},    {g, leeg, "*", true, true},
        {g, p, "-4", true, true},      {c, p, "hoog", false, true},   {c, leeg, "*", true, true},
        {m, p, "1A", false, true},     {t, p, "regel", false, false}, {t, leeg, "", false, false},
    };
    for (const auto& gv : gevallen) {
        std::string s;
        // The flags start as the opposite of what is expected, so a flag that is not written fails
        // the check.
        bool isgetal = !gv.isgetal, rechts = !gv.rechts;
        d.geefwaardetekst(gv.v, gv.p, s, isgetal, rechts);
        EXPECT_EQ(s, gv.tekst);
        EXPECT_EQ(isgetal, gv.isgetal) << gv.tekst;
        EXPECT_EQ(rechts, gv.rechts) << gv.tekst;
    }
    // A label list shown without labels gives the codes.
    c->toonlabels = false;
    EXPECT_EQ(tekst(d, c, p), "2");
    // No variable: empty text, flags left alone.
    std::string s = "x";
    bool isgetal = false, rechts = false;
    d.geefwaardetekst(nullptr, p, s, isgetal, rechts);
    EXPECT_EQ(s, "");
    EXPECT_FALSE(isgetal);

    ext x = 0;
    EXPECT_TRUE(d.geefgetal(*r, p, x));
    EXPECT_EQ(x, 3.456L);
    // A missing value gives false but still fills x with the missing mark, so callers have to look
    // at the result and not at x. Multipoint and text never count as a number.
    EXPECT_FALSE(d.geefgetal(*g, leeg, x));
    EXPECT_EQ(x, ontbrekendint);
    EXPECT_FALSE(d.geefgetal(*m, p, x));
    EXPECT_FALSE(d.geefgetal(*t, p, x));
}

// Type changes convert the existing values through their display texts.
TEST(Herstructureren, TypeChangesConvertValues)
{
    Punt punt;
    tsetup d;
    tvariabele* r = voegtoe(d, "r", soortreal);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    tvariabele* c = categorie(d, "c", {"een", "twee"});
    tvariabele* t = voegtoe(d, "t", soorttekst);
    r->decimalen = 2;
    // The three rows are columns of the data: record 1 is missing in each of them, and the other
    // records hold the halves, the negative numbers and the texts that are hard to convert.
    const ext reals[] = {2.5L, ontbrekend, 3.5L, -0.5L};
    const int32_t ints[] = {7, ontbrekendint, -12, 0};
    const char* teksten[] = {"3,5", nullptr, "12e9", "abc"};
    for (int i = 0; i < 4; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(r), reals[i]);
        p->zetint(o(g), ints[i]);
        // Codes 1, missing, 1 and 2 for the four records, which read "een", nothing, "een" and
        // "twee" as labels.
        p->zetint(o(c), i == 1 ? ontbrekendint : 1 + i % 2);
        if (teksten[i])
            p->zettekst(o(t), std::string(teksten[i]));
    }
    d.gewijzigd = false;
    wijzigsoort(d, 0, soortgeheel);  // real -> integer, halves to even
    wijzigsoort(d, 1, soorttekst);   // integer -> text
    wijzigsoort(d, 2, soorttekst);   // category showing labels -> text
    wijzigsoort(d, 3, soortreal);    // text -> real
    EXPECT_TRUE(d.gewijzigd);
    // The list is replaced by every change.
    auto v = [&d](int i) { return d.variabelen->Items(i); };
    std::vector<int32_t> nieuwint;
    std::vector<std::string> nieuwtekst, labeltekst;
    std::vector<ext> nieuwreal;
    for (const auto& p : d.personen->items()) {
        nieuwint.push_back(p->geefint(o(v(0))));
        const std::string* s = p->geeftekst(o(v(1)));
        nieuwtekst.push_back(s ? *s : "<geen>");
        s = p->geeftekst(o(v(2)));
        labeltekst.push_back(s ? *s : "<geen>");
        nieuwreal.push_back(p->geefreal(o(v(3))));
    }
    // 2.5 goes to 2 and 3.5 to 4, both to the even neighbour, and -0.5 becomes 0.
    EXPECT_EQ(nieuwint, (std::vector<int32_t>{2, ontbrekendint, 4, 0}));
    EXPECT_EQ(nieuwtekst, (std::vector<std::string>{"7", "<geen>", "-12", "0"}));
    EXPECT_EQ(labeltekst, (std::vector<std::string>{"een", "<geen>", "een", "twee"}));
    // A decimal comma and an exponent are both understood; "abc" is no number and becomes missing
    // instead of 0.
    EXPECT_EQ(nieuwreal, (std::vector<ext>{3.5L, ontbrekend, 12e9L, ontbrekend}));

    // Text back to integer: numbers again; too large or no text is missing.
    wijzigsoort(d, 1, soortgeheel);
    wijzigsoort(d, 3, soortgeheel);
    std::vector<int32_t> terug, groot;
    for (const auto& p : d.personen->items()) {
        terug.push_back(p->geefint(o(v(1))));
        groot.push_back(p->geefint(o(v(3))));
    }
    EXPECT_EQ(terug, (std::vector<int32_t>{7, ontbrekendint, -12, 0}));
    // This column was real by now: 3.5 rounds to 4, and 12e9 does not fit in 32 bits and becomes
    // missing.
    EXPECT_EQ(groot, (std::vector<int32_t>{4, ontbrekendint, ontbrekendint, ontbrekendint}));

    // Integer <-> category keeps the bytes, the missing mark too; any type to
    // multipoint gives the empty set.
    wijzigsoort(d, 1, soortcategorie);
    wijzigsoort(d, 0, soortmultipunt);
    EXPECT_EQ(d.personen->Items(1)->geefint(o(v(1))), ontbrekendint);
    // The value -12 stays although no label belongs to it: the change of type does not check codes
    // against labels.
    EXPECT_EQ(d.personen->Items(2)->geefint(o(v(1))), -12);
    EXPECT_EQ(d.personen->Items(0)->geefset(o(v(0))), 0u);
    EXPECT_EQ(v(0)->positie, 1);
    // The multipoint cell in front takes 8 bytes, so the next one starts at 1 + 8 = 9.
    EXPECT_EQ(v(1)->positie, 9);
}

TEST(Herstructureren, DeletingAndAddingVariables)
{
    tsetup d;
    tvariabele* a = voegtoe(d, "a", soortgeheel);
    voegtoe(d, "memo", soortmemo);
    tvariabele* b = voegtoe(d, "b", soortreal);
    for (int i = 0; i < 3; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(a), i);
        p->zettekst(o(d.variabelen->Items(1)), "tekst " + std::to_string(i));
        p->zetreal(o(b), i + 0.5L);
        p->meetellen = i != 1;
    }
    // Each record is rebuilt for the shorter layout: the memo moves up to position 1, and values,
    // texts and meetellen have to move along with the right record.
    d.verwijdervariabele(a);
    ASSERT_EQ(d.variabelen->Count(), 2);
    const tvariabele* memo = d.variabelen->Items(0);
    EXPECT_EQ(memo->positie, 1);
    for (int i = 0; i < 3; ++i) {
        const tpersoon* p = d.personen->Items(i);
        ASSERT_NE(p->geeftekst(o(memo)), nullptr);
        EXPECT_EQ(*p->geeftekst(o(memo)), "tekst " + std::to_string(i));
        EXPECT_EQ(p->geefreal(o(d.variabelen->Items(1))), i + 0.5L);
        EXPECT_EQ(p->meetellen, i != 1);
        // The records must refer to the new list, since the one they were made with has been
        // replaced.
        EXPECT_EQ(p->variabelen, d.variabelen.get());
    }
    // A record made now starts missing in every cell.
    EXPECT_EQ(d.voegrecordtoe()->geefreal(o(d.variabelen->Items(1))), ontbrekend);

    // A new variable after index 0 starts missing; -2 appends.
    d.vervangvariabele(nullptr, std::make_unique<tvariabele>("n", soortgeheel), 0);
    d.vervangvariabele(nullptr, std::make_unique<tvariabele>("z", soortreal), -2);
    EXPECT_EQ(d.variabelen->Items(1)->naam, "n");
    EXPECT_EQ(d.variabelen->Items(3)->naam, "z");
    EXPECT_EQ(d.personen->Items(0)->geefint(o(d.variabelen->Items(1))), ontbrekendint);
    EXPECT_EQ(*d.personen->Items(2)->geeftekst(o(d.variabelen->Items(0))), "tekst 2");
    for (const auto& v : d.variabelen->items())
        EXPECT_EQ(v->origineel, nullptr);

    // A position outside the list changes nothing.
    EXPECT_THROW(d.vervangvariabele(nullptr, std::make_unique<tvariabele>("q", soortreal), 9), RangeError);
    // The position is checked before anything is changed, so the list still has its four variables
    // after the exception.
    EXPECT_EQ(d.variabelen->Count(), 4);
}

// Deleting the split variable lifts the split instead of leaving the
// division pointing at a freed variable; another split variable follows its copy.
TEST(Herstructureren, SplitFollowsItsVariable)
{
    tsetup d;
    tvariabele* a = categorie(d, "a", {"A", "B"});
    tvariabele* x = voegtoe(d, "x", soortreal);
    tvariabele* b = categorie(d, "b", {"p", "q"});
    d.voegrecordtoe()->zetint(o(a), 1);
    splits(d, a, b);
    d.verwijdervariabele(x);
    ASSERT_TRUE(d.gesplitst);
    EXPECT_EQ(d.splitsing1->variabele, d.variabelen->Items(0));
    ASSERT_NE(d.splitsing2, nullptr);
    // The second split uses the division that belongs to the variable itself, so it has to be
    // aimed at the one of the new copy; the pointer from before the change would be stale.
    EXPECT_EQ(d.splitsing2, d.variabelen->Items(1)->indeling.get());
    EXPECT_EQ(d.splitsing2->variabele, d.variabelen->Items(1));
    EXPECT_NE(d.geefcaption().find("variabele b"), std::string::npos);
    // Removing the first split variable ends the whole split: the second division goes too,
    // although its variable stays, and the number of groups returns to 1.
    d.verwijdervariabele(d.variabelen->Items(0));
    EXPECT_FALSE(d.gesplitst);
    EXPECT_EQ(d.splitsing1, nullptr);
    EXPECT_EQ(d.splitsing2, nullptr);
    EXPECT_EQ(d.aantalgroepen, 1);
}

TEST(Variabelenamen, FindingAndInventingNames)
{
    tvarlist l;
    l.voegtoe("Lengte", soortreal);
    l.voegtoe("v1", soortgeheel);
    l.voegtoe("LENGTE", soortgeheel);
    l.voegtoe("V3", soortgeheel);
    EXPECT_EQ(l.zoekvariabele("lengte"), 2);  // the last of equal names
    // The record number is found under a fixed number that is not an index in the list, so a
    // result has to be compared with 32000 before it is used with Items.
    EXPECT_EQ(l.zoekvariabele("RECORDNUMMER"), 32000);
    EXPECT_EQ(l.zoekvariabele("recordNummer"), 32000);
    EXPECT_EQ(l.zoekvariabele("gewicht"), -1);
    EXPECT_EQ(l.nieuwenaam(), "V2");
    // V1 and V3 are taken, in whatever case, and are passed over. The names are only proposed and
    // not added, which is why V2 comes back after the call above.
    EXPECT_EQ(l.nieuwenamen(3), "V2 V4 V5 ");
    EXPECT_EQ(tvarlist().nieuwenamen(2), "V1 V2 ");

    tvarlist x;
    x.voegtoe("X", soortreal);
    x.voegtoe("x_1", soortreal);
    // The comparison ignores case, so "x" clashes with "X" and "x_1" is taken as well; a free name
    // such as "y" comes back unchanged.
    EXPECT_EQ(x.uniekenaam("x"), "x_2");
    EXPECT_EQ(x.uniekenaam("y"), "y");
    // All of _1 .. _1000 taken: counting goes on.
    tvarlist vol;
    vol.voegtoe("w", soortgeheel);
    for (int k = 1; k <= 1000; ++k)
        vol.voegtoe("w_" + std::to_string(k), soortgeheel);
    EXPECT_EQ(vol.uniekenaam("W"), "W_1001");
}

TEST(Variabelenamen, DesignCheck)
{
    std::string melding = "onveranderd";
    tvariabele c("kleur", soortcategorie);
    c.indeling->labels->voegtoe(2, "b");
    c.indeling->labels->voegtoe(2147483647, "");
    c.indeling->labels->voegtoe(1, "a");
    // The check also tidies up: the label with the missing value and no text is removed and the
    // others are sorted by value, so code 1 comes first. The message is left alone when all is
    // well.
    EXPECT_TRUE(c.controleer(melding));
    EXPECT_EQ(melding, "onveranderd");
    EXPECT_EQ(c.indeling->labels->Count(), 2);
    EXPECT_EQ(c.indeling->labels->Items(0)->waarde, 1);
    c.indeling->labels->voegtoe(1, "c");
    EXPECT_FALSE(c.controleer(melding));
    EXPECT_EQ(melding, "Label1bij variabele bij variabele kleur komt meerdere keren voor. Kies andere naam");

    tvariabele g("aantal", soortgeheel);
    g.indeling->keuze = 1;
    g.indeling->vrij->Add("0");
    g.indeling->vrij->Add("10");
    // Two boundaries enclose only one class; the third makes the two that are required.
    EXPECT_FALSE(g.controleer(melding));
    EXPECT_EQ(melding, "Minimaal twee klassen bij de vrije indeling bij variabele aantal");
    g.indeling->vrij->Add("20");
    EXPECT_TRUE(g.controleer(melding));
    g.ondergrensint = 5;
    g.bovengrensint = 4;
    EXPECT_FALSE(g.controleer(melding));
    EXPECT_EQ(melding, "Variabeleaantal Ondergrens >= bovengrens bij variabele aantal");

    tvariabele r("r", soortreal);
    r.ondergrens = 1;
    r.bovengrens = 1;
    // Equal limits are refused too, not only a lower limit above the upper one.
    EXPECT_FALSE(r.controleer(melding));
    r.bovengrens = 2;
    r.indeling->vast->start = 0;
    r.indeling->vast->breedte = 0;
    EXPECT_FALSE(r.controleer(melding));
    EXPECT_EQ(melding, "Interval >0 ");
    // With a missing start the fixed division is not filled in, and the width of 0 no longer
    // counts as an error.
    r.indeling->vast->start = ontbrekend;
    EXPECT_TRUE(r.controleer(melding));
}

TEST(Variabelenamen, PickerListsByMaskAndCount)
{
    tsetup d;
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    voegtoe(d, "t", soorttekst);
    tvariabele* r = voegtoe(d, "r", soortreal);
    voegtoe(d, "c", soortcategorie);
    for (int i = 0; i < 3; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(g), i);
        if (i == 0)
            p->zetreal(o(r), 1);
    }
    // Starts with an old entry to show that the list is emptied before it is filled.
    tkeuzelijst lijst{{"oud", nullptr}};
    // The types are separate bits, combined here into a mask without text. The category is listed
    // although it has no values, because the count is not asked for.
    d.vulvariabelenlijst(lijst, false, 0, soortgeheel | soortreal | soortcategorie);
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[1].naam, "r");
    EXPECT_EQ(lijst[1].variabele, r);
    // At least two values are now required: g has three, r has one and c has none, so only g is
    // left.
    d.vulvariabelenlijst(lijst, true, 2, soortgeheel | soortreal | soortcategorie);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].variabele, g);
}
