// Formula scripts: every command over the fixture, the check's messages,
// and script files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/fileio.h"
#include "datasheet/formulecode.h"
#include "datasheet/script.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;
using strings = std::vector<std::string>;

namespace {
// Gives nullptr when the name is not found. The index is checked at both ends, so a result at or
// beyond Count() also counts as not found and is never used to read the list.
tvariabele* scriptvariabele(tsetup& d, const std::string& naam)
{
    const int i = d.variabelen->zoekvariabele(naam);
    return i >= 0 && i < d.variabelen->Count() ? d.variabelen->Items(i) : nullptr;
}
} // namespace

TEST(Formulescript, EveryCommandRunsOverTheFixture)
{
    tklas k;
    k.record(0)->meetellen = false;  // scripts change every record, selected or not
    // Commands are recognised in capitals and small letters, the name before the = may stand in
    // brackets or not, and blank lines are skipped. Lines run in order, so DELETE compares ages
    // that have already been raised by one. The two delete commands differ on missing values:
    // DELETE keeps Finn, whose age is missing, while deleteall removes Eva, whose length is
    // missing.
    const strings script = {
        "x2 = CREATEVAR(2,3,'kwadraat')",
        "x2 = [lengte]^2",
        "",
        "[dagen] = createvar(1,0,'dagen sinds 1-1-2000')",
        "dagen = TRANSFORMDATE([datum],2 , 36526 )",
        "leeftijd = [leeftijd] + 1",
        "DELETE([leeftijd] > 65)",
        "deleteall([lengte] > 190)",
    };
    tformulescript s;
    const tscriptuitkomst c = s.controleer(*k.d, script);
    ASSERT_TRUE(c.gelukt) << c.melding;
    // The check adds nothing yet.
    EXPECT_EQ(k.d->variabelen->Count(), 6);
    // The check creates the new variables in a working copy of the list: 6 plus x2 and dagen. That
    // is how later lines can refer to x2 while the data set itself still has 6.
    EXPECT_EQ(s.werkkopie()->Count(), 8);
    const tscriptuitkomst r = s.voeruit(*k.d, script, false);
    ASSERT_TRUE(r.gelukt) << r.melding;
    tsetup& d = *k.d;
    ASSERT_EQ(d.variabelen->Count(), 8);
    tvariabele* x2 = scriptvariabele(d, "x2");
    tvariabele* dagen = scriptvariabele(d, "dagen");
    ASSERT_TRUE(x2 && dagen);
    EXPECT_EQ(x2->soort, soortreal);
    EXPECT_EQ(x2->decimalen, 3);
    EXPECT_EQ(x2->commentaar, "kwadraat");
    EXPECT_EQ(dagen->soort, soortgeheel);
    // Kim (66) and Lars (70) are deleted; Daan (192.5) too, and Eva whose
    // missing length cannot be compared.
    EXPECT_EQ(k.namen(), (strings{"Anouk", "Bram", "Carmen", "Finn", "Gijs", "Hanna", "Iris", "Jesse"}));
    tvariabele* leeftijd = scriptvariabele(d, "leeftijd");
    // The indexes below count the eight records that are left, not the original twelve: 3 is Finn
    // here, since Daan and Eva are gone.
    auto geheel = [&](tvariabele* v, int i) { return d.personen->Items(i)->geefint(v->positie - 1); };
    EXPECT_EQ(geheel(leeftijd, 0), 16);  // excluded, still computed
    EXPECT_EQ(geheel(leeftijd, 3), ontbrekendint);
    EXPECT_EQ(d.personen->Items(1)->geefreal(x2->positie - 1), 181.0L * 181.0L);
    // The day number is the date's serial number minus the base plus 1, so the base date itself,
    // 36526, becomes 1 and the day before it 0.
    EXPECT_EQ(geheel(dagen, 0), 1);          // 01-01-2000
    EXPECT_EQ(geheel(dagen, 2), 0);          // 31-12-1999
    EXPECT_EQ(geheel(dagen, 3), ontbrekendint);  // 29-2-2023 is no date
    EXPECT_EQ(geheel(dagen, 4), -180);           // 4-7-1999: 36345 - 36526 + 1
    EXPECT_EQ(geheel(dagen, 6), 8826);       // 29-2-2024
    // The variable remembers the formula that filled it, without the name and the = sign.
    EXPECT_EQ(opgeslagenformule(*x2), "[lengte]^2");
}

