// The random-number lab's window: pages and visibility, the run through the
// runner, "1000 X", the grid's columns and sorting, the hand-over to the
// data sheet, the definitions, and the data set kept aside while it is open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "formula/functietabel.h"
#include "formula/simulatie.h"
#include "formula/trekkingaggregaten.h"
#include "modules/generators/toevalbestand.h"
#include "modules/generators/ui/formulevoorbeeldform.h"
#include "modules/generators/ui/toevalform.h"
#include "output/ui/bestandskeuze.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/generators/sluitzonderbewaren.h"
#include "tests/modules/generators/toevalhulp.h"

namespace {

// Every statistics box allowed, unless a test says otherwise.
struct ttfvenster : ttoevalvenster {
    // The size is set after the window state is cleared, so 1200 by 700 holds whatever state
    // prepareform left the window in, and the layout does not depend on the screen.
    ttfvenster()
    {
        f->prepareform();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
    }
    // Follows the lab's pointer at each call, so a test that asks after a start gets the setup the
    // lab holds at that moment. A reference kept from before a start may point at the setup of an
    // earlier run.
    tsetup& data() { return *f->lab->setup; }
};

// Types the text key by key into the widget that has it, as the keyboard does.
void tftyp(QWidget* w, const QString& tekst)
{
    // The key code is 0, so only the text of the event says which character it is. sendEvent
    // delivers at once and straight to the widget, so the typing needs neither the focus nor a
    // turn of the event loop.
    for (QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &e);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

// Looks one simulation function up in the shared function table and uses only whether it is found.
// It tells whether a lab window has its functions in the table at that moment.
bool tfheeftsimulaties()
{
    const TFunDesc* e = nullptr;
    return functietabel.Vind("uniekegetallen(V)", e);
}

// The names come in the order of the variable list, so a comparison with a fixed list checks the
// order as well as the presence.
std::vector<std::string> tfnamen(const tsetup& d)
{
    std::vector<std::string> n;
    for (const auto& v : d.variabelen->items())
        n.push_back(v->naam);
    return n;
}

} // namespace

// Walks through the kinds with a fixed number per draw, then keeps the kind fixed and varies that
// number, so that each of the two reasons for hiding a box is tested by itself.
TEST(Toevalform, PaginaPerSoortEnVerborgenAantalPerTrekking)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(f.notebook1->currentIndex(), 1);
    // Kinds 9 and 10 share the list page; the throw-until kinds have one number per draw.
    const struct {
        // The page equals the kind up to 9. From 11 on it is one lower because two kinds share a
        // page: 11 gives 10 and 14 gives 13.
        int soort, pagina;
        bool pertrekking;
    } gevallen[] = {{0, 0, true}, {7, 7, true}, {8, 8, false}, {9, 9, true}, {10, 9, true},
                    {11, 10, false}, {12, 11, true}, {14, 13, true}};
    // With one number per draw the statistics boxes are hidden for that reason alone. Three per
    // draw leaves the kind as the only thing that can hide them in the loop.
    f.Aantalkeertrekken->setValue(3);
    for (const auto& g : gevallen) {
        f.ComboBox1->setCurrentIndex(g.soort);
        EXPECT_EQ(f.notebook1->currentIndex(), g.pagina) << g.soort;
        EXPECT_EQ(!f.Aantalkeertrekken->isHidden(), g.pertrekking) << g.soort;
        EXPECT_EQ(!f.Label2->isHidden(), g.pertrekking) << g.soort;
        for (QCheckBox* c : {f.CheckBox5, f.CheckBox6, f.CheckBox7})
            EXPECT_EQ(!c->isHidden(), g.pertrekking) << g.soort;
    }
    // Back to a kind that has a number per draw, to test the border: at 1 the three boxes are
    // hidden, at 2 they show.
    f.ComboBox1->setCurrentIndex(1);
    f.Aantalkeertrekken->setValue(1);
    for (QCheckBox* c : {f.CheckBox5, f.CheckBox6, f.CheckBox7})
        EXPECT_TRUE(c->isHidden());
    f.Aantalkeertrekken->setValue(2);
    for (QCheckBox* c : {f.CheckBox5, f.CheckBox6, f.CheckBox7})
        EXPECT_FALSE(c->isHidden());
    // The profile can withhold one of them.
    v.profiel.profiel.selbol_toeval_spreiding = false;
    // Going from 2 to 3 is a real change of value, which makes the window work out the visibility
    // again and so take the changed profile into account.
    f.Aantalkeertrekken->setValue(3);
    EXPECT_FALSE(f.CheckBox6->isHidden());
    EXPECT_TRUE(f.CheckBox7->isHidden());
}

