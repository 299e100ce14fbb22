// The launch pads of the data sheet: which entries offer which variables,
// what each hands the window it opens, and the refusals before a window.
#include <QAction>

#include "datasheet/lanceer.h"
#include "tests/datasheet/ui/lanceerproef.h"

namespace {

// One variable of each kind the launch pads tell apart, in six records:
//   Leeftijd     integer 10..30            numeric, Lorenz, stem-and-leaf
//   Temperatuur  decimal, one below 0      numeric only
//   Hobby        multi-point               countable, not numeric
//   Naam         text                      never offered
//   Geslacht     categorical 1/2           numeric, Lorenz
//   Score        integer 0..3 (range 3)    numeric, Lorenz, stem-and-leaf
//   Klein        integer, 4 values         numeric, Lorenz; too few for stem-and-leaf
//   Breed        integer, range 201        numeric, Lorenz; too wide for stem-and-leaf
//   Leeg         integer, no values        only where no count is asked
std::unique_ptr<tsetup> lanceer_gemengd()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* leeftijd = bouwer::voegtoe(*d, "Leeftijd", soortgeheel);
    tvariabele* temp = bouwer::voegtoe(*d, "Temperatuur", soortreal);
    temp->decimalen = 1;
    tvariabele* hobby = bouwer::voegtoe(*d, "Hobby", soortmultipunt);
    bouwer::voegtoe(*d, "Naam", soorttekst);
    tvariabele* geslacht = bouwer::categorie(*d, "Geslacht", {"man", "vrouw"});
    tvariabele* score = bouwer::voegtoe(*d, "Score", soortgeheel);
    tvariabele* klein = bouwer::voegtoe(*d, "Klein", soortgeheel);
    tvariabele* breed = bouwer::voegtoe(*d, "Breed", soortgeheel);
    bouwer::voegtoe(*d, "Leeg", soortgeheel);
    const int leeftijden[] = {10, 12, 15, 20, 25, 30};
    const double temperaturen[] = {-2.5, 1, 2, 3, 4, 5};
    const int scores[] = {0, 1, 2, 3, 3, 2};
    const int breedtes[] = {0, 201, 5, 6, 7, 8};
    for (int i = 0; i < 6; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(leeftijd), leeftijden[i]);
        p->zetreal(bouwer::o(temp), temperaturen[i]);
        p->zetset(bouwer::o(hobby), 1);
        p->zetint(bouwer::o(geslacht), 1 + i % 2);
        p->zetint(bouwer::o(score), scores[i]);
        if (i < 4)
            p->zetint(bouwer::o(klein), i);
        p->zetint(bouwer::o(breed), breedtes[i]);
    }
    return d;
}

using tnamen = std::vector<std::string>;
const tnamen lanceer_numeriek = {"Leeftijd", "Temperatuur", "Geslacht", "Score", "Klein", "Breed"};
const tnamen lanceer_telbaar = {"Leeftijd", "Temperatuur", "Hobby", "Geslacht", "Score", "Klein", "Breed"};

std::vector<std::string> lanceer_namen(const std::vector<tvariabele*>& vs)
{
    std::vector<std::string> t;
    for (const tvariabele* v : vs)
        t.push_back(v ? v->naam : "<geen>");
    return t;
}

} // namespace

class Lanceer : public Lanceerproef {};

