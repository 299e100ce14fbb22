// RTF in and out: files LibreOffice wrote (tests/data/rtf, made by
// maakfixtures.sh), round trips of everything our documents hold, and
// input that must not hurt.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/rtf.h"

namespace {

// Checks leesrtf and schrijfrtf from four sides: files written by LibreOffice, documents built in
// memory that are written and read back, the written bytes themselves, and damaged or random
// input. Small helpers load a fixture, find the format or block at a given text and make picture
// bytes; the tests then compare properties of the QTextDocument that was read. Those lookups take
// the first hit, so a searched text has to occur first in the place that is meant. The tests share
// no documents, only the fixture directory, and one of them writes a picture to docs/screenshots.
QByteArray fixture(const QString& naam)
{
    QFile f(QStringLiteral(QBX_TESTDATA "/rtf/") + naam);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

// The format of the first character of the first occurrence of `tekst`.
QTextCharFormat opmaakvan(const QTextDocument& doc, const QString& tekst)
{
    // find ignores case unless told otherwise, so an earlier hit that differs only in capitals
    // would be taken.
    const QTextCursor c = doc.find(tekst);
    // Text that is not found is reported here but does not stop the test: the null cursor then
    // gives an empty format, and the caller's own comparison follows.
    EXPECT_FALSE(c.isNull()) << tekst.toStdString();
    QTextCursor k(c);
    // A cursor reports the format of the character before it, so it has to stand one past the
    // start of the hit. For a hit at position 7 it goes to 8 and reports character 7.
    k.setPosition(c.selectionStart() + 1);
    return k.charFormat();
}

// The block around the first hit. Text that is not found gives an invalid block with a default
// format and no failure here, so the caller's comparison has to notice.
QTextBlock blokmet(const QTextDocument& doc, const QString& tekst)
{
    return doc.find(tekst).block();
}

// The tables belong to the document, so the pointers last no longer than it does. GenesteTabel
// relies on an outer table coming before the one inside it.
std::vector<QTextTable*> tabellen(const QTextDocument& doc) { return tabellenvan(doc); }

// A one-colour picture encoded in memory. The buffer writes into `data` without owning it, so the
// array has to outlive the buffer. The round trip test compares these bytes one by one.
QByteArray png(int b, int h, QColor kleur)
{
    QImage i(b, h, QImage::Format_RGB32);
    i.fill(kleur);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return data;
}

// JPEG is lossy, so tests that use this compare the bytes or the size and not the colour of a
// pixel.
QByteArray jpeg(int b, int h)
{
    QImage i(b, h, QImage::Format_RGB32);
    i.fill(QColor(10, 200, 40));
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "JPEG");
    return data;
}

// A helper that returns nothing, because ASSERT_TRUE leaves the function with a bare return. A
// failed read ends this helper but not the calling test, which goes on with whatever `doel` holds.
void leesterug(const QTextDocument& bron, QTextDocument& doel)
{
    ASSERT_TRUE(leesrtf(schrijfrtf(bron), doel));
}

// At 96 pixels to the inch a centimetre is about 37.8 pixels. RTF measures in twips, 1440 to the
// inch, so one pixel is 15 twips; the exact comparisons further down rest on that.
constexpr double pixelspercm = 96 / 2.54;

} // namespace

// ---- What LibreOffice writes ----

