// Text import: splitting lines, typing columns, encodings, and the files of
// tests/data/tekstimport.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/vars.h"
#include "datasheet/tekstimport.h"

namespace {

// The folder of the import fixtures, built from the QBX_TESTDATA macro that the build has to
// define. It ends in a slash, so the tests append a bare file name.
const std::string tekstimportmap = std::string(QBX_TESTDATA) + "/tekstimport/";

// Separators and quote characters travel together in the one string tekens, as in ";\"'\t". By
// default the first line holds names and "-" stands for missing. A test on data without a name row
// has to pass false, or its first record would be taken as names.
ttekstimportopties importopties(const std::string& tekens, bool namen = true, const std::string& ontbrekend = "-")
{
    ttekstimportopties o;
    o.scheidingstekens = tekens;
    o.namenrij = namen;
    o.ontbrekend = ontbrekend;
    return o;
}

// The cell as text: texts as they are, numbers plainly, missing as "*".
std::string importcel(const tsetup& d, int r, int v)
{
    const tvariabele& var = *d.variabelen->Items(v);
    const tpersoon* p = d.personen->Items(r);
    switch (var.soort) {
    case soortgeheel: {
        // positie counts from 1 and the record's accessors count from 0, hence the minus one here
        // and in the other branches.
        const int32_t w = p->geefint(var.positie - 1);
        // The missing mark is an ordinary int32_t value, so it has to be caught before to_string
        // or it would show up as a number.
        return w == ontbrekendint ? "*" : std::to_string(w);
    }
    case soortreal: {
        const ext x = p->geefreal(var.positie - 1);
        if (x == ontbrekend)
            return "*";
        char b[64];
        // Fifteen significant digits print 12345678901 in full and 3.25 without trailing zeros,
        // whatever decimals the column has. The L in the format is required because ext is a long
        // double.
        std::snprintf(b, sizeof b, "%.15Lg", x);
        return b;
    }
    default: {
        const std::string* t = p->geeftekst(var.positie - 1);
        // A null pointer and an empty string both come out as "", so a test that expects "" does
        // not tell a missing text from an empty one.
        return t ? *t : "";
    }
    }
}

// Cells come in data set order, not in the order of a display list. r counts records from 0 and
// leaves out the name row.
std::vector<std::string> importrij(const tsetup& d, int r)
{
    std::vector<std::string> uit;
    for (int v = 0; v < d.variabelen->Count(); ++v)
        uit.push_back(importcel(d, r, v));
    return uit;
}

std::vector<std::string> importnamen(const tsetup& d)
{
    std::vector<std::string> uit;
    for (const auto& v : d.variabelen->items())
        uit.push_back(v->naam);
    return uit;
}

std::vector<uint16_t> importsoorten(const tsetup& d)
{
    std::vector<uint16_t> uit;
    for (const auto& v : d.variabelen->items())
        uit.push_back(v->soort);
    return uit;
}

using tstrs = std::vector<std::string>;

} // namespace

// Blanks around a field are trimmed, so "1,2 , 3" gives 1, 2 and 3, while a blank inside "vrij
// veld" stays. Two tabs in a row enclose an empty field and a leading tab makes an empty first
// field, but a run of spaces counts as one separator and spaces at either end add no field.
TEST(Tekstimport, RegelsSplitsen)
{
    struct tgeval {
        const char* regel;
        const char* tekens;
        tstrs velden;
    };
    const tgeval gevallen[] = {
        {"a;;c", ";", {"a", "", "c"}},
        {"\"x;y\";\"z\"", ";\"'\t", {"x;y", "z"}},
        {"1,2 , 3", ",", {"1", "2", "3"}},
        {"a\tb\t\tc", "\t", {"a", "b", "", "c"}},
        {"\tb", "\t", {"", "b"}},
        {"1   2 3", " ", {"1", "2", "3"}},
        {"  een twee  ", " ", {"een", "twee"}},
        {"vrij veld;2", ";", {"vrij veld", "2"}},
        // RFC 4180: two quotes stand for one; a quote inside a field is text.
        {"\"zei \"\"ja\"\"\",2", ",\"", {"zei \"ja\"", "2"}},
        {"O'Brien;5", ";'\"", {"O'Brien", "5"}},
        {"'een;twee';3", ";'", {"een;twee", "3"}},
        // Text after the closing quote, up to the separator, is dropped.
        {"\"a\" rest;b", ";\"", {"a", "b"}},
        // Without a closing quote the field is the rest of the line.
        {"'open;veld", ";'", {"open;veld"}},
        {"\"\";x", ";\"", {"", "x"}},
    };
    for (const tgeval& g : gevallen)
        EXPECT_EQ(splitstekstregel(g.regel, g.tekens), g.velden) << g.regel;
}

