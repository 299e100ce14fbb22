#include <gtest/gtest.h>

#include "survey/document/markering.h"

using namespace enq;

namespace {

struct tmarkgeval {
    const char* mark;
    bool vereist;
    const char* naam;
    const char* toelichting;
    int type;
    const char* varindex;
    int vraag, pagina;
};

} // namespace

TEST(Markering, ReadersTakeEachPartFromItsFirstSeparator)
{
    const tmarkgeval gevallen[] = {
        {"2_leeftijd%1%1In jaren%2%21", false, "leeftijd", "In jaren", 1, "", 0, 0},
        // No explanation part: the whole rest is the name.
        {"1_naam", true, "naam", "", 0, "", 0, 0},
        {"1", false, "", "", 0, "", 0, 0},
        {"", false, "", "", 0, "", 0, 0},
        // A kind directly followed by the fixed part reads as text.
        {"2_x%1%1uitleg%2%2%3%3poll12%4%43%5%57%6%6", false, "x", "uitleg", 0, "12", 3, 7},
        {"1_y%1%1%2%22%3%3poll0%4%40%5%51%6%6", true, "y", "", 2, "0", 0, 1},
        // A table mark: four parts only.
        {"1_kleur%1%1Welke kleur", true, "kleur", "Welke kleur", 0, "", 0, 0},
        // Digits that run on stop at the first other character.
        {"2_z%1%1%2%212abc%3%3poll5x%4%44%5%59z%6%6", false, "z", "", 12, "5x", 4, 9},
    };
    for (const tmarkgeval& g : gevallen) {
        const QString m = QString::fromUtf8(g.mark);
        SCOPED_TRACE(g.mark);
        EXPECT_EQ(isvereist(m), g.vereist);
        EXPECT_EQ(geefnaam(m), QString::fromUtf8(g.naam));
        EXPECT_EQ(geeftoelichting(m), QString::fromUtf8(g.toelichting));
        EXPECT_EQ(geeftype(m), g.type);
        EXPECT_EQ(geefvarindex(m), QString::fromUtf8(g.varindex));
        EXPECT_EQ(geefvraagnummer(m), g.vraag);
        EXPECT_EQ(geefpaginanummer(m), g.pagina);
    }
}

TEST(Markering, ExplanationIsCutAt255Characters)
{
    const QString lang(300, u'a');
    EXPECT_EQ(geeftoelichting("2_n%1%1" + lang), QString(255, u'a'));
    // The cut comes first: a separator beyond it is not seen.
    EXPECT_EQ(geeftoelichting("2_n%1%1" + QString(253, u'b') + "%2%2"), QString(253, u'b') + "%2");
}

TEST(Markering, FixingTwiceLeavesOneFixedPart)
{
    const QString een = vulmarkeringaan("1_naam%1%1uitleg%2%21", 4, 2, 3);
    EXPECT_EQ(een, "1_naam%1%1uitleg%2%21%3%3poll4%4%42%5%53%6%6");
    const QString twee = vulmarkeringaan(een, 11, 0, 12);
    EXPECT_EQ(twee, "1_naam%1%1uitleg%2%21%3%3poll11%4%40%5%512%6%6");
    EXPECT_EQ(twee.count(QStringLiteral("%3%3poll")), 1);
    EXPECT_EQ(geeftype(twee), 1);
}

TEST(Markering, NameTabOfATableReadsAndWritesTheMark)
{
    struct tgeval {
        const char* mark;
        const char* naam;
        const char* toelichting;
        bool vereist;
    } gevallen[] = {
        {"1_kleur%1%1Welke kleur", "kleur", "Welke kleur", true},
        {"2_kleur", "kleur", "", false},
        // Too short for a prefix: the whole mark is the name.
        {"k", "k", "", false},
        {"k%1%1uitleg", "k%1%1uitleg", "", false},
        {"", "", "", false},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.mark);
        const ttabelnaam t = laadtabelnaam(QString::fromUtf8(g.mark));
        EXPECT_EQ(t.naam, QString::fromUtf8(g.naam));
        EXPECT_EQ(t.toelichting, QString::fromUtf8(g.toelichting));
        EXPECT_EQ(t.vereist, g.vereist);
    }
    // A one-character mark applied with the box clear.
    EXPECT_EQ(pastabelnaamtoe(laadtabelnaam("k")), "2_k%1%1");
    EXPECT_EQ(pastabelnaamtoe({"kleur", "uitleg", true}), "1_kleur%1%1uitleg");
}
