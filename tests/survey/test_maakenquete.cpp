/*
 * Builds a small survey in memory, runs maakenquete on it and checks what that leaves behind: the
 * variables of the data set, the counters per item, the numbers written into the marks and the
 * input elements of the table cells. The page builders at the top feed both the shared trial
 * survey and the direct check of antwoorditemsvan, so their order and contents fix the expected
 * numbers throughout. Pages are stored as bytes, so the tests read them back into a QTextDocument
 * before looking at marks or cells. The last test does the same with a survey loaded from a file
 * and then saves and reloads it.
 */
#include <gtest/gtest.h>

#include <set>

#include <QTextDocument>
#include <QTextTable>

#include "platform/richtext/eigenformaat.h"
#include "survey/designer/maakenquete.h"
#include "survey/document/antwoorditems.h"
#include "survey/document/markering.h"
#include "tests/meldingvanger.h"
#include "tests/survey/enquetehulp.h"

using namespace enq;
using enqhulp::tpagina;

namespace {

// These short names keep the cell grids below readable. Cells marked geen hold no answer; the row
// headers of the ranking tables stand in them.
constexpr int radio = celradio, check = celcheck, normaal = celnormaal, rang = celrang, geen = -1;

// Every control kind, in the order the comments of the test number them.
void persoon(tpagina& p)
{
    p.tekst("Naam: ");
    // In a mark, 1_ means required and 2_ not; the name follows, then the explanation after %1%1
    // and the kind after %2%2. Kind 0 gives a text variable, 1 a whole number and 2 a decimal one.
    p.control(tobjectsoort::enqedit, "1_naam%1%1Uw naam%2%20");
    p.control(tobjectsoort::edit, "2_leeftijd%1%1In jaren%2%21");
    p.control(tobjectsoort::edit, "2_lengte%1%1%2%22");
    p.control(tobjectsoort::edit, "2_raar%1%1%2%27");
    p.control(tobjectsoort::enqspinedit, "2_spin");
    // The spaces around the items are deliberate: the labels are expected trimmed, as "ja" and
    // "nee".
    p.control(tobjectsoort::combobox, "2_keuze%1%1Kies", [](tdocumentobject& o) { o.items = {" ja ", "nee "}; });
    p.control(tobjectsoort::enqcombobox, "1_lijst", [](tdocumentobject& o) { o.items = {"a"}; });
    p.control(tobjectsoort::memo, "2_opm");
    // Repeats the mark of the memo above, so the name opm is already taken when this one gets its
    // variable.
    p.control(tobjectsoort::enqmemo, "2_opm");
    p.control(tobjectsoort::checkbox, "2_akkoord");
    p.control(tobjectsoort::enqtrackbar, "2_schaal", [](tdocumentobject& o) {
        o.minimum = 1;
        o.maximum = 7;
    });
    p.control(tobjectsoort::bitbtn, "");
}

void kleuren(tpagina& p)
{
    p.tekst("Kleur?");
    // Radio and check cells in one table give two variables from one mark. The blank radio cell
    // still counts as a choice and is labelled with its number, 2, while the normal cell "x"
    // becomes no option.
    p.tabel({{radio, radio, radio}, {check, check, normaal}}, {{"rood", "", "blauw"}, {"groot", "klein", "x"}},
            "1_kleur%1%1Welke kleur");
}

void rangorde(tpagina& p)
{
    // Each ranking row becomes a variable with the column headers as labels. The second row has no
    // header text, so its name falls back on the mark plus the row number: rang_2.
    p.tabel({{geen, normaal, normaal}, {geen, rang, rang}, {geen, rang, rang}},
            {{"", "eerst", "tweede"}, {"Appel", "", ""}, {"", "", ""}}, "1_rang%1%1Orde");
    // With neither mark nor texts, the rows are named Multi_1 and Multi_2 and their labels are the
    // column numbers.
    p.tabel({{geen, geen, geen}, {geen, rang, rang}, {geen, rang, rang}}, {}, "");
    p.tabel({{check}}, {{"Ja"}}, "1_ok%1%1Akkoord");
    p.control(tobjectsoort::checkbox, "1_vink");
}

// Gives five items: an empty page, the three built pages and one whose bytes cannot be read. The
// date variable takes index 0, so the first answer on a page gets index 1.
std::unique_ptr<tenquete> proefenquete()
{
    auto e = std::make_unique<tenquete>();
    e->datumvariabele = 1;
    // The start node is emptied first so that items() holds just the five pages added here, at the
    // positions the tests index.
    e->startvraag->kinderen.clear();
    e->startvraag->voegtoe("Opening");
    // The elements of a braced list must share one type. Deduction in std::pair turns the names,
    // which differ in length, into const char*, and the builders into one function pointer type.
    for (auto [naam, vul] : {std::pair{"Persoon", &persoon}, std::pair{"Kleuren", &kleuren}, std::pair{"Rangorde", &rangorde}}) {
        tpagina p;
        vul(p);
        e->startvraag->voegtoe(naam).pagina.inhoud = p.bytes();
    }
    e->startvraag->voegtoe("Afsluiting").pagina.inhoud = "niet ons formaat";
    return e;
}

// Returns the marks of the controls in document order. Tables are not among them: the Rangorde
// page, with three tables and one check box, yields one mark. The check is an EXPECT because
// gtest's ASSERT macros need a function that returns void.
std::vector<QString> tagsvan(const tquestion& q)
{
    QTextDocument doc;
    EXPECT_EQ(leeseigenformaat(q.pagina.inhoud, doc), teigenformaatfout::geen);
    std::vector<QString> uit;
    for (const tobjectplaats& o : objectenvan(doc))
        uit.push_back(o.object.tag);
    return uit;
}

struct tvarverwacht {
    const char* naam;
    uint16_t soort;
    const char* commentaar;
    uint8_t tabelsoort;
    std::vector<std::string> labels; // labels 1, 2, ... or the options A, B, ...
};

// Makes both kinds of choice comparable as strings: a multiple-choice variable gives "A=groot"
// from its options, any other its label texts. Label values must run 1, 2, 3 without gaps, which
// is checked on the way.
std::vector<std::string> labelsvan(const tvariabele& v)
{
    std::vector<std::string> uit;
    if (v.soort == soortmultipunt) {
        for (const auto& o : v.indeling->opties->items())
            uit.push_back(std::string(1, o->code) + "=" + o->tekst);
        return uit;
    }
    for (int i = 0; i < v.indeling->labels->Count(); ++i) {
        const tlabelrec& l = *v.indeling->labels->Items(i);
        EXPECT_EQ(l.waarde, i + 1);
        uit.push_back(l.tekst);
    }
    return uit;
}

} // namespace

