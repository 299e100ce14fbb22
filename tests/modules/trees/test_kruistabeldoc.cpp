// The cross-table document: margins and checks, cell texts, colours,
// editing, the ".crs" document (fixtures laid out by
// tests/data/kruistabel/maakfixtures.py) and the JSON export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <iostream>

#include "core/fileio.h"
#include "modules/trees/kruistabeldoc.h"
#include "tests/bestandsbytes.h"
#include "tests/meldingvanger.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/output/uitvoerhulp.h"

using namespace kruistabelhulp;

namespace {

// Checks tvulmat from the outside: a table comes from Createvoorbeeld, tabel() or a fixture, is
// edited, formatted, saved or read back, and is compared with literal values. Counts are indexed
// from 1; column C + 1 holds the row totals, row R + 1 the column totals, and their corner the
// grand total. These margins are stored values, so a test that writes into aantallen directly
// leaves them stale until berekentotalen() runs. Fixtures go through leesfixture, where a refused
// document gives a null pointer and a message in fout. Locale, decimal sign and message catcher
// are held by local objects, so their scope decides which calls they cover.
std::unique_ptr<tvulmat> leesfixture(const std::string& naam, std::string& fout)
{
    MemoryStream s(leesbytes(fixture(naam)));
    return tvulmat::leesdocument(s, naam, fout);
}

// Flattens the inner cells row by row and leaves out the names' row and column 0 and the margins,
// so a 2 x 3 table compares directly with a list of six numbers.
std::vector<ext> binnencellen(const tvulmat& t)
{
    std::vector<ext> uit;
    for (int32_t i = 1; i <= t.R; ++i)
        for (int32_t j = 1; j <= t.C; ++j)
            uit.push_back(t.aantallen[i][j]);
    return uit;
}

} // namespace

TEST(Kruistabeldoc, ExampleTableHasItsMarginsAndIsWrittenAsTheLayoutSays)
{
    auto t = tvulmat::Createvoorbeeld();
    EXPECT_EQ(t->rijvariabele, "Sexe");
    EXPECT_EQ(t->kolomvariabele, "School");
    EXPECT_EQ(t->aantallen[1][3], 450);
    EXPECT_EQ(t->aantallen[2][3], 500);
    EXPECT_EQ(t->aantallen[3][1], 300);
    EXPECT_EQ(t->aantallen[3][2], 650);
    EXPECT_EQ(t->aantallen[3][3], 950);
    EXPECT_EQ(t->totaal, 950);
    // The maximum of the counts looks at the inner cells only; with the margins included it would
    // be 950.
    EXPECT_EQ(t->maxaantal, 400);
    EXPECT_EQ(t->maxrijtotaal, 500);
    EXPECT_EQ(t->maxkolomtotaal, 650);
    EXPECT_DOUBLE_EQ(double(t->maxrijaandeel), 0.8);         // 400 / 500
    // The largest share need not belong to the largest count: 400 / 650 is 0.615, while the
    // smaller cell 200 / 300 gives 0.667.
    EXPECT_DOUBLE_EQ(double(t->maxkolomaandeel), 200.0 / 300);
    EXPECT_FALSE(t->diagramvolgorde1);
    EXPECT_TRUE(t->diagramvolgorde2);
    // Field 3 holds sixteen -1 and the counts follow as 10-byte reals.
    EXPECT_EQ(t->alsstream().alsvector(), leesbytes(fixture("voorbeeld.crs")));
}

TEST(Kruistabeldoc, WriteReadWriteGivesTheSameBytes)
{
    // The halves and quarters are exact in binary, and the quotes and accents make the texts
    // longer in bytes than in characters or need care in the encoding.
    auto t = tabel({{0.5, 3}, {12.25, 0}, {7, 1}}, "Smaak \"zoet\"", "Caf\u00e9");
    t->rijnamen[2] = "cr\u00e8me br\u00fbl\u00e9e";
    t->gewisseld = true;
    t->toelichting = {"Eerste regel", "", "derde \u00e9"};
    const MemoryStream een = t->alsstream();
    MemoryStream lees = t->alsstream();
    // Reading has to start at the first byte, wherever the writing left the position.
    lees.seek(0);
    std::string fout;
    auto terug = tvulmat::leesdocument(lees, "x.crs", fout);
    ASSERT_TRUE(terug) << fout;
    // Comparing the bytes also covers stored fields that have no expectation of their own below.
    EXPECT_EQ(terug->alsstream().bytes(), een.bytes());
    EXPECT_EQ(terug->rijnamen, t->rijnamen);
    EXPECT_EQ(terug->kolomvariabele, "Caf\u00e9");
    EXPECT_EQ(terug->toelichting, t->toelichting);
    EXPECT_TRUE(terug->gewisseld);
    EXPECT_EQ(binnencellen(*terug), binnencellen(*t));
    // The grand total of three rows by two columns, which binnencellen leaves out.
    EXPECT_EQ(terug->aantallen[4][3], t->aantallen[4][3]);
    // The name is the one handed to leesdocument.
    EXPECT_EQ(terug->bestandsnaam, "x.crs");
}

