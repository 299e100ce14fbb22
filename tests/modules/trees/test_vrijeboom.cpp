// The free tree document: the default tree, validity and path fractions,
// probability and count texts, and the ".tree" document.
#include <gtest/gtest.h>

#include <limits>

#include "core/streamtext.h"
#include "modules/trees/vrijeboom.h"
#include "tests/modules/trees/kruistabelhulp.h"

using kruistabelhulp::tpuntteken;

namespace {

// Appends a branch and lets leesbreuk turn the text into fraction, flags and value. The returned
// reference stays good when more siblings follow, since the vector holds pointers and the nodes
// themselves do not move. The boom pointer is not set here, so callers run zeteigenaar once the
// tree is complete, before computing.
tfreetak& voegtoe(tfreetak& ouder, const std::string& naam, const std::string& kans)
{
    auto k = std::make_unique<tfreetak>();
    k->naam = naam;
    k->kanstekst = kans;
    bool geldig = false;
    leesbreuk(kans, geldig, k->teller, k->noemer, k->isbreuk, k->isprocent, k->kanstekst, k->kans);
    ouder.kinderen.push_back(std::move(k));
    return *ouder.kinderen.back();
}

// The root count is set after maakstandaard has built the tree, and wortelaantal then works it
// through to the branches: 100 becomes 50 and 25.
std::unique_ptr<tfreeboom> standaardboom(ext aantal = 100)
{
    auto b = std::make_unique<tfreeboom>();
    b->maakstandaard(2, 2);
    b->wortel->aantal = aantal;
    b->wortelaantal();
    return b;
}

} // namespace

TEST(Vrijeboom, StandaardBoom)
{
    const tpuntteken punt;
    auto b = standaardboom();
    const tfreetak& w = *b->wortel;
    // ASSERT instead of EXPECT, because the lines below index these children.
    ASSERT_EQ(w.kinderen.size(), 2u);
    EXPECT_EQ(w.kinderen[0]->naam, "Ann");
    EXPECT_EQ(w.kinderen[1]->naam, "Tom");
    EXPECT_EQ(w.kinderen[0]->kinderen[1]->naam, "No");
    EXPECT_EQ(w.kinderen[1]->kinderen[1]->naam, "STOP");
    EXPECT_EQ(w.kinderen[1]->kinderen[0]->kanstekst, "1/2");
    EXPECT_EQ(w.aantaltekst, "100");
    EXPECT_EQ(w.kinderen[0]->aantaltekst, "50");
    EXPECT_EQ(w.kinderen[1]->kinderen[0]->aantaltekst, "25");
    // The path multiplies the branches from the root: 1/2 * 1/2 = 1/4, which also explains the
    // count 25 out of 100.
    EXPECT_EQ(w.kinderen[1]->kinderen[0]->padbreuk.tekst, "1/4");
    // The list of stage names is longer than the tree is deep; it starts at index 0, so index 19
    // holds "Stap 20".
    EXPECT_EQ(b->stapnamen.size(), 20u);
    EXPECT_EQ(b->stapnamen[19], "Stap 20");
    EXPECT_EQ(b->aantalbladeren(), 4);
    for (const tfreetak* t : b->knopen())
        EXPECT_EQ(t->boom, b.get());
}

