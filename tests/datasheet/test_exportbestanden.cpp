// The JSON and the tab-separated text export of a data set with every type
// and missing values.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/streamtext.h"
#include "datasheet/jsonexport.h"
#include "datasheet/tekstexport.h"
#include "tests/core/datasetbouwer.h"

namespace {

// Every type, two records; the second holds the missing values.
struct talletypen {
    tsetup d;
    // This order fixes the field names in the JSON export, Var1 to Var7, and the column order in
    // the text export. leeg is a multipoint variable without options and gets no value in either
    // record.
    tvariabele *naam, *score, *cijfer, *hobby, *geslacht, *memo, *leeg;
    // Quotes, both slashes, a line break, a tab, a control character and letters outside ASCII,
    // each of which needs care in JSON or in a tab-separated line. The bytes are UTF-8: the euro
    // sign takes three and the e with diaeresis two.
    const std::string lastig = "zei \"hoi\" / C:\\map\n\tklaar \xE2\x82\xAC Zo\xC3\xAB \x01";
    talletypen()
    {
        naam = bouwer::voegtoe(d, "Naam", soorttekst);
        score = bouwer::voegtoe(d, "Score", soortgeheel);
        score->decimalen = 3;  // a stray value the JSON export must leave alone
        cijfer = bouwer::voegtoe(d, "Cijfer", soortreal);
        cijfer->decimalen = 2;
        cijfer->commentaar = "Het \"eind\"cijfer";
        hobby = bouwer::voegtoe(d, "hobby", soortmultipunt);
        hobby->indeling->opties->Add(std::make_unique<tmultipunt>('A', "sport"));
        hobby->indeling->opties->Add(std::make_unique<tmultipunt>('B', "muziek"));
        hobby->indeling->opties->Add(std::make_unique<tmultipunt>('C', "lezen"));
        geslacht = bouwer::categorie(d, "Geslacht", {"man", "vrouw"});
        memo = bouwer::voegtoe(d, "Memo", soortmemo);
        leeg = bouwer::voegtoe(d, "Leeg", soortmultipunt);
        tpersoon* p = d.voegrecordtoe();
        p->zettekst(bouwer::o(naam), std::string("Jan"));
        p->zetint(bouwer::o(score), 7);
        p->zetreal(bouwer::o(cijfer), 3.5L);
        tset64 s = 0;
        tekstnaarset("AC", s);
        p->zetset(bouwer::o(hobby), s);
        p->zetint(bouwer::o(geslacht), 1);
        p->zettekst(bouwer::o(memo), lastig);
        d.voegrecordtoe();  // every value missing
    }
};

// Splits at CR LF only, so a lone line feed inside a value would stay in its line. After the loop
// b stands just past the last CR LF, which must be the end of the text. The returned lines don't
// contain the line ends.
std::vector<std::string> exportregels(const std::string& t)
{
    std::vector<std::string> r;
    size_t b = 0;
    for (size_t e; (e = t.find("\r\n", b)) != std::string::npos; b = e + 2)
        r.push_back(t.substr(b, e - b));
    EXPECT_EQ(b, t.size()) << "the last line ends with CR LF";
    return r;
}

} // namespace

