// The runner's tool bar offscreen: its buttons, hints and pictures, the
// state it shows, and the keys it takes before the focused control. With
// QUIBEX_SCHERMEN naming a folder (under Xvfb) it is also photographed:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" build/test_core --gtest_filter='Loperbalk*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "core/loper.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "tests/core/testloper.h"

namespace loperbalktest {

// Handles events for at least ms milliseconds; window activation and timer ticks arrive only this
// way. The short sleep keeps the loop from using a whole processor.
void wacht(int ms)
{
    const QDeadlineTimer eind(ms);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// A runner window: the bar above an edit box that holds the focus.
struct Venster {
    // Declared first and so destroyed last, together with the bar and edit box it owns. The
    // runner, declared later, goes before them.
    QWidget w;
    tloperbalk* balk;
    QLineEdit* invoer;
    // Declared before the runner that is given it, so it is still there while the runner is
    // destroyed.
    ttestklok klok;
    // Points into the runner, which owns the tick source; it may not be used once loper is reset.
    ttesttikbron* timer;
    std::unique_ptr<tloper> loper;
    int stappen = 0;

    explicit Venster(const tloperrij& rij)
    {
        auto* l = new QVBoxLayout(&w);
        balk = new tloperbalk;
        invoer = new QLineEdit;
        l->addWidget(balk);
        l->addWidget(invoer);
        auto t = std::make_unique<ttesttikbron>();
        // Taken before the move below, which leaves t empty.
        timer = t.get();
        loper = std::make_unique<tloper>(rij, std::move(t), klok);
        loper->volgendestap = [this](bool) { ++stappen; };
        // The bar needs a living runner to connect to, so this comes last.
        balk->koppel(*loper);
    }
    void toon()
    {
        // Focus only arrives in an active window, and activation takes a few rounds of events,
        // hence the wait after these calls.
        w.show();
        w.activateWindow();
        invoer->setFocus();
        wacht(50);
    }
    // A typed key, delivered as the application delivers it.
    void typ(int key, const QString& tekst)
    {
        // Without a focused control the key goes to the window itself. Sending through the
        // application lets event filters see it first, and a key that is not accepted climbs to
        // the parents.
        QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QKeyEvent druk(QEvent::KeyPress, key, Qt::NoModifier, tekst);
        QApplication::sendEvent(doel, &druk);
        QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
        QApplication::sendEvent(doel, &los);
    }
};

// The common starting point; a test that needs other keys or another response to activation
// changes its own copy.
tloperrij volledigerij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 100;
    return r;
}

TEST(Loperbalk, KnoppenHintsEnPlaatjes)
{
    Venster v(volledigerij());
    tloperbalk& b = *v.balk;
    // The order of the rows matters: it is also the expected order of the buttons in the bar.
    // Before a run only Start and the three speeds can be pressed.
    const struct {
        QToolButton* knop;
        const char* naam;
        const char* hint;
        bool aan;
    } knoppen[] = {
        {b.Startbutton, "Startbutton", "Start", true},
        {b.onderbrbutton, "onderbrbutton", "Onderbreken", false},
        {b.doorgaanbutton, "doorgaanbutton", "Doorgaan", false},
        {b.SpeedButton0, "SpeedButton0", "Stap", true},
        {b.SpeedButton1, "SpeedButton1", "Normaal", true},
        {b.SpeedButton2, "SpeedButton2", "Snel", true},
        {b.Stopbutton, "Stopbutton", "Stop", false},
    };
    for (const auto& k : knoppen) {
        SCOPED_TRACE(k.naam);
        EXPECT_EQ(k.knop->objectName(), QString::fromLatin1(k.naam));
        EXPECT_EQ(k.knop->toolTip(), QString::fromUtf8(k.hint));
        EXPECT_EQ(k.knop->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(k.knop->icon().isNull());
        EXPECT_EQ(k.knop->isEnabled(), k.aan);
        // k refers into the array, so the pointer difference is its index. With a copy of the row
        // it would be meaningless.
        EXPECT_EQ(b.findChildren<QToolButton*>().indexOf(k.knop), &k - knoppen);
    }
    // Every picture is its own.
    for (const auto& k : knoppen)
        for (const auto& l : knoppen)
            if (&k != &l) {
                // Compared as drawn images at size 20, so two buttons with the same drawing are
                // caught even if their icons are separate objects.
                EXPECT_NE(k.knop->icon().pixmap(20).toImage(), l.knop->icon().pixmap(20).toImage())
                    << k.naam << " " << l.naam;
            }
    EXPECT_TRUE(b.SpeedButton0->isChecked());
    EXPECT_FALSE(b.SpeedButton1->isChecked());
}

TEST(Loperbalk, ToontDeRun)
{
    Venster v(volledigerij());
    tloperbalk& b = *v.balk;
    // The run starts at speed 0, where it waits for the user: there is nothing to pause, and the
    // continue button offers the next step.
    b.Startbutton->click();
    EXPECT_FALSE(b.Startbutton->isEnabled());
    EXPECT_TRUE(b.Stopbutton->isEnabled());
    EXPECT_FALSE(b.onderbrbutton->isEnabled());
    ASSERT_TRUE(b.doorgaanbutton->isEnabled());
    EXPECT_EQ(b.doorgaanbutton->toolTip(), "Volgende");
    b.doorgaanbutton->click();
    // This button is already down. Pressing it again must leave it down.
    b.SpeedButton0->click();
    EXPECT_EQ(v.stappen, 2);
    EXPECT_TRUE(b.SpeedButton0->isChecked());

    // Now the run goes by itself, so the pause button is enabled and the continue button is not.
    b.SpeedButton2->click();
    EXPECT_EQ(v.loper->snelheid(), 2);
    EXPECT_TRUE(b.SpeedButton2->isChecked());
    EXPECT_TRUE(b.onderbrbutton->isEnabled());
    EXPECT_FALSE(b.doorgaanbutton->isEnabled());
    b.onderbrbutton->click();
    // The same button serves two purposes, told apart by its hint: Volgende while stepping,
    // Doorgaan after a pause.
    EXPECT_EQ(b.doorgaanbutton->toolTip(), "Doorgaan");
    EXPECT_TRUE(b.doorgaanbutton->isEnabled());
    EXPECT_FALSE(b.onderbrbutton->isEnabled());
    // The pressed speed button again resumes.
    b.SpeedButton2->click();
    EXPECT_TRUE(b.SpeedButton2->isChecked());
    // 0 is not paused; the tests below see 2 after a pause by hand.
    EXPECT_EQ(v.loper->onderbroken(), 0);
    EXPECT_TRUE(b.onderbrbutton->isEnabled());

    b.Stopbutton->click();
    EXPECT_FALSE(v.loper->bezig());
    EXPECT_TRUE(b.Startbutton->isEnabled());
    for (QToolButton* k : {b.Stopbutton, b.onderbrbutton, b.doorgaanbutton})
        EXPECT_FALSE(k->isEnabled());
}

TEST(Loperbalk, ToetsenVoorHetVenster)
{
    Venster v(volledigerij());
    v.toon();
    ASSERT_EQ(QApplication::focusWidget(), v.invoer);
    v.typ(Qt::Key_1, "1");
    EXPECT_EQ(v.invoer->text(), "1") << "no run: the key reaches the edit box";
    v.balk->SpeedButton1->click();
    v.balk->Startbutton->click();
    // The bar takes this key and the next two, so none of them ends up in the edit box: 3 selects
    // speed 2, and after the period and the space the run is paused.
    v.typ(Qt::Key_3, "3");
    v.typ(Qt::Key_Period, ".");
    v.typ(Qt::Key_Space, " ");
    EXPECT_EQ(v.loper->snelheid(), 2);
    EXPECT_EQ(v.loper->onderbroken(), 2);
    EXPECT_EQ(v.balk->doorgaanbutton->toolTip(), "Doorgaan");
    // Keys by hand do not press the speed button down in this row.
    EXPECT_TRUE(v.balk->SpeedButton1->isChecked());
    // Not a key of the runner, so it reaches the edit box even during a run; Escape then stops the
    // run.
    v.typ(Qt::Key_A, "a");
    v.typ(Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(v.loper->bezig());
    EXPECT_EQ(v.invoer->text(), "1a");
    EXPECT_TRUE(v.w.isVisible()) << "Esc during a run does not close the window";
}

TEST(Loperbalk, SpatieGaatDoor)
{
    tloperrij r = volledigerij();
    // With this choice the space both pauses the run and still reaches the edit box, while 3 is
    // ordinary text: the speed stays 1 and the box holds a space and a 3.
    r.toetsen = ttoetsen::spatie;
    Venster v(r);
    v.toon();
    ASSERT_EQ(QApplication::focusWidget(), v.invoer);
    v.balk->SpeedButton1->click();
    v.balk->Startbutton->click();
    v.typ(Qt::Key_Space, " ");
    v.typ(Qt::Key_3, "3");
    EXPECT_EQ(v.loper->onderbroken(), 2) << "one pause, not one per parent the key climbs to";
    EXPECT_EQ(v.loper->snelheid(), 1);
    EXPECT_EQ(v.invoer->text(), " 3");
}

// The bar outlives the runner as a window's members go before its children.
TEST(Loperbalk, RunnerWegEerst)
{
    Venster v(volledigerij());
    v.toon();
    // From here the bar has no runner. A click on Start must do nothing harmful, and a typed 1
    // must go to the edit box as if there were no run.
    v.loper.reset();
    v.balk->Startbutton->click();
    v.typ(Qt::Key_1, "1");
    EXPECT_EQ(v.invoer->text(), "1");
}

// Another window of this program halts the timer; coming back sets the
// waits once and lets it run again.
TEST(Loperbalk, ActiveringTussenVenstersVanHetProgramma)
{
    tloperrij r = volledigerij();
    r.deactiverenstopttimer = true;
    r.activeren = tactiveren::zetwachttellen;
    Venster v(r);
    int gezet = 0;
    v.loper->nazetwachttellen = [&] { ++gezet; };
    v.toon();
    v.loper->SpeedButton0Click(1);
    ASSERT_TRUE(v.timer->loopt);
    // Opening the window and choosing a speed may already have counted, so counting starts again
    // here.
    gezet = 0;
    QWidget ander;
    ander.show();
    ander.activateWindow();
    wacht(50);
    // Confirms that the other window really got the focus; otherwise the checks after it would
    // prove nothing.
    ASSERT_EQ(QGuiApplication::focusWindow(), ander.windowHandle());
    EXPECT_FALSE(v.timer->loopt);
    EXPECT_EQ(gezet, 0);
    v.w.activateWindow();
    wacht(50);
    // Coming back can bring more than one event, but the waits may be set only once.
    EXPECT_EQ(gezet, 1);
    EXPECT_TRUE(v.timer->loopt);
}

TEST(Loperbalk, ActiverenTussenEigenVensters)
{
    tloperrij r = volledigerij();
    r.activeren = tactiveren::snel;
    r.deactiverenstopttimer = true;
    r.timeruitbijstop = false;
    Venster v(r);
    v.toon();  // opening counts as coming back from the window that opened it
    EXPECT_EQ(v.loper->snelheid(), 2);
    EXPECT_TRUE(v.timer->aan());
    v.loper->startsimuleren();
    // A pause by hand, so that the two ways of coming back below can be told apart by whether it
    // survives.
    v.loper->onderbrbuttonClick();
    EXPECT_EQ(v.loper->onderbroken(), 2);

    // Another application and back: the pause stays, the timer runs.
    QEvent weg(QEvent::WindowDeactivate), terug(QEvent::WindowActivate);
    QApplication::sendEvent(&v.w, &weg);
    // A null focus window means that no window of this program has the focus, which is how a
    // switch to another application looks. The events are sent by hand because the test has no
    // second application.
    emit qGuiApp->focusWindowChanged(nullptr);
    QApplication::sendEvent(&v.w, &terug);
    emit qGuiApp->focusWindowChanged(v.w.windowHandle());
    EXPECT_EQ(v.loper->onderbroken(), 2);
    EXPECT_TRUE(v.timer->aan());

    // Another window of ours halts the timer; coming back resumes at "Snel".
    QWidget ander;
    ander.show();
    ander.activateWindow();
    wacht(50);
    ASSERT_EQ(QGuiApplication::focusWindow(), ander.windowHandle());
    EXPECT_FALSE(v.timer->aan());
    v.w.activateWindow();
    wacht(50);
    EXPECT_TRUE(v.timer->aan());
    // Unlike the return from another application above, coming back from a window of this program
    // ends the pause.
    EXPECT_EQ(v.loper->onderbroken(), 0);
    v.loper->stopsimuleren();
}

// The precise timer ticks the runner, and setting the same interval again
// keeps it running.
TEST(Loperbalk, QTimerAdapter)
{
    tloperrij r = volledigerij();
    // 120 ms holds about 24 ticks of 5 ms. Asking for more than 3 leaves room for a slow machine.
    r.snel = 5;
    tloper l(r, std::make_unique<tlopertimer>());
    int stappen = 0;
    l.volgendestap = [&](bool) { ++stappen; };
    l.SpeedButton0Click(2);
    l.startsimuleren();
    EXPECT_TRUE(l.timer().aan());
    EXPECT_EQ(l.timer().interval(), 5);
    wacht(120);
    EXPECT_GT(stappen, 3);
    l.stopsimuleren();
    EXPECT_FALSE(l.timer().aan());
    // The 30 ms after this would hold six ticks, so any tick still arriving after the stop would
    // show.
    const int gestopt = stappen;
    wacht(30);
    EXPECT_EQ(stappen, gestopt);
}

TEST(Loperbalk, Schermafdruk)
{
    const QByteArray map = qgetenv("QUIBEX_SCHERMEN");
    if (map.isEmpty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    QWidget w;
    w.setWindowTitle(QStringLiteral("Simulaties"));
    auto* l = new QVBoxLayout(&w);
    // Declared after the window, so the runners go before the bars it owns.
    std::vector<std::unique_ptr<tloper>> lopers;
    auto rij = [&](const char* tekst, auto zet) {
        l->addWidget(new QLabel(QString::fromUtf8(tekst)));
        auto* b = new tloperbalk;
        l->addWidget(b);
        // The tick source is never ticked, so each run stays in the state it was put in until the
        // picture is taken.
        lopers.push_back(std::make_unique<tloper>(volledigerij(), std::make_unique<ttesttikbron>()));
        b->koppel(*lopers.back());
        // Done after the coupling, so the bar sees every change of state as it happens.
        zet(*lopers.back());
    };
    rij("Voor de start", [](tloper&) {});
    rij("Stap: wacht op Volgende", [](tloper& lp) { lp.startsimuleren(); });
    rij("Normaal, bezig", [](tloper& lp) {
        lp.SpeedButton0Click(1);
        lp.startsimuleren();
    });
    rij("Snel, onderbroken", [](tloper& lp) {
        lp.SpeedButton0Click(2);
        lp.startsimuleren();
        lp.onderbrbuttonClick();
    });
    // Away from the corner, so the margin of 10 pixels around the frame stays on the screen.
    w.move(40, 40);
    w.show();
    wacht(400);
    const QRect g = w.frameGeometry().adjusted(-10, -10, 10, 10);
    // Window 0 is the whole screen; grabbing a part of it includes the title bar and frame, which
    // the widget does not draw itself.
    const QPixmap p = QGuiApplication::primaryScreen()->grabWindow(0, g.x(), g.y(), g.width(), g.height());
    ASSERT_TRUE(p.save(QString::fromLocal8Bit(map) + "/loperbalk.png"));
}

}  // namespace loperbalktest
