// The table pair of Simpson's paradox: margins, pooled table and cell
// texts (against prop.table as R gives it, computed with numpy), the ".par"
// document (fixtures written by tests/data/simpson/maakfixtures.py), the
// trees of the four views and the bar diagrams and mosaic plots off-screen.
#include <gtest/gtest.h>

#include <functional>

#include "core/fileio.h"
#include "core/tekenhulp.h"
#include "modules/trees/simpmat.h"
#include "modules/trees/simpsonboom.h"
#include "modules/trees/simpsondiagram.h"
#include "tests/bestandsbytes.h"
#include "tests/meldingvanger.h"
#include "tests/modules/trees/kruistabelhulp.h"

using kruistabelhulp::tpuntteken;

namespace {

// The path is joined from two adjacent literals at compile time, so QBX_TESTDATA has to expand to
// a string literal; a run-time value there would not compile.
std::string simpt_fixture(const std::string& naam)
{
    std::string pad = QBX_TESTDATA "/simpson/";
    pad += naam;
    return pad;
}

// Reads the fixture's bytes into memory and lets leesdocument parse them, so a test can check a
// refusal without going through laad. An empty pointer means refused, with the reason in fout.
std::unique_ptr<tsimpmat> simpt_lees(const std::string& naam, std::string& fout)
{
    MemoryStream s(leesbytes(simpt_fixture(naam)));
    return tsimpmat::leesdocument(s, naam, fout);
}

// Turns a 0-based literal [group][row][outcome] into the 1-based table, where index 3 is kept for
// margins and the pooled table. The cells are written directly, without the checks of zetaantal,
// so berekentotalen has to run afterwards; before that the totals do not belong to the cells.
std::unique_ptr<tsimpmat> simpt_paar(const int32_t (&a)[2][2][2])
{
    auto p = std::make_unique<tsimpmat>();
    for (int t = 1; t <= 2; ++t)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                p->tellingen[t][i][j] = a[t - 1][i - 1][j - 1];
    p->berekentotalen();
    return p;
}

// Masks off the top byte, so that the result can be compared with plain 24-bit colour values.
TColor simpt_pixel(TBitmap& b, int x, int y) { return b.Canvas().Pixel(x, y) & 0xFFFFFF; }

} // namespace

TEST(Simpmat, ExampleMarginsPooledTableAndMaxima)
{
    auto p = tsimpmat::Createvoorbeeld();
    const auto& c = p->tellingen;
    // Row and column totals and grand totals of both groups.
    EXPECT_EQ(c[1][1][3], 700);
    // Index 3 sums over the index it replaces. Group 1 has the rows 685, 15 and 1425, 75, giving
    // row totals 700 and 1500 and column totals 685 + 1425 = 2110 and 15 + 75 = 90.
    EXPECT_EQ(c[1][2][3], 1500);
    EXPECT_EQ(c[2][1][3], 600);
    EXPECT_EQ(c[2][2][3], 100);
    EXPECT_EQ(c[1][3][1], 2110);
    EXPECT_EQ(c[1][3][2], 90);
    EXPECT_EQ(c[2][3][1], 677);
    EXPECT_EQ(c[2][3][2], 23);
    // The pooled table: the groups as rows.
    EXPECT_EQ(c[3][1][1], 2110);
    // Row t of table 3 is the column-total row of group t: c[3][1][2] equals c[1][3][2], here 90.
    // The stone sizes are summed away, which is what makes the reversal possible.
    EXPECT_EQ(c[3][1][2], 90);
    EXPECT_EQ(c[3][2][1], 677);
    EXPECT_EQ(c[3][2][2], 23);
    EXPECT_EQ(c[3][1][3], 2200);
    EXPECT_EQ(c[3][2][3], 700);
    EXPECT_EQ(c[3][3][1], 2787);
    EXPECT_EQ(c[3][3][2], 113);
    // Slot 0 is unused. Slots 1 and 2 are the group totals, 3 the pooled table and 4 the split-out
    // view; the last two count the same 2900 cases.
    EXPECT_EQ((std::array<int32_t, 5>{0, 2200, 700, 2900, 2900}), p->totalen);
    EXPECT_EQ(p->maxaantal[1], 1425);
    EXPECT_EQ(p->maxaantal[2], 584);
    EXPECT_EQ(p->maxaantal[3], 2110);
    // Slot 4 looks at the separate cells of both groups, so its maximum is 1425 and not the pooled
    // 2110.
    EXPECT_EQ(p->maxaantal[4], 1425);
    // The largest row share is not in the row with the largest count: 685/700 is 0.979, while
    // 1425/1500 is 0.95.
    EXPECT_DOUBLE_EQ(double(p->maxrijaandeel[1]), 685.0 / 700);
    EXPECT_DOUBLE_EQ(double(p->maxkolomaandeel[2]), 584.0 / 677);
    EXPECT_DOUBLE_EQ(double(p->maxkolomaandeel[4]), 584.0 / 700);  // the largest cell share of a group total
    EXPECT_EQ(p->maxrijaandeel[4], p->maxkolomaandeel[4]);
    // The largest of the four separate row totals 700, 1500, 600 and 100; the column totals
    // compared for the next line are 2110, 90, 677 and 23.
    EXPECT_EQ(p->maxrijtotaal[4], 1500);
    EXPECT_EQ(p->maxkolomtotaal[4], 2110);
    // An index of -1 means summed over that index: both give the whole table, one gives a row
    // total, as in 584 + 16 = 600 below.
    EXPECT_EQ(p->geefaantal(3, -1, -1), 2900);
    EXPECT_EQ(p->geefaantal(2, 1, -1), 600);
    EXPECT_EQ(p->toelichting.size(), 1u);
    // The example text has to be this long, because the round trip further down relies on it to
    // exercise a string past the short form.
    EXPECT_GT(p->toelichting[0].size(), 254u);
}

