// The games' pictures: every name the windows load is there at its size,
// and each die face shows its own number of pips.
#include <gtest/gtest.h>

#include <QColor>

#include "modules/simulations/spelplaatjes.h"
#include "platform/canvas.h"

TEST(Spelplaatjes, FruitSymbolsAre55By64OnWhite)
{
    for (const char* naam : {"ZEVEN", "BAR", "SINAS", "KERS", "BEL", "PRUIM", "MELOEN"}) {
        SCOPED_TRACE(naam);
        const QImage b = laadspelplaatje(naam);
        ASSERT_FALSE(b.isNull());
        EXPECT_EQ(b.size(), QSize(55, 64));
        EXPECT_EQ(QColor(b.pixel(0, 0)), QColor(Qt::white));
    }
}

// Pip centres of a 32 x 32 face: centre, the two diagonals, the middle row.
TEST(Spelplaatjes, DiceFacesShowTheirPips)
{
    const QPoint midden(16, 16), lb(8, 8), ro(24, 24), rb(24, 8), lo(8, 24), lm(8, 16), rm(24, 16);
    const std::vector<QPoint> ogenvan[7] = {
        {}, {midden}, {lb, ro}, {lb, midden, ro}, {lb, ro, rb, lo}, {lb, ro, rb, lo, midden},
        {lb, ro, rb, lo, lm, rm},
    };
    const QPoint alle[] = {midden, lb, ro, rb, lo, lm, rm};
    for (char set : {'W', 'B', 'G'})
        for (int ogen = 1; ogen <= 6; ++ogen) {
            SCOPED_TRACE(testing::Message() << set << ogen);
            const QImage b = dobbelbeeld(set, ogen);
            ASSERT_EQ(b.size(), QSize(32, 32));
            EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0) << "corners stay transparent";
            const QColor vlak(b.pixel(16, 4));
            for (const QPoint& q : alle) {
                const bool oog = std::find(ogenvan[ogen].begin(), ogenvan[ogen].end(), q) != ogenvan[ogen].end();
                const QColor c(b.pixel(q));
                const int verschil = std::abs(c.red() - vlak.red()) + std::abs(c.green() - vlak.green()) +
                                     std::abs(c.blue() - vlak.blue());
                EXPECT_EQ(verschil > 200, oog) << "at " << q.x() << "," << q.y();
            }
        }
    // The three sets differ, so two dice on one board can be told apart.
    EXPECT_NE(dobbelbeeld('B', 1).pixel(16, 4), dobbelbeeld('G', 1).pixel(16, 4));
    EXPECT_NE(dobbelbeeld('W', 1).pixel(16, 4), dobbelbeeld('B', 1).pixel(16, 4));
}

TEST(Spelplaatjes, UnknownNamesGiveNothing)
{
    EXPECT_TRUE(laadspelplaatje("").isNull());
    EXPECT_TRUE(laadspelplaatje("PEER").isNull());
    EXPECT_TRUE(laadspelplaatje("spelplaatjes/BEL.png").isNull());
    EXPECT_TRUE(dobbelbeeld('W', 0).isNull());
    EXPECT_TRUE(dobbelbeeld('W', 7).isNull());
    EXPECT_TRUE(dobbelbeeld('R', 1).isNull());
    EXPECT_TRUE(dobbelbeeld('w', 1).isNull());
}

TEST(Spelplaatjes, LoadsOverABitmap)
{
    TBitmap b(64, 20);
    ASSERT_TRUE(laadspelplaatje("KERS", b));
    EXPECT_EQ(b.Width(), 55);
    EXPECT_EQ(b.Height(), 64);
    TBitmap d(10, 10);
    ASSERT_TRUE(laadspelplaatje("DOBBELW6", d));
    EXPECT_EQ(d.Width(), 32);
    // A die's transparent corner lands on white in a bitmap.
    EXPECT_EQ(QColor(d.Image().pixel(0, 0)).rgb(), QColor(Qt::white).rgb());
    TBitmap onbekend(64, 20);
    EXPECT_FALSE(laadspelplaatje("PEER", onbekend));
    EXPECT_EQ(onbekend.Width(), 64);
}
