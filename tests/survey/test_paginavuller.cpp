// A fixed survey page filled by respondents: the record's cells as the page
// gives them, and the page shown again from the record.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextTable>

#include "core/vars.h"
#include "platform/richtext/eigenformaat.h"
#include "survey/designer/maakenquete.h"
#include "survey/document/antwoorditems.h"
#include "survey/runner/paginavuller.h"
#include "tests/meldingvanger.h"
#include "tests/survey/enquetehulp.h"

using namespace enq;
using enqhulp::tpagina;

namespace {

// One page with every answer: 0 naam (text, required), 1 leeftijd (whole),
// a spin edit that takes no variable, 2 lengte (decimal), 3 klas (list),
// 4 akkoord (check box), 5 cijfer (slider), 6 opmerking (memo), 7 vervoer
// (radio table, required), 8 hobby (check table), 9 and 10 the grid rows.
struct tpvproef {
    std::unique_ptr<tenquete> e = std::make_unique<tenquete>();
    tquestion* item = nullptr;

    tpvproef()
    {
        tpagina p;
        p.control(tobjectsoort::enqedit, "1_naam%1%1%2%20");
        p.control(tobjectsoort::enqedit, "2_leeftijd%1%1%2%21");
        p.control(tobjectsoort::enqspinedit, "2_spin");
        p.control(tobjectsoort::edit, "2_lengte%1%1%2%22");
        p.control(tobjectsoort::enqcombobox, "2_klas%1%1", [](tdocumentobject& o) { o.items = {"4", "5", "6"}; });
        p.control(tobjectsoort::checkbox, "2_akkoord%1%1");
        p.control(tobjectsoort::enqtrackbar, "2_cijfer%1%1", [](tdocumentobject& o) {
            o.minimum = 1;
            o.maximum = 10;
            o.stand = 5;
        });
        p.control(tobjectsoort::enqmemo, "2_opmerking%1%1");
        p.tabel({{celradio}, {celradio}, {celradio}}, {{"fiets"}, {"bus"}, {"auto"}}, "1_vervoer%1%1");
        p.tabel({{celcheck, celcheck, celcheck}}, {{"sport", "muziek", "lezen"}}, "2_hobby%1%1");
        p.tabel({{-1, celnormaal, celnormaal}, {-1, celrang, celrang}, {-1, celrang, celrang}},
                {{"", "1", "2"}, {"Item 1"}, {"Item 2"}}, "2_");
        e->startvraag->kinderen.clear();
        item = &e->startvraag->voegtoe("Vragen");
        item->pagina.inhoud = p.bytes();
        maakenquete(*e);
    }

    // The fixed page as the runner loads it.
    void laad(QTextDocument& doc) const { ASSERT_EQ(leeseigenformaat(item->pagina.inhoud, doc), teigenformaatfout::geen); }
    tsetup& d() const { return *e->data; }
};

tdocumentobject& pvobject(std::vector<tobjectplaats>& o, int i) { return o[static_cast<size_t>(i)].object; }

// Sets the controls in document order and the checked cells per table.
void vulin(QTextDocument& doc, const std::vector<std::function<void(tdocumentobject&)>>& controls,
           const std::vector<std::vector<int>>& aangevinkt)
{
    auto obj = objectenvan(doc);
    for (size_t i = 0; i < controls.size() && i < obj.size(); ++i)
        if (controls[i]) {
            controls[i](obj[i].object);
            zetobject(doc, obj[i].positie, obj[i].object);
        }
    const auto tabellen = tabellenvan(doc);
    for (size_t t = 0; t < aangevinkt.size(); ++t) {
        auto cellen = cellenvan(*tabellen[t]);
        std::vector<QTextTableCell> keuze;
        for (const auto& c : cellen)
            if (enqcelvan(c).celsoort != celnormaal)
                keuze.push_back(c);
        for (int k : aangevinkt[t]) {
            tenqcel e = enqcelvan(keuze[static_cast<size_t>(k)]);
            e.aangevinkt = true;
            zetenqcel(*tabellen[t], keuze[static_cast<size_t>(k)], e);
        }
    }
}

std::vector<bool> vinkenvan(const QTextTable& t)
{
    std::vector<bool> uit;
    for (const auto& c : cellenvan(t))
        if (enqcelvan(c).celsoort != celnormaal)
            uit.push_back(enqcelvan(c).aangevinkt);
    return uit;
}

} // namespace

