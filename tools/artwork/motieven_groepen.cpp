// The main menu's tiles and the general statistics picture.
#include "tekenhulp.h"

namespace {

// Draws the animated pictures of the main menu's groups, one function per motif, which gets a
// painter and a frame number from 0 to 5. groepreeksen binds the motifs to their picture names and
// is the only way in from outside. No state survives between frames: a motif works out its whole
// picture from the frame number, either through a sine of period six, which closes the loop
// smoothly, or through a table or count that builds up and starts again. Frame numbers outside 0
// to 5 would run past several of the tables.
double fasehoek(int f) { return 2 * pi * f / 6.0; }

void staafdiagram(QPainter& p, int f)
{
    assen(p, 14, 14, 84, 80);
    const double basis[5] = {22, 38, 52, 34, 18};
    const QColor kleuren[2] = {kleur::blauw, kleur::oranje};
    for (int i = 0; i < 5; ++i) {
        // The shift of 1.3 radians per bar makes the wave travel along the row. The lowest base is
        // 18 and the swing is 8, so a height stays at 10 or more and the rectangle never turns
        // over.
        const double h = basis[i] + 8 * std::sin(fasehoek(f) + i * 1.3);
        vorm(p, kleuren[i % 2], kleur::inkt, 2);
        p.drawRect(QRectF(20 + i * 12.5, 80 - h, 10, h));
    }
}

void venn(QPainter& p, int f)
{
    // The highlight moves A, A and B, B, the union, then back.
    const QRectF a(6, 18, 56, 56), b(34, 18, 56, 56);
    QPainterPath pa, pb;
    pa.addEllipse(a);
    pb.addEllipse(b);
    p.setPen(Qt::NoPen);
    p.setBrush(kleur::lichtblauw);
    p.drawPath(pa.united(pb));
    p.setBrush(kleur::oranje);
    if (f == 0 || f == 5)
        p.drawPath(pa);
    else if (f == 1 || f == 4)
        p.drawPath(pa.intersected(pb));
    else if (f == 2)
        p.drawPath(pb);
    else
        p.drawPath(pa.united(pb));
    // The outlines and letters come after the fills, because the highlight would otherwise paint
    // over the part of the circles that lies inside it.
    p.setPen(omtrek());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(a);
    p.drawEllipse(b);
    tekst(p, QRectF(8, 34, 30, 24), QStringLiteral("A"), 20, kleur::inkt);
    tekst(p, QRectF(58, 34, 30, 24), QStringLiteral("B"), 20, kleur::inkt);
}

void monitorstippen(QPainter& p, int f)
{
    scherm(p, QRectF(10, 14, 76, 56));
    // Random points appear frame by frame: the run of a simulation.
    const QPointF punten[18] = {{22, 54}, {60, 30}, {40, 46}, {70, 56}, {30, 26}, {52, 58},
                                {24, 38}, {66, 40}, {46, 28}, {36, 58}, {58, 48}, {74, 26},
                                {28, 48}, {48, 40}, {64, 60}, {40, 34}, {72, 46}, {20, 28}};
    // Frame 0 shows 3 points and frame 5 shows 18, exactly the length of punten. The last three
    // are the new ones and get the orange colour.
    const int n = 3 * (f + 1);
    for (int i = 0; i < n; ++i)
        bal(p, punten[i], 3.5, i >= n - 3 ? kleur::oranje : kleur::blauw);
}

void tandwiel(QPainter& p, QPointF m, double r, int tanden, double hoek, const QColor& c)
{
    QPainterPath pad;
    // A tooth takes four points, two on the outer radius and two at 0.78 of it. With 8 teeth that
    // is 32 points, 11.25 degrees apart.
    for (int i = 0; i < tanden * 4; ++i) {
        const double a = hoek + i * 2 * pi / (tanden * 4);
        const double rr = (i % 4 < 2) ? r : r * 0.78;
        const QPointF q(m.x() + rr * std::cos(a), m.y() + rr * std::sin(a));
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    pad.closeSubpath();
    QPainterPath gat;
    gat.addEllipse(m, r * 0.3, r * 0.3);
    vorm(p, c, kleur::inkt, 2);
    p.drawPath(pad.subtracted(gat));
}

void tandwielen(QPainter& p, int f)
{
    // The wheel of 8 teeth turns 7.5 degrees a frame, 45 in six frames, so the frame after the
    // last looks like the first. The wheel of 6 turns back by 8/6 of that, 10 degrees a frame and
    // 60 in all, also one tooth. The product is taken in double before the division; 8 / 6 on its
    // own would be the integer 1.
    const double stap = 2 * pi / 8 / 6 * f; // one tooth per cycle
    tandwiel(p, QPointF(36, 40), 24, 8, stap, kleur::oranje);
    tandwiel(p, QPointF(66, 62), 17, 6, -stap * 8 / 6 + 0.3, kleur::blauw);
}

void steekproefmensen(QPainter& p, int f)
{
    // A population of 3 by 3 people; the sample (orange) changes every frame.
    static const int keuze[6][3] = {{0, 4, 8}, {1, 5, 6}, {2, 3, 7}, {0, 5, 7}, {1, 3, 8}, {2, 4, 6}};
    // A row of keuze holds one person from each row and each column of the grid, and over the six
    // frames everyone is chosen twice.
    for (int i = 0; i < 9; ++i) {
        const int r = i / 3, k = i % 3;
        const bool gekozen = i == keuze[f][0] || i == keuze[f][1] || i == keuze[f][2];
        persoon(p, QPointF(22 + k * 26, 34 + r * 26), 24, gekozen ? kleur::oranje : kleur::lichtblauw);
    }
}

void stijgendekoers(QPainter& p, int f)
{
    assen(p, 12, 12, 86, 80);
    const double ys[7] = {70, 58, 62, 44, 48, 30, 20};
    QPainterPath pad;
    // Runs from 2 points to 7, the length of ys; the orange dot below sits on the last point added
    // to the path.
    const int n = 2 + f; // the line draws itself
    for (int i = 0; i < n; ++i) {
        const QPointF q(16 + i * 11.5, ys[i]);
        if (i == 0)
            pad.moveTo(q);
        else
            pad.lineTo(q);
    }
    p.setPen(omtrek(kleur::groen, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pad);
    knoop(p, pad.currentPosition(), 4.5, kleur::oranje);
    vorm(p, kleur::geel);
    p.drawEllipse(QPointF(30, 28), 12, 12);
    tekst(p, QRectF(18, 16, 24, 24), QStringLiteral("\u20AC"), 16, kleur::inkt);
}

void kansboom(QPainter& p, int f)
{
    // Root, two branches, four leaves; the path of the frame lights up.
    const QPointF w(14, 48);
    const QPointF m[2] = {{46, 28}, {46, 68}};
    const QPointF b[4] = {{80, 16}, {80, 38}, {80, 58}, {80, 80}};
    // The leaves light up in the order 0, 1, 3, 2 and then 0, 1 again. Half the leaf number is its
    // branch: leaf 3 hangs under branch 1.
    const int pad = f % 4 == 0 ? 0 : f % 4 == 1 ? 1 : f % 4 == 2 ? 3 : 2;
    const int boven = pad / 2;
    for (int i = 0; i < 2; ++i) {
        p.setPen(omtrek(i == boven ? kleur::oranje : kleur::grijs, i == boven ? 4 : 2.5));
        p.drawLine(w, m[i]);
    }
    for (int j = 0; j < 4; ++j) {
        p.setPen(omtrek(j == pad ? kleur::oranje : kleur::grijs, j == pad ? 4 : 2.5));
        p.drawLine(m[j / 2], b[j]);
    }
    knoop(p, w, 5, kleur::navy);
    for (int i = 0; i < 2; ++i)
        knoop(p, m[i], 5, i == boven ? kleur::oranje : kleur::lichtblauw);
    for (int j = 0; j < 4; ++j)
        knoop(p, b[j], 5, j == pad ? kleur::oranje : kleur::lichtblauw);
    tekst(p, QRectF(18, 22, 24, 14), QStringLiteral("p"), 12, kleur::navy, false);
    tekst(p, QRectF(16, 60, 30, 14), QStringLiteral("1\u2212p"), 11, kleur::navy, false);
}

void gegevensblad(QPainter& p, int f)
{
    blad(p, QRectF(16, 8, 56, 78));
    // Rows of data fill in one per frame.
    p.setPen(omtrek(kleur::lichtblauw, 1.5));
    for (int r = 0; r < 7; ++r)
        p.drawLine(QPointF(22, 22 + r * 9), QPointF(66, 22 + r * 9));
    p.drawLine(QPointF(40, 18), QPointF(40, 80));
    for (int r = 0; r < std::min(6, f + 1); ++r) {
        p.setPen(omtrek(r == f ? kleur::oranje : kleur::inkt, 3));
        // The lengths depend on the row alone, so a row keeps its look in later frames. For rows 0
        // to 5 they reach at most 15 and 21, which ends at 39 and 65, just short of the column
        // line at 40 and the ruled edge at 66.
        const double w1 = 8 + (r * 5) % 9, w2 = 12 + (r * 7) % 13;
        p.drawLine(QPointF(24, 27 + r * 9), QPointF(24 + w1, 27 + r * 9));
        p.drawLine(QPointF(44, 27 + r * 9), QPointF(44 + w2, 27 + r * 9));
    }
    // The pencil follows the newest row.
    p.save();
    // The pencil is drawn around its own origin, then moved and tilted; restore keeps that
    // transform away from later drawing.
    p.translate(66, 30 + std::min(5, f) * 9);
    p.rotate(-40);
    vorm(p, kleur::geel, kleur::inkt, 2);
    p.drawRect(QRectF(0, -4, 26, 8));
    vorm(p, QColor(0xF5, 0xD9, 0xB0), kleur::inkt, 2);
    p.drawPolygon(QPolygonF({QPointF(0, -4), QPointF(0, 4), QPointF(-8, 0)}));
    p.restore();
}

void weegschaal(QPainter& p, int f)
{
    // The balance of the two hypotheses tips one way, then the other.
    const double hoek = 14 * std::sin(2 * pi * f / 6.0);
    const QPointF as(48, 24);
    vorm(p, kleur::grijs);
    p.drawPolygon(QPolygonF({QPointF(48, 26), QPointF(36, 84), QPointF(60, 84)}));
    p.drawRoundedRect(QRectF(24, 80, 48, 8), 3, 3);
    const double c = std::cos(hoek * pi / 180), s = std::sin(hoek * pi / 180);
    const QPointF links = as + QPointF(-34 * c, -34 * s), rechts = as + QPointF(34 * c, 34 * s);
    p.setPen(omtrek(kleur::inkt, 4));
    p.drawLine(links, rechts);
    knoop(p, as, 5, kleur::oranje);
    const QString naam[2] = {QStringLiteral("H\u2080"), QStringLiteral("H\u2081")};
    const QPointF arm[2] = {links, rechts};
    for (int i = 0; i < 2; ++i) {
        const QPointF o = arm[i];
        p.setPen(omtrek(kleur::inkt, 2));
        // The cords hang from the arm ends by fixed offsets, not turned with the beam, so the pans
        // stay horizontal while it tips.
        p.drawLine(o, o + QPointF(-12, 22));
        p.drawLine(o, o + QPointF(12, 22));
        vorm(p, i == 0 ? kleur::lichtblauw : kleur::oranje);
        QPainterPath schaal;
        schaal.moveTo(o + QPointF(-16, 22));
        schaal.lineTo(o + QPointF(16, 22));
        schaal.quadTo(o + QPointF(0, 36), o + QPointF(-16, 22));
        p.drawPath(schaal);
        tekst(p, QRectF(o.x() - 14, o.y() + 1, 28, 20), naam[i], 14, kleur::navy);
    }
}

void histogrammetkromme(QPainter& p, int f)
{
    // A histogram with the fitted normal curve drawing itself over it.
    const double h[7] = {8, 20, 38, 48, 36, 18, 8};
    for (int i = 0; i < 7; ++i) {
        vorm(p, kleur::lichtblauw, kleur::inkt, 2);
        p.drawRect(QRectF(13 + i * 10, 78 - h[i], 10, h[i]));
    }
    p.setPen(omtrek(kleur::inkt, 2.5));
    p.drawLine(QPointF(8, 78), QPointF(88, 78));
    // The curve is cut off at x = 26 in frame 0 and reaches its full end at 86 in frame 5.
    const double tot = 14 + (f + 1) * 12;
    p.setPen(omtrek(kleur::oranje, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(belkromme(10, 86, 48, 14, 78, 24, tot));
    tekst(p, QRectF(52, 8, 40, 20), QStringLiteral("x\u0304"), 16, kleur::navy);
}

} // namespace

std::vector<Plaatjesreeks> groepreeksen()
{
    // The number is that of the first file in the series: HYP becomes hyp0 to hyp5, STAT becomes
    // stat1 to stat6.
    return {
        {"statistiek", 1, staafdiagram, "Data analyse"},
        {"KANSREK", 1, venn, "Kansrekenen"},
        {"simulatie", 0, monitorstippen, "Simulaties"},
        {"simul", 1, tandwielen, "Toegepaste simulaties"},
        {"DATAMK", 0, steekproefmensen, "Steekproeven"},
        {"PLOT", 1, stijgendekoers, "Economische toepassingen"},
        {"boomg", 1, kansboom, "Kruistabellen en Bomen; Regelmatig boomdiagram"},
        {"verdeling", 0, gegevensblad, "Data maken"},
        {"HYP", 0, weegschaal, "Hypothese toetsen"},
        {"STAT", 1, histogrammetkromme, "tiles without a picture of their own"},
    };
}