TEST(RtfLibreOffice, TekenopmaakEnAlinea)
{
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(fixture("lo-opmaak.rtf"), doc));
    // The sentence is cut up by control words and groups, so the exact text also shows that no
    // space that merely ends a control word got in and no real one was lost.
    EXPECT_EQ(doc.begin().text(), QStringLiteral("Gewoon vet schuin onderstreept doorgehaald xi en x2."));

    const QTextCharFormat gewoon = opmaakvan(doc, "Gewoon");
    EXPECT_EQ(gewoon.fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_DOUBLE_EQ(gewoon.fontPointSize(), 12);
    // Weights are compared with a bound, since fonts have more steps than plain and bold: below
    // DemiBold counts as not bold, Bold or heavier as bold.
    EXPECT_LT(gewoon.fontWeight(), int(QFont::DemiBold));
    EXPECT_GE(opmaakvan(doc, "vet").fontWeight(), int(QFont::Bold));
    EXPECT_TRUE(opmaakvan(doc, "schuin").fontItalic());
    EXPECT_TRUE(opmaakvan(doc, "onderstreept").fontUnderline());
    EXPECT_TRUE(opmaakvan(doc, "doorgehaald").fontStrikeOut());
    EXPECT_FALSE(opmaakvan(doc, "doorgehaald x").fontUnderline()) << "\\ul must end with its group";

    // opmaakvan would report the x here. The lowered character is the second one, so the cursor
    // goes to the end of the hit, where it reports the i before it; "x2" works the same way.
    QTextCursor c = doc.find("xi");
    c.setPosition(c.selectionEnd());
    EXPECT_EQ(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    c = doc.find("x2");
    c.setPosition(c.selectionEnd());
    EXPECT_EQ(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);

    EXPECT_EQ(opmaakvan(doc, "rode tekst").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(opmaakvan(doc, "geel gemarkeerd").background().color(), QColor(255, 255, 0));
    // This hit starts at the space before "en", which has no highlight. The brush style is checked
    // because a brush that is not set still has a colour.
    EXPECT_EQ(opmaakvan(doc, " en geel").background().style(), Qt::NoBrush);

    const QTextCharFormat sans = opmaakvan(doc, "Sans op 14");
    EXPECT_EQ(sans.fontFamilies().toStringList().value(0), "Liberation Sans");
    EXPECT_DOUBLE_EQ(sans.fontPointSize(), 14);
    const QTextCharFormat mono = opmaakvan(doc, "Mono 20");
    EXPECT_EQ(mono.fontFamilies().toStringList().value(0), "Liberation Mono");
    EXPECT_DOUBLE_EQ(mono.fontPointSize(), 20);

    // The mask leaves out vertical flags. A block without an alignment of its own also reads as
    // left.
    EXPECT_EQ(blokmet(doc, "Gewoon").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(blokmet(doc, "Gecentreerd").blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blokmet(doc, "Rechts uitgelijnd").blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(blokmet(doc, "Uitgevuld").blockFormat().alignment(), Qt::AlignJustify);

    // 2 cm left, 1 cm right, 0.5 cm first line, 0.3 cm before, 0.4 cm after.
    const QTextBlockFormat in = blokmet(doc, "Ingesprongen").blockFormat();
    // RTF holds whole twips, so a length in centimetres rarely comes out exactly. 2 cm is 1133.86
    // twips; rounded to 1134 that is 75.6 pixels against 75.59 expected. The margin of 0.1 pixel
    // is one and a half twips.
    EXPECT_NEAR(in.leftMargin(), 2 * pixelspercm, 0.1);
    EXPECT_NEAR(in.rightMargin(), 1 * pixelspercm, 0.1);
    EXPECT_NEAR(in.textIndent(), 0.5 * pixelspercm, 0.1);
    EXPECT_NEAR(in.topMargin(), 0.3 * pixelspercm, 0.1);
    EXPECT_NEAR(in.bottomMargin(), 0.4 * pixelspercm, 0.1);
    // An exact count, so an empty paragraph added after the last one would show.
    EXPECT_EQ(doc.blockCount(), 7);
}

TEST(RtfLibreOffice, TabelMetBreedtesEnSamengevoegdeCel)
{
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(fixture("lo-tabel.rtf"), doc));
    const auto t = tabellen(doc);
    // Stops the test before t[0] is used on an empty list.
    ASSERT_EQ(t.size(), 1u);
    QTextTable* tabel = t[0];
    ASSERT_EQ(tabel->rows(), 3);
    ASSERT_EQ(tabel->columns(), 3);
    const QList<QTextLength> b = tabel->format().columnWidthConstraints();
    ASSERT_EQ(b.size(), 3);
    // RTF gives the right edge of a cell and not its width, so the reader has to subtract. Columns
    // of 3, 5 and 2 cm have edges at 3, 8 and 10 cm; edges taken for widths would give about 302
    // instead of 189 pixels for the second column.
    EXPECT_NEAR(b[0].rawValue(), 3 * pixelspercm, 1.0); // LibreOffice rounds its widths
    EXPECT_NEAR(b[1].rawValue(), 5 * pixelspercm, 1.0); // LibreOffice rounds its widths
    EXPECT_NEAR(b[2].rawValue(), 2 * pixelspercm, 1.0); // LibreOffice rounds its widths

    // Selects from the first to the last position in the cell. A cell with two paragraphs would
    // give a separator character in the text, so a stray empty paragraph makes the comparison fail
    // as well.
    auto celtekst = [&](int r, int k) {
        QTextCursor c = tabel->cellAt(r, k).firstCursorPosition();
        c.setPosition(tabel->cellAt(r, k).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return c.selectedText();
    };
    EXPECT_EQ(celtekst(0, 0), "Klas");
    EXPECT_EQ(celtekst(0, 1), "Gemiddelde");
    EXPECT_EQ(celtekst(1, 1), "6,8");
    EXPECT_EQ(celtekst(2, 0), "Samen");
    // The merged cell covers columns 0 and 1, which is why the next text of this row is looked for
    // in column 2.
    EXPECT_EQ(tabel->cellAt(2, 0).columnSpan(), 2);
    EXPECT_EQ(celtekst(2, 2), "52");
    EXPECT_GE(tabel->cellAt(0, 0).firstCursorPosition().block().begin().fragment().charFormat().fontWeight(),
              int(QFont::Bold));

    // The paragraphs around the table stay outside it.
    EXPECT_EQ(doc.begin().text(), "Voor de tabel.");
    // Being the last block also means that no empty paragraph was added behind it.
    EXPECT_EQ(doc.lastBlock().text(), "Na de tabel.");
    // currentTable is null for a cursor outside any table, so this fails if the closing paragraph
    // was drawn into the last cell.
    EXPECT_EQ(doc.find("Na de tabel.").currentTable(), nullptr);
}

TEST(RtfLibreOffice, PngEnJpegMetHunMaat)
{
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(fixture("lo-beelden.rtf"), doc));
    std::vector<QTextImageFormat> beelden;
    // A picture is a single character in the text whose format is an image format, so the pictures
    // are found by walking the fragments of each block.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                beelden.push_back(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(beelden.size(), 2u);
    // Shown 3 x 2 cm and 1.27 x 0.847 cm (48 x 32 pixels).
    EXPECT_NEAR(beelden[0].width(), 3 * pixelspercm, 0.5);
    EXPECT_NEAR(beelden[0].height(), 2 * pixelspercm, 0.5);
    EXPECT_NEAR(beelden[1].width(), 48, 0.5);
    EXPECT_NEAR(beelden[1].height(), 32, 0.5);

    // The size shown and the size in pixels are separate things: this picture is shown at about
    // 113 by 76 pixels but holds 60 by 40. The image format has only a name, under which the
    // document keeps the encoded bytes.
    const QImage eerste = QImage::fromData(doc.resource(QTextDocument::ImageResource, QUrl(beelden[0].name())).toByteArray());
    ASSERT_EQ(eerste.size(), QSize(60, 40));
    EXPECT_EQ(eerste.pixelColor(5, 5), QColor(220, 30, 30));   // red left half
    EXPECT_EQ(eerste.pixelColor(50, 5), QColor(30, 30, 220));  // blue right half
    EXPECT_EQ(eerste.pixelColor(30, 20), QColor(0, 0, 0));     // the bar
    const QByteArray tweede = doc.resource(QTextDocument::ImageResource, QUrl(beelden[1].name())).toByteArray();
    EXPECT_TRUE(tweede.startsWith("\xFF\xD8\xFF")) << "the JPEG keeps its own bytes";
    EXPECT_EQ(QImage::fromData(tweede).size(), QSize(48, 32));
    // Each picture leaves one object replacement character in the plain text, so this line pins
    // down their number and their places between the words.
    EXPECT_EQ(doc.toPlainText(), QString("Een PNG: ") + QChar::ObjectReplacementCharacter + " en een JPEG: " +
                                     QChar::ObjectReplacementCharacter + ".");
}

TEST(RtfLibreOffice, LinkGrieksEnSymboolfont)
{
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(fixture("lo-link.rtf"), doc));
    const QTextCharFormat link = opmaakvan(doc, "de uitleg");
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), "https://www.example.org/les?id=3&deel=2");
    EXPECT_FALSE(opmaakvan(doc, "voor meer").isAnchor());
    // In RTF a link is a field with an instruction, which holds the address, and a result, which
    // holds the visible text. Only the result may end up in the paragraph.
    EXPECT_EQ(doc.begin().text(), "Zie de uitleg voor meer.");
    EXPECT_EQ(doc.begin().next().text(),
              QString::fromUtf8("Grieks: α β μ σ Σ, tekens: ≤ ≥ ≠ √ ∞ ±, en € 5 café naïef."));
    // "abmsS" typed in the Symbol font.
    EXPECT_EQ(doc.lastBlock().text(), QString::fromUtf8("Symboolfont: αβμσΣ."));
    // Once the codes are turned into real Greek letters, the run must not keep the Symbol font, in
    // which the same codes mean something else.
    EXPECT_EQ(opmaakvan(doc, QString::fromUtf8("αβ")).fontFamilies().toStringList().value(0), "Liberation Serif");
}