TEST(Maakenquete, EveryAnswerBecomesItsVariableInPageOrder)
{
    auto e = proefenquete();
    const std::vector<const tquestion*> onleesbaar = maakenquete(*e);

    // The position in this array is the variable index that the marks and input names use
    // elsewhere, such as poll18 for vink and r11 for kleur.
    const tvarverwacht verwacht[] = {
        {"Datum", soorttekst, "", 0, {}},
        {"naam", soorttekst, "Uw naam", 0, {}},
        {"leeftijd", soortgeheel, "In jaren", 0, {}},
        {"lengte", soortreal, "", 0, {}},
        {"raar", 0, "", 0, {}}, // an edit kind beyond 2 leaves the type 0
        {"keuze", soortcategorie, "Kies", 0, {"ja", "nee"}},
        {"lijst", soortcategorie, "", 0, {"a"}},
        {"opm", soortmemo, "", 0, {}},
        {"Persoon", soortmemo, "", 0, {}}, // the mark's name was taken: the item's name
        {"akkoord", soortcategorie, "", 0, {"Ja", "Nee"}},
        {"schaal", soortgeheel, "", 0, {}},
        {"kleur", soortcategorie, "Welke kleur", 3, {"rood", "2", "blauw"}},
        {"kleur_1", soortmultipunt, "Welke kleur", 3, {"A=groot", "B=klein"}}, // not a second "kleur"
        {"Appel", soortcategorie, "Orde", 0, {"eerst", "tweede"}},              // the row header names it
        {"rang_2", soortcategorie, "Orde", 0, {"eerst", "tweede"}},
        {"Multi_1", soortcategorie, "", 0, {"1", "2"}},
        {"Multi_2", soortcategorie, "", 0, {"1", "2"}},
        {"ok", soortcategorie, "Akkoord", 2, {"Ja", "Nee"}},
        {"vink", soortcategorie, "", 0, {"Ja", "Nee"}},
    };
    const tvarlist& vars = *e->data->variabelen;
    ASSERT_EQ(vars.Count(), int(std::size(verwacht)));
    std::set<QString> namen;
    for (int i = 0; i < vars.Count(); ++i) {
        const tvariabele& v = *vars.Items(i);
        const tvarverwacht& w = verwacht[i];
        SCOPED_TRACE(w.naam);
        EXPECT_EQ(v.naam, w.naam);
        EXPECT_EQ(v.soort, w.soort);
        EXPECT_EQ(v.commentaar, w.commentaar);
        EXPECT_EQ(v.kenmerk2, w.tabelsoort);
        EXPECT_EQ(labelsvan(v), w.labels);
        // Names are compared in upper case, so two that differ only in case would shrink the set
        // and fail the count below.
        namen.insert(QString::fromStdString(v.naam).toUpper());
    }
    EXPECT_EQ(namen.size(), size_t(vars.Count())); // no two alike, case ignored
    EXPECT_EQ(vars.Items(3)->decimalen, 2);
    // Index 10 is the slider; its bounds come from the minimum and maximum of the control.
    EXPECT_EQ(vars.Items(10)->ondergrensint, 1);
    EXPECT_EQ(vars.Items(10)->bovengrensint, 7);
    EXPECT_EQ(e->data->personen->Count(), 0);
    EXPECT_TRUE(e->data->personen->leegrecord);
    EXPECT_EQ(e->nietbewaard, 1);

    // Counters and flags per item: first variable, answers before and after, required.
    struct tteller {
        int eerste, van, tot;
        uint8_t verplicht;
    } tellers[] = {{1, 0, 0, 0}, {1, 0, 10, 1}, {11, 10, 13, 1}, {13, 13, 23, 0}, {19, 23, 23, 0}};
    const std::vector<tquestion*> items = e->items();
    ASSERT_EQ(items.size(), std::size(tellers));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]->naam);
        EXPECT_EQ(items[i]->eerstevariabele, tellers[i].eerste);
        EXPECT_EQ(items[i]->vraagvan, tellers[i].van);
        EXPECT_EQ(items[i]->vraagtot, tellers[i].tot);
        EXPECT_EQ(items[i]->verplicht, tellers[i].verplicht);
    }
    // The page that is not ours counts nothing and keeps its bytes.
    ASSERT_EQ(onleesbaar.size(), 1u);
    EXPECT_EQ(onleesbaar[0], items[4]);
    EXPECT_EQ(items[4]->pagina.inhoud, "niet ons formaat");
}