// The current setup is a global pointer. It must be empty while a new lab has no run, point at the
// lab's data after a start, and be back at the caller's own setup once the window closes.
TEST(Toevalform, OpenenEnSluitenHoudtDeHuidigeSetupApart)
{
    tsetup eigen;
    huidigesetup = &eigen;
    // Start makes one draw and each tick one more, so ten ticks bring a run to 11 at most. With 5
    // asked the run is over by then, with 50 it is still going when the window closes.
    for (bool midden : {false, true}) {
        {
            const tvastzaad vast(7);
            ttfvenster v;
            EXPECT_EQ(huidigesetup, nullptr);
            EXPECT_TRUE(tfheeftsimulaties());
            v.f->LMDSpinEdit4->setValue(midden ? 50 : 5);
            // The second round checks that another start does not make the window lose the
            // caller's pointer. In the case of 50 that start comes while the first run is still
            // going.
            for (int run = 0; run < 2; ++run) {
                v.f->loper.SpeedButton0Click(2);
                v.f->startsimuleren();
                for (int i = 0; i < 10; ++i)
                    v.timer->tik();
            }
            EXPECT_EQ(v.f->loper.bezig(), midden);
            EXPECT_EQ(huidigesetup, v.f->lab->setup.get());
            // The form object still exists after this call, so the two checks below show that
            // closing itself stops the timer and puts the pointer back, without waiting for the
            // destructor.
            sluitzonderbewaren(*v.f);
            EXPECT_FALSE(v.timer->loopt);
            EXPECT_EQ(huidigesetup, &eigen);
        }
        // Now the window is destroyed as well. The pointer must not be touched a second time, and
        // the simulation functions and the first-draw index must be gone from the shared state.
        EXPECT_EQ(huidigesetup, &eigen);
        EXPECT_FALSE(tfheeftsimulaties());
        EXPECT_EQ(eerstetrekking, -1);
    }
    // The setup lives on this test's stack. Without this line the global would point at a dead
    // object in the tests that follow.
    huidigesetup = nullptr;
}

// No speed is chosen, so the runner is in its starting mode, speed 0, in which no timer runs.
// Start gives draw 1 and the two presses on the continue button give draws 2 and 3, the last of
// which ends the run.
TEST(Toevalform, StapMaaktDeEersteTrekkingMeteen)
{
    const tvastzaad vast(3);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.LMDSpinEdit4->setValue(3);
    f.startsimuleren();
    ASSERT_TRUE(f.loper.bezig());
    EXPECT_EQ(v.records(), 1);
    EXPECT_TRUE(f.loper.knoppen().doorgaan);
    EXPECT_EQ(f.loper.knoppen().doorgaanhint, "Volgende");
    EXPECT_FALSE(v.timer->loopt);
    // These controls decide what the run draws or take its data away, so they are locked as long
    // as it is busy. The same list is checked again after the last draw.
    for (QWidget* w : std::initializer_list<QWidget*>{f.ComboBox1, f.Memo1, f.BitBtn2, f.vangeheel, f.BitBtn5})
        EXPECT_FALSE(w->isEnabled());
    f.loper.onderbrbuttonClick();
    EXPECT_EQ(v.records(), 2);
    f.loper.onderbrbuttonClick();
    EXPECT_EQ(v.records(), 3);
    EXPECT_FALSE(f.loper.bezig());
    for (QWidget* w : std::initializer_list<QWidget*>{f.ComboBox1, f.Memo1, f.BitBtn2, f.vangeheel, f.BitBtn5})
        EXPECT_TRUE(w->isEnabled());
    // Compared as a pointer, so it must be a variable of this run's own data; one with the same
    // name in an earlier setup would not do.
    EXPECT_EQ(f.gekozenvariabele, v.data().variabelen->Items(0));
}

// Start makes its first draw before the number asked can stop it, so 0 gives one record just as 1
// does. Speed 1 works with a timer, and that must not be left running after such a short run.
TEST(Toevalform, AantalKeerNulEnEenStoptNaDeEersteTrekking)
{
    for (int keer : {0, 1}) {
        const tvastzaad vast(5);
        ttfvenster v;
        v.f->LMDSpinEdit4->setValue(keer);
        v.f->loper.SpeedButton0Click(1);
        v.f->startsimuleren();
        EXPECT_FALSE(v.f->loper.bezig()) << keer;
        EXPECT_EQ(v.records(), 1) << keer;
        EXPECT_FALSE(v.timer->loopt) << keer;
    }
}

TEST(Toevalform, DuizendKeerEnDotplotTot2000)
{
    const tvastzaad vast(11);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    // One more than the limit of 2000 for the dot plot. Two presses give 2000 draws and leave
    // exactly one for the continue button.
    f.LMDSpinEdit4->setValue(2001);
    // On a fresh window: the run starts, 1000 draws, the grid at the last one,
    // and the runner back in "Stap".
    f.Button3Click();
    EXPECT_TRUE(f.loper.bezig());
    // The first draw that belongs to the start counts among the thousand here: the total is 1000,
    // where a press during a run that already has one draw gives 1001.
    EXPECT_EQ(v.records(), 1000);
    // Row 0 holds the headings, so row 1000 is draw 1000 and no 1 has to be added.
    EXPECT_EQ(f.DrawGrid1->Row(), 1000);
    EXPECT_GT(f.DrawGrid1->RowCount(), 1001);
    EXPECT_EQ(f.loper.snelheid(), 0);
    EXPECT_FALSE(v.timer->loopt);
    f.Button3Click();
    EXPECT_EQ(v.records(), 2000);
    f.loper.onderbrbuttonClick();
    EXPECT_FALSE(f.loper.bezig());
    EXPECT_EQ(v.records(), 2001);
    EXPECT_FALSE(f.BitBtn7->isEnabled());
    EXPECT_TRUE(f.SpeedButton3->isEnabled());

    // Exactly at the limit. Start makes 1 draw, the first press brings it to 1001, and the second
    // adds only the 999 that are left, which ends the run with the dot plot still allowed.
    f.LMDSpinEdit4->setValue(2000);
    f.startsimuleren();
    f.Button3Click();
    f.Button3Click();
    EXPECT_FALSE(f.loper.bezig());
    EXPECT_EQ(v.records(), 2000);
    EXPECT_TRUE(f.BitBtn7->isEnabled());
}

