// The decision tree: values by backward induction, validity of the
// probabilities, the order of the steps, editing and the clipboard.
#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "core/vars.h"
#include "modules/games/decisiontree/beslisboom.h"

namespace {

struct tbeslispunt {
    char oud = systeemdecimaalteken;
    tbeslispunt() { systeemdecimaalteken = '.'; }
    ~tbeslispunt() { systeemdecimaalteken = oud; }
};

std::unique_ptr<tbeslisboom> voorbeeldboom(bool payoff = false)
{
    auto b = std::make_unique<tbeslisboom>();
    b->maakboom(3, payoff, 2);
    b->bereken();
    b->maakrij();
    return b;
}

tbeslistak& kind(tbeslistak& t, const std::string& kans)
{
    auto k = std::make_unique<tbeslistak>();
    t.takken.push_back(std::move(k));
    tbeslistak& n = *t.takken.back();
    if (!kans.empty())
        t.boom->zetkans(n, kans);
    return n;
}

// An event root whose end branches get the given probabilities.
std::unique_ptr<tbeslisboom> kansboom(const std::vector<std::string>& kansen)
{
    auto b = std::make_unique<tbeslisboom>();
    b->wortel = std::make_unique<tbeslistak>();
    b->wortel->soort = eventnode;
    b->zeteigenaar();
    for (size_t i = 0; i < kansen.size(); ++i)
        b->wortel->takken.push_back(std::make_unique<tbeslistak>());
    b->zeteigenaar();
    for (size_t i = 0; i < kansen.size(); ++i)
        b->zetkans(*b->wortel->takken[i], kansen[i]);
    b->bereken();
    return b;
}

} // namespace

// By hand: Large 0.3*200000 + 0.5*100000 + 0.2*(-120000) = 86000;
// Small 0.3*90000 + 0.5*50000 + 0.2*(-20000) = 48000; No 0; the root takes
// the maximum, the first branch.
TEST(Beslisboom, VoorbeeldWaarden)
{
    const tbeslispunt punt;
    auto b = voorbeeldboom();
    const tbeslistak& w = *b->wortel;
    ASSERT_EQ(w.takken.size(), 3u);
    EXPECT_EQ(w.takken[0]->naam, "Large Plant");
    EXPECT_EQ(w.takken[1]->takken[2]->naam, "Low demand");
    EXPECT_TRUE(w.takken[2]->iseind());
    EXPECT_NEAR(static_cast<double>(w.takken[0]->emv), 86000, 1e-9);
    EXPECT_NEAR(static_cast<double>(w.takken[1]->emv), 48000, 1e-9);
    EXPECT_EQ(w.takken[2]->emv, 0);
    EXPECT_EQ(w.beste, 0);
    EXPECT_EQ(w.emvtekst, "86 000");
    EXPECT_EQ(w.takken[1]->emvtekst, "48 000");
    EXPECT_EQ(w.takken[0]->takken[2]->emvtekst, "-120 000");
    EXPECT_EQ(w.takken[2]->emvtekst, "0");
    for (const tbeslistak* t : b->knopen())
        EXPECT_TRUE(t->geldig);
    EXPECT_EQ(w.bereik, 100);

    // "Alleen Payoff": the end values are entered (none here), costs ignored.
    auto p = voorbeeldboom(true);
    for (const tbeslistak* t : p->knopen())
        EXPECT_EQ(t->emv, 0) << t->naam;
    p->zetwaarde(*p->wortel->takken[1]->takken[0], "1000");
    p->bereken();
    EXPECT_NEAR(static_cast<double>(p->wortel->takken[1]->emv), 300, 1e-12);  // 0.3 * 1000
    EXPECT_EQ(p->wortel->beste, 1);
}