// A column takes the narrowest kind that fits all its values: whole number, then decimal, then
// text.
TEST(Tekstimport, KolommenKrijgenHunSoort)
{
    // Each column drives one rule. komma mixes 2.5 and 3,25, so both decimal marks must be read;
    // tekst has a single letter, which keeps its 2 and 3 as text; leeg holds nothing but "-" and
    // an empty field, and ends up as a whole-number column of missing values.
    const std::string tekst =
        "heel;komma;tekst;leeg;groot;exp\n"
        "1;1;a;-;12345678901;1e-3\n"
        "2;2.5;2;-;2;2\n"
        "3;3,25;3;;3;3\n";
    const ttekstimportuitkomst u = importeertekst(tekst, importopties(";"));
    // Fatal on purpose, since the next line dereferences the setup; melding then tells why the
    // import failed.
    ASSERT_TRUE(u.setup) << u.melding;
    const tsetup& d = *u.setup;
    // A whole number an integer cell can't hold keeps its column decimal, as
    // does a column with 1E-3: neither loses a value.
    EXPECT_EQ(importsoorten(d), (std::vector<uint16_t>{soortgeheel, soortreal, soorttekst, soortgeheel, soortreal,
                                                        soortreal}));
    // The longest fraction in the column decides: 2.5 has one decimal and 3,25 has two, so the
    // column gets 2.
    EXPECT_EQ(d.variabelen->Items(1)->decimalen, 2);
    // Decimal because of its size alone; no value has a fraction, so no decimals are shown.
    EXPECT_EQ(d.variabelen->Items(4)->decimalen, 0);
    // Showing 1e-3 as 0.001 takes three decimals. The upper bound is left open.
    EXPECT_GE(d.variabelen->Items(5)->decimalen, 3);
    EXPECT_EQ(importrij(d, 0), (tstrs{"1", "1", "a", "*", "12345678901", "0.001"}));
    EXPECT_EQ(importrij(d, 2), (tstrs{"3", "3.25", "3", "*", "3", "3"}));
    EXPECT_EQ(d.personen->Count(), 3);
    EXPECT_TRUE(d.bestandsnaam.empty());

    // At the edge: 2147483647 is the integer cell's missing mark, so it and
    // anything beyond keep their column decimal; one less stays whole.
    struct tgrens {
        const char* getal;
        uint16_t soort;
    };
    // The whole-number range is symmetric: -2147483648 would fit an int32_t, yet it too makes the
    // column decimal.
    for (const tgrens g : {tgrens{"2147483646", soortgeheel}, tgrens{"2147483647", soortreal},
                           tgrens{"-2147483647", soortgeheel}, tgrens{"-2147483648", soortreal}}) {
        // One column with one record, so this value alone decides the kind.
        const ttekstimportuitkomst r = importeertekst(std::string("x\n") + g.getal + "\n", importopties(";"));
        ASSERT_TRUE(r.setup);
        EXPECT_EQ(r.setup->variabelen->Items(0)->soort, g.soort) << g.getal;
        EXPECT_EQ(importcel(*r.setup, 0, 0), g.getal);
    }
}

// The first line fixes the number of columns, here three, and later lines are fitted to it.
TEST(Tekstimport, ZonderNamenrijEnKorteEnLangeRegels)
{
    const ttekstimportuitkomst u = importeertekst("1 2 3\n4\n5 6 7 8\n", importopties(" ", false));
    ASSERT_TRUE(u.setup);
    const tsetup& d = *u.setup;
    EXPECT_EQ(importnamen(d), (tstrs{"V1", "V2", "V3"}));
    ASSERT_EQ(d.personen->Count(), 3);
    EXPECT_EQ(importrij(d, 0), (tstrs{"1", "2", "3"}));
    EXPECT_EQ(importrij(d, 1), (tstrs{"4", "*", "*"}));  // fewer fields: missing
    EXPECT_EQ(importrij(d, 2), (tstrs{"5", "6", "7"}));  // extra fields: left out, and counted
    // Only the 8 is dropped. weggelatenvelden counts fields and langeregels counts the lines they
    // came from, so the two differ once a line loses more than one field.
    EXPECT_EQ(u.weggelatenvelden, 1u);
    EXPECT_EQ(u.langeregels, 1u);
}

