// Paints the pictures of the simulation games and stores them as PNG
// resources: the seven fruit-machine symbols (55 x 64 on white) and three
// sets of dice faces, 32 x 32: white ("DOBBELW"), blue ("DOBBELB") and
// green ("DOBBELG").
// Usage: spelplaatjes <library folder> [contact sheet.png]
// Writes <folder>/spelplaatjes/<NAME>.png and <folder>/spelplaatjes.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "uitvoermap.h"

namespace {

// Paints all pictures in memory first and then writes them out. The drawing functions work in
// small logical units, enlarged by spelovers and scaled down afterwards, which smooths the edges.
// alleplaatjes pairs each image with a name, and that name becomes both the PNG's file name and
// its entry in the resource list, so the two stay in step. main writes the list only after every
// PNG has been saved; a failure in either ends the run with exit code 1. The contact sheet reuses
// the same images and is made only if a second argument is given.
constexpr int symboolbreedte = 55, symboolhoogte = 64;
constexpr int dobbelzijde = 32;
constexpr int spelovers = 4; // oversampling: painted large, scaled down smoothly

const QColor spelinkt{0x20, 0x20, 0x20};

QPen spelpen(const QColor& c, double breedte)
{
    QPen pen(c, breedte);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void spelvorm(QPainter& p, const QColor& vul, double breedte = 1.6, const QColor& rand = spelinkt)
{
    // Width 0 has to mean no pen here, because a QPen of width 0 still draws a line one pixel
    // wide. tekenmeloen relies on this.
    p.setPen(breedte > 0 ? spelpen(rand, breedte) : QPen(Qt::NoPen));
    p.setBrush(vul);
}

// Leaves the pen off and a translucent white brush behind, so whatever is drawn next must set its
// own.
void glans(QPainter& p, QPointF m, double rx, double ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(m, rx, ry);
}

// A leaf from its stalk end over its tip and back, one curve each side.
void tekenblad(QPainter& p, const QColor& kleur, QPointF steel, QPointF boven, QPointF punt, QPointF onder)
{
    spelvorm(p, kleur, 1.2);
    QPainterPath blad;
    blad.moveTo(steel);
    blad.quadTo(boven, punt);
    blad.quadTo(onder, steel);
    p.drawPath(blad);
}

// Every symbol draws on a 55 x 64 canvas with a white ground.

void tekenananas(QPainter& p)
{
    const QColor blad(0x2E, 0x8B, 0x3A);
    spelvorm(p, blad);
    for (int i = -2; i <= 2; ++i) {
        QPainterPath pad;
        // voet is the middle of the leaf's foot, top the x of its tip; the tips spread faster than
        // the feet, 8.5 against 3.2. Leaf 2 stands at 33.9 with its tip at (44.5, 10), while the
        // middle leaf reaches up to y = 3.
        const double voet = 27.5 + i * 3.2;
        const double top = 27.5 + i * 8.5;
        pad.moveTo(voet - 3, 24);
        pad.quadTo(top - i * 1.5, 12, top, 3 + std::abs(i) * 3.5);
        pad.quadTo(top + 1.5, 14, voet + 3, 24);
        pad.closeSubpath();
        p.drawPath(pad);
    }
    const QRectF lijf(11, 21, 33, 40);
    spelvorm(p, QColor(0xF2, 0xB1, 0x2C));
    p.drawEllipse(lijf);
    // The diamond pattern of the skin, kept inside the fruit.
    p.save();
    QPainterPath rand;
    rand.addEllipse(lijf);
    p.setClipPath(rand);
    p.setPen(spelpen(QColor(0xA8, 0x62, 0x10), 1.1));
    for (double d = -40; d <= 70; d += 7) {
        p.drawLine(QPointF(d, 21), QPointF(d + 40, 61));
        p.drawLine(QPointF(d + 40, 21), QPointF(d, 61));
    }
    p.restore();
    // The outline is drawn a second time because the pattern lines ran over the inner half of its
    // stroke. The restore has already lifted the clip, so the full width shows.
    p.setPen(spelpen(spelinkt, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lijf);
}

void tekenbar(QPainter& p)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // A pixel size counts in the painter's units, so the text grows with the scaled canvas; a
    // point size would also depend on the device's resolution.
    f.setPixelSize(16);
    p.setFont(f);
    for (int i = 0; i < 2; ++i) {
        const QRectF r(3, 13 + i * 21, 49, 18);
        spelvorm(p, QColor(0x10, 0x10, 0x10), 1.4, QColor(0xD4, 0xA0, 0x17));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QColor(0xF6, 0xD3, 0x45));
        p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignCenter, QStringLiteral("BAR"));
    }
}