// Every entry on a data set with every kind of variable: the picker it
// shows (caption, help context, candidates), the window class it opens and
// what the request carries.
TEST_F(Lanceer, EveryEntryOffersItsVariablesAndOpensItsWindow)
{
    open(lanceer_gemengd());
    const std::string caption = huidigesetup->geefcaption();
    struct geval {
        const char* item;
        const char* klasse;
        const char* picker;   // the picker's caption; null: none shown
        int help;             // the picker's help context
        tnamen kandidaten;    // in the picker, or in the request when no picker is shown
        int32_t tag = 0;
        std::string caption = {};
        tnamen gekozen = {};  // the request's variables (first of a pair, or all of several)
    };
    const tnamen lorenz = {"Leeftijd", "Geslacht", "Score", "Klein", "Breed"};
    const geval gevallen[] = {
        {"Dotplot1", venster::dotplot, "Dotplot", 370, lanceer_numeriek, 0, "", {"Leeftijd"}},
        {"Staafdiagram1", venster::histogram, "Staafdiagram", 1550, lanceer_telbaar, 1, "", {"Leeftijd"}},
        {"Lijndiagram1", venster::histogram, "Lijndiagram", 1015, lanceer_telbaar, 0, "", {"Leeftijd"}},
        {"Cirkeldiagram1", venster::taart, "Cirkeldiagram", 220, lanceer_telbaar, 0, "", {}},
        {"Lorentzkromme1", venster::lorenz, "Lorenz kromme", 1020, lorenz, 0, "Lorenz kromme | " + caption,
         {"Leeftijd"}},
        {"Showall1", venster::showall, "Show all", 1505, lanceer_numeriek, 0, "", {"Leeftijd"}},
        {"Frequentietabel1", venster::frequentietabel, "Frequentie-tabel", 510, lanceer_telbaar, 0, "",
         {"Leeftijd"}},
        {"Steelblad1", venster::steelblad, "Stengel-blad", 1580, {"Leeftijd", "Score"}, 0, "", {"Leeftijd"}},
        {"Boxplot1", venster::boxplot, "Boxplot", 180, lanceer_numeriek, 0, "Boxplot", lanceer_numeriek},
        {"Centrummaten1", venster::kentallen, "Kentallen", 210, lanceer_numeriek, 0, "", lanceer_numeriek},
        {"Correlatiematrix1", venster::correlatie, "Correlatiematrix", 230, lanceer_numeriek, 0,
         "Correlatiematrix", lanceer_numeriek},
        {"BootstrapBIvoorgemiddelde1", venster::bootstrap, "Bootstrap B.I. voor gemiddelde en mediaan", 370,
         lanceer_numeriek, 1, "", {"Leeftijd"}},
        // The windows that choose for themselves get their candidates.
        {"Centrummaten2", venster::bulk, nullptr, 0, lanceer_numeriek, 0, "Kentallen bulkuitvoer"},
        {"Frequentietabel2", venster::bulk, nullptr, 0, lanceer_telbaar, 1, "Frequentie-tabel bulkuitvoer"},
        {"Kruistabel2", venster::tweebulk, nullptr, 0, lanceer_telbaar, 0, "Kruistabel bulkuitvoer"},
        {"Multipeleregressie1", venster::multipeleregressie, nullptr, 0, lanceer_numeriek, 0,
         "Multipele regressie"},
        {"Discriminantanalyse1", venster::discriminant, nullptr, 0, lanceer_numeriek, 0, "Discriminantanalyse"},
        {"Onafhanklijkesteekproeventtoets1", venster::onafhankelijk, nullptr, 0, lanceer_numeriek},
        {"Variantieanalyse1", venster::anova, nullptr, 0, lanceer_numeriek},
        {"Variantieanalyse2", venster::anova2, nullptr, 0, lanceer_numeriek},
        {"Xchart1", venster::xkaart, nullptr, 0, lanceer_numeriek, 0, "X-Kaart " + caption},
        // Integer and decimal only, also without values.
        {"npKaart1", venster::pkaart, nullptr, 0, {"Leeftijd", "Temperatuur", "Score", "Klein", "Breed", "Leeg"}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.item);
        openingen.clear();
        script.getoond.clear();
        if (g.picker)
            script.acties.push_back(tkiezerscript::kies);
        klik(g.item);
        EXPECT_TRUE(script.onverwacht.empty());
        script.onverwacht.clear();
        ASSERT_EQ(openingen.size(), 1u);
        const topening& o = openingen.back();
        EXPECT_EQ(o.klasse, g.klasse);
        EXPECT_EQ(o.vraag.setup, huidigesetup);
        EXPECT_EQ(o.vraag.ouder, blad.data());
        EXPECT_EQ(o.vraag.tag, g.tag);
        if (!g.caption.empty()) {
            EXPECT_EQ(o.vraag.caption, g.caption);
        }
        if (g.picker) {
            ASSERT_EQ(script.getoond.size(), 1u);
            EXPECT_EQ(script.getoond[0].titel, g.picker);
            EXPECT_EQ(script.getoond[0].helpcontext, g.help);
            EXPECT_EQ(script.getoond[0].kandidaten, g.kandidaten);
        } else {
            EXPECT_TRUE(script.getoond.empty());
            EXPECT_EQ(keuzenamen(o.vraag.kandidaten), g.kandidaten);
        }
        if (g.gekozen.size() == 1)
            EXPECT_EQ(o.vraag.variabele ? o.vraag.variabele->naam : "", g.gekozen.front());
        else if (!g.gekozen.empty()) {
            EXPECT_EQ(lanceer_namen(o.vraag.variabelen), g.gekozen);
            EXPECT_EQ(o.vraag.variabele, o.vraag.variabelen.back());
        }
    }
    EXPECT_TRUE(vanger.teksten.empty());
}

