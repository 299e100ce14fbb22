// Lines whose cells are joined by tabs, as results windows send their
// tables to the text output, reach the word-processor document with tab
// stops from their column widths: laid out, their columns line up, and
// the .docx and .odt hold the tabs as tab elements with those stops.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <memory>

#include "core/numbertext.h"
#include "output/docxschrijver.h"
#include "output/documentbak.h"
#include "output/documentmodel.h"
#include "output/kolomtabs.h"
#include "output/tabeldocument.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

// The text output of a scatter plot's regression tests: the parameter
// table (after its empty leading row), the ANOVA table and the prediction
// lines, cells joined by tabs.
std::vector<std::string> toetsregels(const std::string& pkans)
{
    return {"Lineaire Model: Y  =  a + b X",
            "Y = 0.5591 + -9.55904 X",
            "\t\t\t\t",
            "Parameter\tSchatting\tfout\tT-waarde\tOverschrijdingskans",
            "a\t0.5591\t2.1182\t0.26395\t0.798",
            "b\t-9.55904\t1.04431\t-9.15345\t" + pkans,
            "",
            "ANOVA tabel",
            "Bron\tKwadratensom\tDf\tGem. kwadraatsom\tF-ratio\tOverschrijdingskans",
            "Model\t2914.834\t1\t2914.83394\t83.786\t" + pkans,
            "Residu\t278.322\t8\t34.79025\t\t",
            "Totaal\t3193.156\t9\t\t\t",
            "",
            "Waarde voor X\t0",
            "Betrouwbaarheidsniveau\t0.95"};
}

struct tverwachtegroep {
    int eerste, laatste; // line numbers
    std::vector<bool> rechts; // per stop
};

// Parameter table: Schatting, fout, T-waarde, Overschrijdingskans are numbers.
// ANOVA: every column after "Bron" holds numbers under its heading.
// Prediction: label and number.
const tverwachtegroep groepen[] = {
    {2, 5, {true, true, true, true}},
    {8, 11, {true, true, true, true, true}},
    {13, 14, {true}},
};

QStringList cellenvan(const std::string& regel) { return QString::fromStdString(regel).split(u'\t'); }

struct tgeschrevenalinea {
    std::vector<std::pair<QString, double>> stops; // kind, place (twips or cm)
    QStringList cellen{QString()};
    bool rauwetab = false;
};

std::vector<tgeschrevenalinea> docxalineas(const QByteArray& xml)
{
    std::vector<tgeschrevenalinea> uit;
    QXmlStreamReader r(xml);
    bool intabs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.name() == u"tabs")
            intabs = false;
        if (!r.isStartElement())
            continue;
        if (r.name() == u"p") {
            uit.emplace_back();
        } else if (r.name() == u"tabs") {
            intabs = true;
        } else if (r.name() == u"tab" && !uit.empty()) {
            if (intabs)
                uit.back().stops.push_back({r.attributes().value("w:val").toString(),
                                            r.attributes().value("w:pos").toDouble()});
            else
                uit.back().cellen.push_back(QString());
        } else if (r.name() == u"t" && !uit.empty()) {
            const QString t = r.readElementText();
            uit.back().rauwetab = uit.back().rauwetab || t.contains(u'\t');
            uit.back().cellen.back() += t;
        }
    }
    return uit;
}

std::vector<tgeschrevenalinea> odtalineas(const QByteArray& xml)
{
    std::vector<tgeschrevenalinea> uit;
    QHash<QString, std::vector<std::pair<QString, double>>> stijlstops;
    QString stijl;
    QXmlStreamReader r(xml);
    int inalinea = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.qualifiedName() == u"text:p")
            inalinea = 0;
        if (r.isCharacters() && inalinea) {
            uit.back().rauwetab = uit.back().rauwetab || r.text().contains(u'\t');
            uit.back().cellen.back() += r.text();
        }
        if (!r.isStartElement())
            continue;
        const QStringView n = r.qualifiedName();
        if (n == u"style:style") {
            stijl = r.attributes().value("style:name").toString();
        } else if (n == u"style:tab-stop") {
            stijlstops[stijl].push_back({r.attributes().value("style:type").toString(),
                                         r.attributes().value("style:position").toString().chopped(2).toDouble()});
        } else if (n == u"text:p") {
            uit.emplace_back();
            uit.back().stops = stijlstops.value(r.attributes().value("text:style-name").toString());
            inalinea = 1;
        } else if (n == u"text:tab" && inalinea) {
            uit.back().cellen.push_back(QString());
        } else if (n == u"text:s" && inalinea) {
            uit.back().cellen.back() += QString(qMax(1, r.attributes().value("text:c").toInt()), u' ');
        }
    }
    return uit;
}

// Where each cell of a laid-out line starts and ends, pixels.
std::vector<std::pair<double, double>> celplekken(const QTextBlock& b)
{
    std::vector<std::pair<double, double>> uit;
    const QTextLine regel = b.layout()->lineAt(0);
    const QString tekst = b.text();
    int begin = 0;
    for (const QString& cel : tekst.split(u'\t')) {
        const int eind = begin + int(cel.size());
        uit.push_back({regel.cursorToX(begin), regel.cursorToX(eind)});
        begin = eind + 1;
    }
    return uit;
}

} // namespace