TEST(Toevalform, DuizendKeerVultDeGetoondeRunAanOfZegtWaaromNiet)
{
    const tvastzaad vast(21);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    tmeldingvanger vanger;
    // "Snel" with the default 10000: presses between the timer's ticks. The
    // press that finds the run complete keeps its draws and says so.
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    // Start has made one draw, so this is 1. Each round then adds 1000 by the press and 5 by the
    // ticks.
    int vorig = v.records();
    for (int i = 0; i < 12; ++i) {
        f.Button3Click();
        for (int t = 0; t < 5; ++t)
            v.timer->tik();
        // Nine rounds give 1 + 9 * 1005 = 9046. The tenth press adds only the missing 954, and
        // from then on the count stays at 10000.
        EXPECT_EQ(v.records(), std::min(10000, vorig + 1005)) << i;
        vorig = v.records();
    }
    EXPECT_FALSE(f.loper.bezig());
    // The tenth press still had draws to make and is silent. The eleventh and twelfth find nothing
    // left to do, and each gives one message.
    ASSERT_EQ(vanger.teksten.size(), 2u);
    EXPECT_NE(vanger.teksten[0].find("10000"), std::string::npos);
    EXPECT_NE(vanger.teksten[0].find("Aantal keer"), std::string::npos);

    // More allowed: the run on screen grows and the runner stays stopped,
    // in "Snel", its timer as it was.
    f.LMDSpinEdit4->setValue(10500);
    // Copies taken before the press, because the comparison below is about what the press leaves
    // unchanged, whatever state the finished run left the buttons and the timer in.
    const tloperknoppen knoppen = f.loper.knoppen();
    const bool timeraan = v.timer->loopt;
    f.Button3Click();
    // Only 500 draws are left under the new maximum, so the press stops there and does not add a
    // full thousand.
    EXPECT_EQ(v.records(), 10500);
    EXPECT_EQ(f.lab->trekkingengedaan, 10500);
    EXPECT_FALSE(f.loper.bezig());
    EXPECT_EQ(f.loper.snelheid(), 2);
    EXPECT_EQ(v.timer->loopt, timeraan);
    EXPECT_EQ(f.loper.knoppen(), knoppen);
    EXPECT_EQ(f.DrawGrid1->Row(), 10500);
    EXPECT_EQ(vanger.teksten.size(), 2u);
}

TEST(Toevalform, DuizendKeerNaStopOfGewijzigdeInstellingen)
{
    const tvastzaad vast(22);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    tmeldingvanger vanger;
    f.LMDSpinEdit4->setValue(5000);
    f.loper.SpeedButton0Click(1);
    f.startsimuleren();
    // Forty ticks after the draw of the start give the 41 records asserted below. The 5000 asked
    // is far away, so the run ends by the stop and not by itself.
    for (int t = 0; t < 40; ++t)
        v.timer->tik();
    f.loper.stopsimuleren();
    ASSERT_EQ(v.records(), 41);
    // Stopped: the draws go to that run, which stays stopped in "Normaal".
    f.Button3Click();
    EXPECT_EQ(v.records(), 1041);
    EXPECT_FALSE(f.loper.bezig());
    EXPECT_EQ(f.loper.snelheid(), 1);
    EXPECT_FALSE(v.timer->loopt);
    EXPECT_TRUE(f.loper.knoppen().start);
    EXPECT_TRUE(vanger.teksten.empty());
    // Every number is a throw of the die the run was started with.
    tsetup& d = v.data();
    // The drawn numbers do not have to come first in the list, so the lab's own index is used. The
    // name is asserted first, otherwise the loop could be testing a statistic.
    const tvariabele& v1 = *d.variabelen->items()[f.lab->simeerste];
    ASSERT_EQ(v1.naam, "V1");
    for (int r = 0; r < d.personen->Count(); ++r) {
        ext x = 0;
        ASSERT_TRUE(d.geefgetal(v1, d.personen->Items(r), x));
        // Both the old draws and the thousand added after the stop pass through this check, so
        // numbers from another range or with a fraction would show up here.
        ASSERT_TRUE(x >= 1 && x <= 6 && x == std::floor(x)) << r;
    }

    // A changed kind or bound no longer draws as that run did.
    f.totgeheel->setValue(20);
    // The upper bound is now 20 while the run was started with 6. The press must be refused with a
    // message and leave all 1041 records, because a mixture of two distributions would be of no
    // use.
    f.Button3Click();
    EXPECT_EQ(v.records(), 1041);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_NE(vanger.teksten[0].find("gewijzigd"), std::string::npos);
    // The view and "Aantal keer" are no such change.
    f.totgeheel->setValue(6);
    // The bound is back at 6, and that is enough for the press to be accepted again: what counts
    // is whether the settings equal those of the run, not whether they were touched in between.
    f.CheckBox9->setChecked(false);
    f.LMDSpinEdit4->setValue(6000);
    f.Button3Click();
    EXPECT_EQ(v.records(), 2041);
    EXPECT_EQ(vanger.teksten.size(), 1u);
}