TEST(Maakenquete, MarksGetVariableAnswerAndPageNumbers)
{
    auto e = proefenquete();
    maakenquete(*e);
    const std::vector<QString> tags = tagsvan(*e->items()[1]);
    // After %3%3poll comes the variable index, after %4%4 the answer number from 0 and after %5%5
    // the page number from 1. A control without a variable shows the next free numbers but does
    // not use them up, so the spin edit and the list after it both carry poll5 and answer 4.
    const std::vector<QString> verwacht = {
        "1_naam%1%1Uw naam%2%20%3%3poll1%4%40%5%52%6%6",
        "2_leeftijd%1%1In jaren%2%21%3%3poll2%4%41%5%52%6%6",
        "2_lengte%1%1%2%22%3%3poll3%4%42%5%52%6%6",
        "2_raar%1%1%2%27%3%3poll4%4%43%5%52%6%6",
        "2_spin%3%3poll5%4%44%5%52%6%6", // a spin edit: numbered, no variable
        "2_keuze%1%1Kies%3%3poll5%4%44%5%52%6%6",
        "1_lijst%3%3poll6%4%45%5%52%6%6",
        "2_opm%3%3poll7%4%46%5%52%6%6",
        "2_opm%3%3poll8%4%47%5%52%6%6",
        "2_akkoord%3%3poll9%4%48%5%52%6%6",
        "2_schaal%3%3poll10%4%49%5%52%6%6",
        "%3%3poll11%4%410%5%52%6%6",
    };
    EXPECT_EQ(tags, verwacht);
    // Answer number 22 is the 13 answers of earlier pages plus the 9 that the three tables take
    // before this check box.
    EXPECT_EQ(tagsvan(*e->items()[3]), std::vector<QString>{"1_vink%3%3poll18%4%422%5%54%6%6"});

    // The hint keeps the parts up to the kind.
    QTextDocument doc;
    leeseigenformaat(e->items()[1]->pagina.inhoud, doc);
    EXPECT_EQ(objectenvan(doc)[0].object.hint, "1_naam%1%1Uw naam%2%20");

    // A second fixing renumbers the same marks and makes another design.
    const std::string eerste = e->identifier;
    maakenquete(*e);
    EXPECT_NE(e->identifier, eerste);
    // The marks must come out identical, so the old fixed part is replaced and not followed by a
    // second one.
    EXPECT_EQ(tagsvan(*e->items()[1]), verwacht);
    for (const std::string& id : {eerste, e->identifier}) {
        EXPECT_EQ(id.size(), 38u);
        EXPECT_EQ(id, QString::fromStdString(id).toUpper().toStdString());
        EXPECT_EQ(id.front(), '{');
    }
}

