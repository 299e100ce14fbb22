// The window "Spelbomen" (6013) and its strategic form offscreen: players
// dropped from the legend, links made, refused and removed, reordering
// drops, copy and paste, payoffs and probabilities typed on the tree, tabs,
// the displays of results, and the strategic form's modes, cell choice,
// autofit, table outputs and the two-by-two explanation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include <cstdio>
#include <fstream>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "modules/games/gametree/spelnormaal.h"
#include "modules/games/mixed/mixedspel.h"
#include "modules/games/ui/gametree/normaalform.h"
#include "modules/games/ui/gametree/spelform.h"
#include "modules/games/ui/mixedform.h"
#include "modules/gedeeld/ui/labelbewerker.h"
#include "output/ui/woordform.h"
#include "platform/drawgrid.h"
#include "platform/vensterplaats.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/games/getalveldhulp.h"
#include "tests/modules/games/muishulp.h"
#include "tests/modules/games/spelboomtest.h"
#include "tests/output/uitvoerhulp.h"

namespace {

QPoint spv_midden(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

class Spelvenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        oud_ = std::move(spelboom::spelen);
        oudklembord_ = std::move(spelboom::klembord);
        oudhuidig_ = spelboom::huidigeboom;
        spelboom::huidigeboom = nullptr;
    }
    void open(std::unique_ptr<tgamesboom> b = nullptr)
    {
        if (b) {
            spelboom::spelen = std::make_unique<tgamesarray>();
            b->naam = "Games 1";
            spelboom::spelen->bomen.push_back(std::move(b));
        }
        v = std::make_unique<TgamesForm>();
        v->resize(1200, 700);
        v->prepareform();
    }
    void TearDown() override
    {
        v.reset();
        zetinvoerafhandelaar(nullptr);
        spelboom::spelen = std::move(oud_);
        spelboom::klembord = std::move(oudklembord_);
        spelboom::huidigeboom = oudhuidig_;
    }
    tgamesboom& b() { return *spelboom::huidigeboom; }
    tgamestak& knoop(std::initializer_list<size_t> pad)
    {
        tgamestak* t = b().wortel.get();
        for (size_t i : pad)
            t = t->kinderen[i].get();
        return *t;
    }
    void klik(QPoint p, Qt::MouseButton knop = Qt::LeftButton)
    {
        stuurmuis(*v->PaintBox1, QEvent::MouseButtonPress, p, knop);
        stuurmuis(*v->PaintBox1, QEvent::MouseButtonRelease, p, knop);
    }
    void sleep(tgamestak& van, QPoint naar)
    {
        stuurmuis(*v->PaintBox1, QEvent::MouseButtonPress, spv_midden(van.knooprect));
        stuurmuis(*v->PaintBox1, QEvent::MouseMove, naar);
        stuurmuis(*v->PaintBox1, QEvent::MouseButtonRelease, naar);
    }
    // A player dragged from its grip in the legend to a point of the tree.
    void speler(size_t nr, QPoint naar)
    {
        const int y = static_cast<int>(nr) * 50 + 25;
        stuurmuis(*v->PaintBox2, QEvent::MouseButtonPress, {20, y});
        const QPoint g = v->PaintBox1->mapToGlobal(naar);
        const QPoint l = v->PaintBox2->mapFromGlobal(g);
        stuurmuis(*v->PaintBox2, QEvent::MouseButtonRelease, l);
    }
    void toets(QWidget& w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }

    tmeldingvanger meldingen;
    std::unique_ptr<TgamesForm> v;

private:
    std::unique_ptr<tgamesarray> oud_;
    std::unique_ptr<tgamestak> oudklembord_;
    tgamesboom* oudhuidig_ = nullptr;
};

std::unique_ptr<tgamesboom> spv_gelijktijdig(std::vector<std::vector<std::string>> u)
{
    return sbt_boom(sbt_gelijktijdig({"U", "D"}, {"L", "R"}, std::move(u)), 2);
}

