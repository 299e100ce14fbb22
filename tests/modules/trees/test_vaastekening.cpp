// Layout and drawing of the urn tree: the probability texts on branches and
// nodes, the bands of separate and merged branches, the table and the
// scroll position. Reference values by hand: 3/7 = 42.857 %, 4/7 = 57.143 %,
// (3/7)^3 = 27/343.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/vars.h"
#include "modules/trees/vaas.h"
#include "tests/decimaalkomma.h"
#include "tests/modules/trees/vaashulp.h"

namespace {

struct vaastt_beeld {
    TBitmap beeld{1000, 600};
    vaastt_beeld() { beeld.Canvas().Font = TFont{"Arial", 10, fsBold}; }
};

tvaas vaastt_maak(int32_t a, int32_t b, int32_t d, bool terug, bool samen)
{
    tvaas v = vaashulp::boom(a, b, d, terug, samen);
    v.vensterbreedte = 1000;
    v.vensterhoogte = 600;
    return v;
}

class Vaastekening : public tkommatest {};

TEST_F(Vaastekening, BranchAndNodeTexts)
{
    tvaas v = vaastt_maak(3, 4, 3, true, false);
    EXPECT_EQ(v.takkans(0, 1), "42,9%");
    EXPECT_EQ(v.takkans(0, 2), "57,1 %");
    EXPECT_EQ(v.knoopkans(0), "100,0 %");
    v.breuken = true;
    EXPECT_EQ(v.takkans(0, 1), "3/7");
    EXPECT_EQ(v.knoopkans(0), "1");  // the root is certain: no "1/1"
    int32_t rrr = -1;
    for (size_t i = 0; i < v.knopen().size(); ++i)
        if (v.knopen()[i].pad == "RRR")
            rrr = int32_t(i);
    ASSERT_GE(rrr, 0);
    EXPECT_EQ(v.knoopkans(rrr), "27/343");
    v.breuken = false;
    EXPECT_EQ(v.knoopkans(rrr), "7,9 %");

    // A colour that is used up reads "0".
    tvaas z = vaastt_maak(1, 2, 2, false, false);
    const int32_t r = z.knopen()[0].kind1;
    EXPECT_EQ(z.takkans(r, 1), "0");
    EXPECT_EQ(z.takkans(r, 2), "100,0 %");

    // A probability no 64-bit fraction holds is written as its real value.
    tvaas g = vaastt_maak(5000, 4999, 18, false, true);
    ASSERT_TRUE(g.bouwbaar);
    g.breuken = true;
    bool gezien = false;
    for (size_t i = 0; i < g.knopen().size(); ++i)
        if (!g.knopen()[i].exact) {
            const std::string t = g.knoopkans(int32_t(i));
            EXPECT_EQ(t.find('/'), std::string::npos);
            std::string punt = t;
            std::replace(punt.begin(), punt.end(), ',', '.');
            EXPECT_NEAR(std::stod(punt), double(g.knopen()[i].kans), 1e-5 * double(g.knopen()[i].kans));
            gezien = true;
        }
    EXPECT_TRUE(gezien);
}

TEST_F(Vaastekening, BandsNestAndFillTheTree)
{
    vaastt_beeld b;
    struct geval {
        int32_t a, k2, d;
        bool terug, samen;
    };
    // The lopsided urn has 19 levels; halving its bands would leave none.
    for (const geval& g : {geval{3, 4, 4, true, false}, geval{3, 4, 5, false, false}, geval{1, 40, 18, false, false},
                           geval{3, 4, 5, true, true}, geval{2, 6, 6, false, true}}) {
        SCOPED_TRACE(std::to_string(g.a) + " " + std::to_string(g.k2) + " " + std::to_string(g.d));
        tvaas v = vaastt_maak(g.a, g.k2, g.d, g.terug, g.samen);
        ASSERT_TRUE(v.bouwbaar);
        v.plaats(0, 0, b.beeld.Canvas());
        const auto& k = v.knopen();
        for (size_t i = 0; i < k.size(); ++i) {
            EXPECT_GT(k[i].bandonder, k[i].bandboven);
            EXPECT_EQ(k[i].y, (k[i].bandboven + k[i].bandonder) / 2);
            for (const int32_t c : {k[i].kind1, k[i].kind2}) {
                if (c < 0)
                    continue;
                EXPECT_GT(k[size_t(c)].x, k[i].xrechts);
                if (!g.samen) {
                    EXPECT_GE(k[size_t(c)].bandboven, k[i].bandboven);
                    EXPECT_LE(k[size_t(c)].bandonder, k[i].bandonder);
                }
            }
            if (k[i].kind1 >= 0 && k[i].kind2 >= 0) {  // colour 1 above
                EXPECT_LT(k[size_t(k[i].kind1)].y, k[size_t(k[i].kind2)].y);
            }
        }
        // Every level spans the tree's height.
        for (const auto& niveau : v.niveaus()) {
            EXPECT_EQ(k[size_t(niveau.front())].bandboven, k[0].bandboven);
            EXPECT_EQ(k[size_t(niveau.back())].bandonder, k[0].bandonder);
        }
    }
}

TEST_F(Vaastekening, TableScrollAndColours)
{
    vaastt_beeld b;
    TCanvas& c = b.beeld.Canvas();
    tvaas v = vaastt_maak(3, 4, 3, true, false);
    v.tabel = true;
    v.plaats(0, 0, c);
    const int32_t h = v.halvetekst;
    EXPECT_EQ(v.knopen()[0].bandboven, v.bovenmarge + 3 * h);
    EXPECT_EQ(v.eindknopen().size(), 8u);
    EXPECT_GT(v.tabelx, v.knopen()[size_t(v.eindknopen()[0])].xrechts);
    v.teken(c);
    // The root's dots and the first branch's dot in their colours.
    const tedge& w = v.knopen()[0];
    const int32_t T = v.getalbreedte;
    EXPECT_EQ(c.Pixel(w.x + T + h, w.y - h), clRed);
    EXPECT_EQ(c.Pixel(w.x + T + h, w.y + h), clGreen);
    const tedge& k1 = v.knopen()[size_t(w.kind1)];
    EXPECT_EQ(c.Pixel((2 * w.xrechts + k1.x) / 3, (2 * w.y + k1.y) / 3), clRed);

    // A tree taller than the view scrolls; positions follow the scroll.
    tvaas s = vaastt_maak(3, 4, 6, true, false);
    s.plaats(0, 0, c);
    EXPECT_GT(s.tekenhoogte, s.vensterhoogte);
    const int32_t y = s.knopen()[0].y;
    s.plaats(0, 100, c);
    EXPECT_EQ(s.knopen()[0].y, y - 100);
}

}  // namespace
