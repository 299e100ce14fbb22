// The tiles of probability, trees and tables, making data, economics and
// surveys, and the button pictures.
#include "tekenhulp.h"

namespace {

// Draws the animated pictures for probability, trees, tables, games, options and surveys, and the
// still pictures of the buttons. A motif gets the frame number 0 to 5 and derives positions,
// colours and counts from it alone, so frames can be painted in any order. Swinging motifs use a
// sine that returns to its start after six frames, as golf gives; others step through fixed tables
// or let something grow and then start over. overigereeksen and knopplaatjes hand the functions
// out with their names, and small helpers such as kruistabel and beslisknoop are shared between
// motifs.
double golf(int f, double fase = 0) { return std::sin(2 * pi * f / 6.0 + fase); }

void kansverdelingen(QPainter& p, int f)
{
    // Binomial bars whose p moves back and forth, with the normal curve over them.
    const int n = 8;
    // The chance moves between about 0.31 and 0.69, since the sine at steps of 60 degrees reaches
    // 0.87 at most.
    const double kans = 0.5 + 0.22 * golf(f);
    double kop[9];
    double c = 1;
    for (int k = 0; k <= n; ++k) {
        kop[k] = c * std::pow(kans, k) * std::pow(1 - kans, n - k);
        // Turns the binomial coefficient for k into the one for k + 1 without factorials: 1, 8,
        // 28, 56, 70 and back down. It starts at 1 for k = 0 and must be updated after kop[k] has
        // used it.
        c = c * (n - k) / (k + 1);
    }
    for (int k = 0; k <= n; ++k) {
        const double h = kop[k] * 170;
        vorm(p, kleur::blauw, kleur::inkt, 1.5);
        p.drawRect(QRectF(10 + k * 8.6, 80 - h, 7.6, h));
    }
    // The bars stand 8.6 apart and 3.8 is half a bar's width, so the mean lands on the middle of a
    // bar. With a chance of 0.5 it is 10 + 34.4 + 3.8 = 48.2, and the deviation is 1.41 * 8.6,
    // about 12.2.
    const double mu = 10 + n * kans * 8.6 + 3.8, sd = std::sqrt(n * kans * (1 - kans)) * 8.6;
    p.setPen(omtrek(kleur::oranje, 3.5));
    p.setBrush(Qt::NoBrush);
    // The top uses the same factor of 170 as the bars, applied to the peak of the normal density
    // in units of one count. With a chance of 0.5 that is 0.282 * 170, about 48 high, against 46.5
    // for the middle bar.
    p.drawPath(belkromme(6, 90, mu, sd, 80, 80 - 170 / (std::sqrt(2 * pi) * sd / 8.6)));
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(QPointF(6, 80), QPointF(90, 80));
}

void galtonbord(QPainter& p, int f)
{
    // Pegs in a triangle; the ball bounces down, the bins below fill.
    p.setPen(Qt::NoPen);
    p.setBrush(kleur::inkt);
    // Row r has r + 1 pegs centred on x = 48. Rows shift by half a peg distance, 8.5, which is
    // also the sideways step of the ball in balx.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k <= r; ++k)
            p.drawEllipse(QPointF(48 + (k - r / 2.0) * 17, 20 + r * 12), 3.4, 3.4);
    static const double balx[6] = {0, -8.5, 0, 8.5, 0, 8.5};
    static const double baly[6] = {16, 22, 34, 46, 58, 66};
    bal(p, QPointF(48 + balx[f], baly[f] - 6), 6, kleur::oranje);
    const double hoogte[5] = {5, 14, 22, 14, 5};
    for (int i = 0; i < 5; ++i) {
        const double h = hoogte[i] + (i == 2 && f >= 4 ? 3 : 0);
        vorm(p, kleur::lichtblauw, kleur::inkt, 2);
        p.drawRect(QRectF(14 + i * 14, 90 - h, 12, h));
    }
    p.setPen(omtrek(kleur::inkt, 2.5));
    // Five bins need six walls. The bins are 12 wide and 14 apart, so each wall falls in the
    // middle of a gap of 2.
    for (int i = 0; i <= 5; ++i)
        p.drawLine(QPointF(13 + i * 14, 66), QPointF(13 + i * 14, 90));
    p.drawLine(QPointF(10, 90), QPointF(86, 90));
}

void roosterdiagram(QPainter& p, int f)
{
    // The 6 by 6 outcomes of two dice; one sum's diagonal lights up.
    const int som = 4 + f;
    assen(p, 12, 8, 88, 84);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            const bool aan = i + j == som;
            knoop(p, QPointF(12 + i * 11, 84 - j * 11), aan ? 4.5 : 3, aan ? kleur::oranje : kleur::lichtblauw);
        }
    p.save();
    // The line through the diagonal is drawn to i or j = 6.6 at both ends, which for small sums
    // lies far outside the grid. For a sum of 4 it starts at x = 12 - 2.6 * 11 = -16.6, so the
    // clip cuts it off at the axes.
    p.setClipRect(QRectF(14, 6, 76, 76));
    p.setPen(omtrek(kleur::oranje, 2));
    p.drawLine(QPointF(12 + (som - 6.6) * 11, 84 - 6.6 * 11), QPointF(12 + 6.6 * 11, 84 - (som - 6.6) * 11));
    p.restore();
}