TEST(Toevalform, DuizendKeerLaatEenLopendeRunZoalsHijWas)
{
    const tvastzaad vast(12);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.LMDSpinEdit4->setValue(5000);
    f.loper.SpeedButton0Click(1);
    f.startsimuleren();
    ASSERT_TRUE(v.timer->loopt);
    f.Button3Click();
    // The run already had its first draw, so the thousand comes on top of it. The lines below
    // check that speed, timer and interval are as they were before the press.
    EXPECT_EQ(v.records(), 1001);
    EXPECT_EQ(f.loper.snelheid(), 1);
    EXPECT_TRUE(v.timer->loopt);
    EXPECT_EQ(v.timer->ms, 500);
    EXPECT_EQ(f.loper.onderbroken(), 0);
}

TEST(Toevalform, KolommenSorterenEnDataAnalyse)
{
    const tvastzaad vast(13);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.Aantalkeertrekken->setValue(3);
    f.Memo1->setPlainText(QStringLiteral("x = [V1] / 2"));
    f.CheckBox5->setChecked(false);
    f.CheckBox6->setChecked(true);
    f.CheckBox7->setChecked(false);
    f.LMDSpinEdit4->setValue(40);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    // After the draw of the start 39 ticks are needed. The limit of 60 leaves room and makes a run
    // that does not end fail at the assertion below, where an open loop would hang.
    for (int i = 0; i < 60 && f.loper.bezig(); ++i)
        v.timer->tik();
    ASSERT_EQ(v.records(), 40);
    // Nr, Gemiddelde, x, V1, V2, V3.
    EXPECT_EQ(f.DrawGrid1->ColCount(), 6);
    bool rechts = false;
    std::vector<std::string> kop;
    // Row 0 gives the headings. The last argument is filled in by the call and is not looked at in
    // this test.
    for (int c = 0; c < 6; ++c)
        kop.push_back(toevalceltekst(*f.lab, f.kolommen, 0, c, rechts));
    EXPECT_EQ(kop, (std::vector<std::string>{"Nr", "Gemiddelde", "x", "V1", "V2", "V3"}));
    // Ticking "Som" adds its column before "Gemiddelde".
    f.CheckBox5->setChecked(true);
    // In Qt setChecked does not emit the clicked signal, so the handler is called by hand.
    f.CheckBox5Click();
    EXPECT_EQ(f.DrawGrid1->ColCount(), 7);
    EXPECT_EQ(toevalceltekst(*f.lab, f.kolommen, 0, 1, rechts), "Som");

    // Column 2 is "Gemiddelde"; sorting puts the means in ascending order.
    f.kiessorteervariabele(2);
    ASSERT_EQ(f.sorteervariabele, f.lab->vargemiddelde);
    f.Sorteren1Click();
    tsetup& d = v.data();
    // Lower than any mean of these draws, so the first record passes and each later one is
    // compared with its predecessor. The loop reads the records themselves, which shows that the
    // data is sorted and not just the picture of it.
    ext vorige = -1e100L;
    for (int r = 0; r < d.personen->Count(); ++r) {
        ext x = 0;
        ASSERT_TRUE(d.geefgetal(*f.lab->vargemiddelde, d.personen->Items(r), x));
        EXPECT_GE(x, vorige);
        vorige = x;
    }
    // Column 0 is the draw number, which has no variable behind it, so choosing it clears the
    // choice.
    f.kiessorteervariabele(0);
    EXPECT_EQ(f.sorteervariabele, nullptr);

    // The sheet gets a copy without the unticked "Spreiding"; the lab keeps it.
    std::vector<std::string> gekregen;
    tsetup* huidigtijdens = nullptr;
    // Stands in for the data sheet. Removing a variable from the copy shows that it shares nothing
    // with the lab: the lab's list of names is compared afterwards and must still be whole.
    f.bijdatablad = [&](tsetup& kopie) {
        gekregen = tfnamen(kopie);
        huidigtijdens = huidigesetup;
        kopie.verwijdervariabele(kopie.variabelen->Items(0));
    };
    huidigesetup = &d;
    f.BitBtn5Click();
    EXPECT_EQ(gekregen, (std::vector<std::string>{"Som", "Gemiddelde", "x", "V1", "V2", "V3"}));
    // During the hand-over the current setup must not be the lab's, and afterwards it must be the
    // lab's again.
    EXPECT_NE(huidigtijdens, &d);
    EXPECT_EQ(huidigesetup, &d);
    // Unticking a statistic only hides its column. The lab's data still has "Spreiding" in its
    // place, and dropping it is left to the copy.
    EXPECT_EQ(tfnamen(d), (std::vector<std::string>{"Som", "Gemiddelde", "Spreiding", "x", "V1", "V2", "V3"}));
    EXPECT_EQ(d.personen->Count(), 40);
}