TEST_F(Spelvenster, SpelersUitDeLegendaGevenTakkenEnKansen)
{
    open();
    EXPECT_EQ(v->TabControl1->count(), 2);
    EXPECT_EQ(v->TabControl1->tabText(0), "Games 1");
    v->SpeedButton4Click();
    ASSERT_TRUE(b().wortel->iseind());
    // The root lies at odd depth 1, its children at 2.
    speler(1, spv_midden(b().wortel->knooprect));
    ASSERT_EQ(b().wortel->kinderen.size(), 2u);
    EXPECT_EQ(knoop({0}).naam, "1");
    EXPECT_EQ(knoop({1}).naam, "2");
    speler(2, spv_midden(knoop({1}).knooprect));
    ASSERT_EQ(knoop({1}).kinderen.size(), 2u);
    EXPECT_EQ(knoop({1, 0}).naam, "a");
    EXPECT_EQ(knoop({1}).speler, b().spelers[2].get());
    // Chance on an end node: two branches of probability 0; on three branches: 1/3 each.
    speler(0, spv_midden(knoop({0}).knooprect));
    ASSERT_EQ(knoop({0}).kinderen.size(), 2u);
    EXPECT_EQ(knoop({0, 0}).kans.waarde, 0);
    b().zetvlaggen();
    knoop({1}).voegtaktoe("c");
    v->activerenboom();
    speler(0, spv_midden(knoop({1}).knooprect));
    for (const auto& k : knoop({1}).kinderen)
        EXPECT_EQ(k->kans.tekst, "1/3");
    // A 14th player takes the first colour again.
    for (int i = 0; i < 12; ++i)
        v->SpeedButton2Click();
    ASSERT_EQ(b().spelers.size(), 15u);
    EXPECT_EQ(b().spelers[13]->kleur, 0);
    EXPECT_EQ(b().spelers[14]->kleur, 255);
}

TEST_F(Spelvenster, LinksGemaaktGeweigerdEnVerwijderd)
{
    open();
    v->SpeedButton4Click();
    speler(1, spv_midden(b().wortel->knooprect));
    speler(2, spv_midden(knoop({0}).knooprect));
    speler(2, spv_midden(knoop({1}).knooprect));
    sleep(knoop({0}), spv_midden(knoop({1}).knooprect));
    ASSERT_EQ(knoop({0}).links.size(), 1u);
    EXPECT_EQ(knoop({1}).links.front(), &knoop({0}));
    EXPECT_EQ(b().spelers[2]->aantalstrategieen, 2);
    // With the setting on, a branch added at one node of the set is added at both.
    zetinvoerafhandelaar([](const std::string&, const std::string&, std::string& w) {
        w = "c";
        return true;
    });
    for (bool spreid : {false, true}) {
        const bool oud = actiefprofiel->selbol_gamble_infoset;
        actiefprofiel->selbol_gamble_infoset = spreid;
        v->taktoevoegen(knoop({0}));
        actiefprofiel->selbol_gamble_infoset = oud;
        EXPECT_EQ(knoop({1}).kinderen.size(), spreid ? 3u : 2u);
        if (!spreid) {
            meldingen.antwoorden = {mrYes};
            v->takverwijderen(knoop({0, 2}));
        }
    }
    EXPECT_EQ(knoop({1, 2}).naam, "c");
    // Dragged onto its partner again: asked, and Yes removes the link.
    ASSERT_EQ(knoop({0}).links.size(), 1u);
    meldingen.antwoorden = {mrYes};
    sleep(knoop({1}), spv_midden(knoop({0}).knooprect));
    EXPECT_TRUE(knoop({0}).links.empty() && knoop({1}).links.empty());
    EXPECT_EQ(meldingen.teksten.back(), "Verbinding bestaat al.\rWil je deze verbinding verwijderen?");
    // Another player is refused.
    speler(1, spv_midden(knoop({1}).knooprect));
    sleep(knoop({0}), spv_midden(knoop({1}).knooprect));
    EXPECT_TRUE(knoop({0}).links.empty());
    EXPECT_EQ(meldingen.teksten.back(), "Deze  takken verschillen te veel");
}