TEST(Simpmat, TheComparisonReversesWhenPooled)
{
    auto p = tsimpmat::Createvoorbeeld();
    const auto& c = p->tellingen;
    // The count is made ext before the division; two integers would divide to 0 for each share
    // below 1 and the comparisons would say nothing.
    auto positief = [&](int t, int i) { return ext(c[t][i][1]) / c[t][i][3]; };
    // A better for small and for large stones, worse over both.
    EXPECT_GT(positief(1, 1), positief(2, 1));
    // In numbers: 0.979 against 0.973 for small stones, 0.950 against 0.930 for large ones, but
    // 0.959 against 0.967 pooled. Group A has 1500 of its 2200 cases among the large stones, B
    // just 100 of 700.
    EXPECT_GT(positief(1, 2), positief(2, 2));
    EXPECT_LT(positief(3, 1), positief(3, 2));
}

// Cell texts against prop.table(m), prop.table(m, 1) and prop.table(m, 2)
// times 100, "%.2f" (numpy); the zero row has no share of nothing.
TEST(Simpmat, CellTextsInEveryMode)
{
    // Fixes the decimal sign at a point, so the expected texts do not depend on the locale of the
    // machine.
    const tpuntteken punt;
    auto p = tsimpmat::Createvoorbeeld();
    // Row 1 of group 1 is empty while its columns total 5 and 3 and the group 8. Its row share
    // would be 0/0, but its column and total shares are a real 0.
    const int32_t nul[2][2][2] = {{{0, 0}, {5, 3}}, {{1, 1}, {1, 1}}};
    auto z = simpt_paar(nul);
    struct geval {
        const tsimpmat* p;
        int t, i, j, modus;
        const char* tekst;
    };
    // Index 0 asks for a name and index 3 for a margin; names come out the same whatever the mode.
    // In table 3 the row names are the group names. The mode picks the divisor: 1425 of group 1 is
    // 95.00 % of its row (1500) and 64.77 % of the group (2200), and the pooled 90 is 79.65 % of
    // its column (113).
    const geval gevallen[] = {
        {p.get(), 1, 0, 0, simpaantallen, ""},
        {p.get(), 1, 0, 1, simpaantallen, "positief"},
        {p.get(), 1, 0, 3, simprijprocenten, "Totaal"},
        {p.get(), 1, 2, 0, simpaantallen, "groot"},
        {p.get(), 3, 2, 0, simpaantallen, "Behandeling B"},
        {p.get(), 3, 3, 0, simpaantallen, "Totaal"},
        {p.get(), 1, 2, 1, simpaantallen, "1425"},
        {p.get(), 3, 3, 3, simpaantallen, "2900"},
        {p.get(), 1, 1, 1, simprijprocenten, "97.86 %"},
        {p.get(), 2, 1, 1, simprijprocenten, "97.33 %"},
        {p.get(), 1, 2, 1, simprijprocenten, "95.00 %"},
        {p.get(), 2, 2, 1, simprijprocenten, "93.00 %"},
        {p.get(), 3, 1, 1, simprijprocenten, "95.91 %"},
        {p.get(), 3, 2, 1, simprijprocenten, "96.71 %"},
        {p.get(), 1, 1, 3, simprijprocenten, "100.00 %"},
        {p.get(), 1, 1, 1, simpkolomprocenten, "32.46 %"},
        {p.get(), 2, 2, 2, simpkolomprocenten, "30.43 %"},
        {p.get(), 3, 1, 2, simpkolomprocenten, "79.65 %"},
        {p.get(), 1, 2, 1, simptotaalprocenten, "64.77 %"},
        {p.get(), 2, 2, 2, simptotaalprocenten, "1.00 %"},
        {p.get(), 3, 2, 2, simptotaalprocenten, "0.79 %"},
        {z.get(), 1, 1, 1, simprijprocenten, " %"},
        {z.get(), 1, 1, 3, simprijprocenten, " %"},
        {z.get(), 1, 2, 1, simprijprocenten, "62.50 %"},
        {z.get(), 1, 1, 2, simpkolomprocenten, "0.00 %"},
        {z.get(), 1, 1, 1, simptotaalprocenten, "0.00 %"},
    };
    for (const geval& g : gevallen) {
        // All entries share one EXPECT, so the trace is what tells which cell and mode failed.
        SCOPED_TRACE(std::to_string(g.t) + ":" + std::to_string(g.i) + "," + std::to_string(g.j) + " modus " +
                     std::to_string(g.modus));
        EXPECT_EQ(g.p->celtekst(g.t, g.i, g.j, g.modus), g.tekst);
    }
    // Seven bytes means that the space before the percent sign is a single byte; a no-break space
    // would take two in UTF-8.
    EXPECT_EQ(p->celtekst(1, 1, 1, simprijprocenten).size(), 7u);
    // From here on texts are made with a comma, which shows that celtekst looks up the decimal
    // sign at each call.
    const tpuntteken komma(',');
    EXPECT_EQ(p->celtekst(1, 1, 1, simprijprocenten), "97,86 %");
}

