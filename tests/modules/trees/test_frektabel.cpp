// The population grid: counting, variation, marking, sorting, the seeded
// shuffle, the frequency tree in every order and the ".qxf" document.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>

#include "core/toeval.h"
#include "modules/trees/frektabel.h"

namespace {

// Cells of the grid that satisfy every test on the path from the root.
int32_t frekt_telcellen(const tfrektabel& t, const std::vector<std::function<bool(uint8_t)>>& pad)
{
    int32_t n = 0;
    for (int32_t c = 0; c < t.kolommen; ++c)
        for (int32_t r = 0; r < t.rijen; ++r) {
            const uint8_t v = t.cel(c, r);
            // Excluded cells carry celuitgesloten and fall outside every count. With an empty path
            // all_of is true, so the root is compared with the whole population.
            if (v < celuitgesloten && std::all_of(pad.begin(), pad.end(), [&](const auto& f) { return f(v); }))
                ++n;
        }
    return n;
}

// Every node's count against a direct count of the grid's cells on its path.
void frekt_controleerboom(const tfrektabel& t, const tbranch& k, std::vector<std::function<bool(uint8_t)>> pad,
                          int32_t& bladeren)
{
    EXPECT_EQ(k.aantal, frekt_telcellen(t, pad)) << k.naam;
    // A leaf has been checked by now and only needs counting; the caller compares the total with
    // aantalbladeren.
    if (!k.kind1) {
        ++bladeren;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const tbranch* kind = k.kind(i);
        if (!kind)
            continue;
        std::function<bool(uint8_t)> f;
        // Turns the child's code into a test on the cell value. Dividing by 4 drops the cross and
        // circle bits and leaves the colour: 9 / 4 = 2 is green, and its remainder 1 is a cross.
        // The default branch serves the nodes without a circle.
        switch (kind->naamcode) {
        case naamcodeblauw: f = [](uint8_t v) { return v / 4 == 1; }; break;
        case naamcodegroen: f = [](uint8_t v) { return v / 4 == 2; }; break;
        case naamcodewit: f = [](uint8_t v) { return v / 4 == 0; }; break;
        case naamcodekruis: f = [](uint8_t v) { return (v & celkruis) != 0; }; break;
        case naamcodegeenkruis: f = [](uint8_t v) { return (v & celkruis) == 0; }; break;
        case naamcodecirkel: f = [](uint8_t v) { return (v & celcirkel) != 0; }; break;
        default: f = [](uint8_t v) { return (v & celcirkel) == 0; }; break;
        }
        // Each child extends a copy of the path, otherwise the test for blue would still hold
        // while green is counted.
        auto verder = pad;
        verder.push_back(f);
        frekt_controleerboom(t, *kind, verder, bladeren);
    }
}

std::vector<uint8_t> frekt_lineair(const tfrektabel& t)
{
    std::vector<uint8_t> v;
    // The cells come out column by column, from the first row down, which is also the order in
    // which the sorting test fills its grid.
    for (const auto& kolom : t.raster)
        v.insert(v.end(), kolom.begin(), kolom.end());
    return v;
}

}  // namespace