TEST(Kruistabeldoc, OlderLayoutAndVersionsOneAndThreeRead)
{
    // One fixture with what must come out of it; cellen is in the order of binnencellen, and
    // rijtotalen starts at row 1.
    struct geval {
        const char* bestand;
        std::vector<ext> cellen;
        std::vector<ext> rijtotalen;
        std::string rijvariabele, kolomvariabele, eersterij;
        bool gewisseld;
    };
    const geval gevallen[] = {
        // Ends after the swapped flag: no variable names, the integer
        // counts, the wrong margins of the file recomputed.
        {"oud.crs", {3, 1, 4, 1, 5, 9}, {8, 15}, "", "", "caf\u00e9", true},
        // Version 1 keeps the integer counts.
        {"versie1.crs", {7, 0, 2, 6, 5, 5}, {7, 8, 10}, "Rij \u00e9\u00e9n", "Kolom", "a", false},
        // Version 3 reads the extended counts like version 2.
        {"versie3.crs", {0.5, 1.5, 10, 20}, {2, 30}, "X", "", "x", false},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        std::string fout;
        auto t = leesfixture(g.bestand, fout);
        ASSERT_TRUE(t) << fout;
        EXPECT_EQ(binnencellen(*t), g.cellen);
        // The list counts from 0 and the rows from 1, so entry i belongs to row i + 1. For oud.crs
        // 3 + 1 + 4 = 8 and 1 + 5 + 9 = 15.
        for (size_t i = 0; i < g.rijtotalen.size(); ++i)
            EXPECT_EQ(t->aantallen[i + 1][t->C + 1], g.rijtotalen[i]);
        // The two corner checks compare the grand total with the column totals and with the row
        // totals, so they hold only if the margins agree with each other.
        EXPECT_TRUE(t->rijcontrole[t->R + 1] && t->kolomcontrole[t->C + 1]);
        EXPECT_EQ(t->rijvariabele, g.rijvariabele);
        EXPECT_EQ(t->kolomvariabele, g.kolomvariabele);
        EXPECT_EQ(t->rijnamen[1], g.eersterij);
        EXPECT_EQ(t->gewisseld, g.gewisseld);
        EXPECT_FALSE(t->diagramvolgorde1);
        EXPECT_TRUE(t->diagramvolgorde2);
    }
}

TEST(Kruistabeldoc, DamagedDocumentsAreRefusedWithAMessage)
{
    for (const char* naam : {"kapot_afgebroken.crs", "kapot_zesrijen.crs", "kapot_nulkolommen.crs",
                             "kapot_lijst.crs", "kapot_namen.crs", "kapot_nan.crs", "kapot_tekst.crs"}) {
        SCOPED_TRACE(naam);
        std::string fout;
        EXPECT_FALSE(leesfixture(naam, fout));
        // Each kind of damage gives the same sentence, with the name as passed in and not the full
        // path of the fixture.
        EXPECT_EQ(fout, std::string("Het bestand ") + naam + " is beschadigd of is geen kruistabel; het is niet gelezen");
    }
    // Over a table: a refused stream leaves it as it was.
    auto t = tvulmat::Createvoorbeeld();
    const MemoryStream voor = t->alsstream();
    MemoryStream s(leesbytes(fixture("kapot_nan.crs")));
    // leesstream reports a refusal by throwing, where leesdocument returns null. A reader that
    // filled the table while still parsing would fail the byte comparison that follows.
    EXPECT_THROW(t->leesstream(s), std::exception);
    EXPECT_EQ(t->alsstream().bytes(), voor.bytes());

    std::string fout;
    // A missing file takes the same route of null and a message, but the wording is left open
    // here.
    EXPECT_FALSE(tvulmat::laad(fixture("bestaat_niet.crs"), fout));
    EXPECT_FALSE(fout.empty());
}

