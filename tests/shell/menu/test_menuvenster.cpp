// The start menu as a window: its size on the screen, the pop-up list, the
// profile choice with many profiles, and windows too small for the layout.
#include "menuhulp.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>

namespace {

QRect alsrect(const trechthoek& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

} // namespace

TEST_F(MenuTest, TheMenuTakesTheWholeScreenBeforeAnyWindowManagerActs)
{
    // Without a window manager nobody maximises the window: it must already
    // have the screen's size when it is first laid out.
    Tmenuform m;
    const QRect scherm = m.screen()->availableGeometry();
    EXPECT_EQ(m.geometry(), scherm);
    EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
    m.niveau = 0;
    m.prepareform();
    EXPECT_EQ(m.maat.u, scherm.width() / 20);
    EXPECT_EQ(m.knoprechthoek(Tmenuform::knopstop).right, scherm.width() - scherm.width() / 20);
}

TEST_F(MenuTest, ThePopUpListKeepsItsOwnSizeOnAWideScreen)
{
    for (QSize maat : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(maat.width());
        auto m = maakmenu(0, maat.width(), maat.height());
        const int pos = 2; // "Kansrekenen ...", seven entries
        muis(m.get(), QEvent::MouseMove, midden(m->keuze(pos).rechthoek));
        ASSERT_TRUE(m->LMDSimplePanel1->isVisible());
        const int mm = m->maat.m;
        EXPECT_EQ(mm, static_cast<int>(std::lrint(4.0 * maat.width() / 1024)));
        EXPECT_EQ(m->ListBox1->width(), 244);
        EXPECT_EQ(m->ListBox1->visualItemRect(m->ListBox1->item(0)).height(), 14);
        EXPECT_EQ(m->ListBox1->height(), 7 * 14 + 4);
        EXPECT_EQ(m->LMDSimplePanel1->size(), QSize(244 + 2 * mm, 7 * 14 + 4 + 2 * mm));
        EXPECT_EQ(m->ListBox1->pos(), QPoint(mm, mm));
    }
}

TEST_F(MenuTest, TenProfilesStandClearOfTheButtonsAndEachNameFitsItsOwnTile)
{
    tklassen klas(10);
    klas.profiel[3].set_naam = "Havo 4 wiskunde A, groep van mevrouw De Vries-Janssen";
    profielen = &klas.lijst;
    for (QSize maat : {QSize(1366, 768), QSize(1920, 1080), QSize(1024, 600), QSize(800, 600)}) {
        SCOPED_TRACE(maat.width());
        auto m = maakmenu(-1, maat.width(), maat.height());
        const int u = m->maat.u;
        for (int pos = 1; pos <= 10; ++pos) {
            const tmenukeuze& k = m->keuze(pos);
            ASSERT_TRUE(k.zichtbaar) << pos;
            for (int knop = 1; knop <= 5; ++knop)
                if (m->heeftknop(knop)) {
                    EXPECT_FALSE(alsrect(k.rechthoek).intersects(
                        alsrect(m->knoprechthoek(knop)).adjusted(-u / 4, -u / 4, u / 4, u / 4)))
                        << pos << " " << knop;
                }
            // Centred in its tile at its own size, inside the tile.
            QFont f(QStringLiteral("Arial"));
            f.setBold(true);
            f.setPixelSize((k.tekstgrootte * 96 + 36) / 72);
            const int w = QFontMetrics(f).horizontalAdvance(QString::fromStdString(k.tekst));
            EXPECT_GE(k.tekstx, k.rechthoek.left) << pos;
            if (pos != 4) {
                EXPECT_LE(std::abs((k.tekstx + w / 2) - (k.rechthoek.left + k.rechthoek.right) / 2), 1) << pos;
            }
        }
        // The long name shrinks alone; the short ones keep the level's size.
        EXPECT_LT(m->keuze(4).tekstgrootte, m->keuze(1).tekstgrootte);
        for (int pos : {1, 2, 3, 5, 6, 7, 8, 9})
            EXPECT_EQ(m->keuze(pos).tekstgrootte, m->keuze(1).tekstgrootte) << pos;
    }
    profielen = nullptr;
}

TEST_F(MenuTest, BelowTheSmallestLayoutTheWindowKeepsItsMinimumAndTilesKeepTheirShape)
{
    auto klein = maakmenu(0, 200, 60);
    EXPECT_GE(klein->width(), Tmenuform::kleinstebreedte);
    EXPECT_GE(klein->height(), Tmenuform::kleinstehoogte);

    // Wide and low: the unit follows the height, so the tiles stay tiles.
    for (QSize maat : {QSize(400, 240), QSize(1366, 300), QSize(1920, 400), QSize(1366, 768)})
        for (int32_t niveau : {-1, 0, 3000, 15000}) {
            SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()) + " niveau " +
                         std::to_string(niveau));
            tklassen klas(10);
            profielen = &klas.lijst;
            auto m = maakmenu(niveau, maat.width(), maat.height());
            const int u = m->maat.u;
            EXPECT_GE(m->maat.h, u / 2);
            EXPECT_GE(m->maat.h, 10);
            std::vector<QRect> tegels;
            for (int pos = 1; pos <= 10; ++pos)
                if (m->keuze(pos).zichtbaar)
                    tegels.push_back(alsrect(m->keuze(pos).rechthoek));
            for (size_t i = 0; i < tegels.size(); ++i) {
                EXPECT_TRUE(QRect(0, 0, maat.width(), maat.height()).contains(tegels[i])) << i;
                for (size_t j = i + 1; j < tegels.size(); ++j)
                    EXPECT_FALSE(tegels[i].intersects(tegels[j])) << i << " " << j;
            }
            profielen = nullptr;
        }
    // A screen that holds the rows keeps the unit a twentieth of its width.
    auto gewoon = maakmenu(0, 1366, 768);
    EXPECT_EQ(gewoon->maat.u, 1366 / 20);
}