TEST(Beslisboom, GelijkeWaardenKiezenDeEerste)
{
    // max and the first index of the maximum: (5, 7, 7, 3) -> 7 at 1; (2, 2) -> 0; (-1, -4) -> 0.
    const std::vector<std::pair<std::vector<int>, int>> gevallen = {{{5, 7, 7, 3}, 1}, {{2, 2}, 0}, {{-1, -4}, 0}};
    for (const auto& [waarden, beste] : gevallen) {
        tbeslisboom b;
        b.wortel = std::make_unique<tbeslistak>();
        b.wortel->soort = beslisnode;
        b.zeteigenaar();
        for (int v : waarden) {
            tbeslistak& k = kind(*b.wortel, "");
            k.kosten = v;
        }
        b.zeteigenaar();
        b.bereken();
        EXPECT_EQ(b.wortel->beste, beste);
        EXPECT_EQ(b.wortel->emv, waarden[static_cast<size_t>(beste)]);
    }
}

TEST(Beslisboom, KansenOpgeteld)
{
    struct geval {
        std::vector<std::string> kansen;
        bool geldig;
    };
    const std::vector<geval> gevallen = {
        {{"0.3", "0.5", "0.2"}, true},  {{"0.3", "0.5", "0.3"}, false}, {{"1/3", "1/3", "1/3"}, true},
        {{"25%", "50%", "1/4"}, true},  {{"1"}, true},                 {{"0.5"}, false},
        {{"0,3", "0,7"}, true},         {{"1/6", "5/6"}, true},        {{"1/3", "1/3", "0.333"}, false},
    };
    for (const auto& g : gevallen) {
        auto b = kansboom(g.kansen);
        EXPECT_EQ(b->wortel->geldig, g.geldig) << g.kansen[0];
    }
    // Two branches: typing one gives the other its complement, so the sum holds.
    EXPECT_TRUE(kansboom({"1/3", "0.333"})->wortel->geldig);
    // An invalid chance node makes its ancestors invalid, and is valued all the same.
    auto b = voorbeeldboom();
    b->zetkans(*b->wortel->takken[0]->takken[2], "0.3");
    b->bereken();
    EXPECT_FALSE(b->wortel->takken[0]->geldig);
    EXPECT_FALSE(b->wortel->geldig);
    EXPECT_TRUE(b->wortel->takken[1]->geldig);
    // 0.3*200000 + 0.5*100000 + 0.3*(-120000) = 74000
    EXPECT_NEAR(static_cast<double>(b->wortel->takken[0]->emv), 74000, 1e-9);
}

TEST(Beslisboom, GetypteKansen)
{
    const tbeslispunt punt;
    // "?" takes what the siblings leave: 1 - 0.3 - 0.5 = 0.2.
    auto b = kansboom({"0.3", "0.5", "0.9"});
    tbeslistak& derde = *b->wortel->takken[2];
    b->zetkans(derde, "?");
    b->bereken();
    EXPECT_NEAR(static_cast<double>(derde.kans), 0.2, 1e-15);
    EXPECT_TRUE(b->wortel->geldig);
    b->maakteksten();
    EXPECT_EQ(derde.kanstekst, "0.2");

    // One of two: the other gets the complement, as a fraction too.
    auto t = kansboom({"1/2", "1/2"});
    t->zetkans(*t->wortel->takken[0], "1/4");
    const tbeslistak& ander = *t->wortel->takken[1];
    EXPECT_EQ(ander.teller, 3);
    EXPECT_EQ(ander.noemer, 4);
    EXPECT_TRUE(ander.isbreuk);
    EXPECT_NEAR(static_cast<double>(ander.kans), 0.75, 0);
    t->maakteksten();
    EXPECT_EQ(ander.kanstekst, "3/4");

    // A text that is no probability changes nothing but validity; the sibling keeps its value.
    t->zetkans(*t->wortel->takken[0], "abc");
    EXPECT_NEAR(static_cast<double>(t->wortel->takken[0]->kans), 0.25, 0);
    EXPECT_NEAR(static_cast<double>(ander.kans), 0.75, 0);
    // An emptied probability fails the sum and shows empty.
    t->zetkans(*t->wortel->takken[0], "");
    t->bereken();
    EXPECT_FALSE(t->wortel->geldig);
    t->maakteksten();
    EXPECT_EQ(t->wortel->takken[0]->kanstekst, "");
}

