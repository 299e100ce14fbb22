// RTF lists (the list table as word processors write it, and the older
// \pn form), tab stops and the borders of single cells: read, written and
// read back to the same document.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include "platform/richtext/documentobject.h"
#include "platform/richtext/rtf.h"

namespace {

// Checks how lists, tab stops and cell borders pass through leesrtf and schrijfrtf, starting from
// documents built with Qt's classes and from RTF typed out in the test. Built documents go through
// rtfrondgang, which fills a second document for the checks and also demands that writing and
// reading once more gives the same bytes. Typed RTF is read once and its properties are compared
// directly. Paragraphs are found by their text, so a searched text has to occur first in its own
// paragraph. The tests share only these helpers and no state.
QTextBlock rtfblokmet(const QTextDocument& doc, const QString& tekst) { return doc.find(tekst).block(); }

// Written and read back; what was read writes and reads to the same RTF.
void rtfrondgang(const QTextDocument& bron, QTextDocument& terug)
{
    // If this fails, only the helper ends: the calling test goes on with `terug` as it is, which
    // is why the tests check pointers and sizes before using them.
    ASSERT_TRUE(leesrtf(schrijfrtf(bron), terug));
    const QByteArray twee = schrijfrtf(terug);
    QTextDocument derde;
    ASSERT_TRUE(leesrtf(twee, derde));
    // The second writing is compared with the third and not with the first, because reading may
    // still put values into another form. After that nothing may change any more.
    EXPECT_EQ(schrijfrtf(derde), twee);
}

// The indent is the level of the list, counted from 1, where RTF counts its levels from 0.
QTextListFormat lijstformaat(QTextListFormat::Style s, int inspringen)
{
    QTextListFormat f;
    f.setStyle(s);
    f.setIndent(inspringen);
    return f;
}

} // namespace

TEST(RtfLijsten, OpsommingenEnNummeringenHeenEnWeer)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Inleiding");
    c.insertBlock();
    QTextList* punten = c.createList(lijstformaat(QTextListFormat::ListDisc, 1));
    c.insertText("punt een");
    // A block inserted without a format copies the one before it, list included, so "punt twee"
    // joins the same list.
    c.insertBlock();
    c.insertText("punt twee");
    c.insertBlock();
    // createList takes the current block out of the outer list and makes it the first item of a
    // new one.
    c.createList(lijstformaat(QTextListFormat::ListSquare, 2));
    c.insertText("dieper");
    c.insertBlock();
    // Puts the block back into the first list, which then has items on both sides of the deeper
    // one.
    punten->add(c.block());
    c.insertText("punt drie");
    // Membership of a list is part of the block format, so a paragraph with an empty format stands
    // outside it.
    c.insertBlock(QTextBlockFormat());
    c.insertText("tussendoor");
    c.insertBlock();
    QTextList* nummers = c.createList(lijstformaat(QTextListFormat::ListLowerRoman, 1));
    c.insertText("i-tje");
    // Starts from the current format, because that also ties the block to its list; setting a
    // fresh format would take it out.
    QTextBlockFormat ingesprongen = c.blockFormat();
    ingesprongen.setLeftMargin(30);
    ingesprongen.setTextIndent(-10);
    c.setBlockFormat(ingesprongen);
    (void)nummers;

    QTextDocument terug;
    rtfrondgang(doc, terug);
    const QTextList* een = rtfblokmet(terug, "punt een").textList();
    ASSERT_TRUE(een);
    EXPECT_EQ(een->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(een->format().indent(), 1);
    // Compares the list objects themselves: two separate lists with the same style would not do,
    // since numbering would start again in the second.
    EXPECT_EQ(rtfblokmet(terug, "punt drie").textList(), een) << "the list goes on past the deeper item";
    EXPECT_EQ(een->count(), 3);
    const QTextList* dieper = rtfblokmet(terug, "dieper").textList();
    ASSERT_TRUE(dieper);
    EXPECT_NE(dieper, een);
    EXPECT_EQ(dieper->format().style(), QTextListFormat::ListSquare);
    EXPECT_EQ(dieper->format().indent(), 2);
    EXPECT_FALSE(rtfblokmet(terug, "tussendoor").textList());
    const QTextBlock roman = rtfblokmet(terug, "i-tje");
    ASSERT_TRUE(roman.textList());
    EXPECT_EQ(roman.textList()->format().style(), QTextListFormat::ListLowerRoman);
    // Margin and indent come on top of what the list level adds by itself, so they must return as
    // they were set.
    EXPECT_DOUBLE_EQ(roman.blockFormat().leftMargin(), 30);
    EXPECT_DOUBLE_EQ(roman.blockFormat().textIndent(), -10);
    EXPECT_FALSE(rtfblokmet(terug, "Inleiding").textList());
}

