/*
 * Draws an analogue clock by turning angles and fractions of the radius into pixel positions
 * around one centre. The dots come first and the hands after them, so the hands lie on top;
 * painter state is saved and restored around it all.
 */
#include "modules/gedeeld/klok.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

QPointF klok_punt(QPointF midden, double r, double hoek)
{
    const double rad = hoek * M_PI / 180.0;
    // Pixel y grows downwards, hence the minus: 0 degrees is straight up and 90 is to the right.
    return {midden.x() + r * std::sin(rad), midden.y() - r * std::cos(rad)};
}

void klok_tekenwijzer(QPainter& p, const std::array<QPointF, 4>& punten)
{
    QPolygonF v;
    for (const QPointF& q : punten)
        v << QPointF(std::nearbyint(q.x()), std::nearbyint(q.y()));
    p.drawPolygon(v);
}

}  // namespace

std::array<QPointF, 4> klokwijzer(QPointF midden, double R, double hoek, double punt, double links, double achter,
                                  double rechts)
{
    return {klok_punt(midden, punt * R, hoek), klok_punt(midden, links * R, hoek - 90),
            klok_punt(midden, achter * R, hoek + 180), klok_punt(midden, rechts * R, hoek + 90)};
}

void tekenklok(QPainter& p, const QRect& gebied, long long minuten, const tklokstijl& stijl)
{
    p.save();
    p.fillRect(gebied, stijl.achtergrond);
    // The division is in whole numbers: 2/5 of a width of 101 gives a radius of 40.
    const double R = stijl.straalnoemer > 0 ? stijl.straalteller * gebied.width() / stijl.straalnoemer : 0;
    const QPointF midden(gebied.left() + gebied.width() / 2, gebied.top() + gebied.height() / 2);
    for (int i = 0; i < 60; ++i) {
        const QPointF q = klok_punt(midden, R, i * 6.0);
        const QPoint pix(static_cast<int>(std::nearbyint(q.x())), static_cast<int>(std::nearbyint(q.y())));
        if (i % 5 == 0) {
            p.setPen(stijl.stip);
            p.setBrush(stijl.stip);
            p.drawEllipse(pix, stijl.stipstraal, stijl.stipstraal);
        } else if (stijl.kleinestip.isValid()) {
            p.setPen(stijl.kleinestip);
            p.drawPoint(pix);
        }
    }
    // The second modulo brings negative counts into 0..719: -30 becomes 690, shown as 11:30.
    const long long t = ((minuten % 720) + 720) % 720;
    const long long m = t % 60;
    p.setPen(stijl.wijzerrand);
    p.setBrush(stijl.wijzer);
    // The hour hand turns half a degree per minute, so at t = 210 (3:30) it stands at 105 degrees
    // and the minute hand at 180.
    klok_tekenwijzer(p, klokwijzer(midden, R, t / 2.0, 0.7, 0.1, 0.1, 0.1));
    klok_tekenwijzer(p, klokwijzer(midden, R, 6.0 * m, 0.9, 0.05, 0.2, 0.05));
    p.restore();
}