TEST(Kruistabeldoc, MarginChecksAllowOneHundredThousandth)
{
    auto t = tabel({{1, 2}, {3, 4}});
    // Row total 1 becomes 3.00001 against a sum of 3, just at the tolerance, and column total 2
    // becomes 5.99998 against 6, twice the tolerance.
    t->aantallen[1][3] += 0.00001L;
    t->aantallen[3][2] -= 0.00002L;
    t->controleertotalen();
    EXPECT_TRUE(t->rijcontrole[1]);
    EXPECT_FALSE(t->kolomcontrole[2]);
    EXPECT_TRUE(t->rijcontrole[2] && t->kolomcontrole[1]);
    // The grand total against the sum of the column totals, and of the row totals.
    EXPECT_FALSE(t->rijcontrole[3]);
    EXPECT_TRUE(t->kolomcontrole[3]);
    // Sums the margins again from the untouched inner cells, which wipes out both deviations.
    t->berekentotalen();
    t->controleertotalen();
    EXPECT_TRUE(t->rijcontrole[3] && t->kolomcontrole[2]);
}

// Percentages as R's prop.table gives them, here computed with numpy:
// m / sum(m), m / rowSums(m), m / colSums(m), times 100, "%.2f".
TEST(Kruistabeldoc, CellTextsInTheFourModes)
{
    // Must be a named object: a temporary would be gone before the first celtekst call, and the
    // expected texts all have a point.
    const tpuntteken punt;
    // The cases below keep bare pointers to these tables, so the tables have to live until the
    // loop is done.
    const auto& [voorbeeld, dv, vv] = tdrietabellen();
    // rij and kolom are places in the grid as displayed: 0 is the heading and one past the last
    // category is the total. With gewisseld the grid row is a column category.
    struct geval {
        const tvulmat* t;
        int32_t rij, kolom;
        bool gewisseld;
        int32_t modus;
        const char* tekst;
    };
    // In the example, cell (1, 2) holds 250: as a row percentage 250 / 450 = 55.56. Swapped, the
    // same cell stands at (2, 1), where its grid row is HAVO, so the row percentage is 250 / 650 =
    // 38.46 and the column percentage 250 / 450. An empty row gives 0.00 % by column, because that
    // column's total is not zero.
    const geval gevallen[] = {
        {voorbeeld.get(), 0, 0, false, kruisaantallen, ""},
        {voorbeeld.get(), 0, 1, false, kruisaantallen, "VWO"},
        {voorbeeld.get(), 0, 3, false, kruisaantallen, "Totaal"},
        {voorbeeld.get(), 2, 0, false, kruisaantallen, "Jongen"},
        {voorbeeld.get(), 3, 0, false, kruisaantallen, "Totaal"},
        {voorbeeld.get(), 1, 2, false, kruisaantallen, "250"},
        {voorbeeld.get(), 3, 3, false, kruisaantallen, "950"},
        {voorbeeld.get(), 1, 1, false, kruistotaalprocenten, "21.05 %"},
        {voorbeeld.get(), 2, 2, false, kruistotaalprocenten, "42.11 %"},
        {voorbeeld.get(), 1, 2, false, kruisrijprocenten, "55.56 %"},
        {voorbeeld.get(), 2, 1, false, kruiskolomprocenten, "33.33 %"},
        {voorbeeld.get(), 1, 3, false, kruisrijprocenten, "100.00 %"},
        {voorbeeld.get(), 3, 2, false, kruisrijprocenten, "68.42 %"},
        // Swapped: the grid is transposed and row percentages stay those of the grid's rows.
        {voorbeeld.get(), 0, 1, true, kruisaantallen, "Meisje"},
        {voorbeeld.get(), 1, 0, true, kruisaantallen, "VWO"},
        {voorbeeld.get(), 2, 1, true, kruisaantallen, "250"},
        {voorbeeld.get(), 2, 1, true, kruisrijprocenten, "38.46 %"},
        {voorbeeld.get(), 2, 1, true, kruiskolomprocenten, "55.56 %"},
        {voorbeeld.get(), 1, 3, true, kruisrijprocenten, "100.00 %"},
        {dv.get(), 2, 3, false, kruistotaalprocenten, "18.42 %"},
        {dv.get(), 2, 3, false, kruisrijprocenten, "51.85 %"},
        {dv.get(), 2, 3, false, kruiskolomprocenten, "87.50 %"},
        {dv.get(), 3, 4, false, kruiskolomprocenten, "52.63 %"},
        {dv.get(), 4, 2, true, kruisrijprocenten, "5.26 %"},
        {dv.get(), 1, 3, true, kruiskolomprocenten, "25.00 %"},
        {vv.get(), 4, 5, false, kruistotaalprocenten, "16.67 %"},
        {vv.get(), 5, 3, false, kruisrijprocenten, "54.55 %"},
        {vv.get(), 4, 1, false, kruiskolomprocenten, "58.33 %"},
        // The empty row: no divisor, no number.
        {vv.get(), 3, 2, false, kruisrijprocenten, " %"},
        {vv.get(), 3, 6, false, kruisrijprocenten, " %"},
        {vv.get(), 3, 2, false, kruiskolomprocenten, "0.00 %"},
        {vv.get(), 2, 3, true, kruiskolomprocenten, " %"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.rij) + "," + std::to_string(g.kolom) + " modus " + std::to_string(g.modus));
        EXPECT_EQ(g.t->celtekst(g.rij, g.kolom, g.gewisseld, g.modus), g.tekst);
    }
}

