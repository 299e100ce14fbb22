// The Galton board window on a hand-moved timer: the settings it opens
// with, a chance of 1 or 0 sending every ball to one bin, the settings
// locked during a run, the run stopping at its last ball, and the timer
// halted when another window of the program takes over but not when the
// program is left for another application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "core/vars.h"
#include "modules/simulations/ui/galtonbeeld.h"
#include "modules/simulations/ui/galtonform.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/simulations/simvenster.h"
#include "tests/tekenopname.h"

class Galtonvenster : public tsimvenstertest<Tgaltonform, 4242, 1200, 700> {
protected:
    // Runs "Snel" until the run stops by itself.
    void loopaf()
    {
        f->run.loper.SpeedButton0Click(2);
        f->run.loper.startsimuleren();
        for (int i = 0; i < 10000 && f->run.loper.bezig(); ++i) {
            klok.tijd += 50;
            timer->tik();
        }
    }
};

TEST_F(Galtonvenster, OpensWithTheBoardOfFourRowsInNormaal)
{
    EXPECT_EQ(f->windowTitle(), "kansrekenen");
    EXPECT_EQ(f->LMDSpinEdit2->value(), 4);
    EXPECT_EQ(f->LMDSpinEdit1->value(), 100);
    EXPECT_EQ(f->Edit4->text(), QString("0") + QChar(systeemdecimaalteken) + "5");
    EXPECT_EQ(f->run.loper.snelheid(), 1);
    EXPECT_TRUE(f->Loperbalk->SpeedButton1->isChecked());
    EXPECT_TRUE(f->faltbutton->isHidden());
    EXPECT_EQ(f->bord.knopen.size(), 15u);
    // The picture fills the scroll box when the board is smaller.
    EXPECT_GE(f->beeld.Width(), f->ScrollBox3->maximumViewportSize().width());
    EXPECT_EQ(f->PaintBox3->size(), QSize(f->beeld.Width(), f->beeld.Height()));
}

TEST_F(Galtonvenster, ACertainChanceSendsEveryBallToOneBin)
{
    struct geval {
        const char* tekst;
        int bak;
    };
    for (const geval g : {geval{"1", 6}, geval{"0", 0}}) {
        f->LMDSpinEdit2->setValue(6);
        f->LMDSpinEdit1->setValue(300);
        f->Edit4->setText(g.tekst);  // Start reads the field as it stands
        loopaf();
        ASSERT_FALSE(f->run.loper.bezig()) << g.tekst;
        EXPECT_EQ(f->bord.gedaan, 300);
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(f->bord.knoop(6, k).aantal, k == g.bak ? 300 : 0) << g.tekst << " bin " << k;
    }
}

TEST_F(Galtonvenster, AChanceThatIsNoChanceIsRefused)
{
    f->Edit4->setText("0,25");
    emit f->Edit4->editingFinished();
    EXPECT_EQ(f->bord.p, 1 - 0.25L);
    const struct {
        const char* tekst;
        const char* melding;
    } gevallen[] = {{"abc", "abc is geen correct getal"},
                    {"1,5", "Een kans ligt tussen 0 en 1"},
                    {"-0,1", "Een kans ligt tussen 0 en 1"},
                    {"", "Vul een kans in"},
                    {"1e400", "Een kans ligt tussen 0 en 1"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        meldingen.teksten.clear();
        f->Edit4->setText(g.tekst);
        emit f->Edit4->editingFinished();
        EXPECT_EQ(f->bord.p, 1 - 0.25L);
        // Start refuses it too, and the board keeps its counts.
        f->run.loper.startsimuleren();
        EXPECT_FALSE(f->run.loper.bezig());
        EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{g.melding, g.melding}));
    }
    // Typed key by key, "1,5" never applies the 1 it begins with.
    f->Edit4->setText("1");
    f->Edit4->setText("1,5");
    EXPECT_EQ(f->bord.p, 1 - 0.25L);
}

