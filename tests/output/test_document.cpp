// The word-processor document of a run: pieces after each other, tables
// with frame, grid, line records and merged blocks, and the .docx and .odt
// packages written from it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextTable>

#include <zip.h>

#include "output/docxschrijver.h"
#include "output/documentbak.h"
#include "output/tabeldocument.h"
#include "output/ttabel.h"
#include "output/zippakket.h"
#include "tests/output/uitvoerhulp.h"

namespace {

QByteArray zipdeel(const QString& pad, const char* naam)
{
    int fout = 0;
    zip_t* za = zip_open(QFile::encodeName(pad).constData(), ZIP_RDONLY, &fout);
    if (!za)
        return {};
    QByteArray uit;
    zip_stat_t st;
    if (zip_stat(za, naam, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(za, naam, 0)) {
            uit.resize(qsizetype(st.size));
            zip_fread(f, uit.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(za);
    return uit;
}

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
