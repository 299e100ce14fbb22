// Our own rich-text format: header, checks and a whole page with objects,
// table answers and a picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstring>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/eigenformaat.h"

namespace {

// A header of version `versie` around `payload`, with the given CRC.
QByteArray metkop(const QByteArray& payload, uint16_t versie, uint32_t crc)
{
    // The length 6 is given because the mark ends in a zero byte, which the constructor from a
    // plain C string would leave out, shifting the fields after it.
    QByteArray b("QBXRT\0", 6);
    // Numbers go in low byte first: version at 6 and 7, two zero bytes, payload length at 10 to
    // 13, CRC at 14 to 17, payload from 18. The tests below use these offsets directly.
    b += char(versie & 0xFF);
    b += char(versie >> 8);
    b += QByteArray(2, '\0');
    const uint32_t n = uint32_t(payload.size());
    for (int i = 0; i < 4; ++i)
        b += char((n >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        b += char((crc >> (8 * i)) & 0xFF);
    return b + payload;
}

// zlib.crc32 of this payload, computed with Python.
const QByteArray bekendpayload = "{\\rtf1\\ansi Hallo {\\b wereld}\\par}";
constexpr uint32_t bekendcrc = 0xc240552e;

// Copies four bytes in the machine's own order, which matches the file's order on a little-endian
// machine. `op` + 4 may not pass the end of `b`.
uint32_t leesu32(const QByteArray& b, int op)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + op, 4);
    return v;
}

} // namespace

TEST(Eigenformaat, KopEnBekendeCrc)
{
    QTextDocument doc;
    ASSERT_EQ(leeseigenformaat(metkop(bekendpayload, 1, bekendcrc), doc), teigenformaatfout::geen);
    EXPECT_EQ(doc.toPlainText(), "Hallo wereld");
    // find leaves the cursor after the match and charFormat describes the character before it, so
    // this is the weight of the word's last letter.
    EXPECT_GE(doc.find("wereld").charFormat().fontWeight(), int(QFont::Bold));

    QTextDocument bron;
    bron.setPlainText("x");
    const QByteArray b = schrijfeigenformaat(bron);
    // This has to stop the test, since the lines below index into the 18 header bytes.
    ASSERT_GE(b.size(), 18);
    EXPECT_TRUE(iseigenformaat(b));
    EXPECT_EQ(b.left(6), QByteArray("QBXRT\0", 6));
    // char may be signed, so both bytes go through uint8_t; a byte of 0x80 or more would otherwise
    // turn negative and spoil the sum.
    EXPECT_EQ(uint8_t(b[6]) | (uint8_t(b[7]) << 8), eigenformaatversie);
    EXPECT_EQ(b[8], 0);
    EXPECT_EQ(b[9], 0);
    // The length field counts the payload alone: a file of 118 bytes holds 100 here.
    EXPECT_EQ(leesu32(b, 10), uint32_t(b.size() - 18));
    EXPECT_TRUE(b.mid(18).startsWith("{\\rtf1"));
    EXPECT_FALSE(iseigenformaat(b.mid(18)));
}

TEST(Eigenformaat, FoutenLatenHetDocumentLeeg)
{
    const QByteArray goed = metkop(bekendpayload, 1, bekendcrc);
    QByteArray omgedraaid = goed;
    // Byte 25 is byte 7 of the payload, the a of \ansi, which becomes A. The length still fits, so
    // only the checksum can tell.
    omgedraaid[25] = char(omgedraaid[25] ^ 0x20);
    QByteArray telang = goed;
    // The payload has 34 bytes, so the header now claims 35, one more than there are.
    telang[10] = char(uint8_t(telang[10]) + 1);
    struct tgeval {
        const char* naam;
        QByteArray bytes;
        teigenformaatfout fout;
    };
    // Without the full six-byte mark the bytes are another format; once the mark is there, a short
    // or wrong rest is damage. A newer version is reported ahead of a bad checksum, as the case
    // with version 0xFFFF and CRC 0 shows, so the version has to be judged first.
    const std::vector<tgeval> gevallen = {
        {"leeg", QByteArray(), teigenformaatfout::geenformaat},
        {"rtf", bekendpayload, teigenformaatfout::geenformaat},
        {"ander merk", "QBXRS" + goed.mid(5), teigenformaatfout::geenformaat},
        {"alleen merk", goed.left(6), teigenformaatfout::beschadigd},
        {"halve kop", goed.left(13), teigenformaatfout::beschadigd},
        {"afgebroken", goed.left(goed.size() - 1), teigenformaatfout::beschadigd},
        {"lengte te groot", telang, teigenformaatfout::beschadigd},
        {"verkeerde crc", metkop(bekendpayload, 1, bekendcrc ^ 1), teigenformaatfout::beschadigd},
        {"omgedraaid bit", omgedraaid, teigenformaatfout::beschadigd},
        {"versie 0", metkop(bekendpayload, 0, bekendcrc), teigenformaatfout::beschadigd},
        {"nieuwere versie", metkop(bekendpayload, eigenformaatversie + 1, bekendcrc),
         teigenformaatfout::nieuwereversie},
        {"nieuwere versie, rest onleesbaar", metkop("???", 0xFFFF, 0), teigenformaatfout::nieuwereversie},
        {"geen rtf erin", metkop("Hallo", 1, 0x78b31ed5), teigenformaatfout::beschadigd},
    };
    for (const tgeval& g : gevallen) {
        QTextDocument doc;
        // Text is put in first, so that the empty document afterwards proves that a failed read
        // clears it and does not just leave it alone.
        doc.setPlainText("wat er stond");
        EXPECT_EQ(leeseigenformaat(g.bytes, doc), g.fout) << g.naam;
        EXPECT_TRUE(doc.isEmpty()) << g.naam;
    }
}