// Each case expects the exact messages in their order: first what is wrong in a formula line, then
// the verdict on the whole.
TEST(Toevalform, CheckFormulesMeldtWatNietKlopt)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    const struct {
        int soort;
        const char* formule;
        std::vector<std::string> meldingen;
    } gevallen[] = {
        {1, "x = [V1] + 1", {"Formules en getallen OK!"}},
        {1, "x V1", {"Geen = in regel 1", "Formules en getallen niet OK!\r"}},
        {1, "x = @gem([V1])", {"@ niet toegestaan.", "Formules en getallen niet OK!\r"}},
        // A list failure keeps its reason after the first sentence.
        {9, "", {"Formules en getallen niet OK!\rVerkeerd getal in lijst"}},
    };
    for (const auto& g : gevallen) {
        // A new catcher for each case, so that the messages of one case do not count in the next.
        tmeldingvanger vanger;
        f.ComboBox1->setCurrentIndex(g.soort);
        // The list has a letter in its second number. It is filled in for all cases, yet only kind
        // 9 reports it, so a kind that does not use the list must not be stopped by it.
        f.Memo2->setPlainText(QStringLiteral("87;8a4"));
        f.Memo1->setPlainText(QString::fromUtf8(g.formule));
        f.BitBtn2Click();
        EXPECT_EQ(vanger.teksten, g.meldingen) << g.formule;
    }
}

TEST(Toevalform, MisluktStartLaatDeVorigeRunStaan)
{
    const tvastzaad vast(17);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.LMDSpinEdit4->setValue(4);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 5; ++i)
        v.timer->tik();
    ASSERT_FALSE(f.loper.bezig());
    // Kept as a bare pointer to compare with. If a failed start put a new setup in place, the
    // address would differ, even with the same contents.
    tsetup* vorige = f.lab->setup.get();
    const struct {
        const char* formule;
        // In the second case the two numbers are each allowed, but together they ask for 10000 *
        // 1000000000 = 10^13 numbers. Start has to refuse that before it gives up the old run.
        int pertrekking, keer;
        const char* melding;
    } gevallen[] = {
        {"x = onbekend(", 1, 4, "Formules en getallen niet OK!\r"},
        {"", 10000, 1000000000, "Zoveel trekkingen passen niet"},
    };
    for (const auto& g : gevallen) {
        tmeldingvanger vanger;
        f.Memo1->setPlainText(QString::fromUtf8(g.formule));
        f.Aantalkeertrekken->setValue(g.pertrekking);
        f.LMDSpinEdit4->setValue(g.keer);
        f.startsimuleren();
        EXPECT_FALSE(f.loper.bezig());
        EXPECT_EQ(f.lab->setup.get(), vorige);
        EXPECT_EQ(huidigesetup, vorige);
        EXPECT_EQ(v.records(), 4);
        ASSERT_FALSE(vanger.teksten.empty());
        // The verdict is looked for in the last message, because a faulty formula may first give a
        // message about the line itself.
        EXPECT_NE(vanger.teksten.back().find(g.melding), std::string::npos) << vanger.teksten.back();
        EXPECT_TRUE(f.ComboBox1->isEnabled());
    }
}

// Sets the controls of many kinds, although only kind 12 is chosen, because the definition has to
// keep the fields of the hidden pages too. A control that is added to the settings belongs in this
// list as well.
TEST(Toevalform, BewarenEnOpenenGevenElkeBedieningTerug)
{
    QTemporaryDir map;
    const std::string pad = map.filePath(QStringLiteral("proef.sim")).toStdString();
    ttoevalinstellingen bewaard;
    {
        ttfvenster v;
        Ttoevalform& f = *v.f;
        f.ComboBox1->setCurrentIndex(12);
        f.Aantalkeertrekken->setValue(4);
        f.LMDSpinEdit4->setValue(2500);
        f.RVSpinEditvan->setValue(-2.5L);
        f.RVSpinEdittot->setValue(7.25L);
        f.vangeheel->setValue(-3);
        f.totgeheel->setValue(12);
        f.minirandom->setValue(2);
        f.maxirandom->setValue(40);
        f.Edit1->setText(QStringLiteral("0.3"));
        f.binaantal->setValue(25);
        f.Editkansp->setText(QStringLiteral("0.2"));
        f.Edit4->setText(QStringLiteral("100"));
        f.Edit6->setText(QStringLiteral("15"));
        f.RVSpinEditpoisson->setValue(3.5L);
        f.RVSpinEditexp->setValue(2.5L);
        f.LMDSpinEdit3->setValue(2);
        f.LMDSpinEdit5->setValue(8);
        f.keereen->setValue(5);
        f.totdespinedit->setValue(3);
        f.Memo2->setPlainText(QStringLiteral("1;2;3\n4;5"));
        f.LMDSpinEdit2->setValue(0);
        f.LMDSpinEdit6->setValue(9);
        f.LMDSpinEdit7->setValue(4);
        f.Edit2->setText(QStringLiteral("-1"));
        f.Edit3->setText(QStringLiteral("0.5"));
        f.Edit8->setText(QStringLiteral("3"));
        f.Edit7->setText(QStringLiteral("2"));
        f.Edit9->setText(QStringLiteral("0.25"));
        f.RVSpinEdit1->setValue(50);
        f.RVSpinEdit2->setValue(20);
        f.RVSpinEdit5->setValue(10);
        f.RVSpinEdit6->setValue(2);
        f.RVSpinEdit7->setValue(2.5L);
        f.RVSpinEdit8->setValue(6);
        f.Memo1->setPlainText(QStringLiteral("x = Som(V)\ny = [x] / 2"));
        f.CheckBox5->setChecked(false);
        f.CheckBox6->setChecked(true);
        f.CheckBox7->setChecked(true);
        f.CheckBox9->setChecked(true);
        f.CheckBox8->setChecked(false);
        f.SpinEdit1->setValue(17);
        f.CheckBox3->setChecked(true);
        // Read from the controls just before saving, so the comparison is between two windows and
        // does not depend on how the file is laid out.
        bewaard = f.instellingen();
        ASSERT_TRUE(f.bewaarbestand(pad));
    }
    ttfvenster v;
    Ttoevalform& f = *v.f;
    // Guards the test itself: if a fresh window already had these settings, the equality further
    // on would prove nothing about the file.
    EXPECT_NE(f.instellingen(), bewaard);
    ASSERT_TRUE(f.openbestand(pad));
    ttoevalinstellingen terug = f.instellingen();
    // The chosen picture variable is stored but not applied.
    terug.getoondevariabele = bewaard.getoondevariabele;
    EXPECT_EQ(terug, bewaard);
    // This field is not set above. It is the complement of Edit9, 1 - 0.25, and must be worked out
    // again on opening.
    EXPECT_EQ(f.Edit10->text(), QStringLiteral("0.75"));
    EXPECT_EQ(f.lab->aantalkeer, 2500);
    EXPECT_TRUE(f.DrawGrid1->isHidden() == false && f.PaintBox1->isHidden());
}