TEST(Formulescript, CheckReportsTheFirstBadLineAndChangesNothing)
{
    struct geval {
        strings script;
        int regel;
        std::string melding;
    };
    const geval gevallen[] = {
        {{"leeftijd = 1", "lengte = 2", "lengte 3", "x = ", "y"}, 3, "Geen = in regel 3"},
        {{"[lengte = 2"}, 1, "Ontbrekende sluithaak ] in regel 1"},
        {{"n = CREATEVAR(3,1,'x')"}, 1, "Formule voor aanmaken nieuwe variabele niet goed\nProbeer met behulp van button"},
        {{"n = CREATEVAR(2,1,x)"}, 1, "Formule voor aanmaken nieuwe variabele niet goed\nProbeer met behulp van button"},
        {{"gewicht = 3"}, 1, "Onbekende variabele :gewicht ín regel 1"},
        {{"Recordnummer = 3"}, 1, "Onbekende variabele :Recordnummer ín regel 1"},
        {{"", "lengte = [lengte] +"}, 2, "Foute formule  [lengte] + ín regel 2"},
        {{"DELETE([x] > 3)"}, 1, "Foute formule ([x] > 3) ín regel 1"},
        {{"naam = 3"}, 1,
         "Variabele naam is geen getal: alleen kommagetallen, gehele getallen en categorieën kunnen worden berekend ín regel 1"},
        {{"lengte = CREATEVAR(2,1,'dubbel')"}, 1, "Variabele met deze naam bestaat al! (lengte) ín regel 1"},
        // Malformed date lines stop the check with their line, like other lines.
        {{"leeftijd = 1", "leeftijd = TRANSFORMDATE(datum, 2, 36526)"}, 2,
         "Foute datumtransformatie  TRANSFORMDATE(datum, 2, 36526) ín regel 2"},
        {{"leeftijd = TRANSFORMDATE([datum], 8, 36526)"}, 1,
         "Foute datumtransformatie  TRANSFORMDATE([datum], 8, 36526) ín regel 1"},
        {{"leeftijd = TRANSFORMDATE([dat], 2, 36526)"}, 1, "Onbekende variabele :dat ín regel 1"},
        {{"leeftijd = TRANSFORMDATE([lengte], 2, 36526)"}, 1, "Variabele lengte is geen tekstvariabele ín regel 1"},
        {{"leeftijd = TRANSFORMDATE([datum], 2)"}, 1, "Geen geheel getal ín regel 1"},
    };
    for (const geval& g : gevallen) {
        tklas k;
        k.d->gewijzigd = false;
        tformulescript s;
        const tscriptuitkomst u = s.controleer(*k.d, g.script);
        EXPECT_FALSE(u.gelukt) << g.melding;
        EXPECT_EQ(u.regel, g.regel) << g.melding;
        EXPECT_EQ(u.melding, g.melding);
        EXPECT_EQ(k.d->variabelen->Count(), 6);
        EXPECT_FALSE(k.d->gewijzigd);
        // A failed check leaves no working copy behind, so no half-built variable list can be
        // taken for a valid one.
        EXPECT_EQ(s.werkkopie(), nullptr);
    }
}

TEST(Formulescript, EmptyScriptDoesNotPassSilently)
{
    tklas k;
    tformulescript s;
    const tscriptuitkomst u = s.controleer(*k.d, {"", "  "});
    // A script of blank lines only fails without a message. Callers have to look at gelukt; an
    // empty melding does not mean success.
    EXPECT_FALSE(u.gelukt);
    EXPECT_TRUE(u.melding.empty());
}

TEST(Formulescript, NameBeginningWithDeleteIsADeleteLine)
{
    tklas k;
    tformulescript s;
    const tscriptuitkomst u = s.controleer(*k.d, {"deletes = 3"});
    EXPECT_FALSE(u.gelukt);
    // The first six letters are taken as the command and the rest, s = 3, as its condition. rfind
    // with position 0 tests only whether the message begins with this text.
    EXPECT_EQ(u.melding.rfind("Foute formule s = 3", 0), 0u);
}