TEST(RtfLijsten, LijsttabelZoalsTekstverwerkersHemSchrijven)
{
    // A bullet in the Symbol font's private area at level 0, decimal numbers
    // at level 1, the marker text for readers without lists, and a paragraph
    // with a list number the table does not know.
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
        "{\\*\\listtable{\\list\\listtemplateid7"
        "{\\listlevel\\levelnfc23\\levelstartat1{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
        "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-360\\li1440}"
        "{\\listname ;}\\listid99}}"
        "{\\*\\listoverridetable{\\listoverride\\listid99\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\ilvl0\\fi-360\\li720{\\listtext\\f1\\'b7\\tab}Appel\\par"
        "\\pard\\ls1\\ilvl1\\fi-360\\li1440{\\listtext 1.\\tab}Peer\\par"
        "\\pard\\ls1\\ilvl0\\fi-360\\li720{\\listtext\\f1\\'b7\\tab}Kers\\par"
        "\\pard\\ls5 Los\\par}";
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(rtf, doc));
    EXPECT_FALSE(doc.toPlainText().contains(QChar(0xB7))) << "the marker text is not text";
    const QTextList* appel = rtfblokmet(doc, "Appel").textList();
    ASSERT_TRUE(appel);
    EXPECT_EQ(appel->format().style(), QTextListFormat::ListDisc);
    // The deeper item in between must not start a new list when the text returns to level 0.
    EXPECT_EQ(rtfblokmet(doc, "Kers").textList(), appel);
    const QTextList* peer = rtfblokmet(doc, "Peer").textList();
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->format().style(), QTextListFormat::ListDecimal);
    // \ilvl1 is the second level, so the indent is 2.
    EXPECT_EQ(peer->format().indent(), 2);
    EXPECT_FALSE(rtfblokmet(doc, "Los").textList());
    // 720 twips is 48 pixels, of which the list's first level holds 40.
    EXPECT_DOUBLE_EQ(rtfblokmet(doc, "Appel").blockFormat().leftMargin(), 8);
    // The -360 twips make room for the marker to the left of the text. Qt places the marker there
    // by itself, so keeping the -24 pixels would shift the first line a second time.
    EXPECT_DOUBLE_EQ(rtfblokmet(doc, "Appel").blockFormat().textIndent(), 0) << "the marker hangs";
    // 1440 twips is 96 pixels; the two levels of 40 take 80 of them, which leaves 16.
    EXPECT_DOUBLE_EQ(rtfblokmet(doc, "Peer").blockFormat().leftMargin(), 1440 / 15.0 - 80);
}

TEST(RtfLijsten, OudereVormMetPn)
{
    // In this form each paragraph carries its own description of the marker and there is no table.
    // No \pard stands between the first two, so the second has to change from bullet to number by
    // its \pn group alone.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
                           "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}"
                           "\\fi-360\\li720 eerste\\par"
                           "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}tweede\\par"
                           "\\pard gewoon\\par}";
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(rtf, doc));
    // The "1." is only the substitute in \pntext for readers without lists and must not become
    // text.
    EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("1.")));
    ASSERT_TRUE(rtfblokmet(doc, "eerste").textList());
    EXPECT_EQ(rtfblokmet(doc, "eerste").textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_TRUE(rtfblokmet(doc, "tweede").textList());
    EXPECT_EQ(rtfblokmet(doc, "tweede").textList()->format().style(), QTextListFormat::ListDecimal);
    // \pard resets the paragraph, so the list ends here too.
    EXPECT_FALSE(rtfblokmet(doc, "gewoon").textList());
}

TEST(RtfTabs, SoortenEnPlaatsenHeenEnWeer)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat f;
    f.setTabPositions({QTextOption::Tab(40, QTextOption::LeftTab), QTextOption::Tab(120, QTextOption::RightTab),
                       QTextOption::Tab(200, QTextOption::CenterTab),
                       QTextOption::Tab(300, QTextOption::DelimiterTab, u',')});
    c.setBlockFormat(f);
    c.insertText("a\tb\tc\td");
    QTextDocument terug;
    rtfrondgang(doc, terug);
    const QList<QTextOption::Tab> tabs = terug.begin().blockFormat().tabPositions();
    // Stops before the indexes below reach past the end of a shorter list.
    ASSERT_EQ(tabs.size(), 4);
    EXPECT_DOUBLE_EQ(tabs[0].position, 40);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_EQ(tabs[2].type, QTextOption::CenterTab);
    EXPECT_EQ(tabs[3].type, QTextOption::DelimiterTab);
    // Kind and place of the delimiter tab are compared, but not its comma: a decimal tab in RTF
    // does not name a character.
    EXPECT_DOUBLE_EQ(tabs[3].position, 300);
    EXPECT_EQ(terug.begin().text(), "a\tb\tc\td");
    // A word processor's right tab at 4000 twips.
    QTextDocument gelezen;
    ASSERT_TRUE(leesrtf("{\\rtf1\\pard\\tqr\\tx4000\\tx100 x\\tab y\\par}", gelezen));
    // The stops come back in the order they were written, 4000 before 100, and are not sorted by
    // position.
    const QList<QTextOption::Tab> t2 = gelezen.begin().blockFormat().tabPositions();
    ASSERT_EQ(t2.size(), 2);
    EXPECT_EQ(t2[0].type, QTextOption::RightTab);
    EXPECT_DOUBLE_EQ(t2[0].position, 4000 / 15.0);
    EXPECT_EQ(t2[1].type, QTextOption::LeftTab) << "a kind counts for one stop only";
}