TEST(Beslisboom, Kortgetal)
{
    const tbeslispunt punt;
    const std::vector<std::tuple<int, ext, std::string>> gevallen = {
        {3, 0, "0"}, {3, 0.125L, "0.125"}, {3, 2.0L / 3, "0.667"}, {3, 0.3L, "0.3"},
        {3, 1, "1"}, {1, 100.0L / 3, "33.3"}, {0, 2.5L, "3"}, {1, 50, "50"},
    };
    for (const auto& [n, x, tekst] : gevallen)
        EXPECT_EQ(kortgetal(n, x), tekst) << n << " " << static_cast<double>(x);
    auto b = kansboom({"1/3", "2/3"});
    b->procenten = true;
    b->maakteksten();
    EXPECT_EQ(b->wortel->takken[0]->kanstekst, "33.3 %");
    EXPECT_EQ(b->wortel->takken[1]->kanstekst, "66.7 %");
}

TEST(Beslisboom, Rekenvolgorde)
{
    auto namen = [](const tbeslisboom& b) {
        std::vector<std::string> uit;
        for (const tbeslistak* t = b.eerste; t; t = t->volgende)
            uit.push_back(t->niveau == 1 ? "wortel" : t->naam);
        return uit;
    };
    const std::vector<std::string> vraag = {"High demand", "Moderate demand", "Low demand"};
    std::vector<std::string> verwacht = vraag;
    verwacht.insert(verwacht.end(), vraag.begin(), vraag.end());
    verwacht.insert(verwacht.end(), {"Large Plant", "Small Plant", "No Plant", "wortel"});
    auto b = voorbeeldboom();
    EXPECT_EQ(namen(*b), verwacht);
    EXPECT_EQ(b->eerste->vorige, nullptr);
    EXPECT_EQ(b->eerste->volgende->vorige, b->eerste);
    EXPECT_EQ(b->wortel->volgende, nullptr);
    auto p = voorbeeldboom(true);
    EXPECT_EQ(namen(*p), (std::vector<std::string>{"Large Plant", "Small Plant", "wortel"}));
}

TEST(Beslisboom, StappenDoorDeHeleRij)
{
    auto b = voorbeeldboom();
    b->startstappen();
    ASSERT_EQ(b->huidige, b->eerste);
    EXPECT_TRUE(b->eerste->onthuld);
    EXPECT_FALSE(b->wortel->onthuld);
    int stappen = 0;
    while (b->huidige) {
        b->stapnaarwortel();
        ++stappen;
    }
    EXPECT_EQ(stappen, 10);  // ten nodes: past the root nothing is current
    for (const tbeslistak* t : b->knopen())
        EXPECT_TRUE(t->onthuld);
    b->stapterug();
    EXPECT_EQ(b->huidige, b->wortel.get());
    b->stapterug();
    EXPECT_EQ(b->huidige, b->wortel->takken[2].get());
    EXPECT_FALSE(b->wortel->onthuld);
    b->opnieuw();
    EXPECT_EQ(b->huidige, b->eerste);
    EXPECT_FALSE(b->wortel->takken[2]->onthuld);
    b->toonalles();
    EXPECT_EQ(b->huidige, nullptr);
    EXPECT_TRUE(b->wortel->onthuld);
    b->stopstappen();
    EXPECT_FALSE(b->stappen);
    // With "Alleen Payoff" the end nodes stay shown.
    auto p = voorbeeldboom(true);
    p->startstappen();
    EXPECT_TRUE(p->wortel->takken[2]->onthuld);
    EXPECT_FALSE(p->wortel->takken[1]->onthuld);
}