TEST(Kruistabeldoc, PercentagesTakeTheDecimalSignOfTheSettings)
{
    const tpuntteken komma(',');
    // The same 200 / 950 as in the test of the four modes; only the sign differs.
    EXPECT_EQ(tvulmat::Createvoorbeeld()->celtekst(1, 1, false, kruistotaalprocenten), "21,05 %");
}

TEST(Kruistabeldoc, CountsRoundHalfToEvenAndStayInRange)
{
    // 1e30 does not fit in 32 bits, and converting such a value to an integer is undefined in C++,
    // so the limits have to be applied before the conversion.
    auto t = tabel({{2.5, 3.5}, {1e30L, -1e30L}});
    EXPECT_EQ(t->geefaantal(1, 1, false), 2);
    EXPECT_EQ(t->geefaantal(1, 2, false), 4);
    EXPECT_EQ(t->geefaantal(2, 1, false), INT32_MAX);
    EXPECT_EQ(t->geefaantal(2, 2, false), INT32_MIN);
    // An index of -1 asks for the margin in that direction.
    EXPECT_EQ(t->geefaantal(1, -1, false), 6);   // row total 6
    EXPECT_EQ(t->geefaantal(-1, 1, true), 6);    // swapped: a = -1 is the row total of row b
    EXPECT_EQ(t->geefaantal(2, 1, true), 4);     // swapped: column 2, row 1
    // Indices outside the table give 0 instead of reading past the arrays.
    EXPECT_EQ(t->geefaantal(9, 9, false), 0);
}

TEST(Kruistabeldoc, TileColoursSpreadOverTheFamiliesAndFollowTheCells)
{
    // All counts are equal, so the four different colours can only come from the cells' positions.
    auto t = tabel({{1, 1}, {1, 1}});
    EXPECT_EQ(t->geefkleur(1, 1, false), 0xFFFF00u);
    EXPECT_EQ(t->geefkleur(1, 2, false), 0xFF0000u);
    EXPECT_EQ(t->geefkleur(2, 1, false), 0x00FF00u);
    EXPECT_EQ(t->geefkleur(2, 2, false), 0x008000u);
    // Swapped, (column a, row b) is the same cell and keeps its colour.
    EXPECT_EQ(t->geefkleur(2, 1, true), t->geefkleur(1, 2, false));
    // Three rows: families 0, 2, 4; four columns: shades 1..4; five keep their index.
    auto dv = tabel(drievier);
    EXPECT_EQ(dv->geefkleur(2, 1, false), 0x6060FFu);
    // The last row and last column of this 3 x 4 table get the same colour as those of the 2 x 2
    // table above: smaller tables are spread over the whole range and do not just take its first
    // part.
    EXPECT_EQ(dv->geefkleur(3, 4, false), 0x008000u);
    EXPECT_EQ(dv->geefkleur(1, 1, false), 0xFFBF00u);
    auto vv = tabel(vijfvijf);
    EXPECT_EQ(vv->geefkleur(2, 3, false), 0x0080C0u);
    EXPECT_EQ(vv->geefkleur(4, 5, false), 0x800080u);
    EXPECT_EQ(vv->geefkleur(4, 4, false), 0xA020A0u);
}