// The division copies of the charts and tables of one variable.
TEST_F(Lanceer, ChartsGetACopyOfTheDivisionWithTheVariableSet)
{
    open(lanceer_gemengd());
    tvariabele* leeftijd = huidigesetup->variabelen->Items(0);
    for (const char* item : {"Staafdiagram1", "Cirkeldiagram1", "Frequentietabel1"}) {
        SCOPED_TRACE(item);
        openingen.clear();
        script.acties.push_back(tkiezerscript::kies);
        klik(item);
        ASSERT_EQ(openingen.size(), 1u);
        const tvenstervraag& v = openingen.back().vraag;
        ASSERT_TRUE(v.indeling);
        EXPECT_NE(v.indeling.get(), leeftijd->indeling.get());
        EXPECT_EQ(v.indeling->variabele, leeftijd);
        // The bar diagram: six values and no class width chosen yet give
        // six div three classes; the variable's own division keeps its 12.
        if (std::string(item) == "Staafdiagram1") {
            ASSERT_TRUE(v.indeling->vast && leeftijd->indeling->vast);
            EXPECT_EQ(v.indeling->vast->klassen, 2);
            EXPECT_EQ(leeftijd->indeling->vast->klassen, 12);
        }
    }
}

// The bar diagram's classes while no width was chosen.
TEST(Lanceerregels, BarDiagramClassesFollowTheNumberOfValues)
{
    const std::pair<int32_t, int32_t> gevallen[] = {{21, 10}, {20, 6}, {5, 2}, {1, 2}, {0, 2}, {1000, 10}};
    for (const auto& [waarden, klassen] : gevallen)
        EXPECT_EQ(staafklassen(waarden), klassen) << waarden;
}

// Two variables: the pair the picker gives, the divisions of the cross table.
TEST_F(Lanceer, TwoVariableEntriesHandOverThePair)
{
    open(lanceer_gemengd());
    struct geval {
        const char* item;
        const char* klasse;
        int help;
        int32_t tag;
    };
    const geval gevallen[] = {
        {"Kruistabel1", venster::kruistabel, 930, 0},     {"Puntenwolk1", venster::puntenwolk, 1360, 0},
        {"Tijdreeks1", venster::tijdreeks, 1620, 0},      {"ttoetsrangsom1", venster::paarsgewijs, 1300, 0},
        {"Kendall1", venster::rangcorrelatie, 900, 0},    {"Bootstrapvoorregressie1", venster::bootstrap, 0, 3},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.item);
        openingen.clear();
        script.acties.push_back(tkiezerscript::kies);
        klik(g.item);
        ASSERT_EQ(openingen.size(), 1u);
        const topening& o = openingen.back();
        EXPECT_EQ(o.klasse, g.klasse);
        EXPECT_EQ(o.vraag.helpcontext, g.help);
        EXPECT_EQ(o.vraag.tag, g.tag);
        ASSERT_TRUE(o.vraag.variabele && o.vraag.variabele2);
        EXPECT_NE(o.vraag.variabele, o.vraag.variabele2);
        if (o.klasse == venster::kruistabel) {
            ASSERT_TRUE(o.vraag.indeling && o.vraag.indeling2);
            EXPECT_EQ(o.vraag.indeling->variabele, o.vraag.variabele);
            EXPECT_EQ(o.vraag.indeling2->variabele, o.vraag.variabele2);
        }
    }
    EXPECT_TRUE(script.onverwacht.empty());
}

