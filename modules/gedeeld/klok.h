#pragma once
// The clock face of the simulations that count time (the snack bar's minutes,
// the fruit machine's games per hour): minute dots on a circle and two
// four-point hands. One drawing routine; each window gives its colours,
// radius and dots.
#include <QColor>
#include <QPointF>
#include <QRect>

#include <array>

class QPainter;

struct tklokstijl {
    QColor achtergrond;
    QColor wijzer;                 // fill of both hands
    QColor wijzerrand = Qt::white;
    // Radius = teller x width div noemer.
    int straalteller = 2, straalnoemer = 5;
    // Every fifth minute: a dot of this radius and colour.
    int stipstraal = 1;
    QColor stip;
    // The other minutes get a one-pixel dot of this colour when valid.
    QColor kleinestip;
};

// The four corners of a hand: the tip at `hoek` degrees (clockwise from 12)
// at `punt` x R, then the points at hoek - 90, hoek + 180 and hoek + 90 at
// the given fractions of R.
std::array<QPointF, 4> klokwijzer(QPointF midden, double R, double hoek, double punt, double links, double achter,
                                  double rechts);

// The clock for a number of minutes (taken mod 12 hours) over `gebied`.
void tekenklok(QPainter& p, const QRect& gebied, long long minuten, const tklokstijl& stijl);