// The stops of one group from its column widths: room of 16 px between
// columns, less (down to 4) when the lines would be wider than the room.
TEST(Kolomtabs, StopsFromTheColumnWidths)
{
    struct geval {
        std::vector<double> breedtes;
        std::vector<bool> getallen;
        double ruimte;
        std::vector<tkolomstop> verwacht;
    } gevallen[] = {
        // 50 + 16 = 66 starts column 1, a number column ending at 66 + 30;
        // column 2 starts at 66 + 30 + 16.
        {{50, 30, 40}, {false, true, false}, 642, {{96, true}, {112, false}}},
        // 600 of 620 px filled: 10 px between the columns.
        {{200, 200, 200}, {false, false, false}, 620, {{210, false}, {420, false}}},
        // Wider than the room: the least room, the columns still apart.
        {{300, 300, 100}, {false, false, true}, 642, {{304, false}, {708, true}}},
        {{120}, {false}, 642, {}},
    };
    for (const geval& g : gevallen) {
        const std::vector<tkolomstop> s = kolomstops(g.breedtes, g.getallen, g.ruimte);
        ASSERT_EQ(s.size(), g.verwacht.size()) << g.breedtes.size() << " columns";
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(s[i].plek, g.verwacht[i].plek, 1e-9) << "stop " << i;
            EXPECT_EQ(s[i].rechts, g.verwacht[i].rechts) << "stop " << i;
        }
    }
}

// Through the text output's Word destination, as the regression tests
// window's Word button sends its lines; laid out as Word-uitvoer shows them,
// every column of a group starts (left) or ends (numbers) at one place and
// keeps apart from the next.
TEST(Kolomtabs, RegressionTestsLineUpInTheDocument)
{
    tuitvoeromgeving omgeving;
    TwoordForm& w = woordform();
    w.sluitdocument(false);
    // A p-value of 3e-7 at six decimals, as the text output writes it.
    const std::string pkans = getalnaartekst(6, 3e-7L);
    const std::vector<std::string> regels = toetsregels(pkans);
    Tprintselform& f = printselform();
    uitvoerbestemming = bestemmingword;
    f.Memo1.Clear();
    f.Memo1.AddStrings(regels);
    ASSERT_TRUE(f.doit(true));

    std::unique_ptr<QTextDocument> doc(w.bak().document().clone());
    doc->setTextWidth(documenttekstbreedte);
    doc->documentLayout()->documentSize();
    std::vector<QTextBlock> blokken;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        blokken.push_back(b);
    ASSERT_EQ(blokken.size(), regels.size()) << "each line its own paragraph";

    std::vector<bool> ingroep(regels.size(), false);
    for (const tverwachtegroep& g : groepen) {
        const QList<QTextOption::Tab> stops = blokken[size_t(g.eerste)].blockFormat().tabPositions();
        ASSERT_EQ(size_t(stops.size()), g.rechts.size()) << "line " << g.eerste;
        for (size_t i = 0; i < g.rechts.size(); ++i)
            EXPECT_EQ(stops[qsizetype(i)].type == QTextOption::RightTab, g.rechts[i]) << "line " << g.eerste;
        std::vector<std::vector<std::pair<double, double>>> plekken;
        for (int r = g.eerste; r <= g.laatste; ++r) {
            ingroep[size_t(r)] = true;
            EXPECT_EQ(blokken[size_t(r)].blockFormat().tabPositions(), stops) << "one set of stops: line " << r;
            ASSERT_EQ(blokken[size_t(r)].layout()->lineCount(), 1) << "line " << r;
            plekken.push_back(celplekken(blokken[size_t(r)]));
        }
        // Cell k + 1 stands behind the tab stop k.
        for (size_t k = 1; k <= g.rechts.size(); ++k) {
            std::vector<double> x;
            for (size_t r = 0; r < plekken.size(); ++r) {
                const QStringList cellen = cellenvan(regels[size_t(g.eerste) + r]);
                if (k < size_t(cellen.size()) && !cellen[qsizetype(k)].isEmpty())
                    x.push_back(g.rechts[k - 1] ? plekken[r][k].second : plekken[r][k].first);
            }
            for (double v : x)
                EXPECT_NEAR(v, x.front(), 0.5) << "column " << k << " of the group at line " << g.eerste;
        }
        for (size_t r = 0; r < plekken.size(); ++r) {
            const QStringList cellen = cellenvan(regels[size_t(g.eerste) + r]);
            double eindvorige = -1e9;
            for (size_t k = 0; k < plekken[r].size(); ++k) {
                if (cellen[qsizetype(k)].isEmpty())
                    continue;
                EXPECT_GE(plekken[r][k].first, eindvorige + kleinstekolomtussenruimte - 0.5)
                    << "'" << cellen[qsizetype(k)].toStdString() << "' runs into the cell before it";
                eindvorige = plekken[r][k].second;
            }
        }
    }
    for (size_t r = 0; r < regels.size(); ++r) {
        if (!ingroep[r]) {
            EXPECT_TRUE(blokken[r].blockFormat().tabPositions().isEmpty()) << "line " << r;
        }
    }

    // Both packages hold every cell as written, tabs as tab elements, and
    // the same stops: twips in the .docx, centimetres in the .odt.
    const QString docx = omgeving.pad("toetsen.docx"), odt = omgeving.pad("toetsen.odt");
    ASSERT_TRUE(w.bewaarals(docx));
    ASSERT_TRUE(w.bewaarals(odt));
    const std::vector<tgeschrevenalinea> wd = docxalineas(zipdeel(docx, "word/document.xml"));
    const std::vector<tgeschrevenalinea> od = odtalineas(zipdeel(odt, "content.xml"));
    ASSERT_EQ(wd.size(), regels.size());
    ASSERT_EQ(od.size(), regels.size());
    for (size_t r = 0; r < regels.size(); ++r) {
        EXPECT_EQ(wd[r].cellen, cellenvan(regels[r])) << "docx line " << r;
        EXPECT_EQ(od[r].cellen, cellenvan(regels[r])) << "odt line " << r;
        EXPECT_FALSE(wd[r].rauwetab || od[r].rauwetab) << "line " << r;
        const QList<QTextOption::Tab> stops = blokken[r].blockFormat().tabPositions();
        ASSERT_EQ(wd[r].stops.size(), size_t(stops.size())) << "docx line " << r;
        ASSERT_EQ(od[r].stops.size(), size_t(stops.size())) << "odt line " << r;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            const bool rechts = stops[i].type == QTextOption::RightTab;
            EXPECT_EQ(wd[r].stops[size_t(i)].first, rechts ? "right" : "left");
            EXPECT_EQ(od[r].stops[size_t(i)].first, rechts ? "right" : "left");
            // 15 twips a pixel; 1440 twips an inch of 2.54 cm.
            EXPECT_NEAR(wd[r].stops[size_t(i)].second, stops[i].position * 15, 0.5);
            EXPECT_NEAR(od[r].stops[size_t(i)].second, wd[r].stops[size_t(i)].second * 2.54 / 1440, 0.002);
        }
    }
    EXPECT_EQ(wd[5].cellen.back(), QString::fromStdString(pkans)) << "the p-value as the text output writes it";

    // A tab with no stop of its own moves on by half an inch, as on paper.
    EXPECT_TRUE(zipdeel(docx, "word/settings.xml").contains("<w:defaultTabStop w:val=\"720\"/>"));
    EXPECT_TRUE(zipdeel(docx, "word/_rels/document.xml.rels").contains("Target=\"settings.xml\""));
    EXPECT_TRUE(zipdeel(docx, "[Content_Types].xml").contains("/word/settings.xml"));
    EXPECT_TRUE(zipdeel(odt, "styles.xml").contains("style:tab-stop-distance=\"1.27cm\""));
    w.sluitdocument(false);
    w.hide();
}