TEST(Simpmat, NewPairAndTheColoursOfTheTiles)
{
    tsimpmat p;
    // The loop treats the percentage modes as consecutive integers. With a grand total of 0 even
    // the total share has no divisor, so the number is left out; in the example with a zero row
    // above it was 0.00 because that group still held 8 cases.
    for (int m = simptotaalprocenten; m <= simpkolomprocenten; ++m)
        EXPECT_EQ(p.celtekst(1, 1, 1, m), " %");
    EXPECT_EQ(p.celtekst(1, 1, 1, simpaantallen), "0");
    EXPECT_EQ(p.celtekst(1, 1, 0, 0), "B1");
    EXPECT_EQ(p.celtekst(1, 0, 2, 0), "A2");
    // The row names of the pooled table are taken from the group names, so a new pair shows Z2
    // here and not B2.
    EXPECT_EQ(p.celtekst(3, 2, 0, 0), "Z2");
    EXPECT_EQ(p.toelichting, (tstrings{"Toelichting tabel"}));
    EXPECT_FALSE(p.diagramvolgorde1);
    EXPECT_TRUE(p.diagramvolgorde2);
    EXPECT_TRUE(p.mozaiekvolgorde1 && p.mozaiekvolgorde2);
    // The first index is the row and the second the outcome. The group is no part of the key, so
    // both groups have the same tile colours in the split-out mosaic; the pixel tests below look
    // their colours up here.
    EXPECT_EQ(tsimpmat::geefkleur(1, 1), 0xFFFF00u);
    EXPECT_EQ(tsimpmat::geefkleur(1, 2), 0x00FF00u);
    EXPECT_EQ(tsimpmat::geefkleur(2, 1), 0xFF0000u);
    EXPECT_EQ(tsimpmat::geefkleur(2, 2), 0x008000u);
}

TEST(Simpmat, CountsThatCannotBeStoredAreRefused)
{
    auto p = tsimpmat::Createvoorbeeld();
    EXPECT_FALSE(p->zetaantal(1, 1, 1, -1));
    EXPECT_FALSE(p->zetaantal(3, 1, 1, 5));   // the pooled table is computed
    EXPECT_FALSE(p->zetaantal(1, 3, 1, 5));   // so are the margins
    // 2 147 483 000 alone fits; with the other counts the grand total does not.
    EXPECT_FALSE(p->zetaantal(1, 1, 1, 2147483000));
    // A refused count must leave the cell and the totals as they were. The refused value plus the
    // other 2215 cases is 2147485215, above the 32-bit maximum of 2147483647.
    EXPECT_EQ(p->tellingen[1][1][1], 685);
    EXPECT_EQ(p->totalen[3], 2900);
    EXPECT_TRUE(p->zetaantal(1, 1, 1, 700));
    // An accepted count updates the derived tables at once, without a separate call: 15 more cases
    // turn 2110 into 2125 and 2900 into 2915.
    EXPECT_EQ(p->tellingen[3][1][1], 2125);
    EXPECT_EQ(p->totalen[3], 2915);
    // A large count still gives its percentage: count x 100 in 64 bits.
    const int32_t groot[2][2][2] = {{{100000000, 100000000}, {0, 0}}, {{1, 1}, {1, 1}}};
    // The intermediate product is 100000000 x 100 = 10 000 000 000, which does not fit in 32 bits
    // although the count and its row total do.
    EXPECT_EQ(simpt_paar(groot)->celtekst(1, 1, 1, simprijprocenten), "50.00 %");
}