// Our rendering of LibreOffice's files, for the eye (docs/screenshots).
TEST(RtfLibreOffice, WeergaveVoorHetOog)
{
    QTextDocument doc;
    QByteArray alles = fixture("lo-opmaak.rtf");
    ASSERT_TRUE(leesrtf(alles, doc));
    QTextCursor c(&doc);
    // From here on the other files are added behind the first, so the cursor has to stay at the
    // end of the document.
    c.movePosition(QTextCursor::End);
    for (const char* naam : {"lo-tabel.rtf", "lo-beelden.rtf", "lo-link.rtf"}) {
        QTextDocument deel;
        ASSERT_TRUE(leesrtf(fixture(naam), deel));
        // Starts a paragraph with empty formats, so that the alignment and font of the text before
        // it do not run on into the inserted part.
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        c.insertFragment(QTextDocumentFragment(&deel));
        // Fragments carry no resources: copy the pictures.
        for (QTextBlock b = deel.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    // The layout looks a picture up by this name, so it has to be the same in both
                    // documents.
                    const QString n = it.fragment().charFormat().toImageFormat().name();
                    doc.addResource(QTextDocument::ImageResource, QUrl(n),
                                    deel.resource(QTextDocument::ImageResource, QUrl(n)));
                }
    }
    // The width must be set before the size is asked for, because the height follows from how the
    // lines break. The picture is 660 wide: 640 of text and 10 of margin on each side, and the 20
    // added to the height does the same above and below.
    doc.setTextWidth(640);
    QImage beeld(QSize(660, int(doc.size().height()) + 20), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        // The painter lives in a block of its own, so it has finished with the picture before that
        // is saved.
        QPainter p(&beeld);
        p.translate(10, 10);
        doc.drawContents(&p);
    }
    const QString map = QStringLiteral(QBX_TESTDATA "/../../docs/screenshots");
    // mkpath also succeeds when the directory is already there, so the test can run again and
    // again.
    ASSERT_TRUE(QDir().mkpath(map));
    EXPECT_TRUE(beeld.save(map + "/rtf-quibex.png"));
}

// ---- Round trips ----