// Start with a chance typed that is none says so once, though the message
// box takes the focus from the field, which then finishes its editing.
TEST_F(Galtonvenster, StartWithARefusedChanceSaysSoOnce)
{
    tmodalemeldingen modaal(f->Edit4);
    regeltyp(f->Edit4, QStringLiteral("x"));
    f->Loperbalk->Startbutton->click();
    EXPECT_FALSE(f->run.loper.bezig());
    EXPECT_EQ(modaal.teksten, std::vector<std::string>{"x is geen correct getal"});
}

// The chance is judged when the user leaves the field or presses Enter, not
// when a popup or another window takes the focus: a message then would
// stand over that window or wait for a popup that never closes.
TEST_F(Galtonvenster, TheChanceIsJudgedOnlyWhenTheUserLeavesTheField)
{
    tmodalemeldingen modaal(f->Edit4);
    regeltyp(f->Edit4, QStringLiteral("x"));
    for (const Qt::FocusReason reden : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent uit(QEvent::FocusOut, reden);
        QApplication::sendEvent(f->Edit4, &uit);
        QFocusEvent in(QEvent::FocusIn, reden);
        QApplication::sendEvent(f->Edit4, &in);
    }
    EXPECT_TRUE(modaal.teksten.empty());
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->Edit4, &tab);
    EXPECT_EQ(modaal.teksten, std::vector<std::string>{"x is geen correct getal"});
    modaal.teksten.clear();
    regeltyp(f->Edit4, QStringLiteral("y"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f->Edit4, &enter);
    EXPECT_EQ(modaal.teksten, std::vector<std::string>{"y is geen correct getal"});
}

TEST_F(Galtonvenster, ARunLocksTheSettingsAndStopsAtItsLastBall)
{
    f->LMDSpinEdit1->setValue(40);
    f->run.loper.startsimuleren();
    EXPECT_EQ(f->bord.gedaan, 1);  // the first ball at once
    EXPECT_FALSE(f->Edit4->isEnabled());
    EXPECT_FALSE(f->LMDSpinEdit1->isEnabled());
    EXPECT_FALSE(f->LMDSpinEdit2->isEnabled());
    EXPECT_FALSE(f->Loperbalk->Startbutton->isEnabled());
    // Switching the view mid-run redraws with the bar chart.
    f->RadioButton2->setChecked(true);
    f->CheckBox1->setChecked(true);
    EXPECT_TRUE(f->bord.staafdiagram);
    EXPECT_TRUE(f->bord.theorie);
    f->run.loper.SpeedButton0Click(2);
    for (int i = 0; i < 100 && f->run.loper.bezig(); ++i) {
        klok.tijd += 30;
        timer->tik();
    }
    EXPECT_FALSE(f->run.loper.bezig());
    EXPECT_EQ(f->bord.gedaan, 40);
    EXPECT_FALSE(timer->aan());
    EXPECT_TRUE(f->Edit4->isEnabled());
    EXPECT_TRUE(f->LMDSpinEdit2->isEnabled());
    EXPECT_TRUE(f->Loperbalk->Startbutton->isEnabled());
    int som = 0;
    for (int k = 0; k <= 4; ++k)
        som += f->bord.knoop(4, k).aantal;
    EXPECT_EQ(som, 40);
}