TEST_F(Spelvenster, HerordenenWaarHetWerdLosgelaten)
{
    open();
    zetinvoerafhandelaar([](const std::string&, const std::string&, std::string& w) {
        w = "C";
        return true;
    });
    v->taktoevoegen(*b().wortel);
    ASSERT_EQ(b().wortel->kinderen.size(), 3u);
    tgamestak* a = &knoop({0});
    tgamestak* bb = &knoop({1});
    tgamestak* c = &knoop({2});
    // Upward between A and B lands between them.
    sleep(*c, {c->x, (a->y + bb->y) / 2});
    EXPECT_EQ(&knoop({0}), a);
    EXPECT_EQ(&knoop({1}), c);
    EXPECT_EQ(&knoop({2}), bb);
    // Downward below the last sibling.
    sleep(*a, {a->x, knoop({2}).y + 60});
    EXPECT_EQ(&knoop({2}), a);
    // Too far to the side: nothing moves.
    sleep(*c, {c->x + 40, knoop({2}).y + 60});
    EXPECT_EQ(&knoop({0}), c);
}

TEST_F(Spelvenster, KopierenEnPlakkenHoudtDeLinksBinnen)
{
    open();
    sleep(knoop({0, 0}), spv_midden(knoop({0, 1}).knooprect));
    ASSERT_EQ(knoop({0, 0}).links.size(), 1u);
    v->kopieer(knoop({0}));
    ASSERT_TRUE(spelboom::klembord);
    tgamestak& blad = knoop({1, 0, 0});
    v->plak(blad);
    ASSERT_EQ(blad.kinderen.size(), 2u);
    EXPECT_EQ(blad.spelernr, 2);
    EXPECT_EQ(blad.kinderen[0]->links, std::vector<tgamestak*>{blad.kinderen[1].get()});
    EXPECT_EQ(knoop({0, 0}).links, std::vector<tgamestak*>{&knoop({0, 1})});
    // A bare root offers no deletion (the pasted tree is not saved).
    meldingen.antwoorden = {mrNo};
    v->SpeedButton4Click();
    v->takverwijderen(*b().wortel);
    EXPECT_TRUE(meldingen.teksten.empty() || meldingen.teksten.back() != "Wil je echt deze tak verwijderen? ");
}

TEST_F(Spelvenster, UitbetalingenEnKansenIntypen)
{
    open();
    v->SpeedButton4Click();
    speler(1, spv_midden(b().wortel->knooprect));
    tgamestak& blad = knoop({0});
    ASSERT_TRUE(blad.uitbetaling.empty());
    klik(spv_midden(blad.spelerrect));
    ASSERT_TRUE(v->Edit2->isopen());
    ASSERT_EQ(blad.uitbetaling.size(), 3u);
    v->Edit2->setText("4");
    toets(*v->Edit2, Qt::Key_Return);
    ASSERT_TRUE(v->Edit2->isopen());
    v->Edit2->setText("-1/2");
    toets(*v->Edit2, Qt::Key_Return);
    EXPECT_FALSE(v->Edit2->isopen());
    EXPECT_EQ(blad.uitbetaling[1].waarde, 4);
    EXPECT_EQ(blad.uitbetaling[2].waarde, -0.5L);
    speler(0, spv_midden(b().wortel->knooprect));
    klik(spv_midden(knoop({0}).kansrect));
    ASSERT_TRUE(v->Edit2->isopen());
    v->Edit2->setText("1/4");
    toets(*v->Edit2, Qt::Key_Return);
    EXPECT_EQ(knoop({1}).kans.waarde, 0.75L);
}