// Without a suitable variable nothing opens; the one-variable entries say so
// and the lists of windows that choose themselves may be empty.
TEST_F(Lanceer, OnlyTextVariablesGiveTheMessageAndNoWindow)
{
    auto d = std::make_unique<tsetup>();
    bouwer::voegtoe(*d, "Naam", soorttekst);
    d->voegrecordtoe();
    open(std::move(d));
    const char* items[] = {"Dotplot1", "Staafdiagram1", "Cirkeldiagram1", "Lorentzkromme1", "Showall1",
                           "Frequentietabel1", "Steelblad1", "Centrummaten1", "Kruistabel1", "Puntenwolk1",
                           "ttoetsrangsom1", "Kendall1", "BootstrapBIvoorgemiddelde1", "Bootstrapvoorregressie1"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        vanger.teksten.clear();
        openingen.clear();
        klik(item);
        EXPECT_TRUE(openingen.empty());
        EXPECT_EQ(vanger.teksten, tnamen{"Geen geschikte variabelen"});
    }
    EXPECT_TRUE(script.onverwacht.empty());
}

// The single-candidate rule and its two exceptions (box plot, statistics).
TEST_F(Lanceer, ASingleCandidateIsTakenWithoutAsking)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "x", soortgeheel);
    tvariabele* g = bouwer::categorie(*d, "groep", {"a", "b"});
    for (int i = 0; i < 6; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(x), i);
    }
    open(std::move(d));
    // Unsplit: the statistics open at once, the box plot still asks.
    klik("Centrummaten1");
    ASSERT_EQ(openingen.size(), 1u);
    EXPECT_EQ(lanceer_namen(openingen.back().vraag.variabelen), tnamen{"x"});
    EXPECT_EQ(openingen.back().vraag.knoptekst, "Variabele");
    EXPECT_TRUE(script.getoond.empty());
    script.acties.push_back(tkiezerscript::kies);
    klik("Boxplot1");
    ASSERT_EQ(script.getoond.size(), 1u);
    EXPECT_EQ(script.getoond[0].kandidaten, tnamen{"x"});
    ASSERT_EQ(openingen.size(), 2u);
    EXPECT_FALSE(openingen.back().vraag.gesplitst);

    // Split, with the split variable without values: one candidate, no picker.
    bouwer::splits(*huidigesetup, g);
    openingen.clear();
    script.getoond.clear();
    klik("Boxplot1");
    klik("Centrummaten1");
    EXPECT_TRUE(script.getoond.empty());
    ASSERT_EQ(openingen.size(), 2u);
    for (const topening& o : openingen) {
        EXPECT_TRUE(o.vraag.gesplitst);
        EXPECT_EQ(o.vraag.variabele, x);
        EXPECT_EQ(lanceer_namen(o.vraag.variabelen), tnamen{"x"});
    }
    EXPECT_EQ(openingen[1].vraag.knoptekst, "Variabelen");
    // Show-all with one candidate hides the window's "Variabele" item.
    klik("Showall1");
    EXPECT_TRUE(openingen.back().vraag.enigekandidaat);
    EXPECT_TRUE(script.onverwacht.empty());
}

// Cancel in a picker opens nothing.
TEST_F(Lanceer, CancelInAPickerOpensNothing)
{
    open(lanceer_gemengd());
    for (const char* item : {"Dotplot1", "Boxplot1", "Correlatiematrix1", "Puntenwolk1", "Tijdreeks1"}) {
        SCOPED_TRACE(item);
        script.acties.push_back(tkiezerscript::annuleer);
        klik(item);
        EXPECT_TRUE(openingen.empty());
    }
    EXPECT_TRUE(vanger.teksten.empty());
    EXPECT_TRUE(script.onverwacht.empty());
}

