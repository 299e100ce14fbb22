// The simulation runner on a hand-moved clock and timer: each case plays a
// short script of clicks, keys, ticks and waits on one window's row and
// checks the steps made and the buttons. The expected counts follow from
// the rules by hand (catch-up: due = round-half-even(elapsed / interval -
// steps since the clock reset), then due + 1 undrawn steps and one drawn).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/loper.h"
#include "tests/core/testloper.h"

namespace lopertest {

// A board that drops balls: catch-up, its first ball at start, halted by
// losing activation.
tloperrij ballenrij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 5;
    r.inhalen = true;
    r.deactiverenstopttimer = true;
    r.onderbrbijbegin = true;
    r.eerstestap = true;
    return r;
}

// The same at a 4 ms interval, where due can fall on a half.
tloperrij ballen4rij()
{
    tloperrij r = ballenrij();
    r.snel = 4;
    return r;
}

// A grid walk's catch-up at 15 ms, without a first step.
tloperrij rooster15rij()
{
    tloperrij r = ballenrij();
    r.traag = 500;
    r.snel = 15;
    r.eerstestap = false;
    return r;
}

// A plain window: one step per tick.
tloperrij gewonerij()
{
    tloperrij r;
    r.traag = 500;
    r.snel = 10;
    return r;
}

// Coins: "Stap" animates one experiment of three throws on a 10 ms timer.
tloperrij muntenrij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 100;
    r.stap = tstapsoort::animeren;
    r.knopvolgtsnelheid = true;
    r.timeruitbijstop = false;
    r.eerstestap = true;
    return r;
}

// A board game: catch-up whose tick redraws the board instead of a drawn step.
tloperrij bordrij()
{
    tloperrij r = ballenrij();
    r.traag = 3000;
    r.snel = 3;
    r.tekenpertik = true;
    r.eerstestap = false;
    r.deactiverenstopttimer = false;
    r.timeruitbijstop = false;
    return r;
}

// A grid walk: Space only, and the key goes on to the focused control.
tloperrij roosterrij()
{
    tloperrij r = gewonerij();
    r.toetsen = ttoetsen::spatie;
    return r;
}

// A dice game: "Stap" never ticks, keys are swallowed between games.
tloperrij bankrij()
{
    tloperrij r = gewonerij();
    r.stap = tstapsoort::nooit;
    r.tikregel = ttikregel::nietonderbroken;
    r.toetsenwegzonderrun = true;
    r.timeruitbijstop = false;
    return r;
}

// A queue: halted by losing activation, fast again on activation.
tloperrij snackrij()
{
    tloperrij r = gewonerij();
    r.deactiverenstopttimer = true;
    r.activeren = tactiveren::snel;
    r.tikregel = ttikregel::nietonderbroken;
    return r;
}

// A wheel whose ticks step also outside a run.
tloperrij rouletterij()
{
    tloperrij r = gewonerij();
    r.tikregel = ttikregel::lopend;
    r.deactiverenstopttimer = true;
    return r;
}

// A model page: the timer runs only during a run, a speed chosen outside
// one is only remembered.
tloperrij modelrij()
{
    tloperrij r = gewonerij();
    r.toetsen = ttoetsen::geen;
    r.alleentijdensrun = true;
    return r;
}

constexpr int worpenperexperiment = 3;

// The window around the runner: it counts its steps, and for the coin row
// throws coins as the coin window does.
struct Venster {
    ttestklok klok;
    ttesttikbron* timer;
    std::unique_ptr<tloper> loper;
    int getekend = 0, ongetekend = 0, tekeningen = 0, gestopt = 0;
    int worpen = 0, worp = 0, experimenten = 0;
    std::string toetsen;