TEST(Toevalform, GeweigerdeDefinitieLaatDeBedieningStaan)
{
    QTemporaryDir map;
    const std::string pad = map.filePath(QStringLiteral("fout.sim")).toStdString();
    // A definition that can be written and read but names a kind the window does not have, so the
    // refusal must come from checking the contents.
    tsimulatie d;
    d.model = 15;
    ASSERT_TRUE(d.bewaar(pad));
    ttfvenster v;
    Ttoevalform& f = *v.f;
    // Moved by the test so that controls that were reset or partly filled before the refusal would
    // differ from the settings read below.
    f.vangeheel->setValue(2);
    const ttoevalinstellingen voor = f.instellingen();
    tmeldingvanger vanger;
    EXPECT_FALSE(f.openbestand(pad));
    EXPECT_EQ(f.instellingen(), voor);
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_NE(vanger.teksten[0].find("onbekende soort"), std::string::npos);
    // A refused definition must not stay behind in the global, since a window that opens later
    // takes its settings from there.
    EXPECT_EQ(toevalsimulatie, nullptr);
}

// The definition is put in the global before the window exists, and prepareform must bring it into
// the controls as well as into the lab.
TEST(Toevalform, DefinitieBijHetOpenenWordtToegepast)
{
    ttoevalprofiel profiel;
    auto d = std::make_unique<tsimulatie>();
    d->model = 4;
    d->aantalbinomiaal = toevalzetbinomiaal(0, 30);
    d->kansbinomiaal = 0.25L;
    d->aantalkeer = 777;
    d->pertrekking = 2;
    toevalsimulatie = std::move(d);
    // The window gets the address of this clock, so the clock is declared first and is destroyed
    // after the window.
    ttestklok klok;
    Ttoevalform f(nullptr, std::make_unique<ttesttikbron>(), &klok);
    f.prepareform();
    EXPECT_EQ(f.ComboBox1->currentIndex(), 4);
    EXPECT_EQ(f.notebook1->currentIndex(), 4);
    EXPECT_EQ(f.binaantal->value(), 30);
    EXPECT_EQ(f.LMDSpinEdit4->value(), 777);
    EXPECT_EQ(f.lab->aantalkeer, 777);
    EXPECT_EQ(f.ComboBox3->count(), 4); // Som, Gemiddelde, Spreiding, V1
    f.close();
    // Cleared after the window has closed, so that the next test opens a lab without a definition.
    toevalsimulatie.reset();
}

TEST(Toevalform, VoorbeeldenOpentDeFormulevoorbeelden)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.BitBtn1->click();
    // An assertion that stops the test, because the lines below follow this pointer.
    ASSERT_TRUE(toonrandomform);
    EXPECT_EQ(toonrandomform->parentWidget(), &f);
    EXPECT_TRUE(toonrandomform->isVisible());
    EXPECT_FALSE(toonrandomform->Memo1->toPlainText().isEmpty());
    toonrandomform->close();
}

TEST(Toevalform, NieuwLabZonderDefinitie)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    QStringList namen;
    for (int i = 0; i < f.ComboBox3->count(); ++i)
        namen << f.ComboBox3->itemText(i);
    EXPECT_EQ(namen, (QStringList{"Som", "Gemiddelde", "Spreiding", "V1"}));
    EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("V1"));
    EXPECT_EQ(f.lab->toeval.ondergrens, 1);
    EXPECT_EQ(f.lab->toeval.bovengrens, 10);
    // The class count starts automatic, shown as an empty field.
    EXPECT_EQ(f.SpinEdit1->value(), 1);
    EXPECT_EQ(f.SpinEdit1->text(), QString());
}