TEST(Frektabel, TheFishExampleCountsAndVaries)
{
    const auto t = tfrektabel::maakhengelen();
    // Rectangles of the example: 5 x 15 crosses, 3 x 5 + 1 x 14 circles,
    // 2 x 3 of them in both.
    EXPECT_EQ(t->populatie, 170);
    EXPECT_EQ(t->aantalblauw, 170);
    EXPECT_EQ(t->aantalkruis, 75);
    EXPECT_EQ(t->aantalcirkel, 29);
    // The cell value itself is the index into the twelve counts, here 4 + 1 + 2 = 7.
    EXPECT_EQ(t->celaantallen[celblauw | celkruis | celcirkel], 6);
    EXPECT_FALSE(t->kleurvarieert);
    EXPECT_TRUE(t->kruisvarieert);
    EXPECT_TRUE(t->cirkelvarieert);
    // All cells are blue, so colour does not vary and stays out of the order. Circle and cross
    // remain, giving 2 * 2 = 4 leaves, and the free places hold volgordeeinde.
    EXPECT_EQ(t->volgorde, (std::array<uint8_t, 4>{volgordecirkel, volgordekruis, volgordeeinde, volgordeeinde}));
    EXPECT_EQ(t->aantalbladeren, 4);
    ASSERT_TRUE(t->wortel);
    EXPECT_EQ(t->wortel->naam, "Totaal");
    EXPECT_EQ(t->wortel->kind1->naam, "Gevangen");
    EXPECT_EQ(t->wortel->kind1->kind1->naam, "Ervaren");
    EXPECT_EQ(t->wortel->kind1->kind1->aantal, 6);
    // The second child on both levels is the side without the mark. Cells with both marks are
    // subtracted twice and so added back once: 170 - 75 - 29 + 6 = 72.
    EXPECT_EQ(t->wortel->kind2->kind2->aantal, 170 - 75 - 29 + 6);
}