TEST(JsonExport, IsGeldigeJsonMetDeVelden)
{
    // The decimal comma is active on purpose: the export must still write 3.50, as a comma would
    // break the JSON number.
    bouwer::Decimaalteken komma(',');
    talletypen a;
    a.geslacht->toonlabels = true;
    const std::string json = jsonexport(a.d);
    QJsonParseError fout;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &fout);
    // ASSERT, because the checks below read the parsed document and would mean nothing after a
    // parse error.
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << fout.errorString().toStdString() << "\n" << json;
    const QJsonObject o = doc.object();
    EXPECT_EQ(o.value("aantalGroepen").toInt(), 1);
    const QJsonArray vars = o.value("variabelen").toArray();
    ASSERT_EQ(vars.size(), 7);
    const QJsonObject cijfer = vars[2].toObject();
    EXPECT_EQ(cijfer.value("headerName").toString(), "Cijfer");
    EXPECT_EQ(cijfer.value("field").toString(), "Var3");
    EXPECT_EQ(cijfer.value("type").toInt(), 2);
    // The default true makes a missing or non-boolean field fail here instead of passing as false.
    EXPECT_FALSE(cijfer.value("extremabepaald").toBool(true));
    EXPECT_EQ(cijfer.value("comment").toString().toStdString(), "Het \"eind\"cijfer");
    EXPECT_EQ(cijfer.value("kommagetal").toInt(), 2);
    EXPECT_TRUE(cijfer.value("titellist").toArray().isEmpty());
    // The stray 3 decimals of Score are written as 0, since an integer has none.
    EXPECT_EQ(vars[1].toObject().value("kommagetal").toInt(), 0);
    const QJsonArray labels = vars[4].toObject().value("labels").toArray();
    ASSERT_EQ(labels.size(), 2);
    // Each label is a pair of code and text, with the code first.
    EXPECT_EQ(labels[1].toArray()[0].toInt(), 2);
    EXPECT_EQ(labels[1].toArray()[1].toString(), "vrouw");
    const QJsonArray opties = vars[3].toObject().value("multipuntlist").toArray();
    ASSERT_EQ(opties.size(), 3);
    EXPECT_EQ(opties[2].toArray()[0].toString(), "C");
    EXPECT_EQ(opties[2].toArray()[1].toString(), "lezen");
    EXPECT_FALSE(vars[0].toObject().contains("labels"));

    const QJsonArray data = o.value("data").toArray();
    ASSERT_EQ(data.size(), 2);
    const QJsonObject r0 = data[0].toObject();
    EXPECT_EQ(r0.value("Var1").toString(), "Jan");
    // Numbers are written as JSON numbers, while the code of a categorical variable is a string.
    EXPECT_TRUE(r0.value("Var2").isDouble());
    EXPECT_EQ(r0.value("Var2").toInt(), 7);
    EXPECT_EQ(r0.value("Var3").toDouble(), 3.5);
    EXPECT_EQ(r0.value("Var4").toString(), "AC");
    EXPECT_EQ(r0.value("Var5").toString(), "1");  // the code, also while labels show
    // Every text survives, quotes, slashes and line breaks included.
    EXPECT_EQ(r0.value("Var6").toString().toStdString(), a.lastig);
    // The default -1 tells an absent group field from a real group 0.
    EXPECT_EQ(r0.value("groep1").toInt(-1), 0);
    const QJsonObject r1 = data[1].toObject();
    EXPECT_EQ(r1.value("Var1").toString(), "");
    // A missing number becomes a string, "*" or "**", so a reader of the data must expect both
    // kinds in one field.
    EXPECT_EQ(r1.value("Var2").toString(), "*");
    EXPECT_EQ(r1.value("Var3").toString(), "**");
    EXPECT_EQ(r1.value("Var4").toString(), "");
    EXPECT_EQ(r1.value("Var5").toString(), "*");

    // The layout: one item a line, a point as decimal sign whatever the locale.
    const std::vector<std::string> regels = exportregels(json);
    EXPECT_EQ(regels.front(), "{\"variabelen\":[");
    EXPECT_EQ(regels[1], "{\"headerName\" : \"Naam\",\"field\": \"Var1\",");
    EXPECT_EQ(regels.back(), "}");
    EXPECT_EQ(regels[regels.size() - 2], "\"aantalGroepen\":1");
    EXPECT_NE(json.find("\"Var3\":3.50,"), std::string::npos);
    // The last field of the last record is followed directly by the closing brackets: a comma
    // there would be invalid JSON.
    EXPECT_NE(json.find("\"groep1\":0}],\r\n\"aantalGroepen\""), std::string::npos);
}

TEST(JsonExport, LaatDeDatasetOngemoeid)
{
    talletypen a;
    a.geslacht->toonlabels = true;
    a.d.gewijzigd = false;
    jsonexport(a.d);
    // The export writes 0 decimals for Score and codes for Geslacht, yet the data set must keep
    // its own settings and must not count as changed.
    EXPECT_EQ(a.score->decimalen, 3);
    EXPECT_TRUE(a.geslacht->toonlabels);
    EXPECT_FALSE(a.d.gewijzigd);
}