TEST(Kruistabeldoc, CategoriesAreAddedBeforeTheTotalsAndAtMostFive)
{
    auto t = tvulmat::Createvoorbeeld();
    // The argument is the position of the new category, so C + 1 puts it where the totals stood
    // and moves them up by one.
    ASSERT_TRUE(t->voegkolomtoe(t->C + 1));
    EXPECT_EQ(t->C, 3);
    // The first and last names are fillers at index 0 and at the totals; the list keeps C + 2
    // entries, as do the checks.
    EXPECT_EQ(t->kolomnamen, (tstrings{"A0", "VWO", "HAVO", "?", "A3"}));
    EXPECT_EQ(t->aantallen[1][3], 0);
    EXPECT_EQ(t->aantallen[1][4], 450);
    EXPECT_EQ(t->kolomcontrole.size(), 5u);
    ASSERT_TRUE(t->voegrijtoe(t->R + 1));
    EXPECT_EQ(t->rijnamen[3], "?");
    // New categories hold zeros, so the grand total moves to the new corner without changing.
    EXPECT_EQ(t->aantallen[4][4], 950);
    EXPECT_TRUE(t->voegkolomtoe(t->C + 1));
    EXPECT_TRUE(t->voegkolomtoe(t->C + 1));
    EXPECT_FALSE(t->voegkolomtoe(t->C + 1));  // a sixth
    EXPECT_EQ(t->C, 5);

    // R drops with each removal, so the same call first takes "?" and then "Jongen".
    ASSERT_TRUE(t->verwijderrij(t->R));
    ASSERT_TRUE(t->verwijderrij(t->R));
    EXPECT_EQ(t->rijnamen, (tstrings{"B0", "Meisje", "B3"}));
    // With one row left the column totals stand in row 2, and the total there has fallen from 950
    // to the 450 of "Meisje".
    EXPECT_EQ(t->aantallen[2][t->C + 1], 450);
    EXPECT_FALSE(t->verwijderrij(t->R));  // not below one category
}

TEST(Kruistabeldoc, JsonOfTheExample)
{
    // The words start with the title, made of both variable names joined by " en ", then each name
    // apart, the row categories and the column categories. Margins are not exported, and lines end
    // in CR LF.
    const std::string verwacht =
        "{\"app\": \"crosstabs\",\"words\": [\r\n"
        "[\"Sexe en School\" ],\r\n"
        "[\"Sexe\" ],\r\n"
        "[\"School\" ],\r\n"
        "[\"Meisje\"],[\"Jongen\"],\r\n"
        "[\"VWO\"],[\"HAVO\"]\r\n"
        "],\r\n"
        " \"info\": [  \"Informatie over deze tabel\"],\r\n"
        "\"numberrows\": 2,\r\n"
        "\"numbercols\": 2,\r\n"
        "\"content\":[\r\n"
        "[200,250],\r\n"
        "[100,400]\r\n"
        "]}\r\n";
    EXPECT_EQ(tvulmat::Createvoorbeeld()->alsjson(), verwacht);
}

namespace {

// Switches LC_NUMERIC to Dutch (a comma as decimal sign) for its lifetime:
// the system's locale, else one compiled once with localedef into the temp
// folder. `actief` says whether either worked.
struct kruis_nederlandslocale {
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // pointer it returned.
    std::string oud = std::setlocale(LC_NUMERIC, nullptr);
    bool actief = false;
    kruis_nederlandslocale()
    {
        actief = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8") != nullptr;
        if (actief)
            return;
        const QString map = QDir::temp().filePath(QStringLiteral("quibex-locale"));
        const QString doel = map + QStringLiteral("/nl_NL.UTF-8");
        // The folder is kept between runs, so localedef is needed only when this file is absent.
        if (!QFileInfo::exists(doel + QStringLiteral("/LC_NUMERIC"))) {
            // Into a folder of its own first, so a parallel run never sees half a locale.
            QDir().mkpath(map);
            QTemporaryDir tijdelijk(map + QStringLiteral("/bouw-XXXXXX"));
            QProcess p;
            p.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("nl_NL"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     tijdelijk.path() + QStringLiteral("/nl")});
            if (!p.waitForFinished(60000))
                return;
            // If a parallel run was first, this rename fails and does no harm: the setlocale below
            // then finds the locale that the other run put there.
            QDir().rename(tijdelijk.path() + QStringLiteral("/nl"), doel);
        }
        const QByteArray vorig = qgetenv("LOCPATH");
        // The C library looks in LOCPATH while setlocale runs, so the variable is set just for
        // that call and then put back for later calls and child processes.
        qputenv("LOCPATH", map.toLocal8Bit());
        actief = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8") != nullptr;
        // qgetenv gives an empty array for an unset variable as well as for an empty one; both end
        // up unset.
        if (vorig.isEmpty())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", vorig);
    }
    ~kruis_nederlandslocale() { std::setlocale(LC_NUMERIC, oud.c_str()); }
};

} // namespace

