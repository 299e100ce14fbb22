// The tiles of the hypothesis-testing group.
#include "tekenhulp.h"

namespace {

// Paints the hypothesis-testing tiles, each picture built from the frame number f alone;
// toetsreeksen hands the painters out with a key and a title. bel, vlak and basislijn share one
// plot area, x from 6 to 90 above a foot at y = 76; y grows downward, so a smaller top means a
// taller curve. Filled areas come first, then the outlines, then the baseline, because later
// strokes cover earlier ones. Several tables hold one row or value per frame and are read with f
// directly, so f runs from 0 to 5.
constexpr double voet = 76, top = 22;

// Outline of a bell and its baseline.
void bel(QPainter& p, double midden, double sd, const QColor& c, double breedte = lijn, double hoogte = top)
{
    p.setPen(omtrek(c, breedte));
    p.setBrush(Qt::NoBrush);
    p.drawPath(belkromme(6, 90, midden, sd, voet, hoogte));
}

void basislijn(QPainter& p)
{
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(QPointF(6, voet), QPointF(90, voet));
}

// Fills the strip under the bell between a and b. Middle, spread and height must match those given
// to bel, or fill and outline part.
void vlak(QPainter& p, double midden, double sd, double a, double b, QColor c, double hoogte = top)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(belvlak(6, 90, midden, sd, voet, hoogte, a, b));
}

void tweealternatieven(QPainter& p, int f)
{
    // H0 and H1 with the critical line sliding between them.
    const double grens = 44 + 6 * std::sin(2 * pi * f / 6.0);
    // Red is the part of H0's bell beyond the line, orange the part of H1's before it; moving the
    // line right shrinks the first and enlarges the second. The alpha values let both show where
    // they overlap.
    vlak(p, 34, 11, grens, 90, QColor(0xE0, 0x48, 0x3E, 200));
    vlak(p, 62, 11, 6, grens, QColor(0xF1, 0x99, 0x14, 170));
    bel(p, 34, 11, kleur::blauw);
    bel(p, 62, 11, kleur::oranje);
    basislijn(p);
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(QPointF(grens, 14), QPointF(grens, voet + 6));
    tekst(p, QRectF(14, 80, 40, 16), QStringLiteral("H\u2080"), 13, kleur::blauw);
    tekst(p, QRectF(44, 80, 40, 16), QStringLiteral("H\u2081"), 13, kleur::oranje);
}

void binomiaaltoets(QPainter& p, int f)
{
    // B(10; 0,5) with the right-hand critical region growing and shrinking.
    static const double kans[11] = {0.001, 0.010, 0.044, 0.117, 0.205, 0.246, 0.205, 0.117, 0.044, 0.010, 0.001};
    // First k of the critical region in each frame: with 8 the bars 8, 9 and 10 turn red, together
    // 0.055.
    static const int grens[6] = {9, 8, 7, 8, 9, 8};
    for (int k = 0; k <= 10; ++k) {
        // The 4 keeps the outer bars visible: 0.001 gives a height of 4.2, the middle 0.246 gives
        // 60.6.
        const double h = 4 + kans[k] * 230;
        vorm(p, k >= grens[f] ? kleur::rood : kleur::blauw, kleur::inkt, 1.5);
        p.drawRect(QRectF(9 + k * 7.2, 78 - h, 6.2, h));
    }
    p.setPen(omtrek(kleur::inkt, 3));
    p.drawLine(QPointF(6, 78), QPointF(90, 78));
    pijl(p, QPointF(9 + grens[f] * 7.2 + 3, 12), QPointF(9 + grens[f] * 7.2 + 3, 62), kleur::oranje, 3);
}

void ztoets(QPainter& p, int f)
{
    const double z[6] = {40, 50, 60, 70, 78, 58};
    vlak(p, 48, 14, 6, 28, kleur::rood);
    vlak(p, 48, 14, 68, 90, kleur::rood);
    vlak(p, 48, 14, 28, 68, kleur::lichtblauw);
    bel(p, 48, 14, kleur::inkt);
    basislijn(p);
    tekst(p, QRectF(4, 6, 30, 28), QStringLiteral("z"), 26, kleur::navy, true);
    // The right-hand red area also starts at 68, so the two must change together. The positions
    // start at 40, so the left side needs no test.
    const bool buiten = z[f] >= 68;
    pijl(p, QPointF(z[f], 94), QPointF(z[f], voet + 2), buiten ? kleur::rood : kleur::oranje, 3.5);
}

void intervallen(QPainter& p, int f)
{
    // Confidence intervals appear one by one; one misses the true mean.
    p.setPen(omtrek(kleur::oranje, 3));
    p.drawLine(QPointF(48, 8), QPointF(48, 90));
    static const double midden[7] = {44, 54, 40, 50, 66, 46, 56};
    // Frame 5 shows all seven; a further frame would read past midden.
    const int n = f + 2;
    for (int i = 0; i < n; ++i) {
        const double y = 14 + i * 11, m = midden[i];
        // Of the listed means only 66 is more than 14 off: its interval runs from 51 to 81 and
        // leaves out 48. It is in view from frame 3.
        const bool mis = std::abs(m - 48) > 14;
        const QColor c = mis ? kleur::rood : kleur::blauw;
        p.setPen(omtrek(c, 3.5));
        p.drawLine(QPointF(m - 15, y), QPointF(m + 15, y));
        p.drawLine(QPointF(m - 15, y - 3.5), QPointF(m - 15, y + 3.5));
        p.drawLine(QPointF(m + 15, y - 3.5), QPointF(m + 15, y + 3.5));
        knoop(p, QPointF(m, y), 3, c);
    }
}

