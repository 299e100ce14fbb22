/*
 * Tests the JPEG writer schrijfjpeg and reader leesjpeg on a small drawn picture. The picture goes
 * through both functions, and then through one of them with Qt's own JPEG support on the other
 * side, so that an error the two share cannot cancel out. Colours are compared within a small
 * tolerance because the compression loses detail. The later tests feed grey, transparent, null,
 * damaged and oversized input, where the reader answers with a null image and the writer with an
 * empty vector.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "platform/jpeg.h"

namespace {

// Flat colour fields with sharp edges: what the menu pictures look like.
QImage proefbeeld()
{
    QImage b(64, 48, QImage::Format_RGB32);
    b.fill(QColor(0xAB, 0xCC, 0xE2));
    QPainter p(&b);
    p.fillRect(0, 0, 32, 24, QColor(0xF1, 0x99, 0x14));
    p.fillRect(32, 24, 32, 24, QColor(0x00, 0x00, 0x80));
    p.fillRect(8, 30, 16, 12, Qt::white);
    return b;
}

// Gives the largest difference in red, green or blue over all pixels, leaving out a border of rand
// pixels; alpha is not compared. The bounds come from a, so b must be at least as large. An empty
// a gives 0, which looks like a perfect match, so callers check for a null image first.
int grootsteverschil(const QImage& a, const QImage& b, int rand)
{
    int m = 0;
    for (int y = rand; y < a.height() - rand; ++y)
        for (int x = rand; x < a.width() - rand; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            m = std::max({m, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    return m;
}

// Compares away from the colour edges, where any JPEG rings a little.
int verschilbinnenvlakken(const QImage& a, const QImage& b)
{
    int m = 0;
    // Each rectangle lies at least 2 pixels inside one flat field: the white box covers x 8 to 23
    // and y 30 to 41, its sample x 10 to 21 and y 32 to 39.
    const QRect vlakken[] = {{2, 2, 28, 20}, {34, 26, 28, 20}, {10, 32, 12, 8}, {40, 2, 20, 18}};
    for (const QRect& r : vlakken)
        m = std::max(m, grootsteverschil(a.copy(r), b.copy(r), 0));
    return m;
}

QByteArray alsqtjpeg(const QImage& b, int kwaliteit)
{
    QByteArray uit;
    QBuffer buf(&uit);
    buf.open(QIODevice::WriteOnly);
    b.save(&buf, "JPG", kwaliteit);
    return uit;
}

} // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColours)
{
    const QImage bron = proefbeeld();
    const std::vector<uint8_t> data = schrijfjpeg(bron, 95);
    // Stops the test here on a short result, since the marker checks index from both ends.
    ASSERT_GT(data.size(), 100u);
    // The start-of-image and end-of-image markers.
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xD8);
    EXPECT_EQ(data[data.size() - 2], 0xFF);
    EXPECT_EQ(data.back(), 0xD9);

    const QImage terug = leesjpeg(data.data(), data.size());
    ASSERT_FALSE(terug.isNull());
    EXPECT_EQ(terug.size(), bron.size());
    EXPECT_EQ(terug.format(), QImage::Format_RGB32);
    EXPECT_LE(verschilbinnenvlakken(bron, terug), 4);
    // Every pixel is opaque, so the picture draws as it is.
    EXPECT_EQ(qAlpha(terug.pixel(0, 0)), 255);
}

TEST(Jpeg, AgreesWithAnIndependentDecoderBothWays)
{
    const QImage bron = proefbeeld();
    const std::vector<uint8_t> ons = schrijfjpeg(bron, 92);
    QImage doorqt;
    ASSERT_TRUE(doorqt.loadFromData(ons.data(), static_cast<int>(ons.size()), "JPG"));
    EXPECT_LE(verschilbinnenvlakken(bron, doorqt.convertToFormat(QImage::Format_RGB32)), 4);

    const QByteArray vanqt = alsqtjpeg(bron, 92);
    const QImage gelezen = leesjpeg(reinterpret_cast<const uint8_t*>(vanqt.constData()),
                                    static_cast<size_t>(vanqt.size()));
    ASSERT_FALSE(gelezen.isNull());
    QImage qtgelezen;
    ASSERT_TRUE(qtgelezen.loadFromData(vanqt, "JPG"));
    // Two decoders of one file agree on every pixel, edges included.
    EXPECT_LE(grootsteverschil(gelezen, qtgelezen.convertToFormat(QImage::Format_RGB32), 0), 2);
}

TEST(Jpeg, ReadsGreyscaleAndLaysTransparencyOnWhite)
{
    QImage grijs(20, 10, QImage::Format_Grayscale8);
    grijs.fill(100);
    const QByteArray g = alsqtjpeg(grijs, 95);
    const QImage b = leesjpeg(reinterpret_cast<const uint8_t*>(g.constData()), static_cast<size_t>(g.size()));
    ASSERT_FALSE(b.isNull());
    EXPECT_NEAR(qRed(b.pixel(10, 5)), 100, 2);
    EXPECT_NEAR(qBlue(b.pixel(10, 5)), 100, 2);

    QImage doorzichtig(16, 16, QImage::Format_ARGB32);
    // Qt::transparent is black with alpha 0, so merely dropping the alpha would give green near 0,
    // not near 255.
    doorzichtig.fill(Qt::transparent);
    const std::vector<uint8_t> d = schrijfjpeg(doorzichtig, 90);
    const QImage w = leesjpeg(d.data(), d.size());
    ASSERT_FALSE(w.isNull());
    EXPECT_GE(qGreen(w.pixel(8, 8)), 253);
}

TEST(Jpeg, QualityIsClampedAndSmallerAtLowQuality)
{
    const QImage bron = proefbeeld();
    const auto laag = schrijfjpeg(bron, -5);
    const auto hoog = schrijfjpeg(bron, 500);
    ASSERT_FALSE(laag.empty());
    ASSERT_FALSE(hoog.empty());
    EXPECT_LT(laag.size(), hoog.size());
    EXPECT_FALSE(leesjpeg(laag.data(), laag.size()).isNull());
    EXPECT_TRUE(schrijfjpeg(QImage(), 90).empty());
}

TEST(Jpeg, DamagedDataGiveANullImageOrAPartialOne)
{
    const std::vector<uint8_t> goed = schrijfjpeg(proefbeeld(), 90);
    EXPECT_TRUE(leesjpeg(nullptr, 0).isNull());
    EXPECT_TRUE(leesjpeg(goed.data(), 3).isNull());

    const uint8_t onzin[] = {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(leesjpeg(onzin, sizeof onzin).isNull());

    // Cut off after the header: the library fills the rest; it must not crash.
    for (size_t n : {size_t{20}, goed.size() / 3, goed.size() / 2, goed.size() - 10}) {
        // Either outcome is accepted, but an image that does come back must have the full size
        // from the header.
        const QImage b = leesjpeg(goed.data(), n);
        if (!b.isNull()) {
            EXPECT_EQ(b.size(), QSize(64, 48));
        }
    }

    // Flipped bytes all through the data.
    std::vector<uint8_t> kapot = goed;
    // Starts at 2 to keep the start marker whole, so the reader gets past it into the damaged
    // part. Only the return of the call is tested.
    for (size_t i = 2; i < kapot.size(); i += 7)
        kapot[i] ^= 0x5A;
    (void)leesjpeg(kapot.data(), kapot.size());
}

TEST(Jpeg, RefusesAnImageTooLargeToDecode)
{
    std::vector<uint8_t> data = schrijfjpeg(proefbeeld(), 90);
    // Rewrite the frame header (SOF0: FF C0, length, precision, height, width)
    // to claim 65000 by 65000 pixels.
    bool gevonden = false;
    for (size_t i = 2; i + 8 < data.size(); ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xC0) {
            // 0xFDE8 is 253 * 256 + 232 = 65000, high byte first. It fits the 16-bit size fields,
            // but at 4 bytes a pixel the image would need about 17 GB.
            data[i + 5] = data[i + 7] = 0xFD;
            data[i + 6] = data[i + 8] = 0xE8;
            gevonden = true;
            break;
        }
    ASSERT_TRUE(gevonden);
    EXPECT_TRUE(leesjpeg(data.data(), data.size()).isNull());
}