TEST(Paginavuller, TweeRespondentenEnTerugkeren)
{
    tpvproef p;
    ASSERT_EQ(p.d().variabelen->Count(), 11);
    const auto& v = p.d().variabelen->items();
    EXPECT_EQ(v[8]->soort, soortmultipunt);
    auto cel = [&](const tpersoon* r, int i) {
        tgegrecord w;
        p.d().leeswaarde(*v[static_cast<size_t>(i)], r, w);
        return w;
    };

    // Respondent 1 answers everything.
    tpersoon* r1 = p.d().voegrecordtoe();
    {
        QTextDocument doc;
        p.laad(doc);
        std::vector<std::string> m;
        vulpagina(doc, p.d(), r1, p.item->eerstevariabele, m);
        vulin(doc,
              {[](auto& o) { o.tekst = "Sanne"; }, [](auto& o) { o.tekst = "16"; }, nullptr,
               [](auto& o) { o.tekst = "1,72"; }, [](auto& o) { o.itemindex = 2; }, [](auto& o) { o.aangevinkt = true; },
               [](auto& o) { o.stand = 8; }, [](auto& o) { o.tekst = "Goed\nzo"; }},
              {{1}, {0, 2}, {1, 2}});
        EXPECT_TRUE(leespagina(doc, p.d(), *r1, p.item->eerstevariabele, m));
        EXPECT_TRUE(m.empty());
    }
    EXPECT_EQ(*cel(r1, 0).tekst, "Sanne");
    EXPECT_EQ(cel(r1, 1).intwaarde, 16);
    EXPECT_DOUBLE_EQ(static_cast<double>(cel(r1, 2).realwaarde), 1.72);
    EXPECT_EQ(cel(r1, 3).intwaarde, 3);
    EXPECT_EQ(cel(r1, 4).intwaarde, 1);
    EXPECT_EQ(cel(r1, 5).intwaarde, 8);
    EXPECT_EQ(*cel(r1, 6).tekst, "Goed\r\nzo");
    EXPECT_EQ(cel(r1, 7).intwaarde, 2);
    // Check cells 0 and 2 are options A and C, elements 10 and 12.
    EXPECT_EQ(cel(r1, 8).setwaarde, (tset64(1) << 10) | (tset64(1) << 12));
    EXPECT_EQ(cel(r1, 9).intwaarde, 2);
    EXPECT_EQ(cel(r1, 10).intwaarde, 1);

    // Going back shows exactly what was answered.
    {
        QTextDocument doc;
        p.laad(doc);
        std::vector<std::string> m;
        vulpagina(doc, p.d(), r1, p.item->eerstevariabele, m);
        auto obj = objectenvan(doc);
        EXPECT_EQ(pvobject(obj, 0).tekst, "Sanne");
        EXPECT_EQ(pvobject(obj, 1).tekst, "16");
        EXPECT_EQ(pvobject(obj, 3).tekst.toStdString(), std::string("1") + systeemdecimaalteken + "72");
        EXPECT_EQ(pvobject(obj, 4).itemindex, 2);
        EXPECT_TRUE(pvobject(obj, 5).aangevinkt);
        EXPECT_EQ(pvobject(obj, 6).stand, 8);
        const auto t = tabellenvan(doc);
        EXPECT_EQ(vinkenvan(*t[0]), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(vinkenvan(*t[1]), (std::vector<bool>{true, false, true}));
        EXPECT_EQ(vinkenvan(*t[2]), (std::vector<bool>{false, true, true, false}));
    }

    // Respondent 2 leaves the required name and radio table empty and types no number.
    tmeldingvanger vanger;
    tpersoon* r2 = p.d().voegrecordtoe();
    {
        QTextDocument doc;
        p.laad(doc);
        std::vector<std::string> m;
        vulpagina(doc, p.d(), r2, p.item->eerstevariabele, m);
        const auto obj = objectenvan(doc);
        EXPECT_TRUE(obj[0].object.tekst.isEmpty());
        EXPECT_FALSE(obj[5].object.aangevinkt);
        EXPECT_EQ(obj[4].object.itemindex, -1);
        vulin(doc, {nullptr, [](auto& o) { o.tekst = "-"; }, nullptr, [](auto& o) { o.tekst = "abc"; }}, {});
        EXPECT_FALSE(leespagina(doc, p.d(), *r2, p.item->eerstevariabele, m));
        EXPECT_EQ(m.size(), 2u); // one message for each number field that holds no number
    }
    EXPECT_EQ(cel(r2, 0).tekst, nullptr);
    EXPECT_EQ(cel(r2, 1).intwaarde, ontbrekendint);
    EXPECT_FALSE(bruikbaar(cel(r2, 2).realwaarde));
    EXPECT_EQ(cel(r2, 3).intwaarde, ontbrekendint);
    EXPECT_EQ(cel(r2, 4).intwaarde, 2);
    EXPECT_EQ(cel(r2, 5).intwaarde, 5); // the slider's own position
    EXPECT_EQ(cel(r2, 7).intwaarde, ontbrekendint);
    EXPECT_EQ(cel(r2, 8).setwaarde, 0u);
    EXPECT_EQ(cel(r2, 9).intwaarde, ontbrekendint);
}

// A memo's variable holds one form of line break, CR LF, whichever the
// memo gave and whether the text came from the page or from the web.
TEST(Paginavuller, MemoBewaartRegelsAlsCrLf)
{
    tpvproef p;
    const tvariabele& memo = *p.d().variabelen->items()[6];
    struct tgeval {
        const char* getypt;
        const char* opgeslagen;
        const char* getoond;
    } gevallen[] = {
        {"een\ntwee", "een\r\ntwee", "een\ntwee"},
        {"een\r\ntwee", "een\r\ntwee", "een\ntwee"},
        {"een\rtwee", "een\r\ntwee", "een\ntwee"},
        {"een\n\ntwee\n", "een\r\n\r\ntwee\r\n", "een\n\ntwee\n"},
        {"een regel", "een regel", "een regel"},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        tpersoon* r = p.d().voegrecordtoe();
        std::vector<std::string> m;
        for (int keer = 0; keer < 2; ++keer) {
            // The second time round the page shows the stored text and is read unchanged.
            QTextDocument doc;
            p.laad(doc);
            vulpagina(doc, p.d(), r, p.item->eerstevariabele, m);
            if (keer == 0)
                vulin(doc, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, [&](auto& o) { o.tekst = g.getypt; }}, {});
            else
                EXPECT_EQ(objectenvan(doc)[7].object.tekst.toStdString(), g.getoond);
            leespagina(doc, p.d(), *r, p.item->eerstevariabele, m);
            tgegrecord w;
            p.d().leeswaarde(memo, r, w);
            ASSERT_TRUE(w.tekst);
            EXPECT_EQ(*w.tekst, g.opgeslagen);
        }
    }
}