TEST(Frektabel, CountingEdgeCases)
{
    struct {
        const char* naam;
        std::function<void(tfrektabel&)> zet;
        bool kleur, kruis, cirkel;
        int32_t kleuren;
    } const gevallen[] = {
        {"wit zonder tekens", [](tfrektabel&) {}, false, false, false, 1},
        {"overal een kruis", [](tfrektabel& t) { t.markeer(0, 0, 3, 2, celkruis); }, false, false, false, 1},
        {"drie kleuren",
         [](tfrektabel& t) {
             // markeer takes first column, first row, last column and last row, the last ones
             // included. Column 0 turns blue and column 1 green; the rest stays white and makes
             // the third colour, with one circle at (2, 0).
             t.markeer(0, 0, 0, 2, celblauw);
             t.markeer(1, 0, 1, 2, celgroen);
             t.markeer(2, 0, 2, 0, celcirkel);
         },
         true, false, true, 3},
        // Excluded cells count among all cells: crosses on the whole
        // population still vary when a cell is excluded.
        {"kruis op de populatie",
         [](tfrektabel& t) {
             // 11 cells in the population have a cross, against 12 cells in the grid, so the cross
             // counts as varying.
             t.markeer(0, 0, 3, 2, celkruis);
             t.markeer(3, 2, 3, 2, celuitgesloten);
         },
         false, true, false, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tfrektabel t;
        t.maakraster(3, 4, false);
        g.zet(t);
        t.tel();
        t.maakvolgorde();
        EXPECT_EQ(t.kleurvarieert, g.kleur);
        EXPECT_EQ(t.kruisvarieert, g.kruis);
        EXPECT_EQ(t.cirkelvarieert, g.cirkel);
        EXPECT_EQ(t.aantalkleuren, g.kleuren);
        // Without a varying variable there is nothing to split on, and the order must start with
        // its end mark.
        if (!g.kleur && !g.kruis && !g.cirkel) {
            EXPECT_EQ(t.volgorde[0], volgordeeinde);
        }
        // An excluded cell leaves the population but not the grid, so the two numbers add up to 3
        // * 4 = 12.
        EXPECT_EQ(t.populatie + t.aantaluitgesloten, 12);
        EXPECT_EQ(t.populatiesom, t.populatie);
    }
}

TEST(Frektabel, MarkingColoursTogglesAndClips)
{
    tfrektabel t;
    t.maakraster(4, 3, false);
    t.markeer(1, 1, 2, 3, celcirkel);
    const auto voor = t.raster;
    // The range is cut to columns 0 to 2 and rows 2 to 3. A second mark over the same cells takes
    // the crosses away again, and the circles already there must survive both.
    t.markeer(-5, 2, 9, 9, celkruis);
    t.markeer(-5, 2, 9, 9, celkruis);
    EXPECT_EQ(t.raster, voor);
    // Combined or unknown codes must change nothing: 3 would be both marks, 5 blue with a cross,
    // 12 both colours at once.
    for (const int32_t ongeldig : {3, 5, 12, 32, -1})
        t.markeer(0, 0, 2, 3, ongeldig);
    EXPECT_EQ(t.raster, voor);

    // Excluding adds its bit and leaves the rest of the cell in place, so the circle can come back
    // later.
    t.markeer(1, 1, 1, 1, celuitgesloten);
    EXPECT_EQ(t.cel(1, 1), celcirkel | celuitgesloten);
    t.markeer(0, 0, 2, 3, celgroen);  // excluded cell joins again, marks kept
    EXPECT_EQ(t.cel(1, 1), celcirkel | celgroen);
    EXPECT_EQ(t.cel(0, 0), celgroen);
    // Code 0 is the colour white: it clears the colour bits and keeps the marks.
    t.markeer(1, 1, 1, 1, 0);
    EXPECT_EQ(t.cel(1, 1), celcirkel);
}

TEST(Frektabel, SortingRunsBlueGreenWhiteThenExcluded)
{
    tfrektabel t;
    t.maakraster(5, 4, false);
    const uint8_t cellen[] = {0, 16, 9, 4, 7, 5, 8, 19, 6, 11, 2, 3, 4, 1, 10, 7, 0, 24, 5, 6};
    // i / 5 is the column and i % 5 the row, so cellen fills the 4 columns of 5 rows one after
    // another.
    for (int i = 0; i < 20; ++i)
        t.cel(i / 5, i % 5) = cellen[i];
    t.sorteer();
    const auto na = frekt_lineair(t);
    // Rank by hand: colour (blue, green, white), then cross and circle,
    // cross, circle, neither; excluded last in any order.
    auto rang = [](uint8_t v) {
        // Excluded cells share one rank, so their order among themselves does not matter.
        if (v >= 16)
            return 99;
        const int kleur = v / 4 == 1 ? 0 : v / 4 == 2 ? 1 : 2;
        const int teken[] = {3, 1, 2, 0};  // index: cross + 2 circle
        // Four ranks for each colour: 7 is blue with both marks and gets 0, 9 is green with a
        // cross and gets 1 * 4 + 1 = 5, a plain white 0 gets 2 * 4 + 3 = 11.
        return kleur * 4 + teken[v & 3];
    };
    EXPECT_TRUE(std::is_sorted(na.begin(), na.end(), [&](uint8_t a, uint8_t b) { return rang(a) < rang(b); }));
    EXPECT_EQ(na.front(), 7);
    EXPECT_EQ(std::count_if(na.end() - 3, na.end(), [](uint8_t v) { return v >= 16; }), 3);
    // Comparing both lists in sorted order shows that sorting only moved cells and did not lose,
    // double or change one.
    std::vector<uint8_t> a(std::begin(cellen), std::end(cellen)), b = na;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(Frektabel, SeededShuffleRepeatsAndIsUniform)
{
    // One row of three different values, so each of the 3! = 6 arrangements can be told apart.
    auto maak = [] {
        tfrektabel t;
        t.maakraster(1, 3, false);
        t.cel(0, 0) = 0;
        t.cel(1, 0) = 1;
        t.cel(2, 0) = 2;
        return t;
    };
    std::map<std::vector<uint8_t>, int> tellingen;
    std::vector<uint8_t> eerste;
    {
        // The block ends the life of the fixed seed before the second run sets the same one again.
        const tvastzaad vast(12345);
        tfrektabel t = maak();
        for (int i = 0; i < 6000; ++i) {
            // Each shuffle starts from the result of the one before; that does not disturb the
            // counts, since a uniform shuffle is uniform from any starting arrangement.
            t.schud();
            ++tellingen[frekt_lineair(t)];
        }
        eerste = frekt_lineair(t);
    }
    {
        const tvastzaad vast(12345);
        tfrektabel t = maak();
        for (int i = 0; i < 6000; ++i)
            t.schud();
        EXPECT_EQ(frekt_lineair(t), eerste);
    }
    // An arrangement that did not occur has no entry in the map and would be missed by the sum
    // below, so all six must be present first.
    ASSERT_EQ(tellingen.size(), 6u);
    double chi = 0;
    for (const auto& [_, n] : tellingen)
        chi += (n - 1000.0) * (n - 1000.0) / 1000.0;
    // Six classes of 1000 expected cells leave 5 degrees of freedom. The seed is fixed, so the
    // outcome is the same on each run and the limit cannot be passed by chance now and then.
    EXPECT_LT(chi, 20.515);  // scipy.stats.chi2.ppf(0.999, 5)
}

TEST(Frektabel, FrequencyTreeInEveryOrder)
{
    auto t = tfrektabel::maakhengelen();
    // Gives the all-blue example three colours: 5 * 6 = 30 cells green, 7 white and 4 excluded,
    // which leaves a population of 166.
    t->markeer(0, 0, 4, 5, celgroen);
    t->markeer(9, 10, 9, 16, 0);
    t->markeer(8, 0, 8, 3, celuitgesloten);
    t->tel();
    ASSERT_EQ(t->aantalkleuren, 3);
    // next_permutation reaches all orders only when it starts from the ascending one; the count of
    // 6 after the loop guards that.
    std::array<uint8_t, 3> orde{volgordekleur, volgordekruis, volgordecirkel};
    int orden = 0;
    do {
        SCOPED_TRACE(testing::Message() << int(orde[0]) << int(orde[1]) << int(orde[2]));
        // Only the first three places are written, so the fourth must already hold the end mark.
        // The cell counts do not depend on the order, which is why tel is not repeated here.
        std::copy(orde.begin(), orde.end(), t->volgorde.begin());
        t->telbladeren();
        t->maakboom();
        t->telboom();
        EXPECT_EQ(t->aantalbladeren, 12);
        EXPECT_EQ(t->boomdiepte, 2);
        EXPECT_EQ(t->wortel->aantal, t->populatie);
        int32_t bladeren = 0;
        frekt_controleerboom(*t, *t->wortel, {}, bladeren);
        EXPECT_EQ(bladeren, 12);
        ++orden;
    } while (std::next_permutation(orde.begin(), orde.end()));
    EXPECT_EQ(orden, 6);
}

TEST(Frektabel, TwoColoursNameTheColoursThatHaveCells)
{
    tfrektabel t;
    t.maakraster(2, 2, false);
    // Column 0 becomes green and column 1 stays white. Blue has no cells and gets no node, so
    // green moves up to kind1 and kind3 stays empty.
    t.markeer(0, 0, 0, 1, celgroen);
    t.tel();
    t.maakvolgorde();
    t.telbladeren();
    t.maakboom();
    t.telboom();
    ASSERT_TRUE(t.wortel->kind1 && t.wortel->kind2);
    EXPECT_FALSE(t.wortel->kind3);
    EXPECT_EQ(t.wortel->kind1->naam, "Groen");
    EXPECT_EQ(t.wortel->kind2->naam, "Wit");
    EXPECT_EQ(t.wortel->kind1->aantal, 2);
    // Name fields are numbered from 1, starting with the first node below the root.
    EXPECT_EQ(t.wortel->kind1->veld, 1);
    EXPECT_EQ(t.wortel->kind1->naamcode, naamcodegroen);
}

TEST(Frektabel, QxfWriteReadWriteKeepsTheBytes)
{
    const auto t = tfrektabel::maakhengelen();
    const MemoryStream eerst = t->alsstream();
    MemoryStream s(eerst.data(), eerst.size());
    std::string fout;
    const auto u = tfrektabel::leesdocument(s, "v.qxf", fout);
    ASSERT_TRUE(u) << fout;
    EXPECT_EQ(u->raster, t->raster);
    EXPECT_EQ(u->naamblauw, "Vis in vijver");
    EXPECT_EQ(u->toelichting, t->toelichting);
    EXPECT_EQ(u->populatiesom, 170);
    // Writing the document again and comparing bytes also catches a field that was read wrongly
    // but is not compared above.
    const MemoryStream tweede = u->alsstream();
    EXPECT_EQ(std::vector<uint8_t>(tweede.data(), tweede.data() + tweede.size()),
              std::vector<uint8_t>(eerst.data(), eerst.data() + eerst.size()));
}

TEST(Frektabel, QxfTableWithoutGridKeepsItsCounts)
{
    tfrektabel t;
    // The index is the cell value: places 4 to 7 are blue, 7 + 2 + 0 + 4 = 13, and the odd places
    // have a cross, 1 + 2 + 4 = 7. All twelve add up to 28.
    t.celaantallen = {5, 0, 3, 1, 7, 2, 0, 4, 0, 0, 6, 0};
    // Circle varies in these counts too but is left out on purpose here, so the stored order has
    // to be read back and not worked out anew.
    t.volgorde = {volgordekruis, volgordekleur, volgordeeinde, volgordeeinde};
    t.tabelblok[4] = 77;
    const MemoryStream eerst = t.alsstream();
    MemoryStream s(eerst.data(), eerst.size());
    std::string fout;
    auto u = tfrektabel::leesdocument(s, "t.qxf", fout);
    ASSERT_TRUE(u) << fout;
    EXPECT_EQ(u->celaantallen, t.celaantallen);
    EXPECT_EQ(u->volgorde, t.volgorde);
    EXPECT_EQ(u->tabelblok[4], 77);
    EXPECT_EQ(u->populatie, 28);
    EXPECT_EQ(u->aantalblauw, 13);
    EXPECT_EQ(u->aantalkruis, 1 + 2 + 4);
    u->tel();  // a recount has no grid to clear the counts from
    EXPECT_EQ(u->celaantallen, t.celaantallen);
    u->telbladeren();
    u->maakboom();
    u->telboom();
    EXPECT_EQ(u->wortel->aantal, 28);
    // Cross comes first in the order, so the first child holds the 7 cells with a cross.
    EXPECT_EQ(u->wortel->kind1->aantal, 7);
    const MemoryStream tweede = u->alsstream();
    EXPECT_EQ(std::vector<uint8_t>(tweede.data(), tweede.data() + tweede.size()),
              std::vector<uint8_t>(eerst.data(), eerst.data() + eerst.size()));
}

TEST(Frektabel, DamagedQxfIsRefused)
{
    const auto t = tfrektabel::maakhengelen();
    const MemoryStream goed = t->alsstream();
    std::vector<uint8_t> bytes(goed.data(), goed.data() + goed.size());
    // Takes its own copy of the bytes and asks for both an empty result and the exact message, so
    // each kind of damage must end in the same refusal.
    auto weiger = [](std::vector<uint8_t> b, const char* waarom) {
        SCOPED_TRACE(waarom);
        MemoryStream s(b.data(), b.size());
        std::string fout;
        EXPECT_FALSE(tfrektabel::leesdocument(s, "x.qxf", fout));
        EXPECT_EQ(fout, "Het bestand x.qxf is beschadigd of is geen frequentieraster; het is niet gelezen");
    };
    // Cuts the file at every seventh length from 0 up, short of the full size.
    for (size_t n = 0; n < bytes.size(); n += 7)
        weiger(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n)), "kort");
    // The sizes follow the seven names; find them by their known values.
    size_t maat = 0;
    // Rows (17) and columns (10) are 4-byte numbers with the low byte first. The cells start at
    // maat + 8, and after those 170 bytes comes the number of lines.
    while (!(bytes[maat] == 17 && bytes[maat + 4] == 10))
        ++maat;
    // Changes four bytes in a fresh copy, so the damage from one case does not carry over to the
    // next.
    auto zet = [&](size_t at, int32_t v) {
        auto b = bytes;
        std::memcpy(&b[at], &v, 4);
        return b;
    };
    weiger(zet(maat, 0x7fffffff), "rijen");
    // No rows: no cell bytes, yet every column would still be made.
    auto geenrijen = zet(maat, 0);
    // Low byte first these bytes are 0x7fffffff columns. A check on rows times columns alone would
    // see 0 and let it through; the next case does the same with 0x40000000 rows.
    std::memcpy(&geenrijen[maat + 4], "\xff\xff\xff\x7f", 4);
    weiger(geenrijen, "0 rijen, veel kolommen");
    auto geenkolommen = zet(maat + 4, 0);
    std::memcpy(&geenkolommen[maat], "\x00\x00\x00\x40", 4);
    weiger(geenkolommen, "veel rijen, 0 kolommen");
    weiger(zet(maat + 4, -1), "kolommen");
    auto cel = bytes;
    // 13 is 8 + 4 + 1, green and blue together, and cells that are not excluded run from 0 to 11.
    cel[maat + 8] = 13;
    weiger(cel, "cel 13");
    weiger(zet(maat + 8 + 170, 0x7fffffff), "regels");

    tfrektabel tabel;
    tabel.celaantallen[3] = 4;
    tabel.toelichting.clear();
    tabel.volgorde = {volgordekruis, volgordeeinde, volgordeeinde, volgordeeinde};
    const MemoryStream ts = tabel.alsstream();
    const std::vector<uint8_t> tb(ts.data(), ts.data() + ts.size());
    // Counted back from the end: 4 bytes for the number of lines, 36 for the block, 12 * 4 = 48
    // for the counts and 4 for the order. This holds only because toelichting was cleared.
    const size_t blok = tb.size() - 4 - 36 - 48 - 4;  // the order, counts, block, no lines
    for (const uint8_t v : {uint8_t{4}, uint8_t{volgordekruis}}) {
        auto b = tb;
        b[blok + 1] = v;  // no end mark, or a variable twice
        b[blok + 2] = v;
        b[blok + 3] = v;
        weiger(b, "volgorde");
    }
    auto neg = tb;
    // Past the 4 bytes of the order, the fourth count starts at 3 * 4 and its highest byte is 3
    // further on. Setting the sign bit there turns the 4 into a negative number.
    neg[blok + 4 + 3 * 4 + 3] = 0x80;
    weiger(neg, "negatief aantal");
}