TEST(Tekstimport, FieldsPastTheColumnsAreCountedOnlyWhenTheyHoldSomething)
{
    struct tgeval {
        const char* tekst;
        const char* tekens;
        // velden is the number of non-empty fields beyond the last column, regels the number of
        // records with at least one such field. In the third case x, y and z make 3 fields over 2
        // records, and the short line "5" adds to neither.
        size_t velden, regels;
    };
    const tgeval gevallen[] = {
        {"a;b\n1;2\n", ";", 0, 0},
        {"a;b\n1;2;\n3;4;;\n", ";", 0, 0},          // empty fields carry nothing
        {"a;b\n1;2;x;y\n3;4;z\n5\n", ";", 3, 2},
        {"a,b\n1,2,\"c,d\",e\n", ",\"", 2, 1},      // a quoted field counts once
        {"a;b\n1;2;\"twee\nregels\"\n3;4\n", ";\"", 1, 1},  // and ends where it ends
    };
    for (const tgeval& g : gevallen) {
        const ttekstimportuitkomst u = importeertekst(g.tekst, importopties(g.tekens));
        ASSERT_TRUE(u.setup) << g.tekst;
        EXPECT_EQ(u.weggelatenvelden, g.velden) << g.tekst;
        EXPECT_EQ(u.langeregels, g.regels) << g.tekst;
        // rfind with start position 0 can match only at the beginning, so this is a prefix test:
        // the closing message begins the same way whether or not fields were dropped.
        EXPECT_EQ(tekstimportgereed(u).rfind("Importeren gereed", 0), 0u);
        // The bare message is reserved for an import that dropped nothing; with dropped fields the
        // text must go on after it.
        EXPECT_EQ(tekstimportgereed(u) == "Importeren gereed", g.velden == 0) << g.tekst;
    }
    // The quoted field over two lines is one record's field, not a record.
    EXPECT_EQ(importeertekst("a;b\n1;2;\"twee\nregels\"\n3;4\n", importopties(";\"")).setup->personen->Count(), 2);
}

TEST(Tekstimport, AFileThatIsNoTextIsRefused)
{
    // bytes is a std::string with an explicit length where NUL bytes occur, because a const char*
    // would end at the first one.
    struct tgeval {
        std::string bytes;
        bool tekst;
    };
    // Twenty lines of five bytes with two control characters each: 40 of the 104 bytes. A single
    // stray one, as in the form feed case below, does not refuse a file.
    std::string stuur = "a;b\n";
    for (int i = 0; i < 20; ++i)
        stuur += "1;\x02\x03\n";
    // The UTF-16 case has a NUL in every character and must still pass, so its mark has to be
    // honoured before NUL bytes lead to a refusal. The literals are split because an escape would
    // otherwise take in the character after it: \xFE followed by a, or \0 followed by 1.
    const tgeval gevallen[] = {
        {std::string("a;b\n1;2\0\n", 10), false},        // a NUL byte anywhere
        {std::string("PK\x03\x04\x14\0\0\0", 8), false},  // the start of a zip (.xlsx)
        {stuur, false},                                     // control characters throughout
        {"a;b\f\n1;2\x1A", true},                          // form feed and the old end mark are text
        {std::string("\xFF\xFE" "a\0;\0b\0\n\0" "1\0;\0" "2\0", 16), true},  // UTF-16 with its mark
    };
    for (const tgeval& g : gevallen) {
        const ttekstimportuitkomst u = importeertekst(g.bytes, importopties(";"));
        // The size identifies the failing case, since the bytes themselves may not be printable.
        EXPECT_EQ(u.setup != nullptr, g.tekst) << g.bytes.size();
        if (!g.tekst) {
            EXPECT_EQ(u.melding, tekstimportgeentekst);
        }
    }
}

