// Text output on printer pages: header, tab stops every half inch from the
// page's left edge, carriage returns, the 255-character cut and new pages.
#include <gtest/gtest.h>

#include "output/tekstopmaak.h"

namespace {

// A printer of 100 dots per inch on which every character is 7 dots wide.
tprintmaten proefprinter(int paginahoogte)
{
    tprintmaten m;
    m.dpix = m.dpiy = 100;
    m.hoogtex = 20;
    m.paginahoogte = paginahoogte;
    m.breedte = [](const std::string& s) { return int(s.size()) * 7; };
    return m;
}

} // namespace

TEST(Tekstopmaak, KopEnLegeUitvoer)
{
    EXPECT_EQ(printkop("Jan", "15-12-2026"), " Uitvoer van Quibex Jan    15-12-2026");
    const auto paginas = deelinpaginas({}, proefprinter(1100), "kop");
    ASSERT_EQ(paginas.size(), 1u);
    ASSERT_EQ(paginas[0].stukken.size(), 1u);
    EXPECT_EQ(paginas[0].stukken[0].x, 10);
    EXPECT_EQ(paginas[0].stukken[0].y, 30) << "line advance: 20 + 100 div 10";
}

TEST(Tekstopmaak, TabsNaarHetVolgendeHalveInchVanafDePaginarand)
{
    // Half an inch is 50 dots; "ab" ends at 10 + 14 = 24, so the next text
    // stands at 50; "abcdefg" at 50 ends at 99 and goes on at 100.
    const auto paginas = deelinpaginas({"ab\tabcdefg\tx", "abcdefgh\t1"}, proefprinter(1100), "kop");
    ASSERT_EQ(paginas.size(), 1u);
    const auto& s = paginas[0].stukken;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[1].x, 10);
    EXPECT_EQ(s[1].y, 60);
    EXPECT_EQ(s[2].x, 50);
    EXPECT_EQ(s[3].x, 100);
    EXPECT_EQ(s[3].tekst, "x");
    // 10 + 8 * 7 = 66: past the first stop, so at 100.
    EXPECT_EQ(s[5].x, 100);
    EXPECT_EQ(s[5].y, 90);
}

TEST(Tekstopmaak, RegeleindenWordenRegelsZonderPaginagrens)
{
    // A page of 4 line advances holds the header and one line below it.
    const auto paginas = deelinpaginas({"een\rtwee\rdrie", "vier"}, proefprinter(120), "kop");
    ASSERT_EQ(paginas.size(), 2u);
    const auto& eerste = paginas[0].stukken;
    ASSERT_EQ(eerste.size(), 4u) << "the three printed lines of one list line stay together";
    EXPECT_EQ(eerste[1].y, 60);
    EXPECT_EQ(eerste[2].y, 90);
    EXPECT_EQ(eerste[3].y, 120);
    EXPECT_EQ(paginas[1].stukken[0].tekst, "kop") << "a new page starts with the header";
    EXPECT_EQ(paginas[1].stukken[1].tekst, "vier");
    EXPECT_EQ(paginas[1].stukken[1].y, 60);
}

TEST(Tekstopmaak, TekstNaTabOfRegeleindeHoogstens255Tekens)
{
    const std::string lang(300, 'a');
    const auto paginas = deelinpaginas({"x\t" + lang, "y\r" + lang, lang}, proefprinter(1100), "kop");
    const auto& s = paginas.at(0).stukken;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[2].tekst.size(), 255u);
    EXPECT_EQ(s[4].tekst.size(), 255u);
    EXPECT_EQ(s[5].tekst.size(), 300u) << "a line without tab or return is printed whole";
}

TEST(Tekstopmaak, PaginaZonderPlaatsVoorEenRegelGeeftNiets)
{
    EXPECT_TRUE(deelinpaginas({"a"}, proefprinter(119), "kop").empty());
    EXPECT_EQ(deelinpaginas({"a", "b", "c"}, proefprinter(150), "kop").size(), 2u);
}