TEST(RtfCelranden, EigenRandenPerCelHeenEnWeer)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    QTextTable* t = c.insertTable(2, 2, tf);
    // Takes the property numbers for width and style, so one function can set a border on
    // different sides.
    auto zet = [&](int r, int k, QTextFormat::Property breedte, QTextFormat::Property stijl, double w,
                   QTextFrameFormat::BorderStyle s) {
        QTextTableCell cel = t->cellAt(r, k);
        QTextTableCellFormat f = cel.format().toTableCellFormat();
        f.setProperty(breedte, w);
        f.setProperty(stijl, int(s));
        f.setProperty(QTextFormat::TableCellTopBorderBrush, QBrush(Qt::black));
        // The format is a copy, so the changes count only once it is put back into the cell.
        cel.setFormat(f);
    };
    zet(0, 0, QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle, 2,
        QTextFrameFormat::BorderStyle_Solid);
    zet(1, 1, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, 1,
        QTextFrameFormat::BorderStyle_Dotted);
    t->cellAt(0, 0).firstCursorPosition().insertText("a");
    const QByteArray rtf = schrijfrtf(doc);
    // Each side's control word starts with \clbrdr, so the count is the number of sides written:
    // one for each of the two cells that were given a border.
    EXPECT_EQ(rtf.count("\\clbrdr"), 2) << "only the borders that are there";
    // One pixel is 15 twips, hence the 15 behind \brdrw.
    EXPECT_TRUE(rtf.contains("\\clbrdrl\\brdrdot\\brdrw15"));
    QTextDocument terug;
    rtfrondgang(doc, terug);
    QTextTable* u = tabellenvan(terug).at(0);
    EXPECT_DOUBLE_EQ(u->format().border(), 0);
    const QTextTableCellFormat a = u->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(a.doubleProperty(QTextFormat::TableCellBottomBorder), 2);
    // A property that is not there reads as 0, so this checks that the bottom border did not
    // spread to the other sides.
    EXPECT_DOUBLE_EQ(a.doubleProperty(QTextFormat::TableCellTopBorder), 0);
    const QTextTableCellFormat d = u->cellAt(1, 1).format().toTableCellFormat();
    EXPECT_EQ(d.intProperty(QTextFormat::TableCellLeftBorderStyle), QTextFrameFormat::BorderStyle_Dotted);
    EXPECT_DOUBLE_EQ(d.doubleProperty(QTextFormat::TableCellLeftBorder), 1);
    EXPECT_DOUBLE_EQ(u->cellAt(0, 1).format().doubleProperty(QTextFormat::TableCellRightBorder), 0);
}

TEST(RtfCelranden, GelijkeRandenBlijvenDeRandVanDeTabel)
{
    // The four sides are alike: solid, 30 twips or 2 pixels, and colour 1, which is the red behind
    // the empty first entry of the colour table.
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\trowd\\clbrdrt\\brdrs\\brdrw30\\brdrcf1\\clbrdrl\\brdrs\\brdrw30\\brdrcf1"
                           "\\clbrdrb\\brdrs\\brdrw30\\brdrcf1\\clbrdrr\\brdrs\\brdrw30\\brdrcf1\\cellx2000"
                           "\\pard\\intbl a\\cell\\row}";
    QTextDocument doc;
    ASSERT_TRUE(leesrtf(rtf, doc));
    QTextTable* t = tabellenvan(doc).at(0);
    EXPECT_DOUBLE_EQ(t->format().border(), 2);
    EXPECT_EQ(t->format().borderBrush().color(), QColor(255, 0, 0));
    // The shared border moved to the table format, so the cell must not hold it as a property of
    // its own as well.
    EXPECT_FALSE(t->cellAt(0, 0).format().hasProperty(QTextFormat::TableCellTopBorder));
}
