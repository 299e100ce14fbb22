// Screenshots of every level of the start menu, written only when
// QUIBEX_SCHERMAFDRUKKEN names a folder (docs/screenshots for the README).
#include "menuhulp.h"

#include <QDir>
#include <QPixmap>

namespace {

struct tafdruk {
    int32_t niveau;
    const char* naam;
    int hover; // tile position shown hovered, 0 for none
};

// The table is run once for each of the two window sizes, so its twelve rows give twenty-four
// pictures: the row for 4000 writes menu-toegepast-1366x768.png and menu-toegepast-1920x1080.png.
constexpr tafdruk afdrukken[] = {
    {-2, "openingsscherm", 0}, {-1, "profielkeuze", 2},   {0, "hoofdmenu", 2},
    {3000, "hypothese", 3},    {4000, "toegepast", 1},    {5000, "simulaties", 6},
    {6000, "kansrekenen", 2},  {10000, "bomen", 1},       {11000, "datamaken", 1},
    {13000, "economie", 6},    {15000, "enquetes", 1},    {17000, "steekproeven", 7},
};

} // namespace

TEST_F(MenuTest, ScreenshotsOfEveryLevel)
{
    const QByteArray map = qgetenv("QUIBEX_SCHERMAFDRUKKEN");
    // An unset and an empty variable both end the test here, before a folder is made or a file
    // written.
    if (map.isEmpty())
        GTEST_SKIP() << "set QUIBEX_SCHERMAFDRUKKEN to a folder to write the screenshots";
    QDir().mkpath(QString::fromLocal8Bit(map));

    // lijst.profielen holds raw pointers into klas, so the vector gets its full size at once;
    // growing it later could move the elements and leave those pointers dangling.
    std::vector<tinstelobject> klas(3);
    klas[0].set_naam = "Havo 4 wiskunde A";
    klas[1].set_naam = "Vwo 5 wiskunde C";
    klas[2].set_naam = "Docent (alle modules)";
    tinstellijst lijst;
    lijst.profielen = {&klas[0], &klas[1], &klas[2]};
    profielen = &lijst;

    for (QSize maat : {QSize(1366, 768), QSize(1920, 1080)})
        for (const tafdruk& a : afdrukken) {
            auto m = maakmenu(a.niveau, maat.width(), maat.height());
            // The hover has to be in place before grab, which paints the menu as it stands at that
            // moment.
            if (a.hover) {
                muis(m.get(), QEvent::MouseMove, midden(m->keuze(a.hover).rechthoek));
                m->fase = 2;
            }
            // The two-string arg fills %1 and %2 together, and each later arg fills the lowest
            // number left, so the width has to come before the height.
            const QString bestand = QStringLiteral("%1/menu-%2-%3x%4.png")
                                        .arg(QString::fromLocal8Bit(map), QString::fromLatin1(a.naam))
                                        .arg(maat.width())
                                        .arg(maat.height());
            const QPixmap beeld = m->grab();
            // grab returns a pixmap measured in device pixels, so this equality needs a scale
            // factor of 1.
            EXPECT_EQ(beeld.size(), maat);
            EXPECT_TRUE(beeld.save(bestand)) << bestand.toStdString();
        }

    // Ten profiles, one with a long name: each caption fitted to its own tile.
    tklassen tien(10);
    tien.profiel[3].set_naam = "Havo 4 wiskunde A, groep van mevrouw De Vries-Janssen";
    profielen = &tien.lijst;
    for (QSize maat : {QSize(1366, 768), QSize(1920, 1080)}) {
        auto m = maakmenu(-1, maat.width(), maat.height());
        const QString bestand = QStringLiteral("%1/menu-tienprofielen-%2x%3.png")
                                    .arg(QString::fromLocal8Bit(map))
                                    .arg(maat.width())
                                    .arg(maat.height());
        EXPECT_TRUE(m->grab().save(bestand)) << bestand.toStdString();
    }
    // profielen outlives this body while both lists are locals, so it is cleared before they are
    // destroyed.
    profielen = nullptr;
}