    explicit Venster(const tloperrij& rij)
    {
        auto t = std::make_unique<ttesttikbron>();
        timer = t.get();
        loper = std::make_unique<tloper>(rij, std::move(t), klok);
        loper->volgendestap = [this](bool teken) {
            (teken ? getekend : ongetekend)++;
            if (loper->rij().stap == tstapsoort::animeren)
                gooi();
        };
        loper->afsluiten = [this] { ++gestopt; };
        loper->tekenen = [this] { ++tekeningen; };
        if (rij.inhalen && !rij.tekenpertik)
            loper->stapteller = [this] { return getekend + ongetekend; };
        loper->animatieklaar = [this] { return worp == worpenperexperiment; };
        loper->volgendexperiment = [this] {
            worp = 0;
            ++experimenten;
            werp();
        };
    }
    void werp()
    {
        ++worp;
        ++worpen;
        if (worp == worpenperexperiment && loper->snelheid() == 0)
            loper->onderbreken(1);
    }
    // Mode 0 one throw; modes 1 and 2 the rest of the experiment.
    void gooi()
    {
        if (!loper->bezig())
            return;
        if (loper->snelheid() == 0) {
            werp();
            return;
        }
        while (worp < worpenperexperiment)
            werp();
        worp = 0;
        ++experimenten;
    }

    void speel(const std::string& script)
    {
        std::istringstream in(script);
        std::string w;
        while (in >> w) {
            if (w == "start")
                loper->StartbuttonClick();
            else if (w == "stop")
                loper->StopbuttonClick();
            else if (w == "tik")
                timer->tik();
            else if (w == "timeraan")
                timer->zetaan(true);
            else if (w[0] == '+')
                klok.tijd += std::stoll(w.substr(1));
            else if (w.rfind("knop", 0) == 0)
                loper->SpeedButton0Click(w[4] - '0');
            else if (w == "onderbr")
                loper->onderbrbuttonClick();
            else if (w == "activeer")
                loper->FormActivate();
            else if (w == "deactiveer")
                loper->FormDeactivate();
            else if (w.rfind("toets:", 0) == 0) {
                const std::string t = w.substr(6);
                const int code = t == "esc" ? 27 : t == "spatie" ? ' ' : t[0];
                toetsen += loper->FormKeyPress(code) ? '1' : '0';
            } else
                FAIL() << "onbekend: " << w;
        }
    }
};

// -1 and null: not checked.
struct Verwacht {
    int getekend = -1, ongetekend = -1;
    int modus = -1, pauze = -1;
    int bezig = -1, timer = -1;
    int onderbr = -1, doorgaan = -1;
    const char* hint = nullptr;
    const char* toetsen = nullptr;
    int ingedrukt = -1;
    int worpen = -1, experimenten = -1, tekeningen = -1;
    int interval = -1;
};

struct Geval {
    const char* naam;
    tloperrij (*rij)();
    const char* script;
    Verwacht v;
};

std::ostream& operator<<(std::ostream& o, const Geval& g)
{
    return o << g.naam << ": " << g.script;
}