TEST(Simpmat, ParWritesReadsAndWritesTheSameBytes)
{
    auto p = tsimpmat::Createvoorbeeld();
    p->toelichting.push_back("tweede regel met é en € erin");
    // Around the lengths where the short form ends, in bytes on disk
    // ("é" is one byte there, two in memory).
    for (const size_t n : {254u, 255u, 256u, 257u})
        p->toelichting.push_back(std::string(n, 'x'));
    // One letter and 255 times "é" make 256 bytes on disk but 511 in memory, so a length taken
    // from the text in memory would choose the wrong form or write a wrong length.
    p->toelichting.push_back(std::string(1, 'a') + [] {
        std::string e;
        for (int i = 0; i < 255; ++i)
            e += "é";
        return e;
    }());
    // A name that differs from the example's, so that the comparison of rijnamen cannot succeed on
    // the example's own names.
    p->rijnamen[1] = "kleine stenen";
    const MemoryStream een = p->alsstream();
    // A separate stream over the same bytes, so reading starts at the beginning and een stays
    // available for the layout checks below.
    MemoryStream in(een.bytes().data(), een.bytes().size());
    std::string fout;
    auto terug = tsimpmat::leesdocument(in, "p.par", fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->toelichting[0], p->toelichting[0]);  // the long line whole
    EXPECT_EQ(terug->toelichting[1], p->toelichting[1]);
    EXPECT_EQ(terug->toelichting, p->toelichting);  // every line whole, 256 bytes included
    EXPECT_EQ(terug->rijnamen, p->rijnamen);
    EXPECT_EQ(terug->groepnamen, p->groepnamen);
    EXPECT_EQ(terug->variabelenamen, p->variabelenamen);
    EXPECT_EQ(terug->totalen, p->totalen);
    EXPECT_EQ(terug->bestandsnaam, "p.par");
    // The mosaic orders of a pair that has been read are both false, whereas a newly constructed
    // pair starts with both true.
    EXPECT_FALSE(terug->mozaiekvolgorde1 || terug->mozaiekvolgorde2);
    // The second and third writings are compared: once a document has been read, writing and
    // reading it again must change no byte.
    const MemoryStream twee = terug->alsstream();
    MemoryStream in2(twee.bytes().data(), twee.bytes().size());
    auto derde = tsimpmat::leesdocument(in2, "p.par", fout);
    ASSERT_TRUE(derde);
    EXPECT_EQ(derde->alsstream().bytes(), twee.bytes());
    // The layout: leading 0, sizes, 64 counts with the margins, closing 0.
    const auto& b = een.bytes();
    // Three 32-bit numbers take 12 bytes and the 64 counts 256; the check comes first because the
    // offsets below are read without bounds checks.
    ASSERT_GT(b.size(), 12u + 256u);
    // Puts a little-endian 32-bit number together. The top byte is made unsigned before the shift,
    // since a byte of 128 or more shifted by 24 does not fit in a signed int.
    auto i32 = [&](size_t o) { return int32_t(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | uint32_t(b[o + 3]) << 24); };
    EXPECT_EQ(i32(0), 0);
    EXPECT_EQ(i32(4), 2);
    EXPECT_EQ(i32(8), 2);
    // The counts are stored as a full 4 x 4 x 4 block, index 0 included, with the last index
    // running fastest. Cell [1][1][1] is number 16 + 4 + 1 = 21, at byte 12 + 84 = 96; cell
    // [3][3][3] is number 63, the last one, at byte 264.
    EXPECT_EQ(i32(12 + 4 * (16 * 1 + 4 * 1 + 1)), 685);
    EXPECT_EQ(i32(12 + 4 * (16 * 3 + 4 * 3 + 3)), 2900);
    EXPECT_EQ(i32(b.size() - 4), 0);
}

TEST(Simpmat, FixturesAreReadOrRefusedWithAMessage)
{
    std::string fout;
    // Both files must give the same pair, so one set of expectations serves for both.
    for (const char* goed : {"nierstenen.par", "zonderstaart.par"}) {
        SCOPED_TRACE(goed);
        auto p = simpt_lees(goed, fout);
        ASSERT_TRUE(p) << fout;
        // Margins in the file are computed again.
        EXPECT_EQ(p->totalen[1], 2200);
        EXPECT_EQ(p->tellingen[3][1][1], 2110);
        EXPECT_EQ(p->rijnamen[2], "groot");
        ASSERT_EQ(p->toelichting.size(), 2u);
        EXPECT_EQ(p->toelichting[1].size(), 600u);  // 300 times "é", two bytes each in UTF-8
    }
    for (const char* kapot : {"kapot_drie.par", "kapot_negatief.par", "kapot_groot.par", "kapot_afgebroken.par",
                              "kapot_lijst.par", "kapot_weinignamen.par"}) {
        SCOPED_TRACE(kapot);
        // Without clearing, a message left by the previous file could satisfy the search below for
        // a file that was refused silently.
        fout.clear();
        EXPECT_FALSE(simpt_lees(kapot, fout));
        EXPECT_NE(fout.find("beschadigd"), std::string::npos);
    }
}

TEST(Simpmat, LoadingAMissingFileSaysSoAndGivesNothing)
{
    std::string fout;
    // Unlike a damaged document, a file that is absent fails before there is anything to parse;
    // laad still reports it through fout.
    EXPECT_FALSE(tsimpmat::laad(simpt_fixture("bestaatniet.par"), fout));
    EXPECT_FALSE(fout.empty());
    // A refused save says so.
    tmeldingvanger meldingen;
    // No directory can be made under /proc, so this save fails even for a user with full rights.
    // bewaar has no text parameter: its reason arrives as a message, which the catcher collects.
    EXPECT_FALSE(tsimpmat::Createvoorbeeld()->bewaar("/proc/geenmap/p.par"));
    EXPECT_FALSE(meldingen.meldingen.empty());
}

namespace {

// Lists the tree in depth-first order, a parent before its children, with one space of indent per
// level. The root is left out, so tests check it separately; " klein 685" is a node on the second
// level.
std::vector<std::string> simpt_knopen(const tmybranch& w)
{
    std::vector<std::string> uit;
    // A named std::function type is needed because the lambda calls itself.
    std::function<void(const tmybranch&, int)> loop = [&](const tmybranch& k, int diepte) {
        for (const auto& kind : k.kinderen) {
            uit.push_back(std::string(size_t(diepte), ' ') + kind->naam + " " + std::to_string(int(kind->waarde)));
            loop(*kind, diepte + 1);
        }
    };
    loop(w, 0);
    return uit;
}

} // namespace