// Payoffs and probabilities typed on the tree with letters, nothing, a
// decimal comma and point, 0, a negative and a huge value: what reads is
// taken, what does not keeps the old value with a Dutch message.
TEST_F(Spelvenster, ElkGetalveldWerktOfMeldt)
{
    const tgetalveldgeval gevallen[] = {
        {false, "abc", false, 0}, {false, "2,5", true, 2.5L}, {false, "2.5", true, 2.5L}, {false, "0", true, 0},
        {false, "-4", true, -4},  {false, "1e300", false, 0}, {false, "99999", true, 99999},
        {true, "abc", false, 0},  {true, "", false, 0},       {true, "0,25", true, 0.25L}, {true, "0.25", true, 0.25L},
        {true, "0", true, 0},     {true, "1/2x", false, 0},
    };
    open();
    v->SpeedButton4Click();
    speler(0, spv_midden(b().wortel->knooprect));
    for (const tgetalveldgeval& g : gevallen) {
        SCOPED_TRACE(getalveldnaam(g));
        tgamestak& blad = knoop({0});
        if (blad.uitbetaling.size() < 3) {
            klik(spv_midden(blad.spelerrect));
            ASSERT_TRUE(v->Edit2->isopen());
            v->Edit2->setText("7");
            toets(*v->Edit2, Qt::Key_Return);
            v->Edit2->setText("7");
            toets(*v->Edit2, Qt::Key_Return);
        }
        ASSERT_GE(blad.uitbetaling.size(), 2u);
        blad.uitbetaling[1].settekst("7");
        blad.kans.settekst("1/2");
        v->tekenen();
        ASSERT_GE(blad.uitbetalingrects.size(), 2u);
        klik(spv_midden(g.kans ? blad.kansrect : blad.uitbetalingrects[1]));
        ASSERT_TRUE(v->Edit2->isopen());
        meldingen.teksten.clear();
        v->Edit2->setText(QString::fromUtf8(g.tekst));
        toets(*v->Edit2, Qt::Key_Return);
        v->Edit2->sluit();
        const ext na = g.kans ? knoop({0}).kans.waarde : knoop({0}).uitbetaling[1].waarde;
        verwachtgetalveld(g, meldingen, na);
        if (!g.goed) {
            EXPECT_EQ(na, g.kans ? 0.5L : 7);
        }
    }
}

TEST_F(Spelvenster, TabsNieuwHernoemdEnVerwijderd)
{
    open();
    // A new set's last tab has no caption; "+" comes with the first new tree.
    ASSERT_EQ(v->TabControl1->count(), 2);
    EXPECT_EQ(v->TabControl1->tabText(1), "");
    v->TabControl1->setCurrentIndex(1);
    ASSERT_EQ(spelboom::spelen->bomen.size(), 2u);
    EXPECT_EQ(v->TabControl1->tabText(1), "Games 2");
    EXPECT_EQ(v->TabControl1->tabText(2), "+");
    EXPECT_EQ(spelboom::huidigeboom, spelboom::spelen->bomen[1].get());
    meldingen.antwoorden = {mrYes, mrYes};
    v->boomverwijderen(1);
    ASSERT_EQ(spelboom::spelen->bomen.size(), 1u);
    EXPECT_EQ(v->TabControl1->count(), 2);
    EXPECT_EQ(spelboom::huidigeboom, spelboom::spelen->bomen[0].get());
    // The only tree becomes an empty one; the tab keeps its caption.
    v->boomverwijderen(0);
    EXPECT_EQ(meldingen.teksten.back(), "Spelboom Games 1 echt verwijderen");
    EXPECT_TRUE(b().wortel->iseind());
    EXPECT_EQ(v->TabControl1->tabText(0), "Games 1");
}

TEST_F(Spelvenster, NormaalvormOpschriftEnKnoppen)
{
    struct geval {
        std::vector<std::vector<std::string>> u;
        const char* titel;
        bool start;
    };
    // Prisoners' dilemma: one equilibrium; matching pennies: none.
    for (const geval& g : {geval{{{"3", "3"}, {"0", "5"}, {"5", "0"}, {"1", "1"}}, "1 Nash Equilibrium", true},
                           geval{{{"1", "-1"}, {"-1", "1"}, {"-1", "1"}, {"1", "-1"}}, "0 Nash equilibra", false}}) {
        open(spv_gelijktijdig(g.u));
        v->Button2Click();
        ASSERT_TRUE(v->normaalvenster);
        EXPECT_EQ(v->GroupBox3->title(), g.titel);
        EXPECT_TRUE(v->GroupBox3->isEnabled());
        EXPECT_EQ(v->BitBtn7->isEnabled(), g.start);
        EXPECT_FALSE(v->normaalvenster->Button1->isHidden());
        // Backward induction on a simultaneous game: only with a pure equilibrium.
        v->BitBtn2Click();
        if (g.start) {
            EXPECT_TRUE(b().opgelost);
        } else {
            EXPECT_EQ(meldingen.teksten.back(), "Zermelo does not apply");
            EXPECT_FALSE(b().opgelost);
        }
        v.reset();
    }
}