TEST(Maakenquete, ChoiceCellsGetTheirInputsAndTablesAreLocked)
{
    auto e = proefenquete();
    maakenquete(*e);
    QTextDocument doc;
    leeseigenformaat(e->items()[2]->pagina.inhoud, doc);
    QTextTable* t = tabellenvan(doc).at(0);
    EXPECT_TRUE(tabelvast(*t));
    EXPECT_EQ(tabelmarkering(*t), "1_kleur%1%1Welke kleur"); // a table keeps its mark
    // The id joins page 3, variable 11 and choice 1. All radio cells share the name r11, which
    // makes the browser treat them as one group; the class moet marks a required answer.
    EXPECT_EQ(enqcelvan(t->cellAt(0, 0)).invoer,
              "<input type=\"radio\" class=\"radios moet \" id=\"id3r11_1\" name=\"r11\" value=\"1\">");
    EXPECT_EQ(enqcelvan(t->cellAt(0, 2)).invoer,
              "<input type=\"radio\" class=\"radios moet \" id=\"id3r11_3\" name=\"r11\" value=\"3\">");
    // The check cells name their own variable, the one after the radio variable.
    EXPECT_EQ(enqcelvan(t->cellAt(1, 1)).invoer, "<input type=\"checkbox\" class=\"check\" id=\"k12_2\" name=\"k12\"> ");
    EXPECT_EQ(enqcelvan(t->cellAt(1, 2)).invoer, "");

    // Reading into doc again replaces its contents, so the tables must be fetched anew and t
    // belongs to the previous page.
    leeseigenformaat(e->items()[3]->pagina.inhoud, doc);
    const std::vector<QTextTable*> tabellen = tabellenvan(doc);
    // Every ranking row is a radio group named after its own variable: row 1 is f13 and row 2 is
    // f14, with the column as the value.
    EXPECT_EQ(enqcelvan(tabellen[0]->cellAt(1, 1)).invoer,
              "<input  type =\"radio\"  class=\"radios moet \" name=\"f13\" id=\"f13_1\" value=\"1\">");
    EXPECT_EQ(enqcelvan(tabellen[0]->cellAt(2, 2)).invoer,
              "<input  type =\"radio\"  class=\"radios moet \" name=\"f14\" id=\"f14_2\" value=\"2\">");
    // Not required: no " moet ".
    EXPECT_EQ(enqcelvan(tabellen[1]->cellAt(2, 1)).invoer,
              "<input  type =\"radio\"  class=\"radios\" name=\"f16\" id=\"f16_1\" value=\"1\">");
}