TEST(Simpsonboom, TheFourViewsInBothOrientations)
{
    const tpuntteken punt;
    auto p = tsimpmat::Createvoorbeeld();
    // The argument is the orientation: 0 branches on the outcome first and then on the row, 1 the
    // other way round. The same four cells appear in both, with different intermediate totals.
    tsimpboomtabel links(0), rechts(1);
    links.maakboom(*p, simpgroep1);
    EXPECT_EQ(links.wortel->naam, "Totaal");
    EXPECT_EQ(links.wortel->waarde, 2200);
    EXPECT_EQ(simpt_knopen(*links.wortel),
              (std::vector<std::string>{"positief 2110", " klein 685", " groot 1425", "negatief 90", " klein 15",
                                        " groot 75"}));
    // A transition is the child's share of its parent, 2110/2200, and carries a leading space. A
    // result text is the share of the root and has none.
    EXPECT_EQ(overgangstekst(*links.wortel, *links.wortel->kinderen[0]), " 95.91 %");
    EXPECT_EQ(overgangstekst(*links.wortel, *links.wortel->kinderen[1]), " 4.09 %");
    // Share of group A's grand total, prop.table(m) of R.
    EXPECT_EQ(resultaattekst(*links.wortel->kinderen[0]->kinderen[1], links.wortel->waarde), "64.77 %");

    rechts.maakboom(*p, simpsamen);
    EXPECT_EQ(rechts.wortel->waarde, 2900);
    EXPECT_EQ(simpt_knopen(*rechts.wortel),
              (std::vector<std::string>{"Behandeling A 2200", " positief 2110", " negatief 90", "Behandeling B 700",
                                        " positief 677", " negatief 23"}));
    EXPECT_EQ(overgangstekst(*rechts.wortel->kinderen[0], *rechts.wortel->kinderen[0]->kinderen[0]), " 95.91 %");
    EXPECT_EQ(overgangstekst(*rechts.wortel->kinderen[1], *rechts.wortel->kinderen[1]->kinderen[0]), " 96.71 %");

    // maakboom can be called again on the same object; the tree of the previous view is replaced,
    // not extended.
    links.maakboom(*p, simpsamen);
    EXPECT_EQ(simpt_knopen(*links.wortel),
              (std::vector<std::string>{"positief 2787", " Behandeling A 2110", " Behandeling B 677", "negatief 113",
                                        " Behandeling A 90", " Behandeling B 23"}));

    rechts.maakboom(*p, simpgroep2);
    EXPECT_EQ(simpt_knopen(*rechts.wortel), (std::vector<std::string>{"klein 600", " positief 584", " negatief 16",
                                                                      "groot 100", " positief 93", " negatief 7"}));

    // Split out: the orientation plays no part.
    for (tsimpboomtabel* b : {&links, &rechts}) {
        b->maakboom(*p, simpuitgesplitst);
        EXPECT_EQ(b->wortel->waarde, 2900);
        EXPECT_EQ(simpt_knopen(*b->wortel),
                  (std::vector<std::string>{"Behandeling A 2200", " klein 700", "  positief 685", "  negatief 15",
                                            " groot 1500", "  positief 1425", "  negatief 75", "Behandeling B 700",
                                            " klein 600", "  positief 584", "  negatief 16", " groot 100",
                                            "  positief 93", "  negatief 7"}));
        // The transitions on the last level are the row shares per stone size. A is ahead in both,
        // 97.86 against 97.33 and 95.00 against 93.00, while the pooled tree above shows B ahead.
        const auto& a = *b->wortel->kinderen[0];
        const auto& bb = *b->wortel->kinderen[1];
        EXPECT_EQ(overgangstekst(*a.kinderen[0], *a.kinderen[0]->kinderen[0]), " 97.86 %");
        EXPECT_EQ(overgangstekst(*a.kinderen[1], *a.kinderen[1]->kinderen[0]), " 95.00 %");
        EXPECT_EQ(overgangstekst(*bb.kinderen[0], *bb.kinderen[0]->kinderen[0]), " 97.33 %");
        EXPECT_EQ(overgangstekst(*bb.kinderen[1], *bb.kinderen[1]->kinderen[0]), " 93.00 %");
    }

    // Renames reach the split-out tree when it is filled again.
    p->groepnamen[1] = "Nieuw A";
    // vulboom takes no view: it fills the tree for the view set last, which the loop above left at
    // split out.
    links.vulboom(*p);
    EXPECT_EQ(links.wortel->kinderen[0]->naam, "Nieuw A");
}

TEST(Simpsonboom, AnEmptyPairShowsDotsAndNoTransitions)
{
    tsimpmat p;
    for (int32_t view = 0; view < 4; ++view) {
        tsimpboomtabel b(0);
        b.maakboom(p, view);
        // Visits the root as well as all nodes below it. A parent of 0 would mean a division by
        // zero, so the transition text has to be empty, and an end node shows dots instead of a
        // percentage.
        std::function<void(const tmybranch&)> loop = [&](const tmybranch& k) {
            EXPECT_EQ(k.waarde, 0);
            for (const auto& kind : k.kinderen) {
                EXPECT_EQ(overgangstekst(k, *kind), "");
                loop(*kind);
            }
            if (k.kinderen.empty()) {
                EXPECT_EQ(resultaattekst(k, b.wortel->waarde), "...");
            }
        };
        loop(*b.wortel);
    }
}