TEST_F(Galtonvenster, OnlyAnotherWindowOfTheProgramHaltsTheRun)
{
    f->LMDSpinEdit1->setValue(100000);
    f->run.loper.startsimuleren();
    ASSERT_TRUE(timer->aan());
    // Left for another application and back: the run goes on.
    QEvent weg(QEvent::WindowDeactivate), terug(QEvent::WindowActivate);
    QApplication::sendEvent(f.get(), &weg);
    emit qGuiApp->focusWindowChanged(nullptr);
    QApplication::sendEvent(f.get(), &terug);
    emit qGuiApp->focusWindowChanged(f->windowHandle());
    EXPECT_TRUE(timer->aan());

    // Another window of ours takes over: halted until a speed is chosen.
    QWidget ander;
    ander.show();
    ander.activateWindow();
    for (int i = 0; i < 10 && QGuiApplication::focusWindow() != ander.windowHandle(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QGuiApplication::focusWindow(), ander.windowHandle());
    EXPECT_FALSE(timer->aan());
    f->activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(timer->aan());
    EXPECT_TRUE(f->run.loper.bezig());
    f->run.loper.SpeedButton0Click(2);
    EXPECT_TRUE(timer->aan());
}

// After a run, what the board shows belongs to the settings in force: a new
// row count or chance empties the bins, a refused chance changes nothing,
// and another ball count keeps the counts as shares of the run's own balls,
// greyed and said to be the last run's.
TEST_F(Galtonvenster, TheCountsShownBelongToTheSettingsInForce)
{
    // 100 balls: every share is a whole percentage.
    const auto procent = [](const char* geheel) { return std::string(geheel) + "%"; };
    const auto beeld = [&] {
        topnamedoek d(f->beeld.Width(), f->beeld.Height());
        tekengaltonbeeld(d.canvas(), f->bord);
        return d.stukken();
    };
    using tstukken = std::vector<topnamestuk>;
    const auto toont = [](const tstukken& d, const std::string& t) {
        for (const topnamestuk& s : d)
            if (s.soort == topnamesoort::tekst && s.tekst == t)
                return true;
        return false;
    };
    const auto grijs = [](const tstukken& d, const std::string& t) {
        for (const topnamestuk& s : d)
            if (s.soort == topnamesoort::tekst && s.tekst == t)
                return s.pen == QColor(Qt::gray) || s.pen == QColor(128, 128, 128);
        return false;
    };
    loopaf();
    ASSERT_EQ(f->bord.gedaan, 100);
    EXPECT_TRUE(toont(beeld(), procent("100")));
    EXPECT_TRUE(f->vorigerunlabel->isHidden());
    const ext schaal = f->bord.staafasmaximum();

    f->LMDSpinEdit1->setValue(200);
    {
        const tstukken d = beeld();
        EXPECT_TRUE(toont(d, "100"));
        EXPECT_TRUE(toont(d, procent("100")));  // not 50 % of the 200 set now
        EXPECT_FALSE(toont(d, procent("50")));
        EXPECT_TRUE(grijs(d, "100"));
    }
    EXPECT_EQ(f->bord.staafasmaximum(), schaal);
    EXPECT_FALSE(f->vorigerunlabel->isHidden());
    EXPECT_EQ(f->vorigerunlabel->text(), "Getoond: de vorige run, 100 kogels");
    f->LMDSpinEdit1->setValue(100);
    EXPECT_TRUE(f->vorigerunlabel->isHidden());
    EXPECT_FALSE(grijs(beeld(), "100"));

    f->Edit4->setText("x");
    emit f->Edit4->editingFinished();
    EXPECT_EQ(f->bord.gedaan, 100);
    EXPECT_TRUE(toont(beeld(), procent("100")));
    f->Edit4->setText("0,5");
    emit f->Edit4->editingFinished();

    for (const auto& [wat, zet] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"rows", [&] { f->LMDSpinEdit2->setValue(5); }},
             {"chance", [&] {
                  f->Edit4->setText("0,3");
                  emit f->Edit4->editingFinished();
              }}}) {
        SCOPED_TRACE(wat);
        loopaf();
        ASSERT_EQ(f->bord.gedaan, 100);
        zet();
        const tstukken d = beeld();
        EXPECT_FALSE(toont(d, "100"));
        EXPECT_FALSE(toont(d, procent("100")));
        EXPECT_TRUE(toont(d, procent("0")));
        EXPECT_TRUE(f->vorigerunlabel->isHidden());
    }
}