TEST_F(Spelvenster, NormaalvormOpentOpHetScherm)
{
    // Placed at the bottom before it has a frame: its frame, title bar
    // included, still lies on the free area once it is shown.
    open();
    v->Button2Click();
    ASSERT_TRUE(v->normaalvenster);
    QWidget* n = v->normaalvenster;
    ASSERT_TRUE(n->isVisible());
    const QRect vak = vrijscherm(n);
    EXPECT_TRUE(vak.contains(n->frameGeometry())) << n->frameGeometry().y() << "+" << n->frameGeometry().height();
    EXPECT_TRUE(vak.contains(n->geometry().marginsAdded(vensterrand(n))));
    EXPECT_GE(n->frameGeometry().bottom(), vak.bottom() - 40) << "still at the bottom";
}

TEST_F(Spelvenster, EvenwichtenEnTerugwaartsOpDeBoom)
{
    open();
    v->Button2Click();
    ASSERT_TRUE(v->normaalvenster);
    EXPECT_EQ(v->GroupBox3->title(), "32 Nash equilibra");
    v->BitBtn7Click();
    EXPECT_EQ(v->Label1->text(), "1");
    // "<" at the first equilibrium stays there.
    v->BitBtn9Click();
    EXPECT_EQ(b().nashindex, 0);
    v->BitBtn8Click();
    EXPECT_EQ(v->Label1->text(), "2");
    EXPECT_EQ(v->Label2->text().count('('), 2);
    v->spelenafsluiten();
    v->BitBtn2Click();
    EXPECT_TRUE(b().opgelost);
    EXPECT_TRUE(v->BitBtn5->isEnabled());
    EXPECT_FALSE(v->BitBtn11->isEnabled() && b().stap == 0);
    v->BitBtn11Click();
    EXPECT_EQ(b().stap, 0);
    EXPECT_FALSE(v->BitBtn3->isEnabled());
    EXPECT_TRUE(v->BitBtn4->isEnabled());
    v->BitBtn5Click();
    EXPECT_FALSE(b().opgelost);
}

// Battle of the sexes as one subgame with an information set: two pure
// equilibria (U, L) and (D, R), so its up-down shows at once after backward
// induction, before the step display reveals anything, and hides on stop.
TEST_F(Spelvenster, UpdownVanHetDeelspelZichtbaarNaTerugwaarts)
{
    open(spv_gelijktijdig({{"2", "1"}, {"0", "0"}, {"0", "0"}, {"1", "2"}}));
    v->show();
    QApplication::processEvents();
    v->BitBtn2Click();
    ASSERT_TRUE(b().opgelost);
    ASSERT_EQ(b().wortel->evenwichten.size(), 2u);
    EXPECT_EQ(b().stap, b().maxstap);
    ASSERT_EQ(v->updowns.size(), 1u);
    QSpinBox* u = v->updowns.begin()->second;
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->maximum(), 2);
    v->BitBtn5Click();
    EXPECT_FALSE(u->isVisible());
}

// A file that ends before its tree is complete is refused with the message,
// and the set, its solution and its tabs stay as they were.
TEST_F(Spelvenster, OnvolledigBestandLaatDeSetStaan)
{
    open();
    v->BitBtn2Click();
    ASSERT_TRUE(b().opgelost);
    tgamesboom* voor = spelboom::huidigeboom;
    const int tabs = v->TabControl1->count();
    const std::string naam = ::testing::TempDir() + "onvolledig.efg";
    {
        std::ofstream f(naam, std::ios::binary);
        f << "EFG 2 R \"x\"  { \" A\"  \"B\" }\r\n\"\"\r\np  \"\" 1 1 \"\" {  \"U\"  \"D\" } 0\r\n"
             "t  \"\" 2 \"\"  {   1,  2 }\r\n";
    }
    meldingen.teksten.clear();
    EXPECT_FALSE(v->openbestand(naam));
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("is niet gelezen"), std::string::npos) << meldingen.teksten[0];
    EXPECT_NE(meldingen.teksten[0].find("ontbreekt"), std::string::npos) << meldingen.teksten[0];
    EXPECT_EQ(spelboom::huidigeboom, voor);
    EXPECT_TRUE(b().opgelost);
    EXPECT_EQ(v->TabControl1->count(), tabs);
    std::remove(naam.c_str());
    // An opened set ends on "+".
    const std::string set = ::testing::TempDir() + "twee.games";
    ASSERT_TRUE(spelboom::spelen->bewaar(set));
    ASSERT_TRUE(v->openbestand(set));
    EXPECT_EQ(v->TabControl1->tabText(v->TabControl1->count() - 1), "+");
    std::remove(set.c_str());
}