TEST(Simpsonboom, LayoutOfTwoAndThreeLevels)
{
    auto p = tsimpmat::Createvoorbeeld();
    TBitmap b;
    // The font has to be set before the height is measured, because L, the unit of the layout, is
    // three and a half text heights of this font.
    b.Canvas().Font = TFont{"Arial", 10};
    const int L = (7 * b.Canvas().TextHeight("H")) / 2;
    tsimpboomtabel boom(0);
    boom.overgangspercentages = boom.resultaatpercentages = true;
    boom.maakboom(*p, simpgroep1);
    // The positions are worked out while drawing, so x and y of the nodes may be read after teken
    // and not straight after maakboom.
    boom.teken(b, *p, 600, 100);
    EXPECT_GE(b.Height(), 5 * L);
    // Levels lie 2L apart with the root at 0: end nodes are at 4L in a tree of two levels and at
    // 6L in one of three. The bitmap must reach further down than that, to 5L and 8L.
    EXPECT_EQ(boom.wortel->kinderen[0]->kinderen[0]->y, 4 * L);
    boom.maakboom(*p, simpuitgesplitst);
    boom.teken(b, *p, 900, 100);
    EXPECT_GE(b.Height(), 8 * L);
    const auto& g1 = *boom.wortel->kinderen[0];
    EXPECT_EQ(g1.y, 2 * L);
    EXPECT_EQ(g1.kinderen[0]->y, 4 * L);
    const auto& eind = g1.kinderen[0]->kinderen;
    EXPECT_EQ(eind[0]->y, 6 * L);
    // A second-level node centred over its two end nodes, the first level over its children.
    EXPECT_NEAR(g1.kinderen[0]->x, (eind[0]->x + eind[1]->x) / 2.0, 1);
    EXPECT_NEAR(g1.x, (g1.kinderen[0]->x + g1.kinderen[1]->x) / 2.0, 1);
    // Eight end nodes at equal steps.
    std::vector<int> xs;
    for (const auto& g : boom.wortel->kinderen)
        for (const auto& r : g->kinderen)
            for (const auto& e : r->kinderen)
                xs.push_back(e->x);
    ASSERT_EQ(xs.size(), 8u);
    // The first step, xs[1] - xs[0], is the measure for the others, so the comparison starts at
    // the third node. It also covers the steps between two parents and between the two groups.
    for (size_t k = 2; k < xs.size(); ++k)
        EXPECT_EQ(xs[k] - xs[k - 1], xs[1] - xs[0]);
    // The result percentages are black, not blue.
    EXPECT_EQ(boom.opmaak(b.Canvas(), *p).resultaatkleur, clBlack);
}

namespace {

// Heights of the bars of one colour, left to right, measured up from the base line.
std::vector<int> simpt_staven(TBitmap& b, const tstaafplaats& pl, TColor kleur)
{
    std::vector<int> uit;
    // The scan line runs two pixels above the base line to stay clear of the axis and the lower
    // outline. A bar lower than that is not seen and is missing from the result.
    const int y = pl.onder - 2;
    int begin = -1;
    // x runs one past the last column, where in is false without reading a pixel, so that a bar
    // touching the right edge is still closed and recorded.
    for (int x = pl.asx; x <= b.Width(); ++x) {
        const bool in = x < b.Width() && simpt_pixel(b, x, y) == kleur;
        if (in && begin < 0)
            begin = x;
        if (!in && begin >= 0) {
            // Climbs in the middle of the run, away from the side outlines, until the colour
            // stops. With the base line at 380 and the last coloured pixel at 100 the height is
            // 280.
            const int midden = (begin + x - 1) / 2;
            int top = y;
            while (top > 0 && simpt_pixel(b, midden, top - 1) == kleur)
                --top;
            uit.push_back(pl.onder - top);
            begin = -1;
        }
    }
    return uit;
}

} // namespace

