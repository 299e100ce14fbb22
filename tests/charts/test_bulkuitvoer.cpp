// Bulk output of both kinds to every destination: the tables come from the
// statistics and frequency-table windows; a file and the clipboard get
// every table of the run, not only the last one.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include "charts/ui/bulkform.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/output/uitvoerhulp.h"

class Bulkuitvoer : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        auto d = std::make_unique<tsetup>();
        kleur = bouwer::categorie(*d, "kleur", {"rood", "blauw"});
        sport = bouwer::categorie(*d, "sport", {"hockey", "judo", "zwemmen"});
        lengte = bouwer::voegtoe(*d, "lengte", soortreal);
        for (int i = 0; i < 6; ++i) {
            tpersoon* p = d->voegrecordtoe();
            p->zetint(bouwer::o(kleur), 1 + i % 2);
            p->zetint(bouwer::o(sport), 1 + i % 3);
            p->zetreal(bouwer::o(lengte), 150 + 5 * i);
        }
        huidigesetup = d.release();
    }
    // The form as the user leaves it: the variables chosen, the destination ticked.
    void draai(int modus, const std::vector<tvariabele*>& gekozen, int32_t bestemming)
    {
        TBulkForm f;
        f.modus = modus;
        f.CheckBox1->setChecked(true);
        for (tvariabele* v : gekozen)
            f.DstList->addItem(maakkeuzeitem(v->naam, v));
        f.bestemmingen[bestemming]->setChecked(true);
        f.OKBtnClick();
    }
    tvariabele *kleur = nullptr, *sport = nullptr, *lengte = nullptr;
    tuitvoeromgeving omgeving;
};

TEST_F(Bulkuitvoer, BothKindsReachEveryDestination)
{
    for (const tuitvoergeval& g : uitvoergevallen) {
        {
            tuitvoerproef proef(omgeving, g);
            const size_t meldingen = vanger.teksten.size();
            draai(1, {kleur, sport}, g.bestemming);
            proef.klopt("zwemmen", {vanger.teksten.begin() + long(meldingen), vanger.teksten.end()});
            // The first table stands before the second wherever text goes.
            for (const std::string& t : {proef.bestandstekst(), proef.klembordtekst(), proef.wordtekst()})
                if (t.find("zwemmen") != std::string::npos) {
                    EXPECT_LT(t.find("rood"), t.find("hockey")) << g.naam;
                }
        }
        {
            tuitvoerproef proef(omgeving, g);
            const size_t meldingen = vanger.teksten.size();
            draai(0, {lengte, kleur}, g.bestemming);
            // One table, a column per variable: both names in it.
            proef.klopt("lengte", {vanger.teksten.begin() + long(meldingen), vanger.teksten.end()});
            if (g.bestemming == bestemmingklembord) {
                EXPECT_NE(proef.klembordtekst().find("kleur"), std::string::npos);
            }
        }
    }
    // To a file: Windows lines, the tables one after the other.
    tuitvoerproef proef(omgeving, uitvoergevallen[2]);
    draai(1, {kleur, sport}, bestemmingbestand);
    EXPECT_NE(leesalles(proef.bestand()).indexOf("\r\n"), -1);
    EXPECT_LT(proef.bestandstekst().find("blauw"), proef.bestandstekst().find("zwemmen"));
}

// Split into subgroups: the statistics window makes a table per variable,
// each with the subgroup columns.
TEST_F(Bulkuitvoer, SplitStatisticsGiveATablePerVariable)
{
    bouwer::splits(*huidigesetup, kleur);
    tuitvoerproef proef(omgeving, uitvoergevallen[3]);
    draai(0, {lengte, sport}, bestemmingklembord);
    const std::string t = proef.klembordtekst();
    auto aantal = [&t](const std::string& w) {
        size_t n = 0;
        for (size_t i = t.find(w); i != std::string::npos; i = t.find(w, i + 1))
            ++n;
        return n;
    };
    // Two tables, each with the columns of the groups "rood" and "blauw".
    EXPECT_EQ(aantal("Aantal waarnemingen"), 2u) << t;
    EXPECT_EQ(aantal("kleur\trood\tblauw"), 2u) << t;
    // Lengths 150..175 in steps of 5, alternating groups: means 160 and 165.
    EXPECT_NE(t.find("Gemiddelde\t160.000\t165.000"), std::string::npos) << t;
}

// A file that cannot be opened keeps the form open and writes nothing.
TEST_F(Bulkuitvoer, ACancelledFileKeepsTheForm)
{
    omgeving.antwoord = {};
    TBulkForm f;
    f.modus = 1;
    f.DstList->addItem(maakkeuzeitem(kleur->naam, kleur));
    f.bestemmingen[bestemmingbestand]->setChecked(true);
    f.show();
    f.OKBtnClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(uitvoerbestandsnaam.empty());
}