TEST(RtfHeenEnWeer, Tekenopmaak)
{
    // One property per case, with a function that sets it and one that recognises it. The
    // recognisers are used twice: on the case's own run, and on the other runs to see that the
    // property did not spread.
    struct tgeval {
        const char* naam;
        std::function<void(QTextCharFormat&)> zet;
        std::function<bool(const QTextCharFormat&)> klopt;
    };
    const std::vector<tgeval> gevallen = {
        {"familie", [](QTextCharFormat& f) { f.setFontFamilies({"DejaVu Sans Mono"}); },
         [](const QTextCharFormat& f) { return f.fontFamilies().toStringList().value(0) == "DejaVu Sans Mono"; }},
        {"grootte", [](QTextCharFormat& f) { f.setFontPointSize(17.5); },
         [](const QTextCharFormat& f) { return f.fontPointSize() == 17.5; }},
        {"vet", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); },
         [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }},
        {"schuin", [](QTextCharFormat& f) { f.setFontItalic(true); },
         [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"onderstreept", [](QTextCharFormat& f) { f.setFontUnderline(true); },
         [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"doorgehaald", [](QTextCharFormat& f) { f.setFontStrikeOut(true); },
         [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
        {"sub", [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"super", [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); },
         [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"kleur", [](QTextCharFormat& f) { f.setForeground(QColor(12, 34, 56)); },
         [](const QTextCharFormat& f) { return f.foreground().color() == QColor(12, 34, 56); }},
        {"achtergrond", [](QTextCharFormat& f) { f.setBackground(QColor(200, 250, 10)); },
         [](const QTextCharFormat& f) { return f.background().color() == QColor(200, 250, 10); }},
    };
    QTextDocument doc;
    QTextCursor c(&doc);
    for (const tgeval& g : gevallen) {
        QTextCharFormat f;
        // Every run starts from 11 points and then gets its one property. The size case replaces
        // this with 17.5, which RTF can hold because it counts font sizes in half points.
        f.setFontPointSize(11);
        g.zet(f);
        // The brackets make each name findable on its own, whatever the other names contain.
        c.insertText(QString("[%1]").arg(g.naam), f);
        // A plain space between the runs, so each property has to be switched off before the next
        // one begins.
        c.insertText(" ", QTextCharFormat());
    }
    QTextDocument terug;
    leesterug(doc, terug);
    for (const tgeval& g : gevallen) {
        const QTextCharFormat f = opmaakvan(terug, QString("[%1]").arg(g.naam));
        EXPECT_TRUE(g.klopt(f)) << g.naam;
        // Nothing else came along.
        for (const tgeval& ander : gevallen)
            if (&ander != &g && std::string(ander.naam) != "grootte" && std::string(ander.naam) != "familie") {
                // Size and family are skipped only as the property that might have spread; their
                // own runs are still checked for stray bold, italic, colour and the rest.
                EXPECT_FALSE(ander.klopt(f)) << g.naam << " also got " << ander.naam;
            }
    }
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
}

TEST(RtfHeenEnWeer, Alineaopmaak)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    // A new document already has one block, so the first paragraph is formatted in place and the
    // later ones come from insertBlock.
    c.setBlockFormat(f);
    c.insertText("midden");
    // A fresh format for each paragraph; otherwise the properties set for the one before would
    // stay in it.
    f = QTextBlockFormat();
    f.setAlignment(Qt::AlignRight);
    f.setLeftMargin(30);
    f.setRightMargin(12);
    // A negative indent makes the first line hang out to the left, so the sign has to survive.
    // Whole pixels are whole twips, here -8 to -120, which is why these values are compared
    // exactly.
    f.setTextIndent(-8);
    f.setTopMargin(6);
    f.setBottomMargin(4);
    c.insertBlock(f);
    c.insertText("rechts");
    f = QTextBlockFormat();
    f.setAlignment(Qt::AlignJustify);
    f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    f.setBackground(QColor(240, 240, 200));
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(f);
    c.insertText("uitgevuld");
    // Leaves one empty paragraph between "uitgevuld" and the last text, five blocks in all. A
    // reader that passes over a paragraph without text would come back with four.
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat());
    c.insertText("na twee lege");

    QTextDocument terug;
    leesterug(doc, terug);
    ASSERT_EQ(terug.blockCount(), doc.blockCount());
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
    EXPECT_EQ(blokmet(terug, "midden").blockFormat().alignment(), Qt::AlignHCenter);
    const QTextBlockFormat r = blokmet(terug, "rechts").blockFormat();
    EXPECT_EQ(r.alignment(), Qt::AlignRight);
    EXPECT_DOUBLE_EQ(r.leftMargin(), 30);
    EXPECT_DOUBLE_EQ(r.rightMargin(), 12);
    EXPECT_DOUBLE_EQ(r.textIndent(), -8);
    EXPECT_DOUBLE_EQ(r.topMargin(), 6);
    EXPECT_DOUBLE_EQ(r.bottomMargin(), 4);
    const QTextBlockFormat u = blokmet(terug, "uitgevuld").blockFormat();
    EXPECT_EQ(u.alignment(), Qt::AlignJustify);
    EXPECT_EQ(u.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    EXPECT_DOUBLE_EQ(u.lineHeight(), 150);
    EXPECT_EQ(u.background().color(), QColor(240, 240, 200));
    // The policy is a set of flags, so only the bit for a break before the paragraph is tested.
    EXPECT_TRUE(u.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

TEST(RtfHeenEnWeer, TabelMetSamengevoegdeCellenEnAntwoorden)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("kop");
    QTextTableFormat tf;
    // These widths are whole twips: 1200, 1800 and 600, with cell edges at 1200, 3000 and 3600.
    // They should therefore return exactly, without the margin the LibreOffice table needs.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 80),
                                  QTextLength(QTextLength::FixedLength, 120),
                                  QTextLength(QTextLength::FixedLength, 40)});
    tf.setBorder(1);
    tf.setCellPadding(4);
    QTextTable* t = c.insertTable(3, 3, tf);
    // The merges come before the text, because mergeCells joins the contents of the cells it takes
    // together. After them row 0 has two cells, row 1 three, and row 2 two below the tall one.
    t->mergeCells(0, 0, 1, 2); // over two columns
    t->mergeCells(1, 2, 2, 1); // over two rows
    auto zet = [&](int r, int k, const QString& s) { t->cellAt(r, k).firstCursorPosition().insertText(s); };
    zet(0, 0, "breed");
    zet(0, 2, "c");
    zet(1, 0, "a");
    zet(1, 1, "b");
    zet(1, 2, "hoog");
    zet(2, 0, "x");
    zet(2, 1, "y");
    QTextTableCell cel = t->cellAt(1, 0);
    QTextTableCellFormat cf = cel.format().toTableCellFormat();
    cf.setBackground(QColor(0, 255, 0));
    cel.setFormat(cf);
    // Three different numbers, so fields that changed places would show. The same cell also has a
    // background, and both are checked afterwards, so neither may push out the other.
    zetcelantwoord(cel, {1, 2, 3, true});
    QTextTableCell cel2 = t->cellAt(2, 1);
    // An answer with zeros and false in it must still count as an answer; cell (1, 1) below checks
    // the opposite, that a cell without one does not gain one.
    zetcelantwoord(cel2, {0, 255, 0, false});
    // From the last position inside the table the next block is the paragraph Qt keeps behind it,
    // so the closing text lands outside the table.
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText("staart");

    QTextDocument terug;
    leesterug(doc, terug);
    const auto tabellen2 = tabellen(terug);
    ASSERT_EQ(tabellen2.size(), 1u);
    QTextTable* u = tabellen2[0];
    ASSERT_EQ(u->rows(), 3);
    ASSERT_EQ(u->columns(), 3);
    EXPECT_EQ(u->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(u->cellAt(1, 2).rowSpan(), 2);
    // cellAt on a covered position gives the cell that covers it, and row() is where that cell
    // begins.
    EXPECT_EQ(u->cellAt(2, 2).row(), 1) << "the lower half of the tall cell";
    const QList<QTextLength> b = u->format().columnWidthConstraints();
    ASSERT_EQ(b.size(), 3);
    EXPECT_DOUBLE_EQ(b[0].rawValue(), 80);
    EXPECT_DOUBLE_EQ(b[1].rawValue(), 120);
    EXPECT_DOUBLE_EQ(b[2].rawValue(), 40);
    EXPECT_DOUBLE_EQ(u->format().border(), 1);
    EXPECT_DOUBLE_EQ(u->format().cellPadding(), 4);
    EXPECT_EQ(u->cellAt(1, 0).format().background().color(), QColor(0, 255, 0));
    EXPECT_EQ(celantwoordvan(u->cellAt(1, 0)), (tcelantwoord{1, 2, 3, true}));
    EXPECT_EQ(celantwoordvan(u->cellAt(2, 1)), (tcelantwoord{0, 255, 0, false}));
    EXPECT_FALSE(heeftcelantwoord(u->cellAt(1, 1)));
    EXPECT_EQ(u->cellAt(1, 2).firstCursorPosition().block().text(), "hoog");
    EXPECT_EQ(u->cellAt(0, 0).firstCursorPosition().block().text(), "breed");
    EXPECT_EQ(terug.begin().text(), "kop");
    EXPECT_EQ(terug.lastBlock().text(), "staart");
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
}

TEST(RtfHeenEnWeer, GenesteTabel)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextTable* buiten = c.insertTable(1, 2);
    buiten->cellAt(0, 0).firstCursorPosition().insertText("links");
    // The cursor stands in the second cell of the outer table, so both the text and the inner
    // table after it end up inside that cell.
    QTextCursor in = buiten->cellAt(0, 1).firstCursorPosition();
    in.insertText("boven");
    QTextTable* binnen = in.insertTable(2, 2);
    binnen->cellAt(0, 0).firstCursorPosition().insertText("b00");
    binnen->cellAt(1, 1).firstCursorPosition().insertText("b11");
    QTextTableCell bc = binnen->cellAt(1, 0);
    // The answer goes into an inner cell without text, so it cannot depend on there being
    // characters to carry it.
    zetcelantwoord(bc, {1, 1, 0, false});

    QTextDocument terug;
    leesterug(doc, terug);
    const auto t = tabellen(terug);
    // The outer table comes first and the inner one second; the indexes below depend on that
    // order.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->rows(), 1);
    EXPECT_EQ(t[0]->columns(), 2);
    EXPECT_EQ(t[1]->rows(), 2);
    EXPECT_EQ(t[1]->columns(), 2);
    EXPECT_EQ(t[1]->cellAt(1, 1).firstCursorPosition().block().text(), "b11");
    EXPECT_EQ(celantwoordvan(t[1]->cellAt(1, 0)), (tcelantwoord{1, 1, 0, false}));
    // currentTable gives the innermost table around the cursor, so "b00" must report the inner
    // table and "boven", in the same outer cell, the outer one.
    EXPECT_EQ(terug.find("b00").currentTable(), t[1]);
    EXPECT_EQ(terug.find("boven").currentTable(), t[0]);
    // Comparing the whole text also catches an empty paragraph added before or after the inner
    // table.
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
}

TEST(RtfHeenEnWeer, BeeldenBehoudenBytesEnMaat)
{
    QTextDocument doc;
    const QByteArray p = png(30, 20, Qt::red);
    const QByteArray j = jpeg(16, 8);
    doc.addResource(QTextDocument::ImageResource, QUrl("een.png"), p);
    doc.addResource(QTextDocument::ImageResource, QUrl("twee.jpg"), j);
    // A resource given as a QImage has no encoded bytes to keep. The writer has to encode it, so
    // afterwards the pixels are compared and not the bytes.
    QImage drie(5, 7, QImage::Format_ARGB32);
    drie.fill(Qt::blue);
    doc.addResource(QTextDocument::ImageResource, QUrl("drie"), drie);
    QTextCursor c(&doc);
    QTextImageFormat f;
    f.setName("een.png");
    f.setWidth(60.5);
    f.setHeight(40);
    c.insertImage(f);
    // Started afresh so the size of the first picture does not carry over. Without a size in its
    // format, this one must come back at its own 16 by 8 pixels.
    f = QTextImageFormat();
    f.setName("twee.jpg"); // its own size
    c.insertImage(f);
    f = QTextImageFormat();
    f.setName("drie");
    c.insertImage(f);

    QTextDocument terug;
    leesterug(doc, terug);
    std::vector<QTextImageFormat> b;
    // Neighbouring characters with the same format form one fragment, so a fragment is counted
    // once for each character in it. The pictures all stand in the first paragraph.
    for (auto it = terug.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            for (int i = 0; i < it.fragment().length(); ++i)
                b.push_back(it.fragment().charFormat().toImageFormat());
    ASSERT_EQ(b.size(), 3u);
    // 60.5 pixels is 907.5 twips, which has to be rounded. That shifts it by half a twip, about
    // 0.033 pixel; 0.07 is just over one whole twip.
    EXPECT_NEAR(b[0].width(), 60.5, 0.07);
    EXPECT_DOUBLE_EQ(b[0].height(), 40);
    EXPECT_EQ(terug.resource(QTextDocument::ImageResource, QUrl(b[0].name())).toByteArray(), p);
    EXPECT_DOUBLE_EQ(b[1].width(), 16);
    EXPECT_DOUBLE_EQ(b[1].height(), 8);
    EXPECT_EQ(terug.resource(QTextDocument::ImageResource, QUrl(b[1].name())).toByteArray(), j);
    const QImage d = QImage::fromData(terug.resource(QTextDocument::ImageResource, QUrl(b[2].name())).toByteArray());
    EXPECT_EQ(d.size(), QSize(5, 7));
    EXPECT_EQ(d.pixelColor(2, 2), QColor(Qt::blue));
}

TEST(RtfHeenEnWeer, Links)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat l;
    l.setAnchor(true);
    // The address has characters that tend to be changed on the way. Decoding the %20 to a space,
    // for instance, would make it a different address.
    l.setAnchorHref("https://example.org/a?b=c&d=%20e#f");
    c.insertText("klik ", QTextCharFormat());
    c.insertText("hier", l);
    // The same link with one more property: the visible text of the link now has two formats, and
    // both parts must come back with the address.
    QTextCharFormat lv = l;
    lv.setFontWeight(QFont::Bold);
    c.insertText(" vet", lv);
    c.insertText(" en niet", QTextCharFormat());

    QTextDocument terug;
    leesterug(doc, terug);
    EXPECT_EQ(terug.toPlainText(), "klik hier vet en niet");
    EXPECT_EQ(opmaakvan(terug, "hier").anchorHref(), "https://example.org/a?b=c&d=%20e#f");
    EXPECT_EQ(opmaakvan(terug, " vet").anchorHref(), "https://example.org/a?b=c&d=%20e#f");
    EXPECT_GE(opmaakvan(terug, " vet").fontWeight(), int(QFont::Bold));
    EXPECT_FALSE(opmaakvan(terug, "en niet").isAnchor());
}

TEST(RtfHeenEnWeer, AntwoordobjectenMetAlleVelden)
{
    tdocumentobject edit;
    edit.soort = tobjectsoort::edit;
    edit.naam = "Edit1";
    // Line breaks, a character outside ASCII, and the braces and backslash that RTF uses for its
    // own structure, all inside one property.
    edit.tekst = QString::fromUtf8("3,5\n3.5\nµ = {x}\\");
    edit.hint = "4";
    edit.breedte = 120;
    edit.hoogte = 21;
    // The RTF colour table holds red, green and blue but no transparency, so the 128 has to travel
    // in some other way.
    edit.kleur = QColor(255, 255, 0, 128);
    tdocumentobject combo;
    combo.soort = tobjectsoort::combobox;
    combo.naam = "Keuze";
    // The empty item must keep its place. If it were dropped, index 2 would point past the end of
    // the two items that remain.
    combo.items = {"eerste", "", QString::fromUtf8("derde → σ")};
    combo.itemindex = 2;
    combo.ingeschakeld = false;
    tdocumentobject geluid;
    geluid.soort = tobjectsoort::wavbutton;
    geluid.naam = "Wav1";
    geluid.tekst = "Luister";
    geluid.bestandsnaam = "<Loaded: bel.wav>";
    // The length is given because the fifth byte is zero, where a plain conversion would stop
    // after RIFF. The 12 are the eleven bytes written out and the zero that closes the literal.
    geluid.muziek = QByteArray("RIFF\x00\x01\x02\xff{}\\", 12);
    tdocumentobject vink;
    vink.soort = tobjectsoort::checkbox;
    // Text that looks like RTF itself and must come back as plain characters.
    vink.tekst = "}{\\rtf1 \\par";
    vink.aangevinkt = true;

    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Vul in: ");
    voegobjectin(c, edit);
    voegobjectin(c, combo); // two objects next to each other
    c.insertText(" en ");
    voegobjectin(c, geluid);
    c.insertBlock();
    voegobjectin(c, vink);

    QTextDocument terug;
    leesterug(doc, terug);
    const auto o = objectenvan(terug);
    ASSERT_EQ(o.size(), 4u);
    // Compares whole objects, so properties that were not set above must come back with their
    // defaults too.
    EXPECT_EQ(o[0].object, edit);
    EXPECT_EQ(o[1].object, combo);
    EXPECT_EQ(o[2].object, geluid);
    EXPECT_EQ(o[3].object, vink);
    // "Vul in: " is eight characters, at positions 0 to 7, and an object takes up one. The first
    // therefore stands at 8 and its neighbour at 9.
    EXPECT_EQ(o[0].positie, 8);
    EXPECT_EQ(o[1].positie, 9);
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText()) << "no placeholder text of ours comes back";
}