TEST(Formulescript, RunWithoutCheckChecksFirstAndStopsAtAnError)
{
    tklas k;
    tformulescript s;
    // The first line is correct by itself, but the whole script is checked before any line runs,
    // so the age of record 0 stays 15 instead of becoming 1.
    const tscriptuitkomst u = s.voeruit(*k.d, {"leeftijd = 1", "onbekend = 2"}, false);
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(u.regel, 2);
    // The check failed, so nothing ran.
    EXPECT_EQ(k.record(0)->geefint(bouwer::o(k.leeftijd)), 15);
}

TEST(Formulescript, ExcludedRecordsKeepValuesOnlyWhenFormulasAreForTheSelection)
{
    tklas k;
    k.record(0)->meetellen = false;
    tformulescript s;
    // The last argument limits the formulas to the selected records. With false, as in the other
    // tests, the excluded ones are computed too.
    ASSERT_TRUE(s.voeruit(*k.d, {"leeftijd = 1"}, true).gelukt);
    EXPECT_EQ(k.record(0)->geefint(bouwer::o(k.leeftijd)), 15);
    EXPECT_EQ(k.record(1)->geefint(bouwer::o(k.leeftijd)), 1);
}

TEST(Formulescript, BuiltLinesParseBack)
{
    // The apostrophe is left out because the comment stands between single quotes in the line,
    // where it would end the text too early.
    EXPECT_EQ(createvarregel("x2", 2, 3, "it's"), "x2 = CREATEVAR(2,3,'its')");
    EXPECT_EQ(transformdateregel("d", "datum", 2, 36526), "d = TRANSFORMDATE([datum],2 , 36526 )");
    EXPECT_EQ(deleteregel("[x] > 3"), "DELETE([x] > 3)");
    tklas k;
    tformulescript s;
    const strings script = {createvarregel("nieuw", 16, 12, "cat"), transformdateregel("nieuw", "datum", 2, 36526),
                            deleteregel("[nieuw] < 1")};
    ASSERT_TRUE(s.voeruit(*k.d, script, false).gelukt);
    // Day numbers below 1 go (31-12-1999 and 4-7-1999); missing dates cannot be compared and stay.
    EXPECT_EQ(k.aantal(), 10);
    // The 12 decimals asked for are not refused by the script but brought down to 9.
    EXPECT_EQ(k.d->variabelen->Last()->decimalen, 9);
}

TEST(Formulescript, FilesRoundTripLineByLine)
{
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath("script.txt").toStdString();
    // The blank line and the spaces around DELETE are there on purpose: the file must give back
    // each line exactly, without trimming or skipping.
    const strings script = {"x2 = CREATEVAR(2,3,'kwadraat')", "", "x2 = [lengte]^2", "  DELETE([x2] > 4) ", "é = 1"};
    std::string melding;
    ASSERT_TRUE(bewaarscriptbestand(naam, script, melding)) << melding;
    // Latin text is written in the file code page.
    const MemoryStream bytes = leesbestand(naam);
    const std::string inhoud(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // One byte for é shows that the file is not UTF-8, and each line ends in a carriage return and
    // line feed. The space after the hexadecimal escape also ends it.
    EXPECT_NE(inhoud.find("\xE9 = 1\r\n"), std::string::npos);
    strings terug;
    ASSERT_TRUE(leesscriptbestand(naam, terug, melding));
    EXPECT_EQ(terug, script);
    // Text outside the code page is kept in UTF-8.
    const strings grieks = {"\u03b1 = 1", "b = 2"};
    // The same file is overwritten in another encoding. The reader is not told which one was used
    // and has to find out from the file itself.
    ASSERT_TRUE(bewaarscriptbestand(naam, grieks, melding));
    ASSERT_TRUE(leesscriptbestand(naam, terug, melding));
    EXPECT_EQ(terug, grieks);
    EXPECT_FALSE(leesscriptbestand(naam + ".niet", terug, melding));
    EXPECT_FALSE(melding.empty());
    // A failed read leaves the lines of the caller as they were.
    EXPECT_EQ(terug, grieks);
}