TEST(Toevalform, IntervallenNemenDeAfgerondeWaarde)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    // A half goes to the even neighbour; a rounded number is shown and said.
    const struct {
        const char* getypt;
        int waarde;
        // Null means that no message may come: the number was whole or the field was empty.
        const char* melding;
    } gevallen[] = {{"2.5", 2, "2.5 is afgerond tot 2."},
                    {"3,5", 4, "3,5 is afgerond tot 4."},
                    {"7", 7, nullptr},
                    {"12.4", 12, "12.4 is afgerond tot 12."},
                    {"", 1, nullptr}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        // Differs from each expected value, so a field that ignores the typing fails.
        f.SpinEdit1->setValue(50);
        QLineEdit* veld = f.SpinEdit1->findChild<QLineEdit*>();
        veld->selectAll();
        veld->del();
        // Made after the field is cleared, so it catches only what the typing and the leaving of
        // the field bring about.
        tmeldingvanger vanger;
        tftyp(f.SpinEdit1, QString::fromLatin1(g.getypt));
        // The number is taken over when the field loses the focus. The event is sent by hand, so
        // the window does not have to be active.
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.SpinEdit1, &weg);
        EXPECT_EQ(f.SpinEdit1->value(), g.waarde);
        // Value 1 stands for automatic and shows as an empty field, which is why an empty text and
        // the value 1 belong together in the last case.
        EXPECT_EQ(f.SpinEdit1->text(), g.waarde < 2 ? QString() : QString::number(g.waarde));
        EXPECT_EQ(vanger.teksten, g.melding ? std::vector<std::string>{g.melding} : std::vector<std::string>{});
    }
    // Letters, and a rounded value outside the range, are refused with a
    // message and the value stays.
    for (const char* getypt : {"abc", "0.4", "100.6"}) {
        // 0.4 rounds to 0 and 100.6 to 101, both just outside the range, while "abc" is no number
        // at all. In each case 5 must remain, with one message.
        SCOPED_TRACE(getypt);
        f.SpinEdit1->setValue(5);
        tmeldingvanger vanger;
        QLineEdit* veld = f.SpinEdit1->findChild<QLineEdit*>();
        veld->selectAll();
        veld->del();
        tftyp(f.SpinEdit1, QString::fromLatin1(getypt));
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.SpinEdit1, &weg);
        EXPECT_EQ(f.SpinEdit1->value(), 5);
        EXPECT_EQ(vanger.teksten.size(), 1u);
    }
}

TEST(Toevalform, WildeKansTekentAlleenBijEenGetal)
{
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.ComboBox1->setCurrentIndex(12);
    // Qt sends paint events only to visible widgets, so the window really has to be shown for the
    // counts to mean something.
    f.show();
    f.Panel9->setVisible(true);
    QApplication::processEvents();
    struct tverfteller : QObject {
        int n = 0;
        // Returns false so that the paint event still reaches the widget; the filter only counts.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    } teller;
    f.PaintBox8->installEventFilter(&teller);
    // The panel just shown lays the left column out again: its paints come
    // before the counting.
    for (int i = 0; i < 3; ++i) {
        // Handling a layout event can post new ones, so a single round may leave a repaint that
        // would be counted wrongly later.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    for (QLineEdit* e : {f.Edit9, f.Edit10}) {
        SCOPED_TRACE(e->objectName().toStdString());
        teller.n = 0;
        e->selectAll();
        tftyp(e, QStringLiteral("abc"));
        QApplication::processEvents();
        EXPECT_EQ(teller.n, 0);
        e->selectAll();
        tftyp(e, QStringLiteral("0.2"));
        QApplication::processEvents();
        // Qt may merge several updates into one paint, so the number of paints is not fixed and
        // only its being above zero is checked.
        EXPECT_GT(teller.n, 0);
    }
    // Typing 0.2 in Edit10 came last, and the other chance follows as 1 - 0.2.
    EXPECT_EQ(f.Edit9->text(), QStringLiteral("0.8"));
}

TEST(Toevalform, DuizendKeerDieDeRunBeeindigtHersteltDeLoper)
{
    // Found in "Normaal" with the timer on, before a run and during one.
    for (bool lopend : {false, true}) {
        SCOPED_TRACE(lopend);
        const tvastzaad vast(13);
        ttfvenster v;
        Ttoevalform& f = *v.f;
        f.LMDSpinEdit4->setValue(500);
        f.loper.SpeedButton0Click(1);
        // Without a run the press has to start one itself, with a run it goes on from the first
        // draw. Both must end at 500, since less than a thousand is asked.
        if (lopend)
            f.startsimuleren();
        ASSERT_TRUE(v.timer->loopt);
        f.Button3Click();
        EXPECT_FALSE(f.loper.bezig());
        EXPECT_EQ(v.records(), 500);
        EXPECT_EQ(f.loper.snelheid(), 1);
        EXPECT_EQ(f.loper.onderbroken(), 0);
        // A run that ends by itself stops its timer, but here the press has to put back the state
        // it found, and the timer was running.
        EXPECT_TRUE(v.timer->loopt);
        EXPECT_EQ(v.timer->ms, 500);
    }
    // Interrupted during the run: the interruption comes back.
    const tvastzaad vast(14);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    f.LMDSpinEdit4->setValue(300);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    f.loper.onderbrbuttonClick();
    // The interruption remembers the speed it broke off, here 2. That value and the button's hint
    // must survive the press that completes the run.
    ASSERT_EQ(f.loper.onderbroken(), 2);
    f.Button3Click();
    EXPECT_FALSE(f.loper.bezig());
    EXPECT_EQ(f.loper.onderbroken(), 2);
    EXPECT_EQ(f.loper.knoppen().doorgaanhint, "Doorgaan");
    EXPECT_EQ(v.timer->ms, 10);
}

TEST(Toevalform, OpslaanHoudtDeGetypteExtensieEnOpenenBegintBovenaan)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("lab.sim"));
    ttfvenster v;
    Ttoevalform& f = *v.f;
    // Takes the place of the file dialog and answers at once. It refers to local variables, so it
    // is taken away again right after each use.
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{pad, 0}; });
    f.BitBtn10Click();
    zetopslagkiezer(nullptr);
    EXPECT_TRUE(QFileInfo::exists(pad));
    EXPECT_FALSE(QFileInfo::exists(map.filePath(QStringLiteral("lab.SIM"))));
    // A name without an extension gets the dialog's own.
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{map.filePath(QStringLiteral("kaal")), 0}; });
    f.BitBtn10Click();
    zetopslagkiezer(nullptr);
    EXPECT_TRUE(QFileInfo::exists(map.filePath(QStringLiteral("kaal.SIM"))));

    const tvastzaad vast(15);
    f.LMDSpinEdit4->setValue(3000);
    f.Button3Click();
    f.Button3Click();
    ASSERT_GT(f.DrawGrid1->RowCount(), 2000);
    // Scrolls far beyond the 200 rows the grid has after opening. If the old position were kept,
    // the grid would point at rows that no longer exist.
    f.DrawGrid1->setTopRow(1990);
    ASSERT_TRUE(f.openbestand(pad.toStdString()));
    EXPECT_EQ(f.DrawGrid1->RowCount(), 200);
    EXPECT_EQ(f.DrawGrid1->TopRow(), 1);
    EXPECT_EQ(f.DrawGrid1->Row(), 1);
}