TEST_F(Spelvenster, NormaalvormModiCelEnUitvoer)
{
    open();
    v->Button2Click();
    TNormalForm& n = *v->normaalvenster;
    EXPECT_EQ(n.DrawGrid1->RowCount(), 33);
    EXPECT_EQ(n.DrawGrid1->ColCount(), 5);
    n.items[1]->click();
    EXPECT_EQ(n.DrawGrid1->RowCount(), 9);
    n.items[0]->click();
    EXPECT_TRUE(n.Button1->isHidden());
    // Cell (1, 1): every player's first strategy thickens A, then 1, then a.
    n.celgekozen(1, 1);
    EXPECT_TRUE(knoop({0}).markeer);
    EXPECT_FALSE(knoop({1}).markeer);
    EXPECT_TRUE(knoop({0, 0}).markeer);
    EXPECT_TRUE(knoop({0, 0, 0}).markeer);
    // Autofit: the header column as wide as the widest label plus 10.
    n.BitBtn3Click();
    EXPECT_GE(n.DrawGrid1->ColWidths(0), QFontMetrics(n.DrawGrid1->font()).horizontalAdvance("Aaaaa") + 10);
    EXPECT_LT(n.DrawGrid1->ColWidths(0), QFontMetrics(n.DrawGrid1->font()).horizontalAdvance("Aaaaa") + 30);
    // The table in "Toon alles" to every destination, printing through the gate.
    tuitvoeromgeving o;
    for (const tuitvoergeval& g : uitvoergevallen) {
        meldingen.teksten.clear();
        tuitvoerproef p(o, g);
        bijtekstuitvoer(g.bestemming);
        n.BitBtn1Click();
        p.klopt("Aaaaa", meldingen.teksten);
    }
    // A change of the tree closes the strategic form.
    v->SpeedButton2Click();
    QApplication::processEvents();
    EXPECT_FALSE(v->normaalvenster);
}

TEST_F(Spelvenster, GemengdeStrategieUitlegLeentHetSpel)
{
    open(spv_gelijktijdig({{"2", "1"}, {"0", "0"}, {"0", "0"}, {"1", "2"}}));
    auto eigen = std::make_unique<tmixed>();
    eigen->standaard();
    tmixed* bewaard = eigen.get();
    mixedspel = std::move(eigen);
    v->Button2Click();
    ASSERT_TRUE(v->normaalvenster);
    ASSERT_FALSE(v->normaalvenster->Button1->isHidden());
    std::string naam;
    ext x = 0;
    bijdialoog([&](QDialog* d) {
        naam = mixedspel->namen[2];
        x = mixedspel->xstar.waarde;
        d->reject();
    });
    v->normaalvenster->Button1Click();
    EXPECT_EQ(naam, "L");
    // Battle of the sexes: player 2 is indifferent when player 1 plays U with 2/3.
    EXPECT_NEAR(static_cast<double>(x), 2.0 / 3, 1e-12);
    EXPECT_EQ(mixedspel.get(), bewaard);
}