// A class nobody registered says so before anything is asked.
TEST_F(Lanceer, AWindowNotInThisVersionSaysSoBeforeAsking)
{
    open(lanceer_gemengd());
    for (const std::string& k : allevensterklassen())
        registreervenster(k, nullptr);
    const std::pair<const char*, const char*> gevallen[] = {
        {"Dotplot1", "Dotplot"},
        {"Variantieanalyse1", "Variantie-analyse  (een factor)"},
        {"Bootstrapvoorregressie1", "Bootstrap puntenwolk"},
        {"Kruistabel2", "Kruistabel"},
    };
    for (const auto& [item, naam] : gevallen) {
        vanger.teksten.clear();
        klik(item);
        EXPECT_EQ(vanger.teksten, tnamen{"\"" + std::string(naam) + "\" is nog niet beschikbaar in deze versie."})
            << item;
    }
    EXPECT_TRUE(script.getoond.empty());
    EXPECT_TRUE(openingen.empty());
}

// The profile switches hide the entries; the sheet applies them when it is
// prepared, and the entries that stay still open their windows.
TEST_F(Lanceer, ProfileSwitchesHideTheirEntries)
{
    struct geval {
        const char* item;
        bool tinstelobject::*schakelaar;
    };
    const geval gevallen[] = {
        {"Frequentietabel1", &tinstelobject::selbol_frequentietabel},
        {"Steelblad1", &tinstelobject::selbol_steelblad},
        {"Kruistabel1", &tinstelobject::selbol_kruistabel},
        {"Centrummaten1", &tinstelobject::selbol_centrummaten},
        {"Staafdiagram1", &tinstelobject::selbol_histogram},
        {"Lijndiagram1", &tinstelobject::selbol_lijndiagram},
        {"Cirkeldiagram1", &tinstelobject::selbol_cirkel},
        {"Boxplot1", &tinstelobject::selbol_boxplot},
        {"Puntenwolk1", &tinstelobject::selbol_puntenwolk},
        {"Tijdreeks1", &tinstelobject::selbol_tijd},
        {"Lorentzkromme1", &tinstelobject::selbol_lorentz},
        {"Correlatiematrix1", &tinstelobject::selbol_correlatiematrix},
        {"Multipeleregressie1", &tinstelobject::selbol_multipele_regressie},
        {"Discriminantanalyse1", &tinstelobject::selbol_discriminant_analyse},
        {"ttoetsrangsom1", &tinstelobject::selbol_paarsgewijs},
        {"Onafhanklijkesteekproeventtoets1", &tinstelobject::selbol_onafhanklijk},
        {"Kendall1", &tinstelobject::selbol_kendall},
        {"Variantieanalyse1", &tinstelobject::selbol_variantie_analyse},
        {"Bulkuitvoer1", &tinstelobject::selbol_bulk},
    };
    open(lanceer_gemengd());
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.item);
        QAction* a = blad->menuitem(g.item);
        ASSERT_NE(a, nullptr);
        actiefprofiel->*g.schakelaar = false;
        blad->dosettings();
        EXPECT_FALSE(a->isVisible());
        actiefprofiel->*g.schakelaar = true;
        blad->dosettings();
        EXPECT_TRUE(a->isVisible());
    }
}

// The frequency table's export to Zorovuze closes the sheet for the other mode.
TEST_F(Lanceer, FrequencyTableExportClosesTheSheet)
{
    open(lanceer_gemengd());
    resultaat[venster::frequentietabel] = 30;
    int einde = -1;
    QObject::connect(blad.data(), &QDialog::finished, [&einde](int r) { einde = r; });
    script.acties.push_back(tkiezerscript::kies);
    klik("Frequentietabel1");
    ASSERT_EQ(openingen.size(), 1u);
    EXPECT_EQ(einde, 30);
    EXPECT_TRUE(!blad || !blad->isVisible());
}