void onderscheidingsvermogen(QPainter& p, int f)
{
    // The alternative moves away from H0; the power (orange) grows with it.
    const double grens = 50;
    const double m1 = 44 + 4.5 * f;
    vlak(p, m1, 10, grens, 90, QColor(0xF1, 0x99, 0x14, 210));
    // Painted after the orange area, so that the part of H0 beyond the line stays visible on top
    // of it.
    vlak(p, 34, 10, grens, 90, QColor(0xE0, 0x48, 0x3E, 220));
    bel(p, 34, 10, kleur::blauw);
    bel(p, m1, 10, kleur::oranje);
    basislijn(p);
    p.setPen(omtrek(kleur::inkt, 2.5));
    p.drawLine(QPointF(grens, 16), QPointF(grens, voet + 5));
    tekst(p, QRectF(56, 2, 40, 20), QStringLiteral("1\u2212\u03B2"), 14, kleur::oranje);
}

void randomisatie(QPainter& p, int f)
{
    // Two groups whose labels are shuffled: balls change sides every frame.
    vorm(p, kleur::lichtgrijs);
    p.drawRoundedRect(QRectF(6, 30, 38, 50), 8, 8);
    p.drawRoundedRect(QRectF(52, 30, 38, 50), 8, 8);
    // Each row has three zeros and three ones, so both boxes keep three balls.
    static const int kant[6][6] = {{0, 0, 0, 1, 1, 1}, {1, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 1},
                                   {0, 1, 1, 1, 0, 0}, {0, 0, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 0}};
    const QColor kl[6] = {kleur::blauw, kleur::blauw, kleur::blauw, kleur::oranje, kleur::oranje, kleur::oranje};
    int plek[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const int k = kant[f][i];
        // The counter per box gives a ball the next free place, two to a row. In frame 1 ball 5 is
        // the third on side 1, so j = 2 and it lands at (62, 60).
        const int j = plek[k]++;
        bal(p, QPointF(16 + k * 46 + (j % 2) * 18, 44 + (j / 2) * 16), 6.5, kl[i]);
    }
    // The shuffle arrows.
    p.setPen(omtrek(kleur::navy, 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(22, 6, 52, 34), 30 * 16, 120 * 16);
    pijl(p, QPointF(28, 16), QPointF(25, 24), kleur::navy, 3);
    pijl(p, QPointF(68, 16), QPointF(71, 24), kleur::navy, 3);
}

void bootstrap(QPainter& p, int f)
{
    // The sample on top; below, a resample with replacement.
    const QColor kl[5] = {kleur::blauw, kleur::oranje, kleur::groen, kleur::rood, kleur::paars};
    // Positions in kl, one row per frame. Frame 1 draws green twice and misses red.
    static const int trek[6][5] = {{0, 0, 2, 3, 3}, {1, 2, 2, 4, 0}, {3, 1, 1, 1, 4},
                                   {4, 0, 3, 2, 2}, {2, 4, 4, 0, 1}, {1, 3, 0, 0, 2}};
    vorm(p, kleur::lichtgrijs);
    p.drawRoundedRect(QRectF(6, 10, 84, 24), 10, 10);
    for (int i = 0; i < 5; ++i)
        bal(p, QPointF(16 + i * 16, 22), 6, kl[i]);
    // Circular "draw again" arrow.
    p.setPen(omtrek(kleur::navy, 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(36, 38, 24, 18), 200 * 16, 300 * 16);
    pijl(p, QPointF(41, 52), QPointF(37, 47), kleur::navy, 3);
    vorm(p, kleur::wit);
    p.drawRoundedRect(QRectF(6, 60, 84, 24), 10, 10);
    for (int i = 0; i < 5; ++i)
        bal(p, QPointF(16 + i * 16, 72), 6, kl[trek[f][i]]);
}

void ttoets(QPainter& p, int f)
{
    // The t curve has heavier tails than the normal curve (dashed).
    QPen stippel = omtrek(kleur::grijs, 2.5);
    // Dash lengths count in pen widths: 2 stands for 5 at a width of 2.5.
    stippel.setDashPattern({2, 2});
    p.setPen(stippel);
    p.setBrush(Qt::NoBrush);
    p.drawPath(belkromme(6, 90, 48, 12, voet, 18));
    // A wider, lower curve stands in for the t density.
    vlak(p, 48, 16, 6, 22, kleur::rood, 30);
    vlak(p, 48, 16, 74, 90, kleur::rood, 30);
    bel(p, 48, 16, kleur::blauw, lijn, 30);
    basislijn(p);
    tekst(p, QRectF(4, 4, 30, 30), QStringLiteral("t"), 28, kleur::navy, true);
    const double x[6] = {52, 60, 68, 76, 82, 66};
    pijl(p, QPointF(x[f], 94), QPointF(x[f], voet + 2), x[f] >= 74 ? kleur::rood : kleur::oranje, 3.5);
}

} // namespace

std::vector<Plaatjesreeks> toetsreeksen()
{
    return {
        {"ALTERN", 1, tweealternatieven, "Test met twee alternatieven"},
        {"TBINOM", 1, binomiaaltoets, "Binomiale toets"},
        {"TNORMAAL", 1, ztoets, "z-toets"},
        {"BETROUW", 1, intervallen, "Betrouwbaarheidsintervallen"},
        {"2STKPRF", 1, onderscheidingsvermogen, "Onderscheidingsvermogen"},
        {"TTOETS", 1, randomisatie, "Randomisatie toets"},
        {"TPOIS", 1, bootstrap, "Bootstrap"},
        {"BETA", 0, ttoets, "t-toets"},
    };
}