const Geval gevallen[] = {
    // ---- "Stap": one drawn step per request ----
    {"ballen, start in Stap wacht op Volgende", ballenrij, "start",
     {.getekend = 1, .pauze = 1, .timer = 0, .onderbr = 0, .doorgaan = 1, .hint = "Volgende"}},
    {"ballen, elke vraag een stap", ballenrij, "start onderbr toets:spatie toets:1 knop0",
     {.getekend = 5, .ongetekend = 0, .pauze = 1, .toetsen = "11"}},
    {"gewoon, elke vraag een stap", gewonerij, "start onderbr toets:spatie toets:1 knop0",
     {.getekend = 4, .pauze = 1, .timer = 0, .hint = "Volgende", .toetsen = "11"}},
    {"munten, Stap animeert het experiment en wacht", muntenrij, "start tik tik tik",
     {.pauze = 1, .timer = 1, .doorgaan = 1, .hint = "Volgende", .worpen = 3}},
    {"munten, Volgende begint het volgende experiment", muntenrij, "start tik tik onderbr",
     {.pauze = 0, .timer = 1, .onderbr = 1, .doorgaan = 0, .worpen = 4, .experimenten = 1}},
    {"munten, spatie onderbreekt de animatie", muntenrij, "start toets:spatie tik tik",
     {.pauze = 2, .doorgaan = 1, .hint = "Doorgaan", .worpen = 1}},

    // ---- The button of the current speed pauses and resumes ----
    {"ballen, eigen knop onderbreekt", ballenrij, "knop2 start knop2 tik tik",
     {.getekend = 1, .ongetekend = 0, .pauze = 2, .onderbr = 0, .doorgaan = 1, .hint = "Doorgaan"}},
    {"ballen, nog eens gaat door", ballenrij, "knop2 start knop2 knop2",
     {.pauze = 0, .onderbr = 1, .doorgaan = 0}},
    {"gewoon, eigen knop onderbreekt", gewonerij, "knop1 start knop1 tik",
     {.getekend = 0, .pauze = 2, .hint = "Doorgaan", .ingedrukt = 1}},
    {"gewoon, nog eens gaat door", gewonerij, "knop1 start knop1 knop1 tik",
     {.getekend = 1, .pauze = 0, .onderbr = 1, .doorgaan = 0}},
    {"munten, eigen knop onderbreekt", muntenrij, "knop1 start knop1 tik",
     {.pauze = 2, .experimenten = 1}},
    {"munten, nog eens gaat door", muntenrij, "knop1 start knop1 knop1 tik tik",
     {.pauze = 0, .experimenten = 3}},

    // ---- Catch-up: due + 1 undrawn steps and one drawn per tick ----
    {"ballen, niets achter: toch een getekende stap", ballenrij, "knop2 start tik",
     {.getekend = 2, .ongetekend = 0}},
    {"ballen, 10 ms na start", ballenrij, "knop2 start +10 tik", {.getekend = 2, .ongetekend = 2}},
    // Ticks every 20 ms at a 5 ms interval: 4 + 3 + 3 + 3 undrawn, 18 steps in 80 ms.
    {"ballen, late tikken volgen het interval", ballenrij, "knop2 start +20 tik +20 tik +20 tik +20 tik",
     {.getekend = 5, .ongetekend = 13}},
    {"ballen, 200 ms te laat wordt ingehaald", ballenrij, "knop2 start +200 tik",
     {.getekend = 2, .ongetekend = 40}},
    {"ballen, geen inhaalgolf na een pauze", ballenrij, "knop2 start knop2 +10000 knop2 +10 tik",
     {.getekend = 2, .ongetekend = 3, .pauze = 0}},
    {"ballen, geen inhaalgolf na Doorgaan", ballenrij, "knop2 start onderbr +10000 onderbr +10 tik",
     {.getekend = 2, .ongetekend = 3}},
    // Two drawn steps in "Normaal", 3 s later "Snel": counted from the switch.
    {"ballen, inhalen telt vanaf de wissel", ballenrij, "knop1 start tik tik +3000 knop2 +10 tik",
     {.getekend = 4, .ongetekend = 3, .modus = 2}},
    {"ballen, Normaal haalt niets in", ballenrij, "knop1 start +5000 tik", {.getekend = 2, .ongetekend = 0}},
    {"bord, tik tekent het bord", bordrij, "knop2 start +10 tik",
     {.getekend = 0, .ongetekend = 4, .tekeningen = 1}},
    {"bord, Normaal: een stap en het bord", bordrij, "knop1 start tik",
     {.getekend = 1, .ongetekend = 0, .tekeningen = 1}},
    {"ballen4, een half naar even (0.5)", ballen4rij, "knop2 start +6 tik", {.getekend = 2, .ongetekend = 1}},
    {"ballen4, een half naar even (1.5)", ballen4rij, "knop2 start +10 tik", {.getekend = 2, .ongetekend = 3}},
    {"ballen4, een half naar even (2.5)", ballen4rij, "knop2 start +14 tik", {.getekend = 2, .ongetekend = 3}},
    // After a minute's stall: at most 250 ms of steps due (50 at 5 ms, so
    // 51 steps), and the next tick counts afresh.
    {"ballen, stilstand begrensd", ballenrij, "knop2 start +60000 tik", {.getekend = 2, .ongetekend = 51}},
    {"ballen, daarna weer het interval", ballenrij, "knop2 start +60000 tik +5 tik",
     {.getekend = 3, .ongetekend = 52}},
    // 240 ms late at 15 ms is no stall: 16 due, 17 undrawn steps.
    {"rooster15, 240 ms te laat niet afgekapt", rooster15rij, "knop2 start +240 tik",
     {.getekend = 1, .ongetekend = 17}},
    {"rooster15, 255 ms: 17 due, begrensd op 16 + 1", rooster15rij, "knop2 start +255 tik",
     {.getekend = 1, .ongetekend = 17}},
    {"gewoon, Snel haalt niets in", gewonerij, "knop2 start +10000 tik", {.getekend = 1, .ongetekend = 0}},

    // ---- Keys ----
    {"ballen, komma in Stap", ballenrij, "start toets:, toets:<", {.getekend = 1, .modus = 0, .toetsen = "11"}},
    {"ballen, punt in Snel", ballenrij, "knop2 start toets:. toets:>", {.modus = 2, .toetsen = "11"}},
    {"ballen, punt en komma wisselen", ballenrij, "knop1 start toets:. toets:, toets:<",
     {.modus = 0, .pauze = 1, .toetsen = "111", .ingedrukt = 1}},
    {"ballen, cijfers kiezen de snelheid", ballenrij, "knop1 start toets:3",
     {.modus = 2, .timer = 1, .toetsen = "1", .ingedrukt = 1}},
    {"munten, toets drukt de knop in", muntenrij, "knop1 start toets:3", {.modus = 2, .ingedrukt = 2}},
    {"ballen, zonder run gaan toetsen door", ballenrij, "toets:1 toets:spatie toets:esc toets:.",
     {.getekend = 0, .modus = 0, .toetsen = "0000"}},
    {"ballen, andere toets gaat door", ballenrij, "start toets:a toets:9", {.toetsen = "00"}},
    {"ballen, Esc stopt, timer uit", ballenrij, "knop1 start toets:esc",
     {.bezig = 0, .timer = 0, .onderbr = 0, .doorgaan = 0, .toetsen = "1"}},
    {"munten, Esc stopt, timer blijft", muntenrij, "knop1 start toets:esc tik",
     {.bezig = 0, .timer = 1, .toetsen = "1", .experimenten = 1}},
    {"rooster, spatie onderbreekt en gaat door", roosterrij, "knop1 start toets:spatie toets:esc toets:3",
     {.modus = 1, .pauze = 2, .bezig = 1, .toetsen = "000"}},
    {"bank, zonder spel verdwijnt elke toets", bankrij, "toets:a toets:1", {.toetsen = "11"}},
    {"model, geen toetsen", modelrij, "start toets:spatie", {.pauze = 1, .toetsen = "0"}},

    // ---- Rows ----
    {"ballen, deactiveren houdt de run stil", ballenrij, "knop1 start deactiveer tik",
     {.getekend = 1, .pauze = 0, .timer = 0}},
    {"ballen, een andere snelheid start hem weer", ballenrij, "knop1 start deactiveer knop2 tik",
     {.getekend = 2, .ongetekend = 1, .timer = 1}},
    {"bank, Stap tikt nooit", bankrij, "timeraan start",
     {.pauze = 1, .timer = 1, .doorgaan = 1, .hint = "Volgende", .interval = nooitinterval}},
    {"bank, tik zolang niet onderbroken", bankrij, "timeraan knop1 start tik knop1 tik",
     {.getekend = 1, .pauze = 2, .timer = 1, .interval = 500}},
    {"snack, activeren zet Snel aan", snackrij, "knop1 start deactiveer activeer tik",
     {.getekend = 1, .modus = 2, .pauze = 0, .timer = 1, .ingedrukt = 1, .interval = 10}},
    {"roulette, tikt ook zonder run", rouletterij, "knop1 tik", {.getekend = 1, .bezig = 0}},
    {"model, snelheid buiten een run onthouden", modelrij, "knop1 tik", {.modus = 1, .pauze = 0, .timer = 0}},
    {"model, de run zet de timer aan", modelrij, "knop1 start tik", {.getekend = 1, .timer = 1}},
};

