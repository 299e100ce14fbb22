// The word-processor document of a run: pieces after each other, tables
// with frame, grid, line records and merged blocks, and the .docx and .odt
// packages written from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTextBlock>
#include <QTextTable>

#include <zip.h>

#include "output/docxschrijver.h"
#include "output/documentbak.h"
#include "output/documentmodel.h"
#include "output/tabeldocument.h"
#include "output/ttabel.h"
#include "output/zippakket.h"
#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

QString eerstezipnaam(const QString& pad)
{
    int fout = 0;
    zip_t* za = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, &fout);
    if (!za)
        return {};
    const QString naam = QString::fromUtf8(zip_get_name(za, 0, 0));
    zip_stat_t st;
    zip_stat_index(za, 0, 0, &st);
    const bool opgeslagen = st.comp_method == ZIP_CM_STORE;
    zip_close(za);
    return opgeslagen ? naam : QString();
}

double celrand(const QTextTable* t, int r, int k, QTextFormat::Property p)
{
    return t->cellAt(r, k).format().doubleProperty(p);
}

// A frequency table as the results windows build it: a heading block over
// two columns, a line under the heading and a thin line after the first column.
ttabel frequentietabel()
{
    ttabel t(4, 3);
    t.titel = "Frequentietabel";
    t.cel(0, 1) = {"Aantal en procent", uitlijningmidden};
    t.cel(1, 0).tekst = "klasse";
    t.cel(1, 1).tekst = "n";
    t.cel(1, 2).tekst = "%";
    t.cel(2, 0).tekst = "a";
    t.cel(2, 1) = {"3", uitlijningrechts};
    t.cel(2, 2) = {"37,50 %", uitlijningrechts};
    t.cel(3, 0).tekst = "b";
    t.cel(3, 1) = {"5", uitlijningrechts};
    t.cel(3, 2) = {"62,50 %", uitlijningrechts, clWhite, true};
    t.blokken.push_back({1, 0, 2, 0});
    t.lijnen.push_back({0, 1, 2, 1, lijnonder, lijndik});
    t.lijnen.push_back({0, 0, 0, 3, lijnrechts, lijndun});
    t.rooster = true;
    return t;
}

} // namespace