TEST(Frektabel, ReadsFilesWrittenFromTheLayout)
{
    // tests/data/raster/maakfixtures.py writes them from the byte layout.
    std::string fout;
    auto t = tfrektabel::laad(QBX_TESTDATA "/raster/klein.qxf", fout);
    ASSERT_TRUE(t) << fout;
    ASSERT_EQ(t->kolommen, 4);
    ASSERT_EQ(t->rijen, 3);
    // With c + r at most 5, the remainder is 0 only at (0, 0), which is the one excluded cell, 16.
    // Cell (3, 2) for instance holds (9 + 10) % 12 = 7.
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 3; ++r)
            EXPECT_EQ(t->cel(c, r), (c + r) % 7 ? (c * 3 + r * 5) % 12 : 16 + r) << c << "," << r;
    EXPECT_EQ(t->naamgroen, "Groen");
    EXPECT_EQ(t->naamgeenkruis, "Geen kruis");
    EXPECT_EQ(t->aantaluitgesloten, 1);

    t = tfrektabel::laad(QBX_TESTDATA "/raster/tabel.qxf", fout);
    ASSERT_TRUE(t) << fout;
    EXPECT_EQ(t->celaantallen, (std::array<int32_t, 12>{5, 0, 3, 1, 7, 2, 0, 4, 0, 0, 6, 0}));
    EXPECT_EQ(t->toelichting, tstrings{"Tabel"});
    EXPECT_EQ(t->populatiesom, 28);

    // A file that does not exist must give an empty result and a message.
    EXPECT_FALSE(tfrektabel::laad(QBX_TESTDATA "/raster/bestaatniet.qxf", fout));
    EXPECT_FALSE(fout.empty());
}
