// The worked conclusion of the four tests: its lines for each side, the
// critical-region texts, and the pupil's texts read back from the RTF
// exactly as typed. Critical regions from scipy.stats 1.10 (binom.cdf/sf,
// poisson.cdf, norm.ppf, t.ppf): n = 20, p0 = 0.5, alpha 0.05 left gives
// X <= 5 (cdf(5) = 0.0207, cdf(6) = 0.0577); two-sided X <= 5 or X >= 15.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <string>
#include <vector>

#include "core/bestandsnamen.h"
#include "core/vars.h"
#include "modules/distributions/uitgewerkt.h"
#include "platform/richtext/rtf.h"
#include "tests/modules/distributions/conclusiehulp.h"

namespace {

// The lines as the conclusion window shows them.
QString uwdocument(std::vector<std::string> regels, QTextDocument& doc)
{
    // regels is passed by value, so the conversion in place leaves the caller's lines alone.
    tekstnaarrtf(regels);
    std::string rtf;
    for (const auto& r : regels)
        rtf += r + "\r\n";
    // The document belongs to the caller, who can look at formats and links after the plain text
    // has been returned.
    EXPECT_TRUE(leesrtf(QByteArray::fromStdString(rtf), doc));
    return doc.toPlainText();
}

QStringList uwparagrafen(const std::vector<std::string>& regels)
{
    QTextDocument doc;
    // The document itself is dropped here. A test that needs the formatting calls uwdocument
    // directly and trims the lines itself.
    QStringList p = uwdocument(regels, doc).split(QLatin1Char('\n'));
    for (QString& r : p)
        r.chop(r.endsWith(' ') ? 1 : 0);  // the blank before each \par
    return p;
}

tbinomiaalconclusie uwbinomiaal()
{
    tbinomiaalconclusie c = muntconclusie("munt");
    // A fixed text: it stays as it is when a test changes k, the side or the critical values, so
    // it must not be read as a check on them.
    c.overschrijding = "De overschrijdingskans is P(X <= 5) = 0.0207";
    return c;
}

} // namespace

class Uitgewerkt : public ::testing::Test {
protected:
    // The sign is saved when the fixture is constructed, before SetUp changes it, and TearDown
    // puts it back. The expected texts below are all written with a point.
    char teken = systeemdecimaalteken;
    void SetUp() override { systeemdecimaalteken = '.'; }
    void TearDown() override { systeemdecimaalteken = teken; }
};

TEST_F(Uitgewerkt, BinomialDefaultsRejectWithTheLeftPart)
{
    const QStringList p = uwparagrafen(binomiaalconclusie(uwbinomiaal()));
    // Fatal on purpose: the lines below index into the list.
    ASSERT_EQ(p.size(), 20);
    EXPECT_EQ(p[0], "Binomiale toets");
    EXPECT_EQ(p[2], "Onderwerp:   munt");
    EXPECT_EQ(p[5], QString::fromUtf8("Nulhypothese H0 : \u03c0 >= 0.5."));
    EXPECT_EQ(p[6], QString::fromUtf8("Alternatieve hypothese  H1 :  \u03c0 < 0.5"));
    EXPECT_EQ(p[7], "Aantal waarnemingen  n = 20");
    EXPECT_EQ(p[13], "Het waargenomen aantal is 5");
    // The observed 5 is the edge of the region X <= 5, and the edge itself counts as inside, so
    // the hypothesis is rejected.
    EXPECT_EQ(p[17], "wordt de nulhypothese verworpen.");
    EXPECT_EQ(p[19], QString::fromUtf8("Het kritieke gebied is  ( \u2190;5 ]"));
}

