// The tiles of the simulation groups.
#include "tekenhulp.h"

namespace {

// Paints the animation frames of the simulation tiles. Each painter works out its whole picture
// from the frame number f, so nothing is remembered between frames and a frame can be painted on
// its own. Several painters index tables of six rows with f directly, which limits it to 0 to 5.
// They are local to this file and go out through the rows of simulatiereeksen, which tie a key and
// a title to a painter. This sine repeats after six frames, and fase keeps neighbouring shapes
// from swaying in step.
double golf(int f, double fase = 0) { return std::sin(2 * pi * f / 6.0 + fase); }

void reserveringen(QPainter& p, int f)
{
    // An aeroplane above its seats; passengers arrive, two never show.
    vorm(p, kleur::lichtblauw);
    QPainterPath romp;
    romp.addRoundedRect(QRectF(10, 12, 76, 14), 7, 7);
    p.drawPath(romp);
    p.drawPolygon(QPolygonF({QPointF(40, 19), QPointF(56, 19), QPointF(44, 4)}));
    p.drawPolygon(QPolygonF({QPointF(40, 19), QPointF(56, 19), QPointF(44, 34)}));
    p.drawPolygon(QPolygonF({QPointF(12, 16), QPointF(20, 16), QPointF(12, 6)}));
    // Frame 0 seats 4 passengers and each frame adds 2, so frame 4 reaches 12. Frame 5 gives 14,
    // which does no harm because the loop stops at 12 seats.
    const int gekomen = 4 + 2 * f;
    for (int i = 0; i < 12; ++i) {
        const int r = i / 4, k = i % 4;
        const QRectF stoel(12 + k * 19, 42 + r * 17, 15, 13);
        // Seats 5 and 10 look like ordinary empty seats until the count passes them, and only then
        // get their cross: seat 5 from frame 1 (6 arrived), seat 10 from frame 4 (12 arrived).
        const bool noshow = i == 5 || i == 10;
        vorm(p, kleur::wit, kleur::inkt, 2);
        p.drawRoundedRect(stoel, 3, 3);
        if (i < gekomen && !noshow) {
            p.setPen(Qt::NoPen);
            p.setBrush(kleur::blauw);
            p.drawEllipse(stoel.center(), 5, 5);
        } else if (noshow && i < gekomen) {
            p.setPen(omtrek(kleur::rood, 2.5));
            p.drawLine(stoel.topLeft() + QPointF(4, 3), stoel.bottomRight() - QPointF(4, 3));
            p.drawLine(stoel.topRight() + QPointF(-4, 3), stoel.bottomLeft() + QPointF(4, -3));
        }
    }
}

void roulette(QPainter& p, int f)
{
    const QPointF m(48, 48);
    vorm(p, QColor(0x8B, 0x5A, 0x2B));
    p.drawEllipse(m, 42, 42);
    const double draai = f * 10.0;
    for (int i = 0; i < 12; ++i) {
        const QColor c = i == 0 ? kleur::groen : (i % 2 ? kleur::rood : kleur::inkt);
        p.setPen(omtrek(kleur::wit, 1));
        p.setBrush(c);
        // drawPie counts in sixteenths of a degree, hence the factor 16 on both angles. Sector 3
        // in frame 2 starts at 20 + 90 = 110 degrees, passed as 1760.
        p.drawPie(QRectF(10, 10, 76, 76), static_cast<int>((draai + i * 30) * 16), 30 * 16);
    }
    vorm(p, kleur::geel, kleur::inkt, 2);
    p.drawEllipse(m, 14, 14);
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(m + QPointF(-8, 0), m + QPointF(8, 0));
    p.drawLine(m + QPointF(0, -8), m + QPointF(0, 8));
    // The ball runs the other way round.
    const double a = -f * 50.0 * pi / 180 - 1.0;
    bal(p, m + QPointF(31 * std::cos(a), 31 * std::sin(a)), 5, kleur::wit);
}

void fruitsymbool(QPainter& p, QPointF m, int soort)
{
    switch (soort % 4) {
    case 0: // cherries
        // The stalks meet at one point above and are painted first, so the cherries cover their
        // lower ends.
        p.setPen(omtrek(kleur::groen, 2));
        p.drawLine(m + QPointF(-5, 2), m + QPointF(2, -10));
        p.drawLine(m + QPointF(5, 4), m + QPointF(2, -10));
        bal(p, m + QPointF(-5, 4), 5, kleur::rood);
        bal(p, m + QPointF(5, 6), 5, kleur::rood);
        break;
    case 1: // lemon
        vorm(p, kleur::geel, kleur::inkt, 2);
        p.drawEllipse(m, 9, 7);
        break;
    case 2: // seven
        tekst(p, QRectF(m.x() - 10, m.y() - 12, 20, 24), QStringLiteral("7"), 22, kleur::rood);
        break;
    default: // plum
        bal(p, m, 7.5, kleur::paars);
        break;
    }
}

void fruitautomaat(QPainter& p, int f)
{
    vorm(p, kleur::rood);
    p.drawRoundedRect(QRectF(8, 14, 72, 70), 10, 10);
    vorm(p, kleur::geel, kleur::inkt, 2);
    p.drawRoundedRect(QRectF(20, 6, 48, 12), 5, 5);
    // The lever.
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(QPointF(80, 56), QPointF(88, 56));
    p.drawLine(QPointF(88, 56), QPointF(88, f == 0 ? 44 : 28));
    bal(p, QPointF(88, f == 0 ? 42 : 26), 5, kleur::oranje);
    // One row per frame and one column per window, holding the kinds of fruitsymbool; the last row
    // is three sevens (kind 2). The table is indexed with f unchecked, so f has to lie between 0
    // and 5.
    static const int rol[6][3] = {{0, 1, 3}, {1, 3, 0}, {3, 0, 2}, {2, 2, 1}, {1, 2, 0}, {2, 2, 2}};
    for (int i = 0; i < 3; ++i) {
        const QRectF venster(15 + i * 20, 30, 18, 30);
        vorm(p, kleur::wit, kleur::inkt, 2);
        p.drawRoundedRect(venster, 3, 3);
        fruitsymbool(p, venster.center(), rol[f][i]);
    }
    vorm(p, kleur::inkt, kleur::inkt, 1);
    p.drawRoundedRect(QRectF(26, 68, 36, 8), 3, 3);
}

void monopoly(QPainter& p, int f)
{
    // The board's ring of squares with the pawn moving round it.
    const QRectF bord(8, 8, 80, 80);
    vorm(p, QColor(0xD8, 0xEE, 0xD6));
    p.drawRect(bord);
    // A side is six squares long but counts only five here, because its last corner is the first
    // square of the next side: 4 x 5 = 20 squares in all.
    const double v = 80.0 / 6;
    const QColor straat[4] = {kleur::rood, kleur::geel, kleur::groen, kleur::blauw};
    for (int i = 0; i < 20; ++i) {
        const int zijde = i / 5, j = i % 5;
        QRectF vak;
        if (zijde == 0)
            vak = QRectF(8 + j * v, 8, v, v);
        else if (zijde == 1)
            vak = QRectF(88 - v, 8 + j * v, v, v);
        else if (zijde == 2)
            vak = QRectF(88 - (j + 1) * v, 88 - v, v, v);
        else
            vak = QRectF(8, 88 - (j + 1) * v, v, v);
        vorm(p, j == 0 ? kleur::wit : straat[zijde], kleur::inkt, 1.5);
        p.drawRect(vak);
    }
    dobbelsteen(p, QPointF(38, 46), 18, 1 + (f * 2) % 6, -12);
    dobbelsteen(p, QPointF(58, 52), 18, 1 + (f * 5 + 3) % 6, 10);
    // The pawn.
    const int plek = (f * 3) % 20;
    // The same split as for the squares, now aimed at the centre of a square (the added 0.5), so
    // both mappings must change together. Frame 3 stands on square 9: side 1, place 4.
    const int zijde = plek / 5, j = plek % 5;
    QPointF m;
    if (zijde == 0)
        m = QPointF(8 + (j + 0.5) * v, 8 + v / 2);
    else if (zijde == 1)
        m = QPointF(88 - v / 2, 8 + (j + 0.5) * v);
    else if (zijde == 2)
        m = QPointF(88 - (j + 0.5) * v, 88 - v / 2);
    else
        m = QPointF(8 + v / 2, 88 - (j + 0.5) * v);
    vorm(p, kleur::oranje, kleur::inkt, 2);
    p.drawEllipse(m + QPointF(0, -6), 4.5, 4.5);
    p.drawPolygon(QPolygonF({m + QPointF(-6, 7), m + QPointF(6, 7), m + QPointF(0, -4)}));
}

void randomizedresponse(QPainter& p, int f)
{
    persoon(p, QPointF(26, 90), 44, kleur::lichtblauw);
    // The coin decides which question is answered.
    const double schaal = std::cos(pi * f / 3.0);
    munt(p, QPointF(24, 22), 13, schaal, schaal > 0);
    vorm(p, kleur::wit, kleur::inkt, 3);
    QPainterPath ballon;
    ballon.addRoundedRect(QRectF(44, 20, 46, 36), 12, 12);
    QPainterPath staart;
    staart.moveTo(50, 50);
    staart.lineTo(40, 64);
    staart.lineTo(60, 54);
    staart.closeSubpath();
    // Uniting the two paths gives one outline, without a line where the tail overlaps the balloon.
    p.drawPath(ballon.united(staart));
    // Frames 1 and 4 show the cross, the others the tick; this follows the frame number, not the
    // side of the coin.
    const bool ja = (f % 3) != 1;
    p.setPen(omtrek(ja ? kleur::groen : kleur::rood, 5));
    if (ja) {
        p.drawLine(QPointF(56, 38), QPointF(64, 46));
        p.drawLine(QPointF(64, 46), QPointF(78, 28));
    } else {
        p.drawLine(QPointF(58, 30), QPointF(76, 46));
        p.drawLine(QPointF(76, 30), QPointF(58, 46));
    }
}

void roken(QPainter& p, int f)
{
    // A cigarette with smoke that curls upward.
    p.save();
    // Up to the restore the coordinates are the cigarette's own, moved and tilted 12 degrees.
    // Without the restore the smoke and the sign would tilt too.
    p.translate(48, 70);
    p.rotate(-12);
    vorm(p, kleur::wit, kleur::inkt, 2.5);
    p.drawRect(QRectF(-32, -6, 48, 12));
    vorm(p, kleur::oranje, kleur::inkt, 2.5);
    p.drawRect(QRectF(-40, -6, 14, 12));
    vorm(p, kleur::rood, kleur::inkt, 2.5);
    p.drawRect(QRectF(16, -6, 6, 12));
    p.restore();
    for (int i = 0; i < 3; ++i) {
        // The wisps are 14 apart, a third of the 42 they climb before starting again at the
        // bottom. In frame 5 wisp 2 has 30 + 28 = 58, leaving 16, so y0 is 40.
        const double y0 = 56 - ((f * 6 + i * 14) % 42);
        QPainterPath rook;
        rook.moveTo(70 + 4 * golf(f, i), y0 + 8);
        rook.cubicTo(62, y0, 80, y0 - 6, 70 + 4 * golf(f, i + 1), y0 - 14);
        p.setPen(omtrek(kleur::grijs, 3.5 - i * 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rook);
    }
    // The warning sign.
    p.setPen(omtrek(kleur::rood, 4));
    // The ring stays open because the smoke loop left the brush switched off. The bar's ends lie
    // about 14.8 from the centre along the diagonal, just reaching the ring of 15.
    p.drawEllipse(QPointF(24, 28), 15, 15);
    p.drawLine(QPointF(13.5, 17.5), QPointF(34.5, 38.5));
}

void banken(QPainter& p, int f)
{
    // The bank with a queue that grows and is served.
    vorm(p, kleur::lichtblauw);
    p.drawPolygon(QPolygonF({QPointF(6, 30), QPointF(48, 6), QPointF(90, 30)}));
    p.drawRect(QRectF(10, 30, 76, 6));
    p.drawRect(QRectF(8, 66, 80, 7));
    for (int i = 0; i < 4; ++i) {
        vorm(p, kleur::wit, kleur::inkt, 2.5);
        p.drawRect(QRectF(16 + i * 19, 38, 8, 28));
    }
    tekst(p, QRectF(34, 14, 28, 16), QStringLiteral("\u20AC"), 14, kleur::navy);
    // The queue counts 1, 2, 3, 4, 1, 2 over six frames. It is painted last, so the people stand
    // before the building.
    const int rij = 1 + f % 4;
    for (int i = 0; i < rij; ++i)
        persoon(p, QPointF(16 + i * 15, 94), 18, i == 0 ? kleur::oranje : kleur::blauw);
}

void snackbar(QPainter& p, int f)
{
    // A carton of chips with steam, and the number of the waiting customer.
    const double x[7] = {26, 32, 38, 44, 50, 56, 62};
    for (int i = 0; i < 7; ++i) {
        vorm(p, kleur::geel, kleur::inkt, 2);
        // The remainder gives the tops a fixed uneven line: 30, 37, 34, 31 and so on. The lower
        // ends lie below the carton's rim at 52 and are hidden when it is painted afterwards.
        p.drawRect(QRectF(x[i], 30 + (i * 7) % 10, 6, 34));
    }
    vorm(p, kleur::rood, kleur::inkt, 3);
    p.drawPolygon(QPolygonF({QPointF(20, 52), QPointF(76, 52), QPointF(68, 90), QPointF(28, 90)}));
    for (int i = 0; i < 3; ++i) {
        QPainterPath stoom;
        const double sx = 32 + i * 14;
        stoom.moveTo(sx, 24);
        stoom.cubicTo(sx - 5 + 3 * golf(f, i), 18, sx + 5, 12, sx + 3 * golf(f, i + 2), 4);
        p.setPen(omtrek(kleur::grijs, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stoom);
    }
    vorm(p, kleur::wit, kleur::inkt, 2);
    p.drawRoundedRect(QRectF(66, 8, 26, 18), 4, 4);
    tekst(p, QRectF(66, 8, 26, 18), QString::number(12 + f), 13, kleur::navy);
}

void spinner(QPainter& p, int f)
{
    const QPointF m(48, 50);
    const QColor kl[4] = {kleur::blauw, kleur::oranje, kleur::groen, kleur::geel};
    // These have to add up to 360 to close the disc. From 90 degrees, the top, they run
    // anticlockwise: blue to 210, orange to 300, green to 390 (30), yellow to 90.
    const int graden[4] = {120, 90, 90, 60};
    int start = 90;
    for (int i = 0; i < 4; ++i) {
        p.setPen(omtrek(kleur::inkt, 2.5));
        p.setBrush(kl[i]);
        p.drawPie(QRectF(8, 10, 80, 80), start * 16, graden[i] * 16);
        start += graden[i];
    }
    const double a = (f * 64.0 - 60) * pi / 180;
    // The sine is negated because the painter's y axis points down; this makes the angle count
    // anticlockwise, like that of drawPie.
    const QPointF punt = m + QPointF(34 * std::cos(a), -34 * std::sin(a));
    const QPointF staart = m - QPointF(12 * std::cos(a), -12 * std::sin(a));
    pijl(p, staart, punt, kleur::inkt, 5);
    knoop(p, m, 5, kleur::wit);
}

void ballenbak(QPainter& p, int f)
{
    // A box of balls; one is drawn out each frame.
    const QColor kl[3] = {kleur::rood, kleur::blauw, kleur::groen};
    vorm(p, kleur::lichtgrijs);
    p.drawPolygon(QPolygonF({QPointF(12, 44), QPointF(84, 44), QPointF(78, 90), QPointF(18, 90)}));
    const QPointF ballen[9] = {{26, 80}, {40, 80}, {54, 80}, {68, 80}, {33, 68},
                               {47, 68}, {61, 68}, {40, 56}, {54, 56}};
    // The colours shift by one ball a frame and are back after three, as is the raised ball, so
    // frames 3 to 5 repeat 0 to 2.
    for (int i = 0; i < 9; ++i)
        bal(p, ballen[i], 6.5, kl[(i + f) % 3]);
    const double hoogte = 36 - (f % 3) * 8;
    p.setPen(omtrek(kleur::navy, 2.5));
    p.drawLine(QPointF(48, hoogte + 8), QPointF(48, 46));
    bal(p, QPointF(48, hoogte), 8, kl[f % 3]);
}

void randomgenerator(QPainter& p, int f)
{
    // Text instead of numbers keeps the leading zero of 048. There is one entry per frame, read
    // with f directly.
    static const char* getallen[6] = {"372", "915", "048", "663", "201", "587"};
    vorm(p, kleur::inkt);
    p.drawRoundedRect(QRectF(6, 22, 84, 44), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0E, 0x3B, 0x2A));
    p.drawRoundedRect(QRectF(12, 28, 72, 32), 4, 4);
    tekst(p, QRectF(12, 26, 72, 36), QString::fromLatin1(getallen[f]), 30, QColor(0x6C, 0xF0, 0x9A));
    for (int i = 0; i < 3; ++i) {
        vorm(p, i == f % 3 ? kleur::oranje : kleur::grijs, kleur::inkt, 2);
        p.drawEllipse(QPointF(30 + i * 18, 80), 5, 5);
    }
}

void munten(QPainter& p, int f)
{
    const double schaal = std::cos(pi * f / 3.0);
    // Half a sine lifts the coin by 0, 5, 8.7, 10, 8.7 and 5 over the frames, while schaal goes
    // through a full cosine.
    munt(p, QPointF(48, 44 - 10 * std::sin(pi * f / 6.0)), 30, schaal, schaal > 0);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur::lichtgrijs);
    p.drawEllipse(QPointF(48, 88), 24 - 4 * std::sin(pi * f / 6.0), 4);
}

void dobbelstenen(QPainter& p, int f)
{
    static const int ogen[6][2] = {{3, 5}, {6, 2}, {1, 4}, {5, 5}, {2, 6}, {4, 1}};
    dobbelsteen(p, QPointF(32, 38), 34, ogen[f][0], -15 + 5 * f);
    dobbelsteen(p, QPointF(64, 62), 34, ogen[f][1], 20 - 6 * f, QColor(0xFF, 0xF4, 0xE0));
}

void toevalsregen(QPainter& p, int f)
{
    vorm(p, kleur::wit, kleur::inkt, 3);
    p.drawRect(QRectF(10, 30, 76, 58));
    // Drops fall; every frame leaves a few more spots on the square.
    static const QPointF vlek[24] = {{20, 40}, {66, 72}, {44, 56}, {78, 44}, {30, 78}, {56, 40},
                                     {16, 62}, {70, 58}, {40, 70}, {52, 80}, {26, 50}, {62, 48},
                                     {36, 42}, {74, 80}, {48, 64}, {20, 74}, {58, 66}, {32, 60},
                                     {68, 36}, {44, 46}, {24, 84}, {80, 66}, {54, 52}, {38, 80}};
    // Frame 5 uses all 24 spots of vlek; a further frame would read past its end.
    const int n = 4 * (f + 1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(i >= n - 4 ? kleur::oranje : kleur::blauw);
        p.drawEllipse(vlek[i], 3.2, 3.2);
    }
    for (int i = 0; i < 4; ++i) {
        // Remainders scatter the drops without a random generator, so a frame looks the same on
        // every run. Drop 2 in frame 1 gets x = 18 + 40 + 7 = 65 and y = 6 + 7 = 13.
        const double x = 18 + i * 20 + (f * 7 + i * 5) % 10;
        const double y = 6 + ((f * 5 + i * 9) % 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kleur::blauw);
        QPainterPath druppel;
        druppel.moveTo(x, y);
        druppel.quadTo(x + 5, y + 9, x, y + 11);
        druppel.quadTo(x - 5, y + 9, x, y);
        p.drawPath(druppel);
    }
}

} // namespace

// A painter above is reached from outside only through its row here, so a new tile needs one. The
// vector keeps the order of the rows.
std::vector<Plaatjesreeks> simulatiereeksen()
{
    return {
        {"reserv", 1, reserveringen, "Reserveringen"},
        {"roulet", 1, roulette, "Roulette"},
        {"FRUIT", 1, fruitautomaat, "Fruit-automaat"},
        {"monopol", 1, monopoly, "Monopoly"},
        {"rr", 1, randomizedresponse, "Randomized response"},
        {"roken", 1, roken, "Roken"},
        {"banken", 1, banken, "Banken"},
        {"snack", 1, snackbar, "Snackbar"},
        // These names are shown by the tiles in the note, whatever the name suggests.
        {"BALLENBAK", 1, spinner, "Spinner"},
        {"STKPRF", 0, ballenbak, "Ballenbak"},
        {"RANDGEN", 1, randomgenerator, "Random generator"},
        {"munt", 1, munten, "Munten"},
        {"SDOBBEL", 1, dobbelstenen, "Dobbelstenen"},
        {"REGEN", 1, toevalsregen, "Toevalsregen"},
    };
}