// The typed extension chooses the format, whatever filter the dialog shows.
TEST_F(Spelvenster, GetypteExtensieKiestHetFormaat)
{
    open();
    tuitvoeromgeving o;
    struct geval {
        const char* getypt;
        int filter;
        const char* begin;  // the file's first bytes
    };
    for (const geval& g : {geval{"spel1.efg", 0, "EFG 2 R"}, geval{"spel2.games", 1, ""}, geval{"spel3", 1, "EFG 2 R"}}) {
        SCOPED_TRACE(g.getypt);
        o.antwoord = {o.pad(QString::fromUtf8(g.getypt)), g.filter};
        v->SpeedButton1Click();
        const QString gekozen = o.pad(QString::fromUtf8(g.getypt)) + (QString::fromUtf8(g.getypt).contains('.') ? "" : ".efg");
        QFile f(gekozen);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        if (*g.begin)
            EXPECT_TRUE(inhoud.startsWith(g.begin));
        else
            EXPECT_FALSE(inhoud.startsWith("EFG"));
    }
    EXPECT_FALSE(QFile::exists(o.pad(QStringLiteral("spel1.games"))));
    EXPECT_FALSE(QFile::exists(o.pad(QStringLiteral("spel2.efg"))));
    std::string fout;
    EXPECT_TRUE(tgamesarray::laad(o.pad(QStringLiteral("spel2.games")).toStdString(), fout)) << fout;
}

// A changed set asks before "Nieuw" on its tab, before a ".games" takes its
// place and before the window closes; solving is no change, a renamed tab is.
TEST_F(Spelvenster, GewijzigdeSetVraagtVoorHijGaat)
{
    open();
    v->show();
    v->BitBtn2Click();
    EXPECT_FALSE(v->gewijzigd());
    tuitvoeromgeving o;
    const std::string set = o.pad(QStringLiteral("ander.games")).toStdString();
    ASSERT_TRUE(spelboom::spelen->bewaar(set));
    const std::string vraag = "Bestand " + set + "  is gewijzigd\nOpslaan?";  // the set took the file's name
    o.antwoord = {o.pad(QStringLiteral("een.efg")), 1};
    v->SpeedButton1Click();
    EXPECT_FALSE(v->gewijzigd());  // one tree exported is no save of the set

    zetinvoerafhandelaar([](const std::string&, const std::string&, std::string& w) {
        w = "Eerste";
        return true;
    });
    v->naamwijzigen(0);
    ASSERT_TRUE(v->gewijzigd());
    tgamesboom* voor = spelboom::huidigeboom;
    meldingen.antwoorden = {mrCancel, mrCancel, mrCancel};
    v->SpeedButton4Click();
    EXPECT_FALSE(v->openbestand(set));
    v->close();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(spelboom::huidigeboom, voor);
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>(3, vraag)));
    // A single tree from a text file is added without a question.
    meldingen.teksten.clear();
    ASSERT_TRUE(v->openbestand(o.pad(QStringLiteral("een.efg")).toStdString()));
    EXPECT_TRUE(meldingen.teksten.empty());
    EXPECT_EQ(spelboom::spelen->bomen.size(), 2u);
    // Ja saves the set before the window goes.
    o.antwoord = {o.pad(QStringLiteral("beide.games")), 0};
    meldingen.antwoorden = {mrYes};
    v->close();
    EXPECT_FALSE(v->isVisible());
    std::string fout;
    auto terug = tgamesarray::laad(o.pad(QStringLiteral("beide.games")).toStdString(), fout);
    ASSERT_TRUE(terug) << fout;
    ASSERT_EQ(terug->bomen.size(), 2u);
    EXPECT_EQ(terug->bomen[0]->naam, "Eerste");
}

// A player's name being edited in the legend when a new tree replaces the
// tree: the players it was opened on are gone, and Enter writes nowhere.
TEST_F(Spelvenster, ANewTreeLeavesTheNameEditorOfAGonePlayerWithoutEffect)
{
    open();
    v->SpeedButton4Click();
    stuurmuis(*v->PaintBox2, QEvent::MouseButtonPress, {150, 75});
    stuurmuis(*v->PaintBox2, QEvent::MouseButtonRelease, {150, 75});
    ASSERT_TRUE(v->Edit1->isopen());
    v->Edit1->setText(QStringLiteral("Anna"));
    // The edited set is given up when the new tree asks.
    meldingen.antwoorden = {mrNo};
    v->SpeedButton4Click();
    toets(*v->Edit1, Qt::Key_Return);
    EXPECT_FALSE(v->Edit1->isopen());
    for (const auto& s : b().spelers)
        EXPECT_NE(s->naam, "Anna");
}

} // namespace
