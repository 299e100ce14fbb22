// Paints the start menu's pictures and stores them as JPEG resources.
// Usage: artwork <menu folder> [contact sheet.png]
// Writes <menu folder>/pictures/<name>.jpg and <menu folder>/menuplaatjes.qrc.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <set>

#include "platform/jpeg.h"
#include "tekenhulp.h"
#include "uitvoermap.h"

namespace {

// Collects the animation series and the button pictures, paints them through one shared routine
// and writes them as JPEG files with a resource list beside them. The motifs arrive as functions
// that take a painter; schilder turns one into an image, bewaar encodes and stores it, and main
// joins the two in voegtoe. The set of names filled on the way is both the guard against
// duplicates and the source of the resource list, so pictures must be added before that list is
// written. The optional contact sheets reuse the images still in memory.
constexpr int zijde = 96;         // stored size of an animation picture
constexpr int knopzijde = 66;     // stored size of a button picture
constexpr int overbemonstering = 2;
constexpr int kwaliteit = 94;

// Motifs draw in a square of zijde by zijde whatever the output size, so a button stored at 66
// uses the same 0 to 96 coordinates as an animation frame.
QImage schilder(const std::function<void(QPainter&)>& teken, int uitzijde)
{
    return schildergroot(zijde, zijde, overbemonstering, uitzijde, uitzijde, teken);
}

bool bewaar(const QString& pad, const QImage& beeld)
{
    // Encoding comes first: an empty result returns before the file is opened, so an existing
    // picture is not truncated.
    const std::vector<uint8_t> data = schrijfjpeg(beeld, kwaliteit);
    QFile f(pad);
    if (data.empty() || !f.open(QIODevice::WriteOnly))
        return false;
    return f.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size())) ==
           static_cast<qint64>(data.size());
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while the application object is built, so this call has to come before
    // it.
    kiesplatform();
    QGuiApplication app(argc, argv);
    const QDir map = uitvoermap(argc, argv, "artwork <menu folder> [contact sheet.png]", QStringLiteral("pictures"));

    std::vector<Plaatjesreeks> reeksen;
    for (auto deel : {groepreeksen(), toetsreeksen(), simulatiereeksen(), overigereeksen()})
        reeksen.insert(reeksen.end(), deel.begin(), deel.end());

    // Names arrive in lower case, so two that differ only in capitals collide here instead of
    // overwriting each other on a disk that ignores case.
    std::set<QString> namen;
    std::vector<std::pair<QString, QImage>> blad; // for the contact sheet
    auto voegtoe = [&](const QString& naam, const QImage& beeld) {
        if (!namen.insert(naam).second) {
            std::fprintf(stderr, "duplicate picture %s\n", qPrintable(naam));
            std::exit(1);
        }
        if (!bewaar(map.filePath(QStringLiteral("pictures/") + naam + QStringLiteral(".jpg")), beeld)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(naam));
            std::exit(1);
        }
        blad.emplace_back(naam, beeld);
    };
    for (const Plaatjesreeks& r : reeksen)
        for (int f = 0; f < 6; ++f) {
            // A first number of 1 gives galton1 to galton6, one of 0 gives cournot0 to cournot5.
            const QString naam = QString::fromStdString(r.naam).toLower() + QString::number(r.eerste + f);
            voegtoe(naam, schilder([&](QPainter& p) { r.motief(p, f); }, zijde));
        }
    for (const Knopplaatje& k : knopplaatjes())
        voegtoe(QString::fromStdString(k.naam).toLower(), schilder(k.teken, knopzijde));

    std::vector<std::pair<QString, QString>> bestanden;
    for (const QString& n : namen)
        bestanden.emplace_back(n + QStringLiteral(".jpg"), QStringLiteral("pictures/") + n + QStringLiteral(".jpg"));
    if (!schrijfbronlijst(map.filePath(QStringLiteral("menuplaatjes.qrc")), "tools/artwork", "/menu", bestanden))
        return 1;

    if (argc >= 3) {
        // Pages of six series, one series of six frames a row, for looking them over;
        // each frame also as the menu shows it on a 1366 pixel wide screen.
        const int cel = 150, perblad = 36;
        const QString stam = QString::fromLocal8Bit(argv[2]);
        for (size_t begin = 0; begin < blad.size(); begin += perblad) {
            const size_t eind = std::min(blad.size(), begin + perblad);
            // Rounds up: 36 pictures give 41 / 6 = 6 rows, a last page of 4 gives 9 / 6 = 1.
            const int rijen = static_cast<int>((eind - begin + 5) / 6);
            QImage vel(6 * cel, rijen * (cel - 36), QImage::Format_RGB32);
            vel.fill(QColor(0xAB, 0xCC, 0xE2));
            QPainter p(&vel);
            p.setFont(QFont(QStringLiteral("Liberation Sans"), 7));
            for (size_t i = begin; i < eind; ++i) {
                const int x = static_cast<int>((i - begin) % 6) * cel;
                const int y = static_cast<int>((i - begin) / 6) * (cel - 36);
                p.drawImage(x + 2, y + 2, blad[i].second);
                p.drawImage(x + 102, y + 30, blad[i].second.scaled(43, 43, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
                p.drawText(QRect(x, y + 98, cel, 14), Qt::AlignCenter, blad[i].first);
            }
            p.end();
            vel.save(stam + QStringLiteral("-") + QString::number(begin / perblad + 1) + QStringLiteral(".png"));
        }
    }
    std::printf("%zu pictures\n", namen.size());
    return 0;
}