TEST(RtfSchrijven, AlleenAsciiEnGeenInjectie)
{
    // Typed text with control words, a group that resembles one of our own objects and a \bin with
    // a large count. Unescaped, it would change the structure. The letters behind it include one
    // outside the basic plane, which QString holds as two units.
    const QString gevaarlijk = QString::fromUtf8("}{\\rtf1 \\par {\\*\\qbxobject\\qbxsoort1} \\'41 \\u65? "
                                                 "\\bin99999 é€ — 𝛼 \t einde");
    QTextDocument doc;
    doc.setPlainText(gevaarlijk + "\n" + gevaarlijk);
    const QByteArray rtf = schrijfrtf(doc);
    // char can be signed, in which case a byte of 0x80 or more is negative and would pass the
    // comparison; the cast prevents that.
    for (char b : rtf)
        ASSERT_LT(uint8_t(b), 0x80) << "not ASCII";
    QTextDocument terug;
    ASSERT_TRUE(leesrtf(rtf, terug));
    EXPECT_EQ(terug.toPlainText(), doc.toPlainText());
    EXPECT_TRUE(objectenvan(terug).empty());
    EXPECT_EQ(terug.blockCount(), 2);
    // cp1252 characters get their byte as the fallback, others "?".
    EXPECT_TRUE(rtf.contains("\\u233\\'e9"));
    // The euro sign is 8364 in Unicode but byte 80 in cp1252, so its number and its substitute
    // differ, unlike the é, which is 233 in both.
    EXPECT_TRUE(rtf.contains("\\u8364\\'80"));
}