TEST(Simpsondiagram, BarsOfGroupAInCountsAndPercentages)
{
    auto p = tsimpmat::Createvoorbeeld();
    const int W = 700, H = 420, h = 14;
    struct geval {
        // With order false, klein and groot are the stone sizes: 685/2110 = 32.46 and 15/90 =
        // 16.67. With order true the bars are the outcomes, so klein then holds the positive
        // shares 97.86 and 95.00 and groot the negative ones.
        bool volgorde, procenten;
        std::vector<double> klein, groot;  // bars of colour 1 and 2, left to right
    };
    // Order false: groups the outcomes, bars the stone sizes; percentages of
    // the column totals (prop.table(m, 2)); order true: row percentages.
    const geval gevallen[] = {
        {false, false, {685, 15}, {1425, 75}},
        {false, true, {32.46, 16.67}, {67.54, 83.33}},
        {true, true, {97.86, 95.00}, {2.14, 5.00}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.volgorde) + std::to_string(g.procenten));
        TBitmap b;
        wisbitmap(W, H, b);
        // The options are view, order, percentages, stacked and text height h, in that order.
        const tstaafplaats pl = tekensimpdiagram(b.Canvas(), W, H, *p, {simpgroep1, g.volgorde, g.procenten, false, h},
                                                 "Behandeling A");
        EXPECT_GE(pl.asmaximum, g.procenten ? 97.86 : 1425);
        // Pixels per unit: the axis runs from three text heights below the top edge to the base
        // line. The maximum is taken from the result because the axis may end above the largest
        // value.
        const ext schaal = (pl.onder - 3 * h) / pl.asmaximum;
        const std::vector<int> een = simpt_staven(b, pl, staafkleur(1)), twee = simpt_staven(b, pl, staafkleur(2));
        ASSERT_EQ(een.size(), 2u);
        ASSERT_EQ(twee.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            // Two pixels of slack cover rounding and the outline, which has another colour than
            // the bar and is not counted.
            EXPECT_NEAR(een[k], double(g.klein[k] * schaal), 2);
            EXPECT_NEAR(twee[k], double(g.groot[k] * schaal), 2);
        }
    }
    const tstaafdiagram d = maaksimpdiagram(*p, {simpgroep1, false, false, false, h});
    EXPECT_EQ(d.groepnamen, (std::vector<std::string>{"positief", "negatief"}));
    EXPECT_EQ(d.staafnamen, (std::vector<std::string>{"klein", "groot"}));
    EXPECT_EQ(d.groepvariabele, "Resultaat");
    EXPECT_EQ(d.staafvariabele, "Nierstenen");
}

TEST(Simpsondiagram, StackedPercentagesReachTheHundredLineInEveryView)
{
    auto p = tsimpmat::Createvoorbeeld();
    const int W = 800, H = 420, h = 14;
    for (int32_t view = 0; view < 4; ++view)
        for (bool volgorde : {false, true}) {
            SCOPED_TRACE(std::to_string(view) + " " + std::to_string(volgorde));
            TBitmap b;
            wisbitmap(W, H, b);
            const tstaafplaats pl = tekensimpdiagram(b.Canvas(), W, H, *p, {view, volgorde, true, true, h}, "t");
            // The parts of each stacked column add up to 100, and the axis must end exactly there,
            // with no room added above it.
            EXPECT_EQ(pl.asmaximum, 100);
            // The split-out view keeps two more text heights free at the top: with h = 14 the axis
            // starts at 70 instead of 42.
            const int boven = view == simpuitgesplitst ? 5 * h : 3 * h;
            // Each group's one column, at its place, has its top outline on the axis top.
            const int B = view == simpuitgesplitst ? 4 : 2, w = pl.staafbreedte;
            for (int g = 0; g < 2; ++g) {
                // The stacked column is one bar wide, centred in the space of B bars, and groups
                // are B + 1 bars apart. With B = 4 and w = 10 the centres are at begin + 15 + 5 =
                // 20 and 50 further, at 70.
                const int x = pl.begin + ((B - 1) * w) / 2 + g * (B + 1) * w + w / 2;
                // Three pixels pin the top edge: outline on the line, filling just below it and
                // background just above it.
                EXPECT_EQ(simpt_pixel(b, x, boven), clBlack) << g;
                EXPECT_NE(simpt_pixel(b, x, boven + 2), clWhite) << g;
                EXPECT_EQ(simpt_pixel(b, x, boven - 2), clWhite) << g;
            }
        }
}

TEST(Simpsondiagram, SplitOutBarsAndAnEmptyPair)
{
    auto p = tsimpmat::Createvoorbeeld();
    const int W = 900, H = 420, h = 14;
    TBitmap b;
    wisbitmap(W, H, b);
    const tstaafplaats pl =
        tekensimpdiagram(b.Canvas(), W, H, *p, {simpuitgesplitst, false, false, false, h}, "Uitgesplitst");
    // Legend order (klein, positief), (groot, positief), (klein, negatief), (groot, negatief).
    const ext schaal = (pl.onder - 5 * h) / pl.asmaximum;
    // Rows follow the legend colours, columns are group A and group B.
    const double verwacht[4][2] = {{685, 584}, {1425, 93}, {15, 16}, {75, 7}};
    for (int k = 0; k < 4; ++k) {
        // Group B's 7 in the last row can be too low for the line that simpt_staven scans. One bar
        // is then found, and it is compared with the value of group A.
        const std::vector<int> s = simpt_staven(b, pl, staafkleur(k + 1));
        ASSERT_FALSE(s.empty()) << k;
        // Bars of a few pixels are mostly outline: the tall ones are measured.
        for (size_t g = 0; g < s.size(); ++g)
            if (verwacht[k][s.size() == 2 ? g : 0] * schaal > 10) {
                EXPECT_NEAR(s[g], double(verwacht[k][s.size() == 2 ? g : 0] * schaal), 2) << k << " " << g;
            }
    }
    // Stacked counts: the axis holds the larger group total.
    EXPECT_EQ(maaksimpdiagram(*p, {simpuitgesplitst, false, false, true, h}).grootste, 2200);
    // An empty pair draws an axis from 0 to 1 and no bars.
    tsimpmat leeg;
    for (int32_t view = 0; view < 4; ++view) {
        wisbitmap(W, H, b);
        // With a largest value of 0 the scale would divide by zero, so the axis maximum has to be
        // 1 in all four views.
        const tstaafplaats e = tekensimpdiagram(b.Canvas(), W, H, leeg, {view, true, false, false, h}, "t");
        EXPECT_EQ(e.asmaximum, 1);
    }
}