class Loper : public ::testing::TestWithParam<Geval> {};

TEST_P(Loper, Script)
{
    const Geval& g = GetParam();
    Venster v(g.rij());
    v.speel(g.script);
    const Verwacht& e = g.v;
    const tloperknoppen& k = v.loper->knoppen();
    auto kijk = [](int verwacht, int echt, const char* wat) {
        if (verwacht >= 0) {
            EXPECT_EQ(echt, verwacht) << wat;
        }
    };
    kijk(e.getekend, v.getekend, "getekend");
    kijk(e.ongetekend, v.ongetekend, "ongetekend");
    kijk(e.modus, v.loper->snelheid(), "modus");
    kijk(e.pauze, v.loper->onderbroken(), "pauze");
    kijk(e.bezig, v.loper->bezig(), "bezig");
    kijk(e.timer, v.timer->aan(), "timer");
    kijk(e.onderbr, k.onderbr, "onderbrbutton");
    kijk(e.doorgaan, k.doorgaan, "doorgaanbutton");
    kijk(e.ingedrukt, k.ingedrukt, "ingedrukt");
    kijk(e.worpen, v.worpen, "worpen");
    kijk(e.experimenten, v.experimenten, "experimenten");
    kijk(e.tekeningen, v.tekeningen, "tekeningen");
    kijk(e.interval, v.timer->interval(), "interval");
    if (e.hint) {
        EXPECT_EQ(k.doorgaanhint, e.hint);
    }
    if (e.toetsen) {
        EXPECT_EQ(v.toetsen, e.toetsen);
    }
}