TEST(Eigenformaat, VraagpaginaHeenEnWeer)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat kop;
    kop.setFontWeight(QFont::Bold);
    kop.setFontPointSize(16);
    kop.setForeground(QColor(0, 0, 128));
    c.insertText("Vraag 3", kop);
    c.insertBlock();
    c.insertText(QString::fromUtf8("Hoe groot is σ? "), QTextCharFormat());
    tdocumentobject edit;
    edit.soort = tobjectsoort::edit;
    edit.naam = "Edit1";
    edit.tekst = "2,5\n2.5";
    edit.hint = "5";
    voegobjectin(c, edit);
    tdocumentobject knop;
    knop.soort = tobjectsoort::wavbutton;
    knop.naam = "WavButton1";
    knop.tekst = "Hoor";
    knop.bestandsnaam = "<Loaded: uitleg.wav>";
    // Steps of 7 modulo 256 reach all 256 byte values within 300 bytes, so zero bytes, braces and
    // backslashes are in the sound too.
    for (int i = 0; i < 300; ++i)
        knop.muziek += char(i * 7);
    knop.kleur = QColor(10, 20, 30);
    voegobjectin(c, knop);
    c.insertBlock();
    QTextTable* t = c.insertTable(2, 2);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 2; ++k) {
            QTextTableCell cel = t->cellAt(r, k);
            cel.firstCursorPosition().insertText(QString("%1%2").arg(r).arg(k));
            zetcelantwoord(cel, {0, r == k ? 1 : 0, 0, false});
        }
    // The cursor is still in the last cell here; one block further lies the paragraph after the
    // table. The picture goes there, and the search in the last block below counts on that.
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    QImage beeld(12, 9, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    beeld.save(&buf, "PNG");
    doc.addResource(QTextDocument::ImageResource, QUrl("b.png"), png);
    QTextImageFormat im;
    im.setName("b.png");
    c.insertImage(im);

    const QByteArray bytes = schrijfeigenformaat(doc);
    QTextDocument terug;
    ASSERT_EQ(leeseigenformaat(bytes, terug), teigenformaatfout::geen);
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
    const auto o = objectenvan(terug);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].object, edit);
    EXPECT_EQ(o[1].object, knop);
    const auto tabellen = tabellenvan(terug);
    ASSERT_EQ(tabellen.size(), 1u);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(celantwoordvan(tabellen[0]->cellAt(r, k)), (tcelantwoord{0, r == k ? 1 : 0, 0, false}));
    const QTextCharFormat k = terug.find("Vraag 3").charFormat();
    EXPECT_GE(k.fontWeight(), int(QFont::Bold));
    EXPECT_DOUBLE_EQ(k.fontPointSize(), 16);
    bool beeldgezien = false;
    for (auto it = terug.lastBlock().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            // The picture is looked up under the name it carries after reading, which need not be
            // the b.png it was stored under.
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            EXPECT_EQ(terug.resource(QTextDocument::ImageResource, QUrl(f.name())).toByteArray(), png);
            beeldgezien = true;
        }
    EXPECT_TRUE(beeldgezien);
    EXPECT_EQ(schrijfeigenformaat(terug), bytes) << "a second round gives the same bytes";
}