// Later pieces leave the stops of earlier ones alone; rich text with stops
// of its own keeps them, tabbed lines sent as rich text get theirs; the
// rich-text window's lines line up as well.
TEST(Kolomtabs, EachPieceItsOwnStops)
{
    tdocumentbak bak;
    bak.lijstnaardocument({"Gemiddelde\t12.5", "Standaardafwijking\t3.25"});
    const QList<QTextOption::Tab> eerst = bak.document().begin().blockFormat().tabPositions();
    ASSERT_EQ(eerst.size(), 1);
    bak.lijstnaardocument({"n\t8"});
    EXPECT_EQ(bak.document().begin().blockFormat().tabPositions(), eerst);
    EXPECT_EQ(bak.document().lastBlock().blockFormat().tabPositions().size(), 1);
    EXPECT_LT(bak.document().lastBlock().blockFormat().tabPositions()[0].position, eerst[0].position)
        << "the short label of the later piece needs less room";

    ASSERT_TRUE(bak.rtfnaardocument("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                    "\\pard\\tx2880 eigen\\tab 1\\par"
                                    "\\pard k\\tab 10\\par"
                                    "\\pard kwadraat\\tab 100\\par}"));
    QTextBlock b = bak.document().lastBlock();
    while (b.isValid() && !b.text().startsWith(u"eigen"))
        b = b.previous();
    ASSERT_TRUE(b.isValid());
    ASSERT_EQ(b.blockFormat().tabPositions().size(), 1);
    EXPECT_NEAR(b.blockFormat().tabPositions()[0].position, 192, 0.5) << "2880 twips stay 2 inches";
    const QTextBlock k = b.next(), kwadraat = k.next();
    ASSERT_EQ(kwadraat.text(), "kwadraat\t100");
    ASSERT_EQ(k.blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(k.blockFormat().tabPositions(), kwadraat.blockFormat().tabPositions());

    QTextDocument richtekst;
    voegregelstoe(richtekst, {"Bron\tdf", "Tussen groepen\t2"});
    EXPECT_EQ(richtekst.begin().blockFormat().tabPositions().size(), 1);
}