TEST_F(Uitgewerkt, CriticalRegionTextsPerPageAndPart)
{
    // The arrows are RTF codes here, because these texts are compared before they pass through a
    // document. In the tests that read a document back they appear as the character itself.
    const std::string l = rtfpijllinks, r = rtfpijlrechts;
    struct geval {
        std::string tekst, verwacht;
    };
    // For the binomial a missing part is a bound outside 0..n: with n = 20, a left bound of -1 or
    // a right bound of 21 drops that part, and {-1, 21} gives an empty text. The Poisson page has
    // its own two constants for this and writes "Leeg" when both parts are missing. The z and t
    // pages use ontbrekend. Spaces and brackets differ from page to page and are compared exactly.
    const geval gevallen[] = {
        {binomiaalgebiedtekst({5, 15}, 20), "( " + l + ";5] of [ 15;" + r + " >"},
        {binomiaalgebiedtekst({5, 21}, 20), "( " + l + ";5 ]"},
        {binomiaalgebiedtekst({-1, 15}, 20), "[15;" + r + " )"},
        {binomiaalgebiedtekst({-1, 21}, 20), ""},
        {poissongebiedtekst({0, 6}), "( " + l + ", 0 ] of [ 6," + r + ")"},
        {poissongebiedtekst({poissongeenonder, 4}), "[4," + r + " ) "},
        {poissongebiedtekst({3, poissongeenboven}), "( " + l + ", 3]"},
        // lambda0 = 1 left at 0.05: P(X = 0) = 0.368, no region at all.
        {poissongebiedtekst({}), "Leeg"},
        // norm.ppf(0.025) = -1.959964: mu0 = 6, SE = 1.
        {zgebiedtekst({6 - 1.959964L, 6 + 1.959964L}), "( " + l + " ; 4.04] of [7.96 ; " + r + ") "},
        {zgebiedtekst({ontbrekend, 7.644854L}), " [7.64 ;" + r + ")"},
        // norm.ppf(0.05) = -1.644854.
        {zgebiedtekst({6 - 1.644854L, ontbrekend}), " ( " + l + "; 4.36]"},
        {zgebiedtekst({}), ""},
        // t.ppf(0.05, 9) = -1.833113.
        {tgebiedtekst({-1.833113L, ontbrekend}), "( " + l + " ; -1.83]"},
        {tgebiedtekst({ontbrekend, 1.833113L}), "[1.83 ;" + r + " )"},
        // t.ppf(0.025, 9) = -2.262157.
        {tgebiedtekst({-2.262157L, 2.262157L}), "( " + l + " ; -2.26] of [2.26 ; " + r + " ) "},
        {tgebiedtekst({}), ""},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(g.tekst, g.verwacht);
}

TEST_F(Uitgewerkt, EachSideHasItsRelationsAndDecision)
{
    struct geval {
        int zijde;
        tbinomiaalkritiek kritiek;
        int32_t k;
        const char *nul, *alternatief, *besluit;
    };
    // The decision follows from k and the bounds: 6 lies just above 5, 15 is the right edge
    // itself, 16 lies beyond it, and 10 lies between 5 and 15.
    const geval gevallen[] = {
        {zijdelinks, {5, 21}, 6, "\u03c0 >= 0.5.", "\u03c0 < 0.5", "niet verworpen."},
        // sf(14) = 0.0207: X >= 15 right-sided.
        {zijderechts, {-1, 15}, 15, "\u03c0 <= 0.5.", "\u03c0 > 0.5", "verworpen."},
        {zijdetwee, {5, 15}, 16, "\u03c0 = 0.5.", "\u03c0 <> 0.5", "verworpen."},
        {zijdetwee, {5, 15}, 10, "\u03c0 = 0.5.", "\u03c0 <> 0.5", "niet verworpen."},
    };
    for (const geval& g : gevallen) {
        // A new copy for each case, so no side or bound is carried over from the one before.
        tbinomiaalconclusie c = uwbinomiaal();
        c.zijde = g.zijde;
        c.kritiek = g.kritiek;
        c.k = g.k;
        const QStringList p = uwparagrafen(binomiaalconclusie(c));
        EXPECT_TRUE(p[5].endsWith(QString::fromUtf8(g.nul))) << p[5].toStdString();
        EXPECT_TRUE(p[6].endsWith(QString::fromUtf8(g.alternatief))) << p[6].toStdString();
        // The whole line is compared, since "niet verworpen." also ends in "verworpen." and a
        // check on the ending would accept the opposite decision.
        EXPECT_EQ(p[17], QString::fromLatin1("wordt de nulhypothese ") + QString::fromLatin1(g.besluit));
    }
}

TEST_F(Uitgewerkt, WithoutCriticalValuesEveryConclusionEndsWithTheDecision)
{
    tbinomiaalconclusie b = uwbinomiaal();
    tpoissonconclusie p;
    p.lambda0 = "1";
    // No critical values at all, for the "Leeg" line checked at the end.
    p.kritiek = {};
    tzconclusie z;
    z.mu0 = "6";
    z.sigma = "2";
    z.n = 4;
    z.xgemwaarde = 8;
    z.standaardfout = 1;
    // Only a right part: the region starts at 7.644854 and the mean of 8 lies inside it.
    z.grenzen = {ontbrekend, 7.644854L};
    ttconclusie t;
    t.mu0 = "0";
    t.n = 10;
    t.t = 2.5L;
    t.grenzen = {ontbrekend, 1.833113L};
    for (bool aan : {true, false}) {
        // One flag for all four tests: with it the last line gives the critical region, without it
        // the decision comes last.
        b.kritiekewaarden = p.kritiekewaarden = z.kritiekewaarden = t.kritiekewaarden = aan;
        const QStringList lijsten[] = {uwparagrafen(binomiaalconclusie(b)), uwparagrafen(zconclusie(z)),
                                       uwparagrafen(tconclusie(t)), uwparagrafen(poissonconclusie(p))};
        for (const QStringList& l : lijsten) {
            if (aan) {
                EXPECT_TRUE(l.last().startsWith("Het kritieke gebied is ")) << l.last().toStdString();
            } else {
                EXPECT_TRUE(l.last().endsWith("nulhypothese verworpen.") ||
                            l.last().endsWith("nulhypothese niet verworpen."))
                    << l.last().toStdString();
            }
        }
        // An empty region still gets its line, with "Leeg" in place of the bounds.
        if (aan) {
            EXPECT_EQ(uwparagrafen(poissonconclusie(p)).last(), "Het kritieke gebied is  Leeg");
        }
    }
}

TEST_F(Uitgewerkt, ZAndTLinesCarryTheRootAndTheFormula)
{
    tzconclusie z;
    z.titel = "z-toets";
    z.mu0 = "6";
    z.sigma = "2";
    z.xgem = "8";
    z.n = 4;
    z.xgemwaarde = 8;
    // sigma / sqrt(n) = 2 / 2 = 1, which the line with the root must show as 1.00. The mean is
    // given twice, as the text xgem and as the number xgemwaarde, and the two must agree.
    z.standaardfout = 1;
    z.niveau = "0.05";
    z.zijde = zijderechts;
    z.grenzen = {ontbrekend, 7.644854L};  // 6 + norm.isf(0.05)
    const QStringList p = uwparagrafen(zconclusie(z));
    // n = 4 appears both as the last term X4 and as the divisor.
    EXPECT_EQ(p[11], "Toetsingsgrootheid  Xgem. = (X1+X2+X3+ ...... +X4)/4");
    EXPECT_EQ(p[13], QString::fromUtf8("µ =  6 en \u03c3 = 2/\u221a4 =1.00"));
    // 8 is above the bound 7.644854, so the hypothesis is rejected. The z conclusion has the level
    // and the decision on one line, where the t conclusion below has the decision on a line of its
    // own.
    EXPECT_EQ(p[19], "Bij een significantieniveau (alfa) van  0.05: wordt de nulhypothese verworpen.");

    ttconclusie t;
    t.mu0 = "5";
    t.s = "2";
    t.xgem = "6";
    t.n = 10;
    // 2 / sqrt(10) = 0.632456 and 1 / 0.632456 = 1.58114. That is below 1.833113, so the
    // hypothesis is not rejected.
    t.t = (6 - 5) / (2 / std::sqrt(10.0L));  // 1.58114
    t.grenzen = {ontbrekend, 1.833113L};      // t.isf(0.05, 9)
    t.zijde = zijderechts;
    const QStringList q = uwparagrafen(tconclusie(t));
    EXPECT_EQ(q[11], QString::fromUtf8("Toetsingsgrootheid t = (XGem. - 5)/( Stand.Afw. / \u221a10)"));
    // The degrees of freedom are n - 1 = 10 - 1.
    EXPECT_EQ(q[13], " student t verdeeld met 9 vrijheidsgraden");
    EXPECT_EQ(q[15], "Op grond van de waarnemingen is t = 1.58114");
    EXPECT_EQ(q[19], "wordt de nulhypothese niet verworpen.");
}

TEST_F(Uitgewerkt, PupilTextsReadBackVerbatimAndOpenNoField)
{
    // Each text holds something RTF could take as its own: backslashes, braces that close groups
    // too early, complete fields, paragraph commands, or characters outside ASCII.
    const char* const vijandig[] = {
        "C:\\map\\bestand", "{\\b vet}", "}}}{\\rtf1 nieuw",
        "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt klik}}", "\\par\\pard\\plain",
        "caf\xc3\xa9 \xe2\x82\xac 5 \xc3\xbc \xe2\x88\x9a", "{\\*\\fldinst SYMBOL 172}",
    };
    for (const char* s : vijandig) {
        tbinomiaalconclusie c = uwbinomiaal();
        // The same text goes into four fields, because each lands in a different line and has to
        // be escaped there.
        c.onderwerp = s;
        c.p0 = s;
        c.statistiek = s;
        c.niveau = s;
        // Kept beside the text, as the links and the italics are checked in the document after the
        // lines.
        QTextDocument doc;
        QStringList p = uwdocument(binomiaalconclusie(c), doc).split('\n');
        for (QString& r : p)
            r.chop(r.endsWith(' ') ? 1 : 0);
        // A paragraph command that got through would add lines, and a stray closing brace could
        // cut the rest off, so the count is checked before the lines.
        ASSERT_EQ(p.size(), 20) << s;
        const QString t = QString::fromUtf8(s);
        EXPECT_EQ(p[2], "Onderwerp:   " + t);
        EXPECT_EQ(p[5], QString::fromUtf8("Nulhypothese H0 : \u03c0 >= ") + t + ".");
        EXPECT_EQ(p[16], "Bij een significantieniveau (alfa) van  " + t);
        // The conclusion's own arrow must still work as a field next to the escaped text.
        EXPECT_EQ(p[19], QString::fromUtf8("Het kritieke gebied is  ( \u2190;5 ]"));
        // No link, and the subject in italics as the only text of its line.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_FALSE(it.fragment().charFormat().isAnchor()) << s;
        // Blocks and lines count alike, so block 2 is the subject line p[2].
        const QTextBlock onderwerp = doc.findBlockByNumber(2);
        EXPECT_TRUE(onderwerp.begin().fragment().charFormat().fontItalic());
    }
}