// The checks before the resampling windows open.
TEST_F(Lanceer, ResamplingChecksTheSplitAndTheNumberOfValues)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "x", soortgeheel);
    tvariabele* g = bouwer::categorie(*d, "groep", {"a", "b", "c"});
    for (int i = 0; i < 1500; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(x), i);
        p->zetint(bouwer::o(g), 1 + i % 2);
    }
    open(std::move(d));
    const std::string tweegroepen = "Het bestand moet gesplitst zijn in twee deelgroepen";
    auto twee = [&] {
        for (const char* item : {"BootstrapBIvoorverschilgemiddeldes1", "Randomisatietestvoorverschil1"}) {
            vanger.teksten.clear();
            klik(item);
            EXPECT_EQ(vanger.teksten, tnamen{tweegroepen}) << item;
        }
    };
    // Not split, and split into three groups.
    twee();
    bouwer::splits(*huidigesetup, huidigesetup->variabelen->Items(1));
    ASSERT_EQ(huidigesetup->aantalgroepen, 3);
    twee();
    EXPECT_TRUE(openingen.empty());

    // Exactly 1500 values go to the bootstrap, 1501 are too many.
    huidigesetup->gesplitst = false;
    script.acties.push_back(tkiezerscript::kies);
    vanger.teksten.clear();
    klik("BootstrapBIvoorgemiddelde1");
    EXPECT_TRUE(vanger.teksten.empty());
    ASSERT_EQ(openingen.size(), 1u);
    EXPECT_EQ(openingen.back().vraag.tag, 1);
    EXPECT_EQ(openingen.back().vraag.variabele, x);
    huidigesetup->voegrecordtoe()->zetint(bouwer::o(x), 7);
    x->extremengeldig = false;
    script.acties.push_back(tkiezerscript::kies);
    klik("BootstrapBIvoorgemiddelde1");
    EXPECT_EQ(vanger.teksten, tnamen{"Teveel dots ten hoogste 1500"});
    EXPECT_EQ(openingen.size(), 1u);
    EXPECT_TRUE(script.onverwacht.empty());
}

// The X chart's ordering list: "Volgnummer" (the record order) first.
TEST_F(Lanceer, XChartOffersTheRecordOrderFirst)
{
    open(lanceer_gemengd());
    klik("Xchart1");
    ASSERT_EQ(openingen.size(), 1u);
    const tkeuzelijst& volgorde = openingen.back().vraag.kandidaten2;
    tnamen verwacht = {"Volgnummer"};
    verwacht.insert(verwacht.end(), lanceer_numeriek.begin(), lanceer_numeriek.end());
    verwacht.push_back("Leeg");
    EXPECT_EQ(keuzenamen(volgorde), verwacht);
    EXPECT_EQ(volgorde.front().variabele, nullptr);
}

// A remembered multi-point pair stays for the cross table and is forgotten
// by a numeric request.
TEST_F(Lanceer, ANumericPairRequestForgetsMultiPointVariables)
{
    open(lanceer_gemengd());
    tvariabele* hobby = huidigesetup->variabelen->Items(2);
    tvariabele* leeftijd = huidigesetup->variabelen->Items(0);
    tweevarform().zetpaar(hobby, leeftijd);
    tvariabele* rol1 = nullptr;
    script.acties.push_back([&](QDialog* d) {
        rol1 = tweevarform().variabele1;
        tkiezerscript::annuleer(d);
    });
    klik("Kruistabel1");
    EXPECT_EQ(rol1, hobby);
    script.acties.push_back([&](QDialog* d) {
        rol1 = tweevarform().variabele1;
        tkiezerscript::annuleer(d);
    });
    klik("Puntenwolk1");
    EXPECT_EQ(rol1, nullptr);
    EXPECT_EQ(script.getoond.back().rol1, "<onbekend>");
}

// Registration: the handler names, and each row of the window table that
// the sheet's launch pads need is reachable by its class.
TEST(Lanceerregels, HandlerNamesAreUniqueAndAllOfferedByTheSheet)
{
    std::vector<std::string> namen = lanceerhandlers();
    const size_t aantal = namen.size();
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(std::unique(namen.begin(), namen.end()), namen.end());
    EXPECT_EQ(aantal, 30u);
    const std::vector<std::string> blad = databladhandlers();
    for (const std::string& n : namen)
        EXPECT_NE(std::find(blad.begin(), blad.end(), n), blad.end()) << n;
}