// Path fractions checked by hand: 1/3 * 1/3 = 1/9; 1/3 * 1/3 * 1/2 = 1/18.
TEST(Vrijeboom, GeldigheidEnPadbreuken)
{
    const tpuntteken punt;
    tfreeboom b;
    b.wortel = std::make_unique<tfreetak>();
    b.wortel->aantal = 100;
    tfreetak& a = voegtoe(*b.wortel, "A", "1/3");
    voegtoe(*b.wortel, "B", "1/3");
    voegtoe(*b.wortel, "C", "1/3");
    tfreetak& aa = voegtoe(a, "A", "1/3");
    voegtoe(a, "B", "1/3");
    voegtoe(a, "C", "1/3");
    tfreetak& aaa = voegtoe(aa, "X", "1/2");
    // A comma is read as a decimal mark here although the counts below are written with a point;
    // the path probability 0.4 / 9 further down confirms the value.
    tfreetak& aab = voegtoe(aa, "Y", "0,4");
    tfreetak& aaax = voegtoe(aaa, "P", "1");
    b.zeteigenaar();
    b.wortelaantal();
    // Invalidity travels down, not up: the root and this branch stay valid although a node below
    // them does not add up to 1.
    EXPECT_TRUE(b.wortel->geldig);
    EXPECT_TRUE(a.geldig);
    EXPECT_EQ(aa.padbreuk.tekst, "1/9");
    EXPECT_EQ(a.aantaltekst, "33.3");
    EXPECT_EQ(aa.aantaltekst, "11.1");
    // 1/2 + 0.4 misses 1: the node and its subtree are invalid, their counts gone.
    EXPECT_FALSE(aa.geldig);
    EXPECT_FALSE(aaa.geldig);
    EXPECT_FALSE(aaax.geldig);
    EXPECT_EQ(aaa.aantaltekst, "");
    EXPECT_EQ(aaax.aantaltekst, "");
    EXPECT_EQ(aab.aantaltekst, "");
    EXPECT_EQ(aaa.padbreuk.tekst, "1/18");
    // Below the invalid node the path probabilities still multiply:
    // 1/3 * 1/3 * 1/2 = 1/18 and 1/18 * 1 = 1/18.
    EXPECT_NEAR(static_cast<double>(aaa.padkans), 1.0 / 18, 1e-15);
    EXPECT_NEAR(static_cast<double>(aaax.padkans), 1.0 / 18, 1e-15);
    EXPECT_NEAR(static_cast<double>(aab.padkans), 0.4 / 9, 1e-15);
    // Corrected, the counts come back.
    aab.kanstekst = "1/2";
    aab.kans = 0.5L;
    b.bereken();
    EXPECT_TRUE(aa.geldig);
    // The invalid state is not sticky: bereken judges the sums afresh, and the deepest leaf gets
    // 100 * 1/18 * 1 = 5.56.
    EXPECT_EQ(aaax.aantaltekst, "5.56");
}

// 1/65521 * 1/65537 has the denominator 4294049777, beyond 32 bits.
TEST(Vrijeboom, PadbreukBuiten32Bits)
{
    tfreeboom b;
    b.wortel = std::make_unique<tfreetak>();
    tfreetak& a = voegtoe(*b.wortel, "A", "1/65521");
    voegtoe(*b.wortel, "B", "65520/65521");
    tfreetak& aa = voegtoe(a, "A", "1/65537");
    voegtoe(a, "B", "65536/65537");
    b.zeteigenaar();
    b.wortelaantal();
    EXPECT_TRUE(a.padbreuk.geldig);
    // The denominator exceeds 2147483647, the largest int32_t, so the fraction is marked invalid,
    // while the floating-point path probability carries on. Its own parent, at 1/65521, still
    // fits.
    EXPECT_FALSE(aa.padbreuk.geldig);
    EXPECT_NEAR(static_cast<double>(aa.padkans), 1.0 / 4294049777.0, 1e-22);
}