TEST(Beslisboom, TakkenToevoegenEnVerwijderen)
{
    auto b = voorbeeldboom();
    b->fontmaten();
    tbeslistak& klein = *b->wortel->takken[1];
    // Its branches already sum to one: the new one gets 0 and all stays valid.
    tbeslistak& nieuw = b->voegtakna(klein, "Extra");
    EXPECT_EQ(nieuw.kans, 0);
    EXPECT_EQ(nieuw.soort, beslisnode);
    EXPECT_EQ(nieuw.dx, b->tussenruimte);
    b->bereken();
    EXPECT_TRUE(klein.geldig);
    // The first branch of an end node gets 0.5, invalid below a chance node.
    tbeslistak& eind = *b->wortel->takken[2];
    tbeslistak& eerste = b->voegtakna(eind, "Eerste");
    EXPECT_EQ(eerste.kans, 0.5L);
    EXPECT_EQ(eerste.dy, -(3 * b->stap) / 2 + b->stap);
    b->bereken();
    EXPECT_FALSE(eind.geldig);
    // In front of an inner node: a new node of its kind takes its children.
    tbeslistak& groot = *b->wortel->takken[0];
    const int32_t dx = groot.dx;
    b->voegtakvoor(groot, "Tussen");
    ASSERT_EQ(groot.takken.size(), 1u);
    EXPECT_EQ(groot.takken[0]->naam, "Tussen");
    EXPECT_EQ(groot.takken[0]->takken.size(), 3u);
    EXPECT_EQ(groot.dx, dx / 2);
    EXPECT_EQ(groot.takken[0]->kans, 0);
    b->bereken();
    EXPECT_EQ(groot.takken[0]->niveau, 3);
    // In front of the root: a new root of the other kind.
    tbeslistak* oud = b->wortel.get();
    b->voegtakvoor(*oud, "Begin");
    EXPECT_EQ(b->wortel->takken[0].get(), oud);
    EXPECT_EQ(b->wortel->soort, eventnode);
    EXPECT_EQ(oud->naam, "Begin");
    // Away: an inner node keeps itself, an end node leaves its parent.
    b->verwijdertak(klein);
    EXPECT_TRUE(klein.iseind());
    tbeslistak* na = oud->takken[2].get();
    b->verwijdertak(*oud->takken[1]);
    ASSERT_EQ(oud->takken.size(), 2u);
    EXPECT_EQ(oud->takken[1].get(), na);
    // Typed texts are kept to what the file holds.
    b->zetnaam(*na, std::string(300, 'x'));
    EXPECT_EQ(na->naam.size(), beslismaxtekst);
    EXPECT_FALSE(b->zetkosten(*na, "duur"));
}

TEST(Beslisboom, Klembord)
{
    beslis::klembord.reset();
    auto b = std::make_unique<tbeslisboom>();
    b->maakboom(1, false, 1);
    b->verwijdertak(*b->wortel->takken[0]);
    ASSERT_TRUE(b->wortel->iseind());
    // A root without children: nothing changes and the clipboard is empty.
    b->knip(*b->wortel);
    EXPECT_FALSE(beslis::klembord);
    EXPECT_FALSE(b->plak(*b->wortel));

    auto v = voorbeeldboom();
    v->wortel->takken[0]->dik = true;
    v->kopieer(*v->wortel->takken[0]);
    ASSERT_TRUE(beslis::klembord);
    EXPECT_FALSE(beslis::klembord->dik);
    EXPECT_EQ(beslis::klembord->emvtekst, "");
    // Pasting a copy of an inner node appends its children, not the node.
    v->plak(*v->wortel->takken[2]);
    const tbeslistak& no = *v->wortel->takken[2];
    ASSERT_EQ(no.takken.size(), 3u);
    EXPECT_EQ(no.takken[0]->naam, "High demand");
    EXPECT_EQ(no.takken[0]->boom, v.get());
    v->bereken();
    EXPECT_NEAR(static_cast<double>(no.emv), 86000, 1e-9);
    // Cutting an end node moves it to the clipboard; pasting appends it.
    tbeslistak& laag = *v->wortel->takken[1]->takken[2];
    v->knip(laag);
    EXPECT_EQ(v->wortel->takken[1]->takken.size(), 2u);
    ASSERT_TRUE(beslis::klembord);
    EXPECT_EQ(beslis::klembord->naam, "Low demand");
    v->plak(*v->wortel->takken[1]);
    EXPECT_EQ(v->wortel->takken[1]->takken.back()->naam, "Low demand");
    // Cutting an inner node keeps it as an end node and its copy in the clipboard.
    v->knip(*v->wortel->takken[0]);
    EXPECT_TRUE(v->wortel->takken[0]->iseind());
    EXPECT_EQ(beslis::klembord->takken.size(), 3u);
    beslis::klembord.reset();
}