TEST(Maakenquete, TheEnumeratorCountsAsTheHandDoes)
{
    // The totals per page must agree with the counters that maakenquete stores: Rangorde has 6
    // variables, from index 13 up to 19, and 10 answers, from 13 up to 23.
    struct tgeval {
        void (*vul)(tpagina&);
        int items, variabelen, eenheden;
    } gevallen[] = {
        {&persoon, 12, 10, 10},
        {&kleuren, 1, 2, 3},
        {&rangorde, 4, 6, 10},
    };
    for (const tgeval& g : gevallen) {
        tpagina p;
        g.vul(p);
        const std::vector<tantwoorditem> a = antwoorditemsvan(p.doc);
        int v = 0, n = 0;
        for (const tantwoorditem& i : a) {
            v += i.variabelen();
            n += i.eenheden();
        }
        EXPECT_EQ(int(a.size()), g.items);
        EXPECT_EQ(v, g.variabelen);
        EXPECT_EQ(n, g.eenheden);
    }

    // Document order: a control before a table, the table before the
    // controls its cells hold, then what follows the table.
    tpagina p;
    p.control(tobjectsoort::edit, "2_voor");
    QTextTable* t = p.tabel({{radio, normaal}}, {{"a", ""}}, "2_t");
    // This cursor puts the check box inside the second cell, so the enumerator has to find a
    // control nested in a table.
    QTextCursor binnen = t->cellAt(0, 1).firstCursorPosition();
    tdocumentobject o;
    o.soort = tobjectsoort::checkbox;
    o.tag = "2_inde_cel";
    voegobjectin(binnen, o);
    p.control(tobjectsoort::memo, "2_na");
    const std::vector<tantwoorditem> a = antwoorditemsvan(p.doc);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].object.tag, "2_voor");
    EXPECT_EQ(a[1].soort, tantwoorditem::tabelitem);
    EXPECT_EQ(a[1].tabelsoort(), 1);
    EXPECT_EQ(a[2].object.tag, "2_inde_cel");
    EXPECT_EQ(a[3].object.tag, "2_na");
}

TEST(Maakenquete, APageReadFromAFileIsFixedLikeOneBuiltHere)
{
    tmeldingvanger vanger;
    std::string fout;
    auto e = tenquete::laad(enqhulp::fixture("vragen.poll"), fout);
    ASSERT_TRUE(e) << fout;
    EXPECT_TRUE(vanger.teksten.empty());
    EXPECT_TRUE(maakenquete(*e).empty());
    const tvarlist& vars = *e->data->variabelen;
    std::vector<std::string> namen;
    for (const auto& v : vars.items())
        namen.push_back(v->naam);
    // This survey has no date variable, so naam is index 0 and its mark below reads poll0.
    EXPECT_EQ(namen, (std::vector<std::string>{"naam", "klas", "kleur", "kleur_1", "Wiskunde"}));
    EXPECT_EQ(vars.Items(0)->soort, soortgeheel);
    EXPECT_EQ(labelsvan(*vars.Items(1)), (std::vector<std::string>{"4a", "4b"}));
    EXPECT_EQ(labelsvan(*vars.Items(2)), (std::vector<std::string>{"rood", "blauw"}));
    EXPECT_EQ(vars.Items(3)->kenmerk2, 3);
    EXPECT_EQ(labelsvan(*vars.Items(4)), (std::vector<std::string>{"eens", "oneens"}));
    const tquestion& q = *e->items()[0];
    EXPECT_EQ(q.vraagtot, 6);
    EXPECT_EQ(q.verplicht, 1);
    // Saved and read again, the fixed survey keeps its data set and marks.
    MemoryStream s;
    e->schrijf(s);
    // Writing leaves the stream at its end; without going back, the read would find nothing.
    s.seek(0);
    tenquete terug;
    ASSERT_TRUE(terug.lees(s, fout));
    ASSERT_TRUE(terug.data);
    EXPECT_EQ(terug.data->variabelen->Count(), 5);
    EXPECT_EQ(terug.identifier, e->identifier);
    EXPECT_EQ(tagsvan(*terug.items()[0]), (std::vector<QString>{"1_naam%1%1Uw naam%2%21%3%3poll0%4%40%5%51%6%6",
                                                                "2_klas%3%3poll1%4%41%5%51%6%6"}));
}