// Nine fields with seven texts each give 63 cases, each in a window of its own so that no text or
// run is carried over.
TEST(Toevalform, ElkGetalveldLooptOfMeldt)
{
    // Each text field of the kinds, with what a pupil may type: the run
    // goes with the value, or Start says why not and no run is made.
    const struct {
        int soort;
        // A pointer to a member, so the table can name the field before there is a window;
        // f.*v.veld then picks that field in the window of the case.
        QLineEdit* Ttoevalform::*veld;
    } velden[] = {{3, &Ttoevalform::Edit1},  {4, &Ttoevalform::Editkansp}, {5, &Ttoevalform::Edit4},
                  {5, &Ttoevalform::Edit6},  {12, &Ttoevalform::Edit2},    {12, &Ttoevalform::Edit3},
                  {12, &Ttoevalform::Edit8}, {12, &Ttoevalform::Edit7},    {12, &Ttoevalform::Edit9}};
    const char* teksten[] = {"abc", "", "0,5", "0.5", "0", "-1", "1e300"};
    for (const auto& v : velden) {
        for (const char* tekst : teksten) {
            ttfvenster w;
            Ttoevalform& f = *w.f;
            SCOPED_TRACE(std::to_string(v.soort) + " " + (f.*v.veld)->objectName().toStdString() + " '" + tekst + "'");
            tmeldingvanger m;
            f.ComboBox1->setCurrentIndex(v.soort);
            f.LMDSpinEdit4->setValue(5);
            (f.*v.veld)->setText(QString::fromUtf8(tekst));
            f.loper.SpeedButton0Click(2);
            f.startsimuleren();
            for (int i = 0; i < 10 && f.loper.bezig(); ++i)
                w.timer->tik();
            if (m.teksten.empty()) {
                EXPECT_EQ(w.records(), 5);
            } else {
                // A count of -1 means that there is no run, which differs from a run without
                // records.
                EXPECT_EQ(w.records(), -1);
                // rfind with position 0 can match only at the very start, so the result 0 means
                // that the message begins with this sentence.
                EXPECT_EQ(m.teksten[0].rfind("Formules en getallen niet OK!", 0), 0u) << m.teksten[0];
            }
        }
    }
}

TEST(Toevalform, HetVensterPastOpEenSchermVan768Regels)
{
    // A title bar and borders of some 30 lines leave 738 of a 768-line screen.
    const tvastzaad vast(5);
    ttfvenster v;
    Ttoevalform& f = *v.f;
    EXPECT_LE(f.minimumSizeHint().height(), 738);
    // Formula lines and a finished run add to what the window shows. The height is therefore
    // measured both before and after them.
    f.Memo1->setPlainText(QStringLiteral("x = [V1] / 2\ny = [x] + 1\nz = [y] * 2"));
    f.CheckBox3->setChecked(true);
    f.LMDSpinEdit4->setValue(50);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 80 && f.loper.bezig(); ++i)
        v.timer->tik();
    f.adjustSize();
    EXPECT_LE(f.minimumSizeHint().height(), 738) << "after formula lines and a run";
    EXPECT_LE(f.minimumSizeHint().width(), 1024);
    // A minimum set on the window itself stands apart from the hint of the layout, so it is
    // checked separately.
    EXPECT_LE(f.minimumHeight(), 738);
}