// Names with quotes, backslashes, a tab and accents, one column and a half
// count, saved under a comma as decimal sign in the settings and in the C
// locale, read back by Python's json module.
TEST(Kruistabeldoc, JsonEscapesNamesAndWritesCountsWithAPoint)
{
    tmeldingvanger meldingen;
    const tpuntteken komma(',');
    auto t = tabel({{0.5}, {1234567}, {0.1}}, "\"A\\B\"", "\u00e9t\u00e9");
    t->rijnamen[2] = "r\u00f6w \"2\"\\";
    t->kolomnamen[1] = "tab\there";
    QTemporaryDir map;
    const std::string naam = map.path().toStdString() + "/t.json";
    {
        // Lives in a block of its own, so the old locale is back before the file is checked; an
        // ASSERT that leaves the test early restores it too.
        const kruis_nederlandslocale nl;
        if (nl.actief) {
            char buf[16];
            // printf formatting follows LC_NUMERIC, which makes it a direct probe of the decimal
            // sign.
            std::snprintf(buf, sizeof buf, "%.1f", 0.5);
            ASSERT_STREQ(buf, "0,5");  // the locale is really in force
        } else {
            std::cout << "[ NOTE     ] no Dutch locale: written in the C locale only\n";
        }
        ASSERT_TRUE(t->naarjson(naam));
    }
    EXPECT_TRUE(meldingen.teksten.empty());
    const std::string json = leesalles(QString::fromStdString(naam)).toStdString();
    EXPECT_NE(json.find("[\"tab\\there\"]\r\n"), std::string::npos);  // the one column, no comma
    // 0.1 has no exact binary form, so this also guards against a tail of digits, and 1234567
    // against an exponent.
    EXPECT_NE(json.find("[0.5],\r\n[1234567],\r\n[0.1]\r\n"), std::string::npos);

    // Placed after the text checks, so those still run on a machine without Python.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no /usr/bin/python3";
    QProcess python;
    // The path travels as an argument and not inside the script, so it needs no quoting;
    // ensure_ascii keeps the output independent of the console's encoding.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys\n"
                                 "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                 "print(json.dumps([[w[0] for w in d['words']], d['numberrows'], d['numbercols'], "
                                 "d['content']], ensure_ascii=True))"),
                  QString::fromStdString(naam)});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString() << "\n" << json;
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(),
              R"([["\"A\\B\" en \u00e9t\u00e9", "\"A\\B\"", "\u00e9t\u00e9", "r1", "r\u00f6w \"2\"\\", "r3", )"
              R"("tab\there"], 3, 1, [[0.5], [1234567], [0.1]]])");
}

TEST(Kruistabeldoc, AFailedSaveSaysSo)
{
    tmeldingvanger meldingen;
    QTemporaryDir map;
    // The folders in between do not exist, so the file cannot be created.
    const std::string naam = map.path().toStdString() + "/geen/map/t.crs";
    auto t = tvulmat::Createvoorbeeld();
    EXPECT_FALSE(t->bewaar(naam));
    EXPECT_FALSE(t->naarjson(map.path().toStdString() + "/geen/map/t.json"));
    // One message for each failed save, in the order of the calls.
    ASSERT_EQ(meldingen.teksten.size(), 2u);
    // rfind with position 0 tests only the start of the text, which leaves the reason after it
    // free.
    EXPECT_EQ(meldingen.teksten[0].rfind("Het bestand " + naam + " is niet bewaard", 0), 0u);

    const std::string goed = map.path().toStdString() + "/t.crs";
    ASSERT_TRUE(t->bewaar(goed));
    std::string fout;
    auto terug = tvulmat::laad(goed, fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->bestandsnaam, goed);
    EXPECT_EQ(terug->alsstream().bytes(), t->alsstream().bytes());
}