// Writing what was read gives the same bytes again: nothing drifts.
TEST(RtfSchrijven, TweedeRondeIsGelijk)
{
    for (const char* naam : {"lo-opmaak.rtf", "lo-tabel.rtf", "lo-beelden.rtf", "lo-link.rtf"}) {
        QTextDocument een, twee;
        ASSERT_TRUE(leesrtf(fixture(naam), een));
        // The comparison starts from our own writing and not from the fixture, since LibreOffice
        // orders and words its RTF differently.
        const QByteArray eerste = schrijfrtf(een);
        ASSERT_TRUE(leesrtf(eerste, twee));
        EXPECT_EQ(schrijfrtf(twee), eerste) << naam;
        EXPECT_EQ(twee.toPlainText(), een.toPlainText()) << naam;
    }
}

// What the fuzzer found: names and characters RTF cannot carry as they are.
TEST(RtfSchrijven, TweedeRondeIsGelijkBijVreemdeNamenEnTekens)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // A name of control characters (DEL) beside the name it trims to.
    for (const QString& familie : {QString("Liberation Sans "), QString("a;b"), QString(" "), QString("x\ty"),
                                   QString("Een ") + QChar(0x7F), QString("Een"), QString(QChar(0x7F))}) {
        QTextCharFormat f;
        f.setFontFamilies({familie});
        // The name is also the text, so the tab and the control character pass through the
        // paragraph as well as through the font table, where a semicolon ends a name.
        c.insertText("[" + familie + "]", f);
    }
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    c.insertText(QString(QChar(0x7F)), vet);
    c.insertText("einde", QTextCharFormat());
    QTextDocument een, twee;
    ASSERT_TRUE(leesrtf(schrijfrtf(doc), een));
    // Reading may trim or replace a name, so the first writing of `doc` is not the measure. From
    // the document that was read onwards, the bytes must stay the same.
    const QByteArray eerste = schrijfrtf(een);
    ASSERT_TRUE(leesrtf(eerste, twee));
    EXPECT_EQ(schrijfrtf(twee), eerste);
    EXPECT_EQ(opmaakvan(een, "[Liberation").fontFamilies().toStringList().value(0), "Liberation Sans");
}

