/*
 * Paints the shared shapes of the pictures onto a QPainter that the caller has opened. Filled
 * shapes go through vorm(), which sets the pen and brush on the painter, and the draw calls after
 * it use whatever is set at that moment. The bell functions draw nothing: they return a path that
 * the caller strokes or fills. Apart from dobbelsteen(), which restores the painter, the shapes
 * leave their last pen and brush (and the text font) behind, so a caller must set its own before
 * drawing on.
 */
#include "tekenhulp.h"

#include <QFont>

QPen omtrek(const QColor& c, double breedte)
{
    QPen pen(c, breedte);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void vorm(QPainter& p, const QColor& vul, const QColor& rand, double breedte)
{
    // QPen treats width 0 as a hairline one pixel wide, not as no line, so a shape without an
    // outline needs Qt::NoPen.
    p.setPen(breedte > 0 ? omtrek(rand, breedte) : QPen(Qt::NoPen));
    p.setBrush(vul);
}

namespace {
// Not normalised: the value is 1 at midden and about 0.61 one sd away, so callers can scale it
// straight to a height. sd must not be 0.
double klok(double x, double midden, double sd) { return std::exp(-0.5 * std::pow((x - midden) / sd, 2)); }
} // namespace

// y grows downwards, so an upright bell has top smaller than voet. With voet 80 and top 20 the
// peak lies at 80 - 60 * 1 = 20, and one sd away the curve is at about 80 - 60 * 0.61 = 43. A
// smaller tot cuts the curve off early, which lets it grow from frame to frame; with tot below x0
// the path stays empty.
QPainterPath belkromme(double x0, double x1, double midden, double sd, double voet, double top, double tot)
{
    QPainterPath pad;
    const double eind = std::min(x1, tot);
    // The small margin keeps the last point when rounding in the repeated additions puts x just
    // past eind.
    for (double x = x0; x <= eind + 1e-9; x += 0.5) {
        const QPointF q(x, voet - (voet - top) * klok(x, midden, sd));
        // The exact comparison is sound because x starts as a copy of x0, so it holds on the first
        // pass.
        if (x == x0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    return pad;
}

QPainterPath belvlak(double x0, double x1, double midden, double sd, double voet, double top, double a, double b)
{
    QPainterPath pad;
    // The limits are clipped to the range of the bell, so a caller may pass a far-off value for an
    // open tail.
    a = std::max(a, x0);
    b = std::min(b, x1);
    pad.moveTo(a, voet);
    // The outline starts on the foot line at a, climbs to the curve, follows it and drops back to
    // the foot at b; closing it draws the base.
    for (double x = a; x <= b + 1e-9; x += 0.5)
        pad.lineTo(x, voet - (voet - top) * klok(x, midden, sd));
    pad.lineTo(b, voet);
    pad.closeSubpath();
    return pad;
}

// m is the centre of the die and hoek is in degrees, clockwise. Moving the origin to m lets the
// body and the pips be placed around (0, 0) and turn together.
void dobbelsteen(QPainter& p, QPointF m, double zijde, int ogen, double hoek, const QColor& vul)
{
    p.save();
    p.translate(m);
    p.rotate(hoek);
    vorm(p, vul);
    const double h = zijde / 2;
    p.drawRoundedRect(QRectF(-h, -h, zijde, zijde), zijde * 0.18, zijde * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur::inkt);
    const double d = zijde * 0.27, r = zijde * 0.095;
    auto oog = [&](double x, double y) { p.drawEllipse(QPointF(x * d, y * d), r, r); };
    // The pips add up by group: an odd number gets the centre, 2 and up one diagonal, 4 and up the
    // other, and 6 the middle of both sides. So 5 is centre plus two diagonals, and 3 is centre
    // plus one.
    if (ogen % 2 == 1)
        oog(0, 0);
    if (ogen >= 2) {
        oog(-1, -1);
        oog(1, 1);
    }
    if (ogen >= 4) {
        oog(1, -1);
        oog(-1, 1);
    }
    if (ogen == 6) {
        oog(-1, 0);
        oog(1, 0);
    }
    p.restore();
}

void bal(QPainter& p, QPointF m, double r, const QColor& c)
{
    vorm(p, c, kleur::inkt, 2);
    p.drawEllipse(m, r, r);
    p.setPen(Qt::NoPen);
    // The highlight is partly transparent white, so the colour of the ball shows through it.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(m.x() - r * 0.35, m.y() - r * 0.35), r * 0.28, r * 0.28);
}

void munt(QPainter& p, QPointF m, double r, double schaal, bool kop)
{
    // schaal is the visible width of the turning coin, from 1 (facing) to 0 (edge-on). The floor
    // of 0.08 keeps a sliver visible: with r = 20 the half width never drops below 1.6.
    const double rx = r * std::max(0.08, std::abs(schaal));
    // The edge shows as a darker rim below the face while the coin turns.
    vorm(p, QColor(0xC8, 0x8A, 0x10));
    p.drawEllipse(QPointF(m.x(), m.y() + 3), rx, r);
    vorm(p, kleur::geel);
    p.drawEllipse(m, rx, r);
    // On a narrow coin the ring and letter would be unreadable, so they appear only once it has
    // turned far enough.
    if (std::abs(schaal) > 0.45) {
        p.setPen(omtrek(QColor(0xC8, 0x8A, 0x10), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, rx * 0.74, r * 0.74);
        p.save();
        p.translate(m);
        // The letter is squeezed by the same factor as the face. The absolute value keeps it from
        // being mirrored when schaal is negative.
        p.scale(std::abs(schaal), 1);
        tekst(p, QRectF(-r, -r, 2 * r, 2 * r), kop ? QStringLiteral("K") : QStringLiteral("M"), r * 0.95,
              kleur::inkt);
        p.restore();
    }
}

// voet is the middle of the bottom edge and hoogte includes the head. For hoogte 50 the head has
// radius 10 and its centre 40 above the foot, so it reaches down to 30, just under the top of the
// body at 31; it is drawn last to cover that overlap.
void persoon(QPainter& p, QPointF voet, double hoogte, const QColor& c)
{
    const double kop = hoogte * 0.2;
    vorm(p, c, kleur::inkt, 2);
    QPainterPath lijf;
    const double b = hoogte * 0.32;
    lijf.moveTo(voet.x() - b, voet.y());
    lijf.lineTo(voet.x() - b, voet.y() - hoogte * 0.35);
    lijf.quadTo(voet.x() - b, voet.y() - hoogte * 0.62, voet.x(), voet.y() - hoogte * 0.62);
    lijf.quadTo(voet.x() + b, voet.y() - hoogte * 0.62, voet.x() + b, voet.y() - hoogte * 0.35);
    lijf.lineTo(voet.x() + b, voet.y());
    lijf.closeSubpath();
    p.drawPath(lijf);
    p.drawEllipse(QPointF(voet.x(), voet.y() - hoogte + kop), kop, kop);
}

void blad(QPainter& p, const QRectF& r)
{
    vorm(p, kleur::wit);
    QPainterPath pad;
    const double ezel = r.width() * 0.22;
    pad.moveTo(r.topLeft());
    pad.lineTo(r.right() - ezel, r.top());
    pad.lineTo(r.right(), r.top() + ezel);
    pad.lineTo(r.bottomRight());
    pad.lineTo(r.bottomLeft());
    pad.closeSubpath();
    p.drawPath(pad);
    // Only the brush changes here; the folded corner keeps the outline pen that vorm() set.
    p.setBrush(kleur::lichtgrijs);
    QPainterPath hoek;
    hoek.moveTo(r.right() - ezel, r.top());
    hoek.lineTo(r.right() - ezel, r.top() + ezel);
    hoek.lineTo(r.right(), r.top() + ezel);
    hoek.closeSubpath();
    p.drawPath(hoek);
}

// r is the screen alone. The stand hangs 12 units below it, plus its outline, so the caller must
// leave room there. It is drawn first so that the screen covers its top edge.
void scherm(QPainter& p, const QRectF& r)
{
    vorm(p, kleur::grijs);
    p.drawRect(QRectF(r.center().x() - 6, r.bottom(), 12, 8));
    p.drawRoundedRect(QRectF(r.center().x() - 18, r.bottom() + 7, 36, 5), 2, 2);
    vorm(p, kleur::inkt);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF8, 0xFC));
    p.drawRect(r.adjusted(5, 5, -5, -5));
}

void pijl(QPainter& p, QPointF van, QPointF naar, const QColor& c, double breedte)
{
    p.setPen(omtrek(c, breedte));
    const double hoek = std::atan2(naar.y() - van.y(), naar.x() - van.x());
    // The head grows with the line: width 3.5 gives a length of 4 + 7 = 11.
    const double punt = 4 + 2 * breedte;
    // The shaft stops at 0.8 of the head length before naar, inside the head, so that its thick
    // round end does not stick out past the tip.
    const QPointF basis = naar - QPointF(std::cos(hoek), std::sin(hoek)) * punt * 0.8;
    p.drawLine(van, basis);
    p.setBrush(c);
    p.setPen(omtrek(c, 1));
    const QPointF z1 = naar - QPointF(std::cos(hoek - 0.45), std::sin(hoek - 0.45)) * punt;
    const QPointF z2 = naar - QPointF(std::cos(hoek + 0.45), std::sin(hoek + 0.45)) * punt;
    p.drawPolygon(QPolygonF({naar, z1, z2}));
}

void tekst(QPainter& p, const QRectF& r, const QString& s, double pixels, const QColor& c, bool vet,
           int uitlijning)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // The font size must be above 0, so small values are raised to 1 after rounding. It is counted
    // in canvas units and grows with the scale of the painter.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(vet);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, uitlijning, s);
}

// y0 is the top and y1 the bottom: the axes meet at (x0, y1).
void assen(QPainter& p, double x0, double y0, double x1, double y1)
{
    p.setPen(omtrek(kleur::inkt, 2.5));
    p.drawLine(QPointF(x0, y0), QPointF(x0, y1));
    p.drawLine(QPointF(x0, y1), QPointF(x1, y1));
}

void knoop(QPainter& p, QPointF m, double r, const QColor& c)
{
    vorm(p, c, kleur::inkt, 2);
    p.drawEllipse(m, r, r);
}