void slimtellen(QPainter& p, int f)
{
    // The six orders of three blocks: one permutation per frame.
    static const int orde[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const QColor kl[3] = {kleur::blauw, kleur::oranje, kleur::groen};
    const QString letter[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Colour and letter are looked up through the same order, so A stays blue, B orange and C
    // green wherever the block stands.
    for (int i = 0; i < 3; ++i) {
        const QRectF vak(8 + i * 28, 26, 24, 28);
        vorm(p, kl[orde[f][i]], kleur::inkt, 2.5);
        p.drawRoundedRect(vak, 4, 4);
        tekst(p, vak, letter[orde[f][i]], 18, kleur::wit);
    }
    tekst(p, QRectF(6, 60, 84, 28), QStringLiteral("3! = 6"), 17, kleur::navy);
}

void frequentieraster(QPainter& p, int f)
{
    // A grid whose cells darken as counts come in.
    static const int telling[25] = {0, 1, 2, 1, 0, 1, 3, 4, 2, 1, 2, 4, 5, 4, 2,
                                    1, 2, 4, 3, 1, 0, 1, 2, 1, 0};
    for (int i = 0; i < 25; ++i) {
        const int r = i / 5, k = i % 5;
        // The final counts are scaled by the frame and rounded, with halves going up: a count of 3
        // shows as 1 in frame 0. The 5 in the middle reaches 4 and turns orange in frame 4; the
        // cells with 4 follow in frame 5.
        const int t = static_cast<int>(std::lround(telling[i] * (f + 1) / 6.0));
        // The colour parts must stay within 0 to 1. The red part falls fastest and is still 0.24
        // at the highest count, 5.
        const QColor c = QColor::fromRgbF(1 - 0.16 * t * 0.95, 1 - 0.12 * t * 0.95, 1 - 0.035 * t * 0.95);
        vorm(p, t == 0 ? kleur::wit : (t >= 4 ? kleur::oranje : c), kleur::inkt, 1.5);
        p.drawRect(QRectF(10 + k * 15.2, 10 + r * 15.2, 15.2, 15.2));
    }
}

void vrijboom(QPainter& p, int f)
{
    // A tree of uneven branches that grows branch by branch.
    const QPointF w(12, 48);
    const QPointF t1[3] = {{40, 18}, {40, 48}, {40, 78}};
    const QPointF t2[5] = {{76, 10}, {76, 28}, {76, 48}, {76, 66}, {76, 86}};
    // For each outer point in t2, the index in t1 of the point it grows from.
    const int van[5] = {0, 0, 1, 2, 2};
    const int zichtbaar = 3 + f; // branches drawn so far (3 to 8)
    for (int i = 0; i < 3; ++i) {
        p.setPen(omtrek(kleur::inkt, 3));
        p.drawLine(w, t1[i]);
    }
    // The three first branches are always drawn and count as 0 to 2, so outer branch j has number
    // 3 + j. Frame 0 shows none of them and frame 5 shows five; the newest is orange.
    for (int j = 0; j < 5 && 3 + j < zichtbaar; ++j) {
        p.setPen(omtrek(3 + j == zichtbaar - 1 ? kleur::oranje : kleur::inkt, 3));
        p.drawLine(t1[van[j]], t2[j]);
    }
    knoop(p, w, 5, kleur::navy);
    for (const QPointF& q : t1)
        knoop(p, q, 5, kleur::lichtblauw);
    // Uses the same test as the branches above, so that a node never appears without its branch.
    // The nodes come last to cover the line ends.
    for (int j = 0; j < 5 && 3 + j < zichtbaar; ++j)
        knoop(p, t2[j], 5, 3 + j == zichtbaar - 1 ? kleur::oranje : kleur::groen);
}

void vaasmodel(QPainter& p, int f)
{
    const QColor kl[2] = {kleur::rood, kleur::blauw};
    vorm(p, kleur::lichtblauw);
    QPainterPath vaas;
    vaas.moveTo(34, 30);
    vaas.cubicTo(8, 46, 12, 88, 30, 90);
    vaas.lineTo(66, 90);
    vaas.cubicTo(84, 88, 88, 46, 62, 30);
    vaas.lineTo(64, 22);
    vaas.lineTo(32, 22);
    vaas.closeSubpath();
    p.drawPath(vaas);
    const QPointF ballen[7] = {{34, 78}, {48, 80}, {62, 78}, {28, 64}, {42, 66}, {56, 66}, {68, 62}};
    // From the fifth ball on the colours shift by one place, which gives three red and four blue
    // balls.
    for (int i = 0; i < 7; ++i)
        bal(p, ballen[i], 6, kl[(i + (i > 3 ? 1 : 0)) % 2]);
    // The ball taken out rises above the neck.
    const double y = 44 - f * 6.5;
    // The ball is red in frames 0 to 2 and blue in 3 to 5.
    bal(p, QPointF(48, std::max(8.0, y)), 7, kl[(f / 3) % 2]);
}

void kruistabel(QPainter& p, int f, double x0, double y0, double breedte, const int getal[4], int licht)
{
    // Three by three cells, of which the first row and column are headings; breedte is the width
    // of the whole table.
    const double v = breedte / 3;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const QRectF vak(x0 + k * v, y0 + r * v, v, v);
            const bool kop = r == 0 || k == 0;
            // Numbers the four inner cells row by row, as in getal. For headings the value means
            // nothing: it can be -3, and the lowest heading on the left gets 1. That is why the
            // colour tests kop before licht, and getal is read for inner cells only.
            const int cel = (r - 1) * 2 + (k - 1);
            vorm(p, kop ? kleur::lichtblauw : (cel == licht ? kleur::oranje : kleur::wit), kleur::inkt, 2);
            p.drawRect(vak);
            if (!kop)
                tekst(p, vak, QString::number(getal[cel]), v * 0.5, kleur::inkt);
        }
    (void)f;
}

void kruistabelanalyse(QPainter& p, int f)
{
    static const int getal[4] = {12, 8, 5, 15};
    // With four cells and six frames, the highlight passes all cells and then shows the first two
    // again.
    kruistabel(p, f, 8, 8, 54, getal, f % 4);
    // The tree made from the table.
    const QPointF w(64, 80), a(86, 66), b(86, 92);
    p.setPen(omtrek(kleur::inkt, 2.5));
    p.drawLine(w, a);
    p.drawLine(w, b);
    p.drawLine(QPointF(35, 64), QPointF(60, 80));
    knoop(p, w, 4, kleur::navy);
    // The two leaves swap colours on every frame, so one of them is always lit.
    knoop(p, a, 4, f % 2 ? kleur::oranje : kleur::lichtblauw);
    knoop(p, b, 4, f % 2 ? kleur::lichtblauw : kleur::oranje);
}

void kruistabellenvergelijken(QPainter& p, int f)
{
    // Two tables side by side and the comparison between them.
    static const int links[4] = {6, 4, 2, 8};
    static const int rechts[4] = {3, 7, 5, 5};
    // Both tables light the same cell, so the eye compares numbers in the same position.
    kruistabel(p, f, 4, 24, 42, links, f % 4);
    kruistabel(p, f, 50, 24, 42, rechts, f % 4);
    tekst(p, QRectF(30, 70, 36, 24), f % 2 ? QStringLiteral("<") : QStringLiteral(">"), 22, kleur::rood);
}

void metronoom(QPainter& p, int f)
{
    vorm(p, QColor(0x8B, 0x5A, 0x2B));
    p.drawPolygon(QPolygonF({QPointF(36, 8), QPointF(60, 8), QPointF(78, 88), QPointF(18, 88)}));
    vorm(p, QColor(0xF3, 0xE3, 0xC8), kleur::inkt, 2);
    p.drawPolygon(QPolygonF({QPointF(40, 16), QPointF(56, 16), QPointF(66, 70), QPointF(30, 70)}));
    // The arm swings to about 26 degrees either side and stands upright in frames 0 and 3.
    const double hoek = 30 * std::sin(2 * pi * f / 6.0);
    p.save();
    // Moves the origin to the pivot, so the arm and its weight can be drawn straight up and turn
    // together.
    p.translate(48, 74);
    p.rotate(hoek);
    p.setPen(omtrek(kleur::inkt, 3.5));
    p.drawLine(QPointF(0, 0), QPointF(0, -58));
    vorm(p, kleur::oranje, kleur::inkt, 2);
    p.drawRect(QRectF(-6, -42, 12, 9));
    p.restore();
}

void reactiesnelheid(QPainter& p, int f)
{
    // A stopwatch whose hand runs.
    const QPointF m(48, 54);
    vorm(p, kleur::grijs);
    p.drawRoundedRect(QRectF(42, 6, 12, 10), 3, 3);
    p.drawRect(QRectF(45, 14, 6, 6));
    vorm(p, kleur::wit, kleur::inkt, 4);
    p.drawEllipse(m, 34, 34);
    p.setPen(omtrek(kleur::inkt, 2));
    for (int i = 0; i < 12; ++i) {
        // Angles count clockwise from twelve o'clock, hence the sine for x and minus the cosine
        // for y.
        const double a = i * pi / 6;
        p.drawLine(m + QPointF(28 * std::sin(a), -28 * std::cos(a)), m + QPointF(31 * std::sin(a), -31 * std::cos(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0x99, 0x14, 120));
    // Qt counts pie angles in sixteenths of a degree from three o'clock, counterclockwise. So 90 *
    // 16 is twelve o'clock and the negative span runs clockwise, from 40 degrees in frame 0 to 240
    // in frame 5.
    p.drawPie(QRectF(m.x() - 26, m.y() - 26, 52, 52), 90 * 16, static_cast<int>(-(f + 1) * 40 * 16));
    // The same 40 degrees a frame as the pie, so the hand lies along its leading edge; change both
    // together.
    const double a = (f + 1) * 40 * pi / 180;
    p.setPen(omtrek(kleur::rood, 3.5));
    p.drawLine(m, m + QPointF(26 * std::sin(a), -26 * std::cos(a)));
    knoop(p, m, 4, kleur::inkt);
}

void computervoorspelt(QPainter& p, int f)
{
    scherm(p, QRectF(8, 10, 80, 60));
    // Earlier choices left and right, and the computer's guess for the next.
    static const int reeks[8] = {0, 1, 1, 0, 1, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        // The series is read as a ring, one place further each frame, which makes the choices
        // slide to the left.
        const int keus = reeks[(i + f) % 8];
        knoop(p, QPointF(22 + i * 11, keus ? 30 : 48), 4.5, keus ? kleur::blauw : kleur::groen);
    }
    // The guess is the element right after the five shown, so in the next frame it appears as the
    // newest choice. The 5 must match the loop count above.
    const int gok = reeks[(5 + f) % 8];
    tekst(p, QRectF(72, 22, 12, 34), QStringLiteral("?"), 22, kleur::oranje);
    if (f % 2)
        knoop(p, QPointF(78, gok ? 30 : 48), 4.5, kleur::oranje);
}

// Square decision nodes and round chance nodes.
void beslisknoop(QPainter& p, QPointF m, double r, const QColor& c)
{
    vorm(p, c, kleur::inkt, 2);
    p.drawRect(QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r));
}

void spelbomen(QPainter& p, int f)
{
    // Player 1 moves, then player 2; the path being played lights up.
    const QPointF w(48, 12);
    const QPointF m[2] = {{26, 46}, {70, 46}};
    const QPointF b[4] = {{12, 82}, {36, 82}, {60, 82}, {84, 82}};
    // Leaves light up from left to right, and frames 4 and 5 repeat the first two. Half the leaf
    // number is the branch of player 1, so pad 2 runs through m[1].
    const int pad = f % 4;
    for (int i = 0; i < 2; ++i) {
        p.setPen(omtrek(i == pad / 2 ? kleur::oranje : kleur::inkt, i == pad / 2 ? 4.5 : 3));
        p.drawLine(w, m[i]);
    }
    for (int j = 0; j < 4; ++j) {
        p.setPen(omtrek(j == pad ? kleur::oranje : kleur::inkt, j == pad ? 4.5 : 3));
        p.drawLine(m[j / 2], b[j]);
    }
    knoop(p, w, 7, kleur::blauw);
    knoop(p, m[0], 6, kleur::rood);
    knoop(p, m[1], 6, kleur::rood);
    for (int j = 0; j < 4; ++j)
        beslisknoop(p, b[j], 4.5, j == pad ? kleur::oranje : kleur::wit);
}

void gemengdestrategie(QPainter& p, int f)
{
    // A 2 by 2 game and the mixing wheel of a player.
    static const char* uitbetaling[4] = {"3,3", "0,5", "5,0", "1,1"};
    for (int i = 0; i < 4; ++i) {
        const QRectF vak(6 + (i % 2) * 26, 10 + (i / 2) * 26, 26, 26);
        vorm(p, i == f % 4 ? kleur::oranje : kleur::wit, kleur::inkt, 2);
        p.drawRect(vak);
        tekst(p, vak, QString::fromLatin1(uitbetaling[i]), 10, kleur::inkt);
    }
    // The share of the blue part moves between about 0.17 and 0.43.
    const double q = 0.3 + 0.15 * golf(f);
    const QRectF schijf(50, 44, 42, 42);
    p.setPen(omtrek(kleur::inkt, 2.5));
    p.setBrush(kleur::blauw);
    // Blue runs counterclockwise from twelve o'clock and yellow starts where it ends and takes the
    // rest. With q = 0.3 blue covers 108 degrees, and yellow starts at 198 and covers 252.
    p.drawPie(schijf, 90 * 16, static_cast<int>(q * 360 * 16));
    p.setBrush(kleur::geel);
    p.drawPie(schijf, static_cast<int>((90 + q * 360) * 16), static_cast<int>((1 - q) * 360 * 16));
}

void cournot(QPainter& p, int f)
{
    // Two reaction lines and the quantities stepping to their crossing.
    assen(p, 12, 8, 88, 84);
    p.setPen(omtrek(kleur::blauw, 3.5));
    p.drawLine(QPointF(12, 20), QPointF(76, 84));
    p.setPen(omtrek(kleur::oranje, 3.5));
    p.drawLine(QPointF(24, 84), QPointF(88, 20));
    // The crossing is at (50, 58).
    const QPointF stappen[6] = {{16, 24}, {30, 24}, {30, 38}, {44, 52}, {50, 58}, {50, 58}};
    p.setPen(omtrek(kleur::inkt, 2));
    // Frame 0 has no step yet. The last two points are the same, so the dot rests on the crossing
    // for two frames and is red there.
    for (int i = 1; i <= f; ++i)
        p.drawLine(stappen[i - 1], stappen[i]);
    knoop(p, stappen[f], 5, f >= 4 ? kleur::rood : kleur::navy);
}

void beslisbomen(QPainter& p, int f)
{
    // A decision square, a chance circle and their pay-offs.
    const QPointF w(12, 48), k1(46, 26), k2(46, 70);
    const QPointF b[3] = {{84, 12}, {84, 40}, {84, 70}};
    // The first three frames follow the upper choice, the last three the lower.
    const bool boven = f < 3;
    p.setPen(omtrek(boven ? kleur::oranje : kleur::inkt, boven ? 4.5 : 3));
    p.drawLine(w, k1);
    p.setPen(omtrek(boven ? kleur::inkt : kleur::oranje, boven ? 3 : 4.5));
    p.drawLine(w, k2);
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(k1, b[0]);
    p.drawLine(k1, b[1]);
    p.drawLine(k2, b[2]);
    beslisknoop(p, w, 7, kleur::blauw);
    knoop(p, k1, 7, kleur::geel);
    beslisknoop(p, k2, 6, kleur::lichtblauw);
    // The pay-offs that the lit choice can lead to are green: the first two by way of the chance
    // circle, the third by way of the lower square.
    for (int i = 0; i < 3; ++i)
        tekst(p, QRectF(b[i].x() - 14, b[i].y() + 1, 26, 16), QStringLiteral("\u20AC"), 13,
              (boven && i < 2) || (!boven && i == 2) ? kleur::groen : kleur::grijs);
}

void callput(QPainter& p, int f)
{
    // The hockey-stick pay-offs of a call (green) and a put (red), with the price moving.
    assen(p, 10, 8, 88, 84);
    p.setPen(omtrek(kleur::groen, 4));
    p.drawLine(QPointF(12, 70), QPointF(50, 70));
    p.drawLine(QPointF(50, 70), QPointF(86, 22));
    p.setPen(omtrek(kleur::rood, 4));
    p.drawLine(QPointF(12, 28), QPointF(50, 70));
    p.drawLine(QPointF(50, 70), QPointF(86, 70));
    // The price swings around 50, where both pay-off lines bend, between about 24 and 76.
    const double x = 50 + 30 * golf(f);
    p.setPen(omtrek(kleur::navy, 2));
    p.drawLine(QPointF(x, 14), QPointF(x, 84));
    // The dot stays on the line of the call: flat at 70 up to the bend, then rising 48 over a
    // width of 36 like the green line. At x = 76 it stands at about 35.
    knoop(p, QPointF(x, x > 50 ? 70 - (x - 50) * 48 / 36 : 70), 4.5, kleur::oranje);
}

void formulierontwerp(QPainter& p, int f, bool rechts)
{
    blad(p, QRectF(14, 6, 58, 84));
    // Questions with their answer boxes; the designer adds one per frame.
    const int regels = 1 + f % 6;
    for (int i = 0; i < std::min(regels, 5); ++i) {
        const double y = 20 + i * 14;
        p.setPen(omtrek(kleur::inkt, 3));
        p.drawLine(QPointF(22, y), QPointF(rechts ? 44 : 50, y));
        vorm(p, kleur::wit, kleur::inkt, 2);
        if (rechts)
            p.drawEllipse(QPointF(56, y), 4, 4);
        else
            p.drawRect(QRectF(56, y - 4, 8, 8));
    }
    if (!rechts) {
        p.save();
        // Puts the pencil at the newest question; the limit of 4 is the index of the last line
        // that fits.
        p.translate(70, 18 + std::min(regels - 1, 4) * 14);
        p.rotate(-45);
        vorm(p, kleur::oranje, kleur::inkt, 2);
        p.drawRect(QRectF(0, -4, 24, 8));
        vorm(p, QColor(0xF5, 0xD9, 0xB0), kleur::inkt, 2);
        p.drawPolygon(QPolygonF({QPointF(0, -4), QPointF(0, 4), QPointF(-8, 0)}));
        p.restore();
    } else {
        // A ruler lays out the page.
        vorm(p, kleur::geel, kleur::inkt, 2);
        // The ruler slides down 2 a frame, and its marks carry the same offset so that they move
        // along with it.
        p.drawRect(QRectF(76, 8 + f * 2, 10, 76));
        p.setPen(omtrek(kleur::inkt, 1.5));
        for (int i = 0; i < 9; ++i)
            p.drawLine(QPointF(76, 14 + f * 2 + i * 8), QPointF(81, 14 + f * 2 + i * 8));
    }
}

void enquetenemen(QPainter& p, int f)
{
    // A respondent ticks the answers on a tablet.
    vorm(p, kleur::inkt);
    p.drawRoundedRect(QRectF(30, 8, 58, 80), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur::wit);
    p.drawRect(QRectF(36, 14, 46, 66));
    for (int i = 0; i < 4; ++i) {
        const double y = 24 + i * 15;
        vorm(p, kleur::wit, kleur::inkt, 2);
        p.drawRect(QRectF(40, y - 4, 8, 8));
        p.setPen(omtrek(kleur::grijs, 3));
        p.drawLine(QPointF(52, y), QPointF(76, y));
        // Frame f has f ticks: none in frame 0, all four in frames 4 and 5.
        if (i <= f - 1) {
            p.setPen(omtrek(kleur::groen, 3));
            p.drawLine(QPointF(41, y), QPointF(44, y + 3));
            p.drawLine(QPointF(44, y + 3), QPointF(49, y - 5));
        }
    }
    // Drawn last, so the person stands in front of the tablet.
    persoon(p, QPointF(18, 92), 40, kleur::oranje);
}

void enquetedata(QPainter& p, int f)
{
    // The answers come in: the result bars grow.
    assen(p, 10, 8, 88, 82);
    const double doel[4] = {52, 30, 64, 22};
    const QColor kl[4] = {kleur::blauw, kleur::oranje, kleur::groen, kleur::geel};
    for (int i = 0; i < 4; ++i) {
        // Grows from 0.35 of the final height in frame 0 to exactly 1 in frame 5, since 0.35 + 5 *
        // 0.13 = 1.
        const double h = doel[i] * (0.35 + 0.13 * f);
        vorm(p, kl[i], kleur::inkt, 2);
        p.drawRect(QRectF(17 + i * 17, 82 - h, 13, h));
    }
}

// The button pictures: flat round signs.
void informatie(QPainter& p)
{
    vorm(p, kleur::blauw, kleur::navy, 4);
    p.drawEllipse(QPointF(48, 48), 40, 40);
    tekst(p, QRectF(8, 8, 80, 80), QStringLiteral("i"), 60, kleur::wit);
}

void vraag(QPainter& p)
{
    vorm(p, kleur::groen, QColor(0x1E, 0x6B, 0x36), 4);
    p.drawEllipse(QPointF(48, 48), 40, 40);
    tekst(p, QRectF(8, 6, 80, 80), QStringLiteral("?"), 62, kleur::wit);
}

void profiel(QPainter& p)
{
    // A person with the sliders of the settings.
    vorm(p, kleur::oranje, QColor(0xA8, 0x62, 0x05), 4);
    p.drawEllipse(QPointF(48, 48), 40, 40);
    persoon(p, QPointF(40, 80), 54, kleur::wit);
    p.setPen(omtrek(kleur::wit, 5));
    p.drawLine(QPointF(64, 32), QPointF(64, 70));
    // The knob comes after the slider's line so that it covers it.
    vorm(p, kleur::navy, kleur::wit, 3);
    p.drawEllipse(QPointF(64, 44), 7, 7);
}

void stoppen(QPainter& p)
{
    // The power sign.
    vorm(p, kleur::rood, QColor(0x9A, 0x22, 0x1A), 4);
    p.drawEllipse(QPointF(48, 48), 40, 40);
    QPen pen = omtrek(kleur::wit, 8);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The arc starts at 120 degrees and runs 300 counterclockwise to 60, which leaves a gap of 60
    // degrees at the top for the upright stroke.
    p.drawArc(QRectF(26, 28, 44, 44), 120 * 16, 300 * 16);
    p.drawLine(QPointF(48, 20), QPointF(48, 48));
}

} // namespace

std::vector<Plaatjesreeks> overigereeksen()
{
    // Names and motifs do not always match: galton carries the distributions and rooster the
    // Galton board, so go by the function when changing a picture. Case is dropped for the file
    // name, but the digit 0 in EC0NOMY stays. The two form designs share one function, and the
    // lambdas fix its last argument because a motif takes only a painter and a frame.
    return {
        {"galton", 1, kansverdelingen, "Kansverdelingen"},
        {"rooster", 1, galtonbord, "Bord van Galton"},
        {"MARKOV", 1, roosterdiagram, "Roosterdiagram"},
        {"TELLER", 1, slimtellen, "Slim tellen"},
        {"raster", 1, frequentieraster, "Frequentie-raster"},
        {"vrijboom", 1, vrijboom, "Vrij boomdiagram"},
        {"vaas", 1, vaasmodel, "Vaasmodel"},
        {"TABELBOOM", 1, kruistabelanalyse, "Kruistabel analyse"},
        {"EC0NOMY", 0, kruistabellenvergelijken, "Kruistabellen vergelijken"},
        {"METRONOOM", 1, metronoom, "Metronoom"},
        {"REACT", 1, reactiesnelheid, "Reactiesnelheid"},
        {"voorspel", 1, computervoorspelt, "De computer voorspelt"},
        {"GAMES", 0, spelbomen, "Spelbomen"},
        {"MIXED", 0, gemengdestrategie, "Mixed Strategies"},
        {"COURNOT", 0, cournot, "Cournot duopoly"},
        {"BESLIS", 0, beslisbomen, "Beslisbomen"},
        {"CALLPUT", 1, callput, "Call and put option"},
        {"POLLDESL", 1, [](QPainter& p, int f) { formulierontwerp(p, f, false); }, "Ontwerpen, left"},
        {"POLLDESR", 1, [](QPainter& p, int f) { formulierontwerp(p, f, true); }, "Ontwerpen, right"},
        {"POLLTAKEL", 1, enquetenemen, "Afnemen en analyseren, left"},
        {"POLLTAKER", 1, enquetedata, "Afnemen en analyseren, right"},
    };
}

std::vector<Knopplaatje> knopplaatjes()
{
    // Buttons have no frames, so their names get no number: INFO becomes info.jpg.
    return {{"INFO", informatie}, {"VRAG", vraag}, {"PROFIEL", profiel}, {"STOPPEN", stoppen}};
}