TEST(Documentbak, StukkenNaElkaarMetEenLegeAlineaErTussen)
{
    tdocumentbak bak;
    bak.lijstnaardocument({"een", "twee"});
    bak.lijstnaardocument({"drie"});
    EXPECT_EQ(bak.document().toPlainText(), "een\ntwee\n\ndrie");
    bak.lijstnaardocument({});
    EXPECT_EQ(bak.document().toPlainText(), "een\ntwee\n\ndrie\n\n") << "an empty list still adds the empty paragraph";
    QImage beeld(30, 20, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    EXPECT_TRUE(bak.plaatjenaardocumentpositie(beeld, 10, 5));
    EXPECT_FALSE(bak.plaatjenaardocument(QImage()));
    bak.nieuw();
    EXPECT_TRUE(bak.document().isEmpty());
}

TEST(Documentbak, TabelMetKaderRoosterLijnenEnBlokken)
{
    tdocumentbak bak;
    ttabel t = frequentietabel();
    bak.tabelnaardocument(t);
    QTextDocument& doc = bak.document();
    EXPECT_EQ(doc.begin().text(), "Frequentietabel");
    QTextTable* tabel = nullptr;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        tabel = qobject_cast<QTextTable*>(f);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->format().border(), 0) << "borders stand on the cells";
    EXPECT_EQ(tabel->cellAt(0, 1).columnSpan(), 2);
    EXPECT_EQ(tabel->cellAt(0, 1).firstCursorPosition().block().text(), "Aantal en procent");
    EXPECT_EQ(tabel->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The frame of 1.5 pt on the outside, also on the merged cell's right edge.
    EXPECT_DOUBLE_EQ(celrand(tabel, 0, 0, QTextFormat::TableCellTopBorder), kaderbreedte);
    EXPECT_DOUBLE_EQ(celrand(tabel, 0, 1, QTextFormat::TableCellRightBorder), kaderbreedte);
    EXPECT_DOUBLE_EQ(celrand(tabel, 3, 2, QTextFormat::TableCellBottomBorder), kaderbreedte);
    EXPECT_DOUBLE_EQ(celrand(tabel, 2, 0, QTextFormat::TableCellLeftBorder), kaderbreedte);
    // The grid: below the rows, right of the middle column, not right of the first.
    EXPECT_DOUBLE_EQ(celrand(tabel, 2, 1, QTextFormat::TableCellBottomBorder), dunnelijnbreedte);
    EXPECT_DOUBLE_EQ(celrand(tabel, 2, 1, QTextFormat::TableCellRightBorder), dunnelijnbreedte);
    // Line records: thick under the heading row, thin after the first column.
    EXPECT_DOUBLE_EQ(celrand(tabel, 1, 2, QTextFormat::TableCellBottomBorder), kaderbreedte);
    EXPECT_DOUBLE_EQ(celrand(tabel, 3, 0, QTextFormat::TableCellRightBorder), dunnelijnbreedte);
    EXPECT_EQ(tabel->cellAt(2, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight, Qt::AlignRight);
    QTextCursor nadruk = tabel->cellAt(3, 2).firstCursorPosition();
    nadruk.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(nadruk.charFormat().fontUnderline()) << "emphasis is underlined";
}

TEST(Documentbak, RichtekstvormRoosterOpAlleCellen)
{
    QTextDocument doc;
    ttabel t(2, 2);
    t.rooster = true;
    t.blokken.push_back({0, 0, 1, 1}); // over rows too
    QTextTable* tabel = voegtabeltoe(doc, t, ttabelvorm::richtekst);
    ASSERT_TRUE(tabel);
    EXPECT_EQ(tabel->cellAt(0, 0).rowSpan(), 2);
    EXPECT_EQ(tabel->cellAt(0, 0).columnSpan(), 2);
    for (auto p : {QTextFormat::TableCellTopBorder, QTextFormat::TableCellRightBorder,
                   QTextFormat::TableCellBottomBorder, QTextFormat::TableCellLeftBorder})
        EXPECT_DOUBLE_EQ(celrand(tabel, 0, 0, p), 1);
    ttabel kaal(2, 2);
    QTextTable* zonder = voegtabeltoe(doc, kaal, ttabelvorm::richtekst);
    EXPECT_DOUBLE_EQ(celrand(zonder, 1, 1, QTextFormat::TableCellTopBorder), 0) << "no grid, no lines: no borders";
}

TEST(Documentbak, DocxEnOdtHoudenRandenEnSamenvoegingen)
{
    tuitvoeromgeving omgeving;
    tdocumentbak bak;
    bak.lijstnaardocument({"Variantie-analyse", "Bestand : <Nieuw>"});
    ttabel t = frequentietabel();
    bak.tabelnaardocument(t);
    QImage beeld(40, 30, QImage::Format_RGB32);
    beeld.fill(Qt::green);
    bak.plaatjenaardocument(beeld);
    QString fout;
    const QString docx = omgeving.pad("uitvoer.docx");
    const QString odt = omgeving.pad("uitvoer.odt");
    ASSERT_TRUE(schrijfdocx(bak.document(), docx, fout)) << fout.toStdString();
    ASSERT_TRUE(schrijfodt(bak.document(), odt, fout)) << fout.toStdString();

    const QByteArray w = zipdeel(docx, "word/document.xml");
    ASSERT_FALSE(w.isEmpty());
    EXPECT_TRUE(w.contains("<w:gridSpan w:val=\"2\"/>"));
    EXPECT_TRUE(w.contains("w:sz=\"12\"")) << "1.5 pt in eighths of a point";
    EXPECT_TRUE(w.contains("w:sz=\"2\"")) << "0.25 pt";
    EXPECT_TRUE(w.contains("Variantie-analyse"));
    EXPECT_TRUE(w.contains("<w:u w:val=\"single\"/>"));
    EXPECT_TRUE(w.contains("r:embed=\"rIdB1\""));
    EXPECT_TRUE(zipdeel(docx, "word/media/beeld1.png").startsWith("\x89PNG"));
    EXPECT_TRUE(zipdeel(docx, "word/_rels/document.xml.rels").contains("media/beeld1.png"));

    EXPECT_EQ(eerstezipnaam(odt), "mimetype") << "first and stored, as ODF wants";
    EXPECT_EQ(zipdeel(odt, "mimetype"), "application/vnd.oasis.opendocument.text");
    const QByteArray c = zipdeel(odt, "content.xml");
    EXPECT_TRUE(c.contains("table:number-columns-spanned=\"2\""));
    EXPECT_TRUE(c.contains("<table:covered-table-cell/>"));
    EXPECT_TRUE(c.contains("fo:border-top=\"1.50pt solid #000000\""));
    EXPECT_TRUE(c.contains("fo:border-right=\"0.25pt solid #000000\""));
    EXPECT_TRUE(c.contains("Pictures/beeld1.png"));
    EXPECT_TRUE(zipdeel(odt, "META-INF/manifest.xml").contains("Pictures/beeld1.png"));
}

TEST(Documentbak, VerticaalSamengevoegdeCelInDocx)
{
    tuitvoeromgeving omgeving;
    QTextDocument doc;
    ttabel t(3, 2);
    t.cel(0, 0).tekst = "hoog";
    t.blokken.push_back({0, 0, 0, 1});
    voegtabeltoe(doc, t, ttabelvorm::document);
    QString fout;
    ASSERT_TRUE(schrijfdocx(doc, omgeving.pad("v.docx"), fout));
    const QByteArray w = zipdeel(omgeving.pad("v.docx"), "word/document.xml");
    EXPECT_EQ(w.count("<w:vMerge w:val=\"restart\"/>"), 1);
    EXPECT_EQ(w.count("<w:vMerge/>"), 1);
}

TEST(Documentbak, OnschrijfbaarPadGeeftEenFout)
{
    QTextDocument doc;
    doc.setPlainText("x");
    QString fout;
    EXPECT_FALSE(schrijfodt(doc, "/geen/map/hier/uitvoer.odt", fout));
    EXPECT_FALSE(fout.isEmpty());
}

// A picture written at the size the document gives it (its own where the
// document gives none), made smaller within the text width (642 px: an A4
// page less 2 cm margins) and height (971 px), its proportions kept.
TEST(Documentbak, PicturesFitTheTextAreaOfThePage)
{
    struct geval {
        double breedte, hoogte, eigenb, eigenh;
        double verwachtb, verwachth;
    } gevallen[] = {
        {300, 200, 300, 200, 300, 200},      // fits: as given
        {0, 0, 300, 200, 300, 200},          // no size given: its own
        {0, 100, 300, 150, 200, 100},        // only the height: the width follows
        {1284, 642, 1284, 642, 642, 321},    // twice too wide: half
        {300, 1942, 300, 1942, 150, 971},    // twice too high: half
        {2568, 971, 2568, 971, 642, 242.75}, // four times too wide
    };
    for (const geval& g : gevallen) {
        double b = g.breedte, h = g.hoogte;
        pasbeeldinpagina(b, h, g.eigenb, g.eigenh);
        EXPECT_NEAR(b, g.verwachtb, 1e-9) << g.breedte << "x" << g.hoogte;
        EXPECT_NEAR(h, g.verwachth, 1e-9) << g.breedte << "x" << g.hoogte;
    }

    // In both packages a wide chart stands within the margins.
    tdocumentbak bak;
    QImage breed(1500, 500, QImage::Format_RGB32);
    breed.fill(Qt::darkCyan);
    ASSERT_TRUE(bak.plaatjenaardocument(breed));
    QTemporaryDir map;
    QString fout;
    const QString docx = map.filePath("breed.docx"), odt = map.filePath("breed.odt");
    ASSERT_TRUE(schrijfdocx(bak.document(), docx, fout)) << fout.toStdString();
    ASSERT_TRUE(schrijfodt(bak.document(), odt, fout)) << fout.toStdString();
    // 642 px at 9525 EMU a pixel; 642 / 96 inch is 16.986 cm.
    EXPECT_TRUE(zipdeel(docx, "word/document.xml").contains("cx=\"6115050\" cy=\"2038350\""));
    EXPECT_TRUE(zipdeel(odt, "content.xml").contains("svg:width=\"16.986cm\" svg:height=\"5.662cm\""));
}

// A name typed with the extension of a format is written in that format,
// whatever the filter shows; any other name gets the filter's extension.
TEST(Documentbak, ATypedExtensionDecidesTheFormat)
{
    tuitvoeromgeving omgeving;
    tmeldingvanger vanger;
    TwoordForm& w = woordform();
    w.sluitdocument(false);
    w.lijstnaarword({"Gemiddelde\t12,5"});
    struct geval {
        const char* getypt;
        int filter;  // 0 .odt, 1 .docx
        const char* geschreven;
        bool docx;
    } gevallen[] = {
        {"uitvoer.docx", 0, "uitvoer.docx", true},
        {"uitvoer.odt", 1, "uitvoer.odt", false},
        {"UITVOER2.DOCX", 0, "UITVOER2.DOCX", true},
        {"zonder", 1, "zonder.docx", true},
        {"tekst.txt", 0, "tekst.odt", false},
    };
    for (const geval& g : gevallen) {
        omgeving.antwoord = {omgeving.pad(QString::fromLatin1(g.getypt)), g.filter};
        ASSERT_TRUE(w.bewaar()) << g.getypt;
        const QString pad = omgeving.pad(QString::fromLatin1(g.geschreven));
        EXPECT_EQ(zipdeel(pad, "word/document.xml").contains("Gemiddelde"), g.docx) << g.getypt;
        EXPECT_EQ(zipdeel(pad, "content.xml").contains("Gemiddelde"), !g.docx) << g.getypt;
    }
    w.sluitdocument(false);

    // The rich-text window's "Exporteer" and "Opslaan Als" alike.
    Trichviewform r;
    r.zendlijst({"Variantie-analyse"});
    omgeving.antwoord = {omgeving.pad(QStringLiteral("anova.docx")), 0};  // filter "RTF"
    r.actie(QStringLiteral("rvActionExport1"))->trigger();
    EXPECT_TRUE(zipdeel(omgeving.pad(QStringLiteral("anova.docx")), "word/document.xml").contains("Variantie"));
    omgeving.antwoord = {omgeving.pad(QStringLiteral("anova.odt")), 0};  // filter "RichView Files"
    r.actie(QStringLiteral("rvActionSaveAs1"))->trigger();
    EXPECT_TRUE(zipdeel(omgeving.pad(QStringLiteral("anova.odt")), "content.xml").contains("Variantie"));
    EXPECT_TRUE(vanger.teksten.empty());
}
