// Pictures: saved as BMP and JPEG (quality 90) under the name that was
// confirmed, to the clipboard, printed at their place, and refused when
// they have no size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>

#include "output/ui/plaatjes.h"
#include "output/ui/printbmp.h"
#include "platform/canvas.h"
#include "platform/jpeg.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

// Red rises by 4 a column (0 to 252 over 64 columns) and green by 5 a row (0 to 235 over 48 rows),
// so each stays within 255 and no two pixels are alike: a shifted, cropped or mirrored picture
// fails a comparison.
QImage verloop()
{
    QImage b(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
    return b;
}

} // namespace

// The second value of the answer picks the filter, counted from 0, and that filter decides the
// extension: "grafiek.bmp" with filter 1 is written as grafiek.JPG, "grafiek" with filter 0 as
// grafiek.BMP.
TEST(Plaatjes, BmpEnJpegMetDeExtensieVanHetFilter)
{
    tuitvoeromgeving omgeving;
    const QImage beeld = verloop();
    {
        Tprintbmpform f;
        f.plaatje = beeld;
        omgeving.antwoord = {omgeving.pad("grafiek.bmp"), 1};
        ASSERT_TRUE(f.bewaarbuttonClick());
    }
    const QString jpg = omgeving.pad("grafiek.JPG");
    EXPECT_FALSE(QFileInfo::exists(omgeving.pad("grafiek.bmp")));
    // JPEG loses detail, so the file is held against the bytes of the same encoder at the same
    // quality, not against the pixels.
    const std::vector<uint8_t> verwacht = schrijfjpeg(beeld, 90);
    const QByteArray bytes = leesalles(jpg);
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(verwacht.data()), qsizetype(verwacht.size())))
        << "the whole picture, quality 90";
    {
        Tprintbmpform f;
        f.plaatje = beeld;
        omgeving.antwoord = {omgeving.pad("grafiek"), 0};
        ASSERT_TRUE(f.bewaarbuttonClick());
    }
    const QImage bmp(omgeving.pad("grafiek.BMP"));
    ASSERT_FALSE(bmp.isNull());
    EXPECT_TRUE(leesalles(omgeving.pad("grafiek.BMP")).startsWith("BM"));
    // BMP keeps every pixel, so exact equality holds; the conversion is needed because QImage also
    // compares formats, and a loaded file may have another one.
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), beeld);
}

TEST(Plaatjes, OverschrijvenGevraagdVoorDeNaamDieGeschrevenWordt)
{
    tuitvoeromgeving omgeving;
    const QString jpg = omgeving.pad("grafiek.JPG");
    ASSERT_TRUE(schrijfalles(jpg, "oud"));
    Tprintbmpform f;
    f.plaatje = verloop();
    // The typed name does not exist; the one with the filter's extension does.
    omgeving.antwoord = {omgeving.pad("grafiek.bmp"), 1};
    tmeldingvanger vanger;
    vanger.antwoorden = {mrNo};
    EXPECT_FALSE(f.bewaarbuttonClick());
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_NE(vanger.teksten[0].find("grafiek.JPG"), std::string::npos);
    EXPECT_EQ(leesalles(jpg), "oud");
    // The file dialog's answer still stands, so the second click takes the same path and only the
    // reply to the overwrite question differs.
    vanger.antwoorden = {mrYes};
    EXPECT_TRUE(f.bewaarbuttonClick());
    EXPECT_TRUE(leesalles(jpg).startsWith("\xFF\xD8\xFF"));
}

TEST(Plaatjes, KopieerplaatjeNaarKlembordEnBestand)
{
    tuitvoeromgeving omgeving;
    TBitmap b(50, 40);
    // The 64 by 48 picture is larger than the 50 by 40 bitmap, and the copies below take 30 by 20
    // of that.
    b.Canvas().Draw(0, 0, verloop());
    ASSERT_TRUE(kopieerplaatje(b, 30, 20, false));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(30, 20)) << "the top-left part";
    omgeving.antwoord = {omgeving.pad("kopie"), 0};
    ASSERT_TRUE(kopieerplaatje(b, 30, 20, true));
    EXPECT_EQ(QImage(omgeving.pad("kopie.bmp")).size(), QSize(30, 20));
    // The dialog starts where it ended last time.
    omgeving.antwoord = {};
    EXPECT_FALSE(kopieerplaatje(b, 30, 20, true));
    ASSERT_EQ(omgeving.vragen.size(), 2u);
    EXPECT_EQ(omgeving.vragen[1].naam, "kopie.bmp");
    EXPECT_EQ(omgeving.vragen[1].filters.at(1), "JPEG-bestanden(*.jpg)");
}

TEST(Plaatjes, ZonderBreedteOfHoogteGeweigerd)
{
    tuitvoeromgeving omgeving;
    tmeldingvanger vanger;
    // One pixel wide already counts as having no size; each of the three calls gives one message,
    // and none gets as far as asking for a file name.
    printplaatje(QImage(1, 30, QImage::Format_RGB32));
    printplaatje(QImage());
    TBitmap b(10, 10);
    EXPECT_FALSE(kopieerplaatje(b, 0, 10, false));
    EXPECT_EQ(vanger.teksten.size(), 3u);
    EXPECT_TRUE(omgeving.vragen.empty());
}

TEST(Plaatjes, AfdrukkenOpDeGekozenPlek)
{
    tuitvoeromgeving omgeving;
    tprintschakelaar aan(true);
    Tprintbmpform f;
    f.plaatje = verloop();
    // Right and bottom are the last column and row of the 64 by 48 picture.
    f.bronrect = {0, 0, 63, 47};
    f.show();
    QApplication::processEvents();
    EXPECT_GT(f.plaatsing.beeldrect.Width(), 0);
    EXPECT_TRUE(f.landschap->isChecked() == printerislandschap());
    ASSERT_TRUE(f.OKBtnClick());
    EXPECT_TRUE(leesalles(omgeving.pdf()).startsWith("%PDF"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}