// ---- Bad input ----

TEST(RtfSlecht, GeenRtfGeeftFalseEnLeegDocument)
{
    // The header must be the very first bytes, so a byte order mark before it is refused too. The
    // last input holds a zero byte and therefore gets its length.
    for (const QByteArray& b : {QByteArray(), QByteArray("Hallo"), QByteArray("{\\rt"), QByteArray("{rtf1}"),
                                QByteArray("\xEF\xBB\xBF{\\rtf1 x}"), QByteArray("QBXRT\0\1", 7)}) {
        QTextDocument doc;
        // Old text is put in first, because a failed read must also empty the document and not
        // leave what was there.
        doc.setPlainText("oud");
        EXPECT_FALSE(leesrtf(b, doc)) << b.toStdString();
        EXPECT_TRUE(doc.isEmpty());
    }
}

TEST(RtfSlecht, AfgebrokenBestandenGevenWatErStond)
{
    const QByteArray heel = fixture("lo-tabel.rtf");
    // The five characters {\rtf are the shortest start that is accepted; with four the read fails,
    // as the test above shows. Steps of three let the cut fall at different places within control
    // words.
    for (qsizetype n = 5; n < heel.size(); n += 3) {
        QTextDocument doc;
        EXPECT_TRUE(leesrtf(heel.left(n), doc)) << n;
    }
    QTextDocument doc;
    // The end of the input closes both open groups, and the text read so far stays.
    ASSERT_TRUE(leesrtf("{\\rtf1 begin {\\b vet", doc));
    EXPECT_EQ(doc.toPlainText(), "begin vet");
}