void tekensinas(QPainter& p)
{
    const QPointF m(27.5, 36);
    spelvorm(p, QColor(0xF5, 0x8A, 0x12));
    p.drawEllipse(m, 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0x66, 0x08));
    for (int i = 0; i < 14; ++i) {
        // A fixed formula scatters the pores, the same on every run. The radius stays between 6
        // and 18, inside the fruit's 22; i = 1 gives 6 + 11 = 17.
        const double a = i * 2.4, r = 6 + (i * 37 % 13);
        p.drawEllipse(QPointF(m.x() + r * std::cos(a), m.y() + r * std::sin(a)), 0.8, 0.8);
    }
    glans(p, QPointF(20, 28), 5, 3.5);
    spelvorm(p, QColor(0x6B, 0x44, 0x1E), 1.2);
    p.drawRect(QRectF(26.5, 10, 2.5, 5));
    tekenblad(p, QColor(0x3C, 0x9A, 0x3F), {29, 12}, {36, 3}, {45, 7}, {38, 15});
}

void tekenkers(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(spelpen(QColor(0x2E, 0x7D, 0x32), 2.2));
    QPainterPath steel;
    steel.moveTo(15, 44);
    steel.quadTo(20, 20, 32, 8);
    // A second moveTo starts the other stalk in the same path. Both end at (32, 8), where the leaf
    // begins, and the cherries painted later cover their lower ends.
    steel.moveTo(39, 46);
    steel.quadTo(36, 24, 32, 8);
    p.drawPath(steel);
    tekenblad(p, QColor(0x43, 0xA0, 0x47), {32, 8}, {40, 0}, {50, 6}, {42, 14});
    for (const QPointF m : {QPointF(15, 50), QPointF(39, 51)}) {
        spelvorm(p, QColor(0xD3, 0x1B, 0x2C));
        p.drawEllipse(m, 11, 10.5);
        glans(p, m + QPointF(-4, -4), 3, 2.2);
    }
}

void tekenbel(QPainter& p)
{
    spelvorm(p, QColor(0xB0, 0x7A, 0x10), 1.4);
    p.drawEllipse(QPointF(27.5, 8), 3.5, 3.5);
    QPainterPath bel;
    bel.moveTo(8, 50);
    bel.cubicTo(14, 44, 10, 12, 27.5, 11);
    bel.cubicTo(45, 12, 41, 44, 47, 50);
    bel.closeSubpath();
    spelvorm(p, QColor(0xF4, 0xC4, 0x30));
    p.drawPath(bel);
    spelvorm(p, QColor(0xE0, 0xA8, 0x20));
    p.drawRoundedRect(QRectF(5, 48, 45, 6), 3, 3);
    spelvorm(p, QColor(0x8A, 0x5A, 0x0A), 1.4);
    p.drawEllipse(QPointF(27.5, 57), 4, 4);
    glans(p, QPointF(20, 25), 2.5, 8);
}

void tekenpruim(QPainter& p)
{
    spelvorm(p, QColor(0x6B, 0x44, 0x1E), 1.2);
    p.drawRect(QRectF(27, 8, 2.5, 8));
    spelvorm(p, QColor(0x6A, 0x2C, 0x91));
    p.drawEllipse(QRectF(8, 14, 39, 46));
    // The seam that runs down a plum.
    p.setBrush(Qt::NoBrush);
    p.setPen(spelpen(QColor(0x45, 0x17, 0x63), 1.4));
    QPainterPath naad;
    naad.moveTo(28, 16);
    naad.quadTo(20, 36, 26, 58);
    p.drawPath(naad);
    glans(p, QPointF(37, 28), 3.5, 6);
    tekenblad(p, QColor(0x3C, 0x9A, 0x3F), {29, 11}, {35, 2}, {46, 5}, {39, 14});
}