// Two failures are kept apart: a text without any content, where blank lines and a lone byte-order
// mark count as nothing, and a text with names but no record below them.
TEST(Tekstimport, LeegBestandEnLegeNamen)
{
    // Nothing to import is a failed import, never an empty data set.
    const struct {
        const char* tekst;
        bool namenrij;
        const char* melding;
    } leeg[] = {
        {"", true, tekstimportleeg},
        {" \r\n\t\n", false, tekstimportleeg},
        {"\xEF\xBB\xBF\n", true, tekstimportleeg},
        {"a;b\r\n", true, tekstimportgeenrecords},
        {"a;b\r\n\r\n\r\n", true, tekstimportgeenrecords},
    };
    for (const auto& g : leeg) {
        SCOPED_TRACE(g.tekst);
        const ttekstimportuitkomst u = importeertekst(g.tekst, importopties(";", g.namenrij));
        EXPECT_EQ(u.setup, nullptr);
        EXPECT_EQ(u.melding, g.melding);
    }
    EXPECT_TRUE(importeertekst("a;b\r\n", importopties(";", false)).setup) << "one record without names";
    // Empty lines before the names are skipped, so the third line is the name row. The empty name
    // gets V plus its column number, counted from 1: V2 for the second column.
    const ttekstimportuitkomst u = importeertekst("\n\na;;c\n1;2;3\n", importopties(";"));
    ASSERT_TRUE(u.setup);
    EXPECT_EQ(importnamen(*u.setup), (tstrs{"a", "V2", "c"}));
}

TEST(Tekstimport, LangeTekstWordtAfgekapt)
{
    const std::string lang(5000, 'x');
    // The long value is 5000 letters and then a non-ASCII one. The result must be exactly
    // maxtekstimportlengte letters, so the cell is shortened and the import goes on instead of
    // failing.
    const ttekstimportuitkomst u = importeertekst("t\n" + lang + "é\n", importopties(";"));
    ASSERT_TRUE(u.setup);
    EXPECT_EQ(importcel(*u.setup, 0, 0), std::string(maxtekstimportlengte, 'x'));
}

TEST(Tekstimport, TeVeelKolommenWordtGeweigerd)
{
    // 20000 names and no record at all: the refusal must still be about the number of columns, so
    // that check cannot wait for the records.
    std::string regel;
    for (int i = 0; i < 20000; ++i)
        regel += "a;";
    const ttekstimportuitkomst u = importeertekst(regel + "\n", importopties(";"));
    EXPECT_FALSE(u.setup);
    EXPECT_NE(u.melding.find("kolommen"), std::string::npos);
}