TEST(RtfSlecht, DiepGenestEnGroteGetallen)
{
    struct tgeval {
        const char* naam;
        QByteArray rtf;
        // Looked for with contains, so it names what must at least be there and not the whole
        // text.
        QString tekst; // what the document must hold
    };
    // Two cases worked out: \bin3 takes the next three bytes as raw data, so the three braces in
    // "bin in tekst" close nothing and the b still counts, giving "ab". In "symboolveld" code 214
    // of the Symbol font is the root sign, which must appear instead of the x in the field's
    // result.
    const std::vector<tgeval> gevallen = {
        // Text in groups beyond the depth limit is dropped, the rest is read.
        {"diep", "{\\rtf1 a" + QByteArray(200000, '{') + "b" + QByteArray(200000, '}') + "c}", "ac"},
        {"diep zonder einde", "{\\rtf1 a" + QByteArray(300000, '{'), "a"},
        {"te veel sluiten", "{\\rtf1 a}}}}}} b", "a"},
        {"bin te groot", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 xyz}b}", "a"},
        {"bin negatief", "{\\rtf1 a\\bin-5 b}", "ab"},
        {"bin in tekst", "{\\rtf1 a\\bin3 }}}b}", "ab"},
        {"groot getal", "{\\rtf1\\fs99999999999999999999 a\\u-99999999999 b\\uc99999999\\u65 cdef}", "a"},
        {"lange naam", "{\\rtf1 a\\" + QByteArray(100000, 'x') + "5 b}", "ab"},
        {"kapotte hex", "{\\rtf1 a\\'g1\\'4 b\\'}", "4 b"},
        {"tabeldiepte", "{\\rtf1\\itap999999\\intbl x\\nestcell\\nestrow\\cell\\row y\\par}", "x"},
        {"cel zonder rij", "{\\rtf1\\cell\\cell\\row\\row\\nestrow\\nestcell z}", "z"},
        {"veel kolommen", "{\\rtf1\\trowd" + QByteArray("\\cellx1").repeated(5000) + "\\intbl" +
                              QByteArray("c\\cell ").repeated(3000) + "\\row}", "c"},
        {"kapot beeld", "{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000}x}", "x"},
        {"veld zonder einde", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"", ""},
        {"object zonder einde", "{\\rtf1 {\\*\\qbxobject\\qbxsoort1{\\qbxitem a{\\qbxitem b", ""},
        {"object onbekende soort", "{\\rtf1 {\\*\\qbxobject\\qbxsoort99}x}", "x"},
        {"symboolveld", "{\\rtf1 {\\field{\\*\\fldinst SYMBOL 214 \\\\f \"Symbol\"}{\\fldrslt x}}}", QString::fromUtf8("√")},
    };
    for (const tgeval& g : gevallen) {
        QTextDocument doc;
        // The first case that fails ends the test, so the name in the message tells how far it
        // got.
        ASSERT_TRUE(leesrtf(g.rtf, doc)) << g.naam;
        EXPECT_TRUE(doc.toPlainText().contains(g.tekst)) << g.naam << ": " << doc.toPlainText().toStdString();
    }
}

TEST(RtfSlecht, WillekeurigeBytesNaEenKop)
{
    // A fixed seed gives the same inputs in each run, so a failure can be repeated.
    QRandomGenerator r(1234);
    // Control words stand here without their numbers, while a digit and a minus are pieces of
    // their own. Chance then makes combinations such as \bin8 or \cellx-8, besides words without a
    // number.
    const QByteArray stukken[] = {"{", "}", "\\", "\\par", "\\cell", "\\row", "\\trowd", "\\cellx", "\\intbl",
                                  "\\pict", "\\pngblip", "\\bin", "\\u", "\\'", "\\*", "\\field", "\\fldinst",
                                  "\\fldrslt", "\\qbxobject", "\\qbxitem", "\\qbxcel", "\\nestcell", "\\itap",
                                  "\\clvmrg", "\\clmrg", "8", "-", " ", "a", "\xE9", "\\fonttbl", "\\f", ";"};
    for (int n = 0; n < 300; ++n) {
        QByteArray b = "{\\rtf1";
        const int lengte = int(r.bounded(200));
        for (int i = 0; i < lengte; ++i)
            b += r.bounded(4) == 0 ? QByteArray(1, char(r.bounded(256))) : stukken[r.bounded(int(std::size(stukken)))];
        QTextDocument doc;
        // The header before the random bytes is complete, so the read must succeed whatever
        // follows it.
        EXPECT_TRUE(leesrtf(b, doc));
        // Whatever was read writes and reads again.
        QTextDocument terug;
        // Only success is asked for here; the text is not compared with what was read the first
        // time.
        EXPECT_TRUE(leesrtf(schrijfrtf(doc), terug));
    }
}