TEST(JsonExport, LegeLijstenBlijvenGeldig)
{
    tsetup leeg;
    const std::string json = jsonexport(leeg);
    // Without variables the separators between items fall away, but the line breaks and the group
    // count remain.
    EXPECT_EQ(json, "{\"variabelen\":[\r\n],\r\n\"data\":[\r\n],\r\n\"aantalGroepen\":1\r\n}\r\n");
    QJsonParseError fout;
    QJsonDocument::fromJson(QByteArray::fromStdString(json), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError);
    // A variable but no records: the first list is filled and the data list is empty.
    tsetup zonderrecords;
    bouwer::voegtoe(zonderrecords, "x", soortgeheel);
    QJsonDocument::fromJson(QByteArray::fromStdString(jsonexport(zonderrecords)), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError);
}

TEST(JsonExport, Bestandsnaam)
{
    EXPECT_EQ(exportbestandsnaam("cijfers.qbx", "json"), "cijfers.json");
    // Without a name only the extension is left, without a point in front.
    EXPECT_EQ(exportbestandsnaam("", "json"), "json");
    EXPECT_EQ(exportbestandsnaam("Zoë.qbx", "txt"), "Zoë.txt");
}

TEST(TekstExport, OpmaakVanDeNamenEnDeRecords)
{
    bouwer::Decimaalteken komma(',');
    talletypen a;
    a.geslacht->toonlabels = true;
    const std::vector<std::string> r = exportregels(tekstexport(a.d, false));
    // One line with the names and one for each of the two records.
    ASSERT_EQ(r.size(), 3u);
    // In the line of names, text and memo variables are quoted and the other types are not.
    EXPECT_EQ(r[0], "\"Naam\"\tScore\tCijfer\thobby\tGeslacht\t\"Memo\"\tLeeg");
    // Tabs and line breaks inside a value become blanks; the text is Windows-1252.
    EXPECT_EQ(r[1], "Naam:'Jan'\tScore:7\tCijfer:3.50\thobby:AC\tGeslacht:'man'\tMemo:zei \"hoi\" / C:\\map  klaar "
                    "\x80 Zo\xEB \x01\tLeeg:");
    // A missing category is quoted like a label, a missing number is not, and a missing memo
    // leaves nothing after the colon.
    EXPECT_EQ(r[2], "Naam:''\tScore:*\tCijfer:**\thobby:\tGeslacht:'*'\tMemo:\tLeeg:");
}

TEST(TekstExport, SpssMetEenKolomPerOptie)
{
    talletypen a;
    // The export follows the label setting of the variable: off gives '1' here, on gives 'man' in
    // the test above.
    a.geslacht->toonlabels = false;  // codes, as the sheet shows them without "Labels"
    const std::vector<std::string> r = exportregels(tekstexport(a.d, true));
    ASSERT_EQ(r.size(), 3u);
    // A multipoint variable without options is written like any other.
    EXPECT_EQ(r[0], "\"Naam\"\tScore\tCijfer\tsport\tmuziek\tlezen\tGeslacht\t\"Memo\"\tLeeg");
    // The option columns hold a bare 1 or 0 without a name in front: the set AC over sport, muziek
    // and lezen gives 1, 0, 1. The substr cuts the line before Geslacht, so only the columns up to
    // the options are compared.
    EXPECT_EQ(r[1].substr(0, r[1].find("\tGeslacht")), "Naam:'Jan'\tScore:7\tCijfer:3.50\t1\t0\t1");
    // A record without a set gets 0 for each option, not a missing sign.
    EXPECT_EQ(r[2].substr(0, r[2].find("\tGeslacht")), "Naam:''\tScore:*\tCijfer:**\t0\t0\t0");
    EXPECT_NE(r[1].find("Geslacht:'1'"), std::string::npos);
    // Tabs stand between the columns only, so no line may end with one, even though the last
    // variable is empty.
    for (const std::string& regel : r)
        EXPECT_NE(regel.back(), '\t');
}