void tekenmeloen(QPainter& p)
{
    // A wedge of water melon, rind down: rind, white and flesh are each the
    // lower half of an ellipse inside the last, closed through the middle.
    auto wig = [](const QRectF& cirkel) {
        QPainterPath pad;
        pad.moveTo(27.5, 21);
        // arcTo first draws a line from the middle to the left end of the ellipse, then runs 180
        // degrees anticlockwise, through the bottom to the right end.
        pad.arcTo(cirkel, 180, 180);
        pad.closeSubpath();
        return pad;
    };
    const QRectF cirkel(1, -12, 53, 66);
    const QPainterPath schil = wig(cirkel);
    spelvorm(p, QColor(0x2E, 0x8B, 0x3A));
    p.drawPath(schil);
    // Shrinking evenly on all sides keeps the centre at (27.5, 21), the point where wig starts, so
    // the layers share their flat top edge.
    const QRectF binnen = cirkel.adjusted(4, 4, -4, -4);
    spelvorm(p, QColor(0xE8, 0xF5, 0xC8), 0);
    p.drawPath(wig(binnen));
    spelvorm(p, QColor(0xEF, 0x3B, 0x4A), 0);
    p.drawPath(wig(binnen.adjusted(2.5, 2.5, -2.5, -2.5)));
    p.setBrush(QColor(0x20, 0x12, 0x10));
    for (const QPointF m : {QPointF(16, 30), QPointF(27.5, 34), QPointF(39, 30), QPointF(21, 42), QPointF(34, 42),
                            QPointF(27.5, 25)})
        p.drawEllipse(m, 1.4, 2.2);
    // The inner layers paint over part of the rind's outline along the flat edge, so it is drawn
    // once more on top.
    p.setPen(spelpen(spelinkt, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(schil);
}

struct Spelplaatje {
    QString naam;
    QImage beeld;
};

QImage schildersymbool(const std::function<void(QPainter&)>& teken)
{
    return schildergroot(symboolbreedte, symboolhoogte, spelovers, symboolbreedte, symboolhoogte, teken);
}

// A die face: a rounded square of `vul` with pips of `oog`; the corners
// outside it are transparent, so the face sits on any ground.
QImage schilderdobbel(int ogen, const QColor& vul, const QColor& oog, const QColor& rand)
{
    const int z = dobbelzijde * spelovers;
    QImage groot(z, z, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled before painting.
    groot.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read for scaling.
        QPainter p(&groot);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(spelovers, spelovers);
        spelvorm(p, vul, 1.5, rand);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(oog);
        const double d = 8.2, r = 2.9;
        // x and y are -1, 0 or 1, in steps of 8.2 from the middle at 16, so pips lie at 7.8, 16
        // and 24.2.
        auto pip = [&](double x, double y) { p.drawEllipse(QPointF(16 + x * d, 16 + y * d), r, r); };
        // The pips build up: odd faces get the middle one, from 2 comes a diagonal, from 4 the
        // other diagonal, and 6 adds the pair halfway up the sides. Five is 1 + 2 + 2.
        if (ogen % 2 == 1)
            pip(0, 0);
        if (ogen >= 2) {
            pip(-1, -1);
            pip(1, 1);
        }
        if (ogen >= 4) {
            pip(1, -1);
            pip(-1, 1);
        }
        if (ogen == 6) {
            pip(-1, 0);
            pip(1, 0);
        }
    }
    return groot.scaled(dobbelzijde, dobbelzijde, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

std::vector<Spelplaatje> alleplaatjes()
{
    std::vector<Spelplaatje> lijst;
    // The name is that of the resource, not a description of the picture: ZEVEN holds the
    // pineapple.
    const std::pair<const char*, void (*)(QPainter&)> symbolen[] = {
        {"ZEVEN", tekenananas}, {"BAR", tekenbar},    {"SINAS", tekensinas},   {"KERS", tekenkers},
        {"BEL", tekenbel},      {"PRUIM", tekenpruim}, {"MELOEN", tekenmeloen},
    };
    for (const auto& [naam, teken] : symbolen)
        lijst.push_back({QString::fromLatin1(naam), schildersymbool(teken)});
    struct Dobbelset {
        char letter;
        QColor vul, oog, rand;
    };
    const Dobbelset sets[] = {
        {'W', QColor(0xFF, 0xFF, 0xFF), QColor(0x10, 0x10, 0x10), QColor(0x30, 0x30, 0x30)},
        {'B', QColor(0x1F, 0x4F, 0xC8), QColor(0xFF, 0xFF, 0xFF), QColor(0x0A, 0x1E, 0x5A)},
        {'G', QColor(0x0B, 0x7A, 0x2E), QColor(0xFF, 0xFF, 0xFF), QColor(0x05, 0x33, 0x14)},
    };
    // Gives the names DOBBELW1 to DOBBELG6: 18 faces, which with the 7 symbols makes 25 pictures.
    for (const Dobbelset& s : sets)
        for (int ogen = 1; ogen <= 6; ++ogen)
            lijst.push_back({QStringLiteral("DOBBEL") + QChar(s.letter) + QString::number(ogen),
                             schilderdobbel(ogen, s.vul, s.oog, s.rand)});
    return lijst;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the QGuiApplication, as Qt settles its platform plugin while that object is
    // built.
    kiesplatform();
    // Has to exist before the painting starts, since tekenbar uses fonts.
    QGuiApplication app(argc, argv);
    const QDir map =
        uitvoermap(argc, argv, "spelplaatjes <library folder> [contact sheet.png]", QStringLiteral("spelplaatjes"));
    const std::vector<Spelplaatje> lijst = alleplaatjes();
    for (const Spelplaatje& s : lijst)
        if (!s.beeld.save(map.filePath(QStringLiteral("spelplaatjes/") + s.naam + QStringLiteral(".png")), "PNG")) {
            // Pictures saved before the failure stay on disk, but no list is written.
            std::fprintf(stderr, "cannot write %s\n", qPrintable(s.naam));
            return 1;
        }

    std::vector<std::pair<QString, QString>> bestanden;
    for (const Spelplaatje& s : lijst)
        bestanden.emplace_back(s.naam, QStringLiteral("spelplaatjes/") + s.naam + QStringLiteral(".png"));
    if (!schrijfbronlijst(map.filePath(QStringLiteral("spelplaatjes.qrc")), "tools/artwork (spelplaatjes)", "/spel",
                          bestanden))
        return 1;

    if (argc >= 3) {
        // Every picture three times as large on one sheet, for looking them over.
        const int cel = 180;
        const int kolommen = 7;
        // Rounds up, so that a part-filled last row counts: (25 + 6) / 7 = 4.
        const int rijen = static_cast<int>((lijst.size() + kolommen - 1) / kolommen);
        QImage vel(kolommen * cel, rijen * (cel + 14), QImage::Format_RGB32);
        vel.fill(QColor(0x00, 0xFF, 0x00)); // the board-visit game's ground
        QPainter p(&vel);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
        for (size_t i = 0; i < lijst.size(); ++i) {
            const int x = static_cast<int>(i % kolommen) * cel, y = static_cast<int>(i / kolommen) * (cel + 14);
            const QImage& b = lijst[i].beeld;
            p.drawImage(QRect(x + 4, y + 4, b.width() * 3, b.height() * 3), b);
            p.drawImage(x + cel - b.width() - 4, y + cel - b.height() - 4, b);
            p.drawText(QRect(x, y + cel, cel, 14), Qt::AlignCenter, lijst[i].naam);
        }
        // The painter has to let go of the image before it is saved.
        p.end();
        vel.save(QString::fromLocal8Bit(argv[2]));
    }
    std::printf("%zu pictures\n", lijst.size());
    return 0;
}