INSTANTIATE_TEST_SUITE_P(Gevallen, Loper, ::testing::ValuesIn(gevallen));

// A run that completes in the middle of a catch-up makes no step after it.
TEST(LoperRun, KlaarTijdensInhalen)
{
    Venster v(ballenrij());
    v.loper->volgendestap = [&](bool teken) {
        (teken ? v.getekend : v.ongetekend)++;
        if (v.getekend + v.ongetekend == 7)
            v.loper->stopsimuleren();
    };
    v.speel("knop2 start +1000 tik");
    EXPECT_EQ(v.getekend + v.ongetekend, 7);
    EXPECT_EQ(v.getekend, 1);
    EXPECT_FALSE(v.loper->bezig());
    EXPECT_FALSE(v.timer->aan());
    EXPECT_EQ(v.gestopt, 1);
}

// A step that shows a modal dialog gets the ticks that come during it; they
// do not nest.
TEST(LoperRun, TikTijdensStapVervalt)
{
    Venster v(gewonerij());
    int diepte = 0, diepst = 0;
    v.loper->volgendestap = [&](bool) {
        ++v.getekend;
        ++diepte;
        diepst = std::max(diepst, diepte);
        v.timer->tik();
        --diepte;
    };
    v.speel("knop1 start tik tik");
    EXPECT_EQ(v.getekend, 2);
    EXPECT_EQ(diepst, 1);
}

// A refused start leaves the buttons and the timer as they were.
TEST(LoperRun, GeweigerdeStart)
{
    Venster v(ballenrij());
    v.loper->voorbereiden = [] { return false; };
    v.speel("knop1 start");
    EXPECT_FALSE(v.loper->bezig());
    EXPECT_EQ(v.getekend, 0);
    EXPECT_TRUE(v.loper->knoppen().start);
    EXPECT_FALSE(v.loper->knoppen().stop);
    v.loper->voorbereiden = [] { return true; };
    v.speel("start");
    EXPECT_TRUE(v.loper->bezig());
    EXPECT_FALSE(v.loper->knoppen().start);
    EXPECT_TRUE(v.loper->knoppen().stop);
}

// The window's hooks around a speed click, and its own tick condition.
TEST(LoperRun, HakenEnTikvoorwaarde)
{
    Venster v(gewonerij());
    std::string volgorde;
    v.loper->voorsnelheidsklik = [&] { volgorde += 'v'; };
    v.loper->snelheidgewijzigd = [&] { volgorde += 'w'; };
    v.loper->nazetwachttellen = [&] { volgorde += 'z'; };
    v.loper->volgendestap = [&](bool) { volgorde += 's'; };
    bool animatie = true;
    v.loper->magtikken = [&] { return !animatie; };
    v.speel("knop1");
    EXPECT_EQ(volgorde, "vwz");
    volgorde.clear();
    v.speel("start tik");
    EXPECT_EQ(volgorde, "z");
    animatie = false;
    volgorde.clear();
    v.speel("tik knop1 knop1");
    EXPECT_EQ(volgorde, "svv");
}

// The tool bar hears of a change of its buttons once, not of every tick.
TEST(LoperRun, KnoppenAlleenBijVerandering)
{
    Venster v(gewonerij());
    int meldingen = 0;
    v.loper->bijknoppen = [&] { ++meldingen; };
    v.speel("knop1 start");
    const int nastart = meldingen;
    EXPECT_GE(nastart, 1);
    v.speel("tik tik tik");
    EXPECT_EQ(meldingen, nastart);
    v.speel("onderbr");
    EXPECT_EQ(meldingen, nastart + 1);
}

}  // namespace lopertest
