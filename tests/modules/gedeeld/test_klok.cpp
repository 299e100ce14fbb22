// The clock: hand geometry at the quarters, and a drawn face that shows the
// hands where the time says.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "modules/gedeeld/klok.h"

TEST(Klok, WijzersOpDeKwartieren)
{
    const QPointF m(100, 100);
    // 12 o'clock: the tip straight up; 90 degrees: to the right (clockwise).
    auto w = klokwijzer(m, 50, 0, 0.7, 0.1, 0.1, 0.1);
    EXPECT_NEAR(w[0].x(), 100, 1e-9);
    EXPECT_NEAR(w[0].y(), 65, 1e-9);
    EXPECT_NEAR(w[1].x(), 95, 1e-9);  // hoek - 90: left
    EXPECT_NEAR(w[2].y(), 105, 1e-9);
    w = klokwijzer(m, 50, 90, 0.9, 0.05, 0.2, 0.05);
    EXPECT_NEAR(w[0].x(), 145, 1e-9);
    EXPECT_NEAR(w[0].y(), 100, 1e-9);
    EXPECT_NEAR(w[2].x(), 90, 1e-9);
}

TEST(Klok, TekeningVolgtDeTijd)
{
    // Width 200: R = 2 x 200 / 5 = 80 about the centre (100, 100).
    QImage b(200, 200, QImage::Format_RGB32);
    const tklokstijl stijl{Qt::lightGray, QColor(0x00, 0x80, 0x80), Qt::white, 2, 5, 1, QColor(0x00, 0x80, 0x80),
                           Qt::white};
    QPainter p(&b);
    // 3:00 plus 12 hours: the hour hand to the right, the minute hand up.
    tekenklok(p, b.rect(), 720 + 180, stijl);
    p.end();
    const QRgb teal = QColor(0x00, 0x80, 0x80).rgb();
    EXPECT_EQ(b.pixel(140, 100), teal);   // along the hour hand
    EXPECT_EQ(b.pixel(100, 60), teal);    // along the minute hand
    EXPECT_EQ(b.pixel(60, 100), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(b.pixel(100, 20), teal);    // the dot at 12
    EXPECT_EQ(b.pixel(5, 5), QColor(Qt::lightGray).rgb());
}