TEST(Paginavuller, MultipuntCellenEnVreemdeLeden)
{
    // Cell 21 stands for elements 31 and 32; cells from 53 on for none.
    EXPECT_EQ(checkcelleden(0), tset64(1) << 10);
    EXPECT_EQ(checkcelleden(20), tset64(1) << 30);
    EXPECT_EQ(checkcelleden(21), (tset64(1) << 31) | (tset64(1) << 32));
    EXPECT_EQ(checkcelleden(22), tset64(1) << 33);
    EXPECT_EQ(checkcelleden(52), tset64(1) << 63);
    EXPECT_EQ(checkcelleden(53), 0u);

    tpvproef p;
    tpersoon* r = p.d().voegrecordtoe();
    // The stored set holds an element that is no option of the variable.
    tgegrecord w;
    w.setwaarde = (tset64(1) << 10) | (tset64(1) << 40);
    p.d().zetwaarde(*p.d().variabelen->items()[8], *r, w);
    QTextDocument doc;
    p.laad(doc);
    std::vector<std::string> m;
    vulpagina(doc, p.d(), r, p.item->eerstevariabele, m);
    leespagina(doc, p.d(), *r, p.item->eerstevariabele, m);
    p.d().leeswaarde(*p.d().variabelen->items()[8], r, w);
    EXPECT_EQ(w.setwaarde, tset64(1) << 10);
}