// The split-out diagram's outcome names, by hand: from slot 100 with bars
// 10 wide a group takes 60 and an outcome's pair 30, centred one bar in.
TEST(Simpsondiagram, OutcomeNamesUnderTheirPairs)
{
    // Filled by hand, without drawing: begin and staafbreedte are what the calculation needs.
    tstaafplaats plaats;
    plaats.begin = 100;
    plaats.staafbreedte = 10;
    // Worked out as 100 + 60 g + 30 oc + 10: the second outcome of the second group is at 100 + 60
    // + 30 + 10 = 200.
    const int verwacht[2][2] = {{110, 140}, {170, 200}};
    for (int g = 0; g < 2; ++g)
        for (int oc = 0; oc < 2; ++oc)
            EXPECT_EQ(simpuitkomstmidden(plaats, g, oc), verwacht[g][oc]) << g << oc;
}

TEST(Simpsonmozaiek, TilesColoursAndTheHatchingOfGroupOne)
{
    auto p = tsimpmat::Createvoorbeeld();
    const int W = 500, H = 460;
    const TRect v = mozaiekvierkant(W, H);
    // View 0 in bands: klein 700 of 2200 on top, its tiles 685 : 15.
    for (bool stroken : {true, false}) {
        TBitmap b;
        wisbitmap(W, H, b);
        tekensimpmozaiek(b.Canvas(), W, H, *p, simpgroep1, stroken, "Behandeling A");
        // A double, so that the products below keep their fraction until the final int.
        const double S = v.Width();
        if (stroken) {
            // The middle of the klein band. With S = 400 that band is 127 pixels high and y lies
            // 63 below the top.
            const int y = v.Top + int(S * 700 / 2200 / 2);
            EXPECT_EQ(simpt_pixel(b, v.Left + int(S * 685 / 700 / 2), y), tsimpmat::geefkleur(1, 1));
            // The klein, negatief tile is narrow, 15/700 of the width or about 8 pixels at S =
            // 400, so it is probed close to the right edge.
            EXPECT_EQ(simpt_pixel(b, v.Right - 2, y), tsimpmat::geefkleur(1, 2));
            EXPECT_EQ(simpt_pixel(b, v.Left + 5, v.Bottom - 5), tsimpmat::geefkleur(2, 1));
        } else {
            // Columns of the outcomes: positief 2110 of 2200, klein 685 of it on top.
            const int x = v.Left + int(S * 2110 / 2200 / 2);
            EXPECT_EQ(simpt_pixel(b, x, v.Top + int(S * 685 / 2110 / 2)), tsimpmat::geefkleur(1, 1));
            EXPECT_EQ(simpt_pixel(b, x, v.Bottom - 5), tsimpmat::geefkleur(2, 1));
            // The column of negatief is 90/2200 of the width, about 16 pixels at S = 400; groot is
            // its lower part.
            EXPECT_EQ(simpt_pixel(b, v.Right - 2, v.Bottom - 5), tsimpmat::geefkleur(2, 2));
        }
    }
    // Split out: group A's part as high as 2200 of 2900, hatched red; B's not.
    TBitmap b;
    wisbitmap(W, H, b);
    tekensimpmozaiek(b.Canvas(), W, H, *p, simpuitgesplitst, true, "Uitgesplitst");
    const TRect a = simpgroep1deel(*p, W, H);
    EXPECT_NEAR(a.Height(), v.Width() * 2200.0 / 2900, 1);
    int roodin = 0, roodbuiten = 0;
    for (int y = v.Top - 30; y < v.Bottom + 30; ++y)
        for (int x = v.Left - 30; x < v.Right + 30; ++x)
            if (simpt_pixel(b, x, y) == clRed) {
                // No tile colour equals clRed, so each red pixel is hatching. The rectangle is
                // half open, and the scan extends 30 pixels beyond the square to catch lines that
                // run out of it.
                const bool in = x >= a.Left && x < a.Right && y >= a.Top && y < a.Bottom;
                (in ? roodin : roodbuiten)++;
            }
    EXPECT_GT(roodin, 100);
    EXPECT_EQ(roodbuiten, 0);
    // Group B's own bands below: klein 600 of 700.
    const int yb = a.Bottom + int((v.Bottom - a.Bottom) * 600.0 / 700 / 2);
    EXPECT_EQ(simpt_pixel(b, v.Left + 3, yb), tsimpmat::geefkleur(1, 1));
    EXPECT_EQ(simpt_pixel(b, v.Left + 3, v.Bottom - 3), tsimpmat::geefkleur(2, 1));

    // An empty pair leaves both mosaics white.
    tsimpmat leeg;
    for (int32_t view = 0; view < 4; ++view) {
        wisbitmap(W, H, b);
        // The direction alternates with the view, so bands and columns are both drawn with empty
        // data.
        tekensimpmozaiek(b.Canvas(), W, H, leeg, view, view % 2 == 0, "t");
        for (int y = 0; y < H; y += 3)
            for (int x = 0; x < W; x += 3)
                ASSERT_EQ(simpt_pixel(b, x, y), clWhite) << view;
    }
}