TEST(Tekstimport, Coderingen)
{
    // All calls share this buffer, so nothing left in it by one case may show in the next.
    std::string opslag;
    // Valid UTF-8 stays, a byte-order mark goes, anything else is Windows-1252.
    EXPECT_EQ(tekstalsutf8("Zo\xC3\xAB", opslag), "Zo\xC3\xAB");
    EXPECT_EQ(tekstalsutf8("\xEF\xBB\xBFZo\xC3\xAB", opslag), "Zo\xC3\xAB");
    // \xEB followed by a space is no valid UTF-8 sequence, so the whole text is read as
    // Windows-1252: EB becomes C3 AB, and 80, the euro sign there, becomes E2 82 AC.
    EXPECT_EQ(tekstalsutf8("Zo\xEB \x80", opslag), "Zo\xC3\xAB \xE2\x82\xAC");
    // Overlong forms and surrogates are no UTF-8.
    EXPECT_EQ(tekstalsutf8("\xC0\xAF", opslag), "\xC3\x80\xC2\xAF");
    // Decoded as UTF-8 these bytes would be the surrogate U+D800. Read one by one as Windows-1252
    // they give three characters, of which the middle one is a no-break space.
    EXPECT_EQ(tekstalsutf8("\xED\xA0\x80", opslag), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    // UTF-16 with a mark, as spreadsheet programs save "Unicode text".
    EXPECT_EQ(tekstalsutf8(std::string("\xFF\xFE" "a\0\xEB\0", 6), opslag), "a\xC3\xAB");
    // The same two letters with the high byte first, announced by FE FF instead of FF FE. The
    // length of 6 keeps the NUL bytes in the string.
    EXPECT_EQ(tekstalsutf8(std::string("\xFE\xFF\0a\0\xEB", 6), opslag), "a\xC3\xAB");
}

TEST(Tekstimport, PuntkommaBestandInWindows1252)
{
    const ttekstimportuitkomst u =
        importeertekstbestand(tekstimportmap + "leerlingen_puntkomma.txt", importopties(";\"'\t"));
    ASSERT_TRUE(u.setup) << u.melding;
    const tsetup& d = *u.setup;
    EXPECT_EQ(importnamen(d), (tstrs{"naam", "klas", "cijfer", "opmerking"}));
    EXPECT_EQ(importsoorten(d), (std::vector<uint16_t>{soorttekst, soortgeheel, soortreal, soorttekst}));
    EXPECT_EQ(d.variabelen->Items(2)->decimalen, 2);
    ASSERT_EQ(d.personen->Count(), 3);  // the empty line is skipped
    // The separator inside the quoted name is text. In a text column "-" stays as it is, although
    // the same mark means missing in a numeric column.
    EXPECT_EQ(importrij(d, 0), (tstrs{"Jansen; Piet", "3", "7.5", "-"}));
    EXPECT_EQ(importrij(d, 1), (tstrs{"Zo\xC3\xAB", "1", "6.25", "goed"}));
    // The two kinds of nothing side by side: a missing number shows as "*", an empty text as "".
    EXPECT_EQ(importrij(d, 2), (tstrs{"Caf\xC3\xA9", "3", "*", ""}));
}

TEST(Tekstimport, KommaBestandMetAanhalingstekensVolgensRfc4180)
{
    const ttekstimportuitkomst u = importeertekstbestand(tekstimportmap + "leerlingen_komma.csv", importopties(",\""));
    ASSERT_TRUE(u.setup) << u.melding;
    const tsetup& d = *u.setup;
    EXPECT_EQ(importnamen(d), (tstrs{"naam", "lengte", "notitie"}));
    EXPECT_EQ(importsoorten(d), (std::vector<uint16_t>{soorttekst, soortreal, soorttekst}));
    ASSERT_EQ(d.personen->Count(), 3);
    // Doubled quotes come back as single ones, and the line end inside the quoted field belongs to
    // the value, so record 0 takes up two lines of the file.
    EXPECT_EQ(importrij(d, 0), (tstrs{"Ahmed \"Ace\" B.", "1.82", "twee\nregels"}));
    EXPECT_EQ(importrij(d, 1), (tstrs{"\xC3\x9Cmit", "1.7", ""}));
    // Windows-1252 has no Greek omega, so this name comes out right only when the file is decoded
    // as Unicode.
    EXPECT_EQ(importrij(d, 2), (tstrs{"\xCE\xA9mega", "*", "a,b"}));
}

TEST(Tekstimport, TabBestandMetLeegEersteVeld)
{
    const ttekstimportuitkomst u = importeertekstbestand(tekstimportmap + "metingen_tab.txt", importopties("\t"));
    ASSERT_TRUE(u.setup) << u.melding;
    const tsetup& d = *u.setup;
    EXPECT_EQ(importsoorten(d), (std::vector<uint16_t>{soortgeheel, soortgeheel, soorttekst}));
    // The empty field before the first tab must yield a missing value; dropping it would shift 12
    // into the first column.
    EXPECT_EQ(importrij(d, 0), (tstrs{"*", "12", "A"}));
    EXPECT_EQ(importrij(d, 1), (tstrs{"7", "*", "B"}));
    EXPECT_EQ(importrij(d, 2), (tstrs{"8", "14", ""}));
}

TEST(Tekstimport, SpatiesBestandZonderNamen)
{
    const ttekstimportuitkomst u =
        importeertekstbestand(tekstimportmap + "getallen_spaties.txt", importopties(" ", false));
    ASSERT_TRUE(u.setup) << u.melding;
    EXPECT_EQ(importnamen(*u.setup), (tstrs{"V1", "V2", "V3"}));
    EXPECT_EQ(importrij(*u.setup, 2), (tstrs{"7", "8", "9"}));
}

TEST(Tekstimport, OnleesbaarBestandEnAfbreken)
{
    const ttekstimportuitkomst weg = importeertekstbestand(tekstimportmap + "bestaat-niet.txt", importopties(";"));
    EXPECT_FALSE(weg.setup);
    // A file that cannot be opened is reported through melding, like other failed imports.
    EXPECT_EQ(weg.melding, tekstimportmislukt);
    // Long enough for the import to ask at least once whether to go on; a short text might finish
    // without asking.
    std::string groot = "a;b\n";
    for (int i = 0; i < 20000; ++i)
        groot += "1;2\n";
    int gevraagd = 0;
    const ttekstimportuitkomst af = importeertekst(groot, importopties(";"), [&gevraagd](double) {
        ++gevraagd;
        return false;
    });
    EXPECT_TRUE(af.afgebroken);
    EXPECT_FALSE(af.setup);
    // After the first false the callback is not asked again.
    EXPECT_EQ(gevraagd, 1);
}

TEST(Tekstimport, OudeMacRegeleinden)
{
    const ttekstimportuitkomst u = importeertekst("a;b\r1;2\r3;4\r", importopties(";"));
    ASSERT_TRUE(u.setup);
    // The carriage return at the end closes the last record and does not start a third one.
    ASSERT_EQ(u.setup->personen->Count(), 2);
    EXPECT_EQ(importrij(*u.setup, 1), (tstrs{"3", "4"}));
}

namespace {
// A text long enough to be imported in several parts at once. Column k turns
// decimal and column t text only near the end and in the middle, so the
// parts' column types must be merged; empty lines lie between the records.
std::string grotetekst(size_t regels, bool quootmetregeleinde)
{
    std::string t = "nr;x;naam;k;t\n\n";
    for (size_t i = 0; i < regels; ++i) {
        std::string naam = "n" + std::to_string(i % 13);
        // Only record 0 gets a name with a line end in it, so from there on line numbers and
        // record numbers no longer agree.
        if (i == 0 && quootmetregeleinde)
            naam = "\"twee\nregels\"";
        // With 150000 records this is record 149990, far from the start. regels must be at least
        // 10: below that the unsigned subtraction wraps and no record gets the 3,5.
        const std::string k = i == regels - 10 ? "3,5" : std::to_string(i % 10);
        // A single text among digits, at record 75000 of 150000, has to turn the whole column into
        // text, including the cells read before it.
        const std::string tt = i == regels / 2 ? "abc" : std::to_string(i % 7);
        t += std::to_string(i) + ";" + std::to_string(i) + ",25;" + naam + ";" + k + ";" + tt + "\n";
        if (i % 1000 == 999)
            t += "\n";
    }
    return t;
}
} // namespace

// Runs the same data with and without a quoted line end, since a cut between parts must fall
// between records and a line end alone does not prove that.
TEST(Tekstimport, GrootBestandInDelenGelijkAanRegelVoorRegel)
{
    const size_t regels = 150000;
    for (const bool quoot : {false, true}) {
        SCOPED_TRACE(quoot ? "veld over twee regels" : "een regel per record");
        const ttekstimportuitkomst u = importeertekst(grotetekst(regels, quoot), importopties(";\""));
        ASSERT_TRUE(u.setup) << u.melding;
        const tsetup& d = *u.setup;
        ASSERT_EQ(d.personen->Count(), static_cast<int>(regels));
        const tvarlist& v = *d.variabelen;
        EXPECT_EQ(v.Items(0)->soort, soortgeheel);
        EXPECT_EQ(v.Items(1)->soort, soortreal);
        EXPECT_EQ(v.Items(1)->decimalen, 2);
        EXPECT_EQ(v.Items(2)->soort, soorttekst);
        EXPECT_EQ(v.Items(3)->soort, soortreal);
        EXPECT_EQ(v.Items(3)->decimalen, 1);
        EXPECT_EQ(v.Items(4)->soort, soorttekst);
        size_t fout = 0;
        // Stops after five wrong records, so that one shifted record does not produce 150000
        // messages.
        for (size_t i = 0; i < regels && fout < 5; ++i) {
            // Rebuilt from the formulas in grotetekst, with a decimal point where the text has a
            // comma. Whole values in the decimal column k are expected without decimals because
            // importcel prints them so.
            const std::vector<std::string> verwacht = {
                std::to_string(i), std::to_string(i) + ".25",
                i == 0 && quoot ? "twee\nregels" : "n" + std::to_string(i % 13),
                i == regels - 10 ? "3.5" : std::to_string(i % 10),
                i == regels / 2 ? "abc" : std::to_string(i % 7)};
            const std::vector<std::string> rij = importrij(d, static_cast<int>(i));
            if (rij != verwacht) {
                ++fout;
                ADD_FAILURE() << "record " << i << ": " << testing::PrintToString(rij);
            }
        }
    }
}

TEST(Tekstimport, GrootBestandAfbreken)
{
    int gevraagd = 0;
    const ttekstimportuitkomst u = importeertekst(grotetekst(150000, false), importopties(";"), [&gevraagd](double) {
        ++gevraagd;
        return false;
    });
    EXPECT_TRUE(u.afgebroken);
    EXPECT_FALSE(u.setup);
    // Not exactly one, as in the smaller test: a text imported in parts may ask more than once
    // before the stop takes effect.
    EXPECT_GE(gevraagd, 1);
}