TEST(Vrijeboom, AantalteksteninKommaLocale)
{
    const tpuntteken komma(',');
    struct geval {
        double aantal;
        const char* tekst;
    };
    // The decimals shrink as the number grows: three below 1, two from 1, one from 10, with
    // trailing zeros dropped. So 10.06 gives 10,1 and 1.004 gives 1, while 0.0005 rounds to 0,001
    // rather than keeping its own digits.
    const geval gevallen[] = {{100.0 / 3, "33,3"}, {2.0 / 3, "0,667"}, {1, "1"},      {5, "5"},
                              {2.5, "2,5"},        {10, "10"},         {10.06, "10,1"}, {1.004, "1"},
                              {0.0005, "0,001"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(vrijeboomaantaltekst(g.aantal), g.tekst) << g.aantal;
}

TEST(Vrijeboom, Kansteksten)
{
    const tpuntteken komma(',');
    struct geval {
        double kans;
        bool isbreuk, procenten;
        int32_t teller, noemer;
        const char* tekst;
    };
    // A probability outside 0 to 1 becomes question marks, with a percent sign added in percent
    // mode. A fraction keeps its form only outside percent mode: 1/3 turns into 33,3 %.
    const geval gevallen[] = {
        {1.5, false, false, 0, 1, "???"},      {1.5, false, true, 0, 1, "??? %?"}, {1.0 / 3, true, false, 1, 3, "1/3"},
        {1.0 / 3, true, true, 1, 3, "33,3 %"}, {0.25, false, false, 0, 1, "0,25"}, {0.12345, false, false, 0, 1, "0,123"},
        {0.5, false, true, 0, 1, "50 %"},     {-0.1, false, false, 0, 1, "???"},
    };
    for (const auto& g : gevallen) {
        tfreeboom b;
        b.wortel = std::make_unique<tfreetak>();
        // The starting text "1/2" is expected by none of the cases, so a text that maakteksten
        // failed to replace would show up.
        auto& k = voegtoe(*b.wortel, "A", "1/2");
        k.kans = g.kans;
        k.isbreuk = g.isbreuk;
        k.teller = g.teller;
        k.noemer = g.noemer;
        b.procenten = g.procenten;
        b.maakteksten();
        EXPECT_EQ(k.kanstekst, g.tekst) << g.kans << (g.procenten ? " %" : "");
    }
}

TEST(Vrijeboom, KopieIsDiepEnZonderMarkeringen)
{
    auto b = standaardboom();
    // One mark sits on the copied node and one on its child, so clearing only the top of the copy
    // would not pass.
    b->wortel->kinderen[0]->vet = true;
    b->wortel->kinderen[0]->kinderen[0]->gemarkeerd = true;
    auto k = tfreetak::Createkopie(*b->wortel->kinderen[0]);
    ASSERT_EQ(k->kinderen.size(), 2u);
    EXPECT_EQ(k->naam, "Ann");
    EXPECT_FALSE(k->vet);
    EXPECT_FALSE(k->kinderen[0]->gemarkeerd);
    EXPECT_NE(k->kinderen[0].get(), b->wortel->kinderen[0]->kinderen[0].get());
    EXPECT_EQ(k->kinderen[1]->padbreuk.tekst, "1/4");
    // Starts at -1, so the 1 expected below must have been written by zoekouder. The index
    // argument may be left out, and the root has no parent, which gives null.
    int32_t index = -1;
    EXPECT_EQ(b->zoekouder(b->wortel->kinderen[1]->kinderen[1].get(), &index), b->wortel->kinderen[1].get());
    EXPECT_EQ(index, 1);
    EXPECT_EQ(b->zoekouder(b->wortel.get()), nullptr);
}

namespace {

// A ".tree" written by hand: a root with `kinderen` leaf children.
MemoryStream treebestand(int32_t versie, int32_t kinderen, int32_t stapnamen, bool metaantal)
{
    MemoryStream s;
    s.writeI32(versie);
    // Writes one node record. The child count comes last and the children's records follow it
    // directly, so the order of the calls below decides the tree. An empty name marks the root,
    // which also gets no probability text.
    auto knoop = [&](const std::string& naam, int32_t n) {
        for (int i = 0; i < 4; ++i)
            s.writeI32(10 * i);
        schrijfshortstring(s, naam);
        schrijfshortstring(s, naam.empty() ? "" : "1/2");
        schrijfshortstring(s, "");
        s.writeI32(0);
        s.writeI32(0);
        s.writeExt(0.5L);
        s.writeExt(0.5L);
        s.writeI32(1);
        s.writeI32(2);
        s.writeU8(1);
        s.writeU8(0);
        for (int i = 0; i < 8; ++i)
            s.writeI32(0);
        s.writeI32(n);
    };
    knoop("", kinderen);
    for (int32_t i = 0; i < kinderen; ++i)
        knoop(std::string(1, static_cast<char>('a' + i)), 0);
    for (int i = 0; i < 7; ++i)
        s.writeU8(i % 2);
    s.writeExt(100);
    // This pair, after the flags and the scale, is what the reader must use as the root's
    // position; the root's own record holds 0, 10, 20 and 30.
    s.writeI32(40);
    s.writeI32(50);
    // Version 1 has no stage names in the file at all, not even a count of zero.
    if (versie >= 2) {
        s.writeI32(stapnamen);
        for (int32_t i = 0; i < stapnamen; ++i)
            schrijfshortstring(s, "Keuze " + std::to_string(i));
    }
    if (metaantal)
        s.writeExt(60);
    // Back to the start, as the reader begins at the current position.
    s.seek(0);
    return s;
}

} // namespace

TEST(VrijeboomBestand, SchrijvenLezenSchrijvenGeeftDezelfdeBytes)
{
    // Two thirds has no exact binary form, so a count that lost precision on the way would change
    // the bytes compared below.
    auto b = standaardboom(2.0L / 3);
    b->wortel->kinderen[1]->naam = "Één";
    b->procenten = true;
    b->toontabel = true;
    b->extravlag = true;
    b->stapnamen = {"Eerste", "Tweede", "Derde"};
    // The texts are remade after procenten is switched on; this is why the branch reads back as
    // "50 %" and not "1/2".
    b->maakteksten();
    b->bereken();
    MemoryStream een = b->alsstream();
    een.seek(0);
    std::string fout;
    auto terug = tfreeboom::leesdocument(een, "a.tree", fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->alsstream().bytes(), een.bytes());
    EXPECT_EQ(terug->stapnamen, b->stapnamen);
    EXPECT_EQ(terug->wortel->kinderen[1]->naam, "Één");
    EXPECT_EQ(terug->wortel->kinderen[1]->kanstekst, "50 %");
    EXPECT_DOUBLE_EQ(static_cast<double>(terug->wortel->aantal), 2.0 / 3);
    EXPECT_TRUE(terug->procenten && terug->toontabel && terug->extravlag && terug->toonnamen);
    EXPECT_EQ(terug->aantalbladeren(), 4);
    for (const tfreetak* t : terug->knopen())
        EXPECT_EQ(t->boom, terug.get());
}

TEST(VrijeboomBestand, VersiesEnStapnamen)
{
    struct geval {
        int32_t versie, stapnamen;
        bool metaantal;
        size_t namen;
        double aantal;
    };
    // Version 1 falls back on the 20 default names, but a version 2 file that lists zero names
    // keeps zero. Version 7 is read like version 2, and a file without the closing root count
    // gives 0.
    const geval gevallen[] = {{1, 0, true, 20, 60}, {2, 3, true, 3, 60}, {2, 0, false, 0, 0}, {7, 2, true, 2, 60}};
    for (const auto& g : gevallen) {
        MemoryStream s = treebestand(g.versie, 2, g.stapnamen, g.metaantal);
        std::string fout;
        auto b = tfreeboom::leesdocument(s, "v.tree", fout);
        ASSERT_TRUE(b) << g.versie << fout;
        EXPECT_EQ(b->stapnamen.size(), g.namen) << g.versie;
        EXPECT_DOUBLE_EQ(static_cast<double>(b->wortel->aantal), g.aantal);
        EXPECT_EQ(b->wortel->x, 40);
        EXPECT_EQ(b->wortel->y, 50);
        EXPECT_EQ(b->wortel->kinderen[1]->naam, "b");
        EXPECT_TRUE(b->wortel->geldig);
    }
    // A root without children counts as one leaf.
    MemoryStream s = treebestand(1, 0, 0, true);
    std::string fout;
    auto alleenwortel = tfreeboom::leesdocument(s, "w.tree", fout);
    ASSERT_TRUE(alleenwortel) << fout;
    EXPECT_EQ(alleenwortel->aantalbladeren(), 1);
}

TEST(VrijeboomBestand, ZonderWortelaantalIsElkAantalNul)
{
    const tpuntteken punt;
    auto b = standaardboom(100);
    const auto bytes = b->alsstream().bytes();
    // The root count is the last field, so dropping Ext80Size bytes removes exactly that. The file
    // is still accepted, and the counts read "0", unlike the empty text of an invalid branch.
    MemoryStream s(bytes.data(), bytes.size() - Ext80Size);
    std::string fout;
    auto terug = tfreeboom::leesdocument(s, "z.tree", fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->wortel->aantal, 0);
    EXPECT_EQ(terug->wortel->aantaltekst, "0");
    EXPECT_EQ(terug->wortel->kinderen[0]->aantaltekst, "0");
    EXPECT_EQ(terug->wortel->kinderen[1]->kinderen[0]->aantaltekst, "0");
}

TEST(VrijeboomBestand, BeschadigdeBestandenGeweigerd)
{
    // The stream is taken by value, so the cases that patch goed each start from an undamaged
    // copy.
    auto metbytes = [](MemoryStream s, size_t positie, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i)
            s.bytes()[positie + i] = bytes[i];
        return s;
    };
    // The root's child count: after the version, positions, three empty
    // texts, band, two reals, fraction, flags and two rectangles.
    const size_t telpositie = 4 + 16 + 12 + 8 + 20 + 8 + 2 + 32;
    MemoryStream goed = treebestand(2, 2, 1, true);
    MemoryStream kort = treebestand(2, 2, 1, false);
    // The cut goes 20 bytes further than the root count, since a file that lacks just that count
    // is accepted.
    kort.bytes().resize(kort.size() - 20);
    MemoryStream nan = treebestand(2, 0, 0, true);
    const ext n = std::numeric_limits<ext>::quiet_NaN();
    uint8_t nanbytes[Ext80Size];
    putExt80(nanbytes, n);
    struct geval {
        const char* naam;
        MemoryStream s;
    };
    // Offsets follow the layout written by treebestand. FF FF FF 7F is 2147483647 in little-endian
    // order, and 0, 0, 0, 1 is 16777216 stage names. The cases that patch behind the root use a
    // tree without children, so the 7 flags, the 10-byte scale and the 8-byte position follow the
    // root's child count directly. The last case puts a NaN in the first of the two reals.
    geval gevallen[] = {
        {"kort", std::move(kort)},
        {"leeg", MemoryStream()},
        {"te veel kinderen", metbytes(goed, telpositie, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"te veel stapnamen", metbytes(treebestand(2, 0, 0, true), telpositie + 4 + 7 + 10 + 8, {0, 0, 0, 1})},
        {"positie buiten de tekening", metbytes(goed, 4, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"schaal nul", metbytes(treebestand(2, 0, 0, true), telpositie + 4 + 7, std::vector<uint8_t>(10, 0))},
        {"kans geen getal", metbytes(std::move(nan), 4 + 16 + 12 + 8, std::vector<uint8_t>(nanbytes, nanbytes + Ext80Size))},
    };
    for (auto& g : gevallen) {
        g.s.seek(0);
        auto b = standaardboom();
        // A failed lees must leave the existing tree untouched: its bytes before and after the
        // exception are compared.
        const auto voor = b->alsstream().bytes();
        EXPECT_THROW(b->lees(g.s), std::exception) << g.naam;
        EXPECT_EQ(b->alsstream().bytes(), voor) << g.naam;
        // The failed read left the stream somewhere in the middle, so it is rewound for the second
        // route. There the failure comes back as an empty result instead of an exception.
        g.s.seek(0);
        std::string fout;
        EXPECT_FALSE(tfreeboom::leesdocument(g.s, "x.tree", fout)) << g.naam;
    }
}

TEST(VrijeboomBestand, DiepteBegrensd)
{
    for (const int32_t diepte : {vrijeboommaxdiepte, vrijeboommaxdiepte + 1}) {
        tfreeboom b;
        b.wortel = std::make_unique<tfreetak>();
        tfreetak* t = b.wortel.get();
        // Starts at 1 because the root already counts as one level: a depth of n means n - 1 added
        // branches, each with probability 1.
        for (int32_t i = 1; i < diepte; ++i)
            t = &voegtoe(*t, "x", "1");
        b.zeteigenaar();
        b.bereken();
        MemoryStream s = b.alsstream();
        s.seek(0);
        std::string fout;
        // Writing has no depth limit here, reading does: a chain of exactly vrijeboommaxdiepte
        // levels is read back and one level more is refused.
        EXPECT_EQ(static_cast<bool>(tfreeboom::leesdocument(s, "d.tree", fout)), diepte <= vrijeboommaxdiepte)
            << diepte;
    }
}
