// The window "Call and put option" (6008) and its Cox, Ross and Rubenstein
// dialog: opening, typing the parameters, the view boxes, the refusals on
// the message button, scrolling a large tree and the dialog's u, d and r.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <cmath>
#include <memory>

#include "charts/ui/grafiekvlak.h"
#include "core/vars.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/coxform.h"
#include "modules/trees/ui/optieform.h"
#include "shell/base/modulestart.h"
#include "tests/decimaalkomma.h"
#include "tests/dialooghulp.h"
#include "tests/modules/trees/boomstarthulp.h"
#include "tests/meldingvanger.h"

namespace {

using optv_teksten = std::vector<std::string>;

}  // namespace

// Runs the real window: tests type in its fields, click its buttons or move its scroll bar, then
// read the toption behind it through optie(). The base class gives a decimal comma and meldingen
// collects the message texts, so a test can count them. A tree that can be drawn shows PaintBox1
// and hides faltbutton; a refusal swaps the two and puts its reason on the button.
class Optievenster : public tkommatest {
protected:
    // Sized and prepared before it is shown, so the first layout already has the final width and
    // height.
    std::unique_ptr<Toptieform> open()
    {
        auto f = std::make_unique<Toptieform>();
        f->resize(1366, 700);
        f->prepareform();
        f->show();
        return f;
    }
    tmeldingvanger meldingen;
};

TEST_F(Optievenster, OpensAsModuleWithTheDefaultTree)
{
    // The helper starts the window through startoptie under its module number and hands it to the
    // checks below, which describe the state before the user touches anything.
    toetsboomstart<Toptieform>(6008, "Call and put option", &startoptie, [&](Toptieform* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Call and put option");
        EXPECT_EQ(f->LMDSpinEdit1->value(), 3);
        EXPECT_EQ(f->RadioGroup2->checkedId(), 1);  // recombinant
        EXPECT_EQ(f->RadioGroup1->checkedId(), 0);  // call
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_FALSE(f->CheckBox3->isChecked());
        EXPECT_EQ(f->Edit1->text().toStdString(), "0,2");
        EXPECT_EQ(f->Edit2->text().toStdString(), "-0,1");
        EXPECT_EQ(f->Edit5->text().toStdString(), "100");
        // Only the stock price is switched on at the start, so a node has one line.
        EXPECT_EQ(f->optie().knoopteksten(0), optv_teksten{"100,00"});
        EXPECT_TRUE(f->faltbutton->isHidden());
        EXPECT_TRUE(f->editorbutton->isHidden());
    });
}

TEST_F(Optievenster, AllFiveViewsAndTheOptionKind)
{
    auto f = open();
    for (QCheckBox* v : {f->CheckBox2, f->CheckBox3, f->CheckBox4, f->CheckBox5})
        v->setChecked(true);
    // By hand, p = 1/3: call 9.274, delta (21.244 - 3.289) / 30 = 0.5985, B = 9.274 - 59.85.
    EXPECT_EQ(f->optie().knoopteksten(0), (optv_teksten{"100,00", "100,00", "9,27", "9,27", "(S: 0,60,B: -50,58)"}));
    const auto& k = f->optie().knopen();
    EXPECT_EQ(f->optie().knoopteksten(f->optie().eersteeind()).back(), "");  // end nodes: no portfolio
    EXPECT_EQ(k.size(), 10u);
    // The check boxes' colours are the node texts' colours.
    EXPECT_EQ(f->optie().tekstkleuren[3], clRed);
    // Node text colours are kept in BGR order and have to be converted before they compare with a
    // Qt palette colour.
    EXPECT_EQ(kleurvanbgr(f->optie().tekstkleuren[4]), f->CheckBox5->palette().color(QPalette::WindowText));

    // Put with r = 0: put-call parity gives 9.274 - 100 + 100.
    f->RadioGroup1->button(1)->click();
    // Clicking the radio button must both change the option and recalculate it, as the prices
    // below are read at once.
    EXPECT_FALSE(f->optie().call);
    EXPECT_NEAR(double(f->optie().prijs()), 9.274074074, 1e-9);
    // The last end node is three falls down, at 72.9, where the put pays 27.1.
    EXPECT_NEAR(double(f->optie().knopen()[f->optie().eersteeind() + 3].V), 100 - 72.9, 1e-9);
}

TEST_F(Optievenster, TypedParametersRedrawAtOnceAndBadTextIsRefused)
{
    auto f = open();
    f->Edit1->setText(QStringLiteral("0,3"));
    // Compared exactly in ext: a value that passed through a double on its way from the field
    // would differ from 0.3L.
    EXPECT_EQ(f->optie().u, ext(0.3L));
    // Binomial sum over the end nodes, p = 0.25 (python, math.comb).
    EXPECT_NEAR(double(f->optie().prijs()), 11.4328125, 1e-9);
    // Text that does not read: the tree of 0.3 is not shown as current.
    f->Edit1->setText(QStringLiteral("abc"));
    // The option keeps its last good value while the field still shows the bad text; hiding the
    // drawing prevents the two from being taken as one.
    EXPECT_EQ(f->optie().u, ext(0.3L));
    EXPECT_FALSE(f->faltbutton->isHidden());
    EXPECT_TRUE(f->PaintBox1->isHidden());
    EXPECT_EQ(f->faltbutton->text().toStdString(), "\"abc\" is geen getal.");
    // Leaving the field says so and puts the value in force back.
    emit f->Edit1->editingFinished();
    // One message in total, so typing the bad text gave none and only leaving the field did.
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(f->Edit1->text().toStdString(), "0,3");
    EXPECT_TRUE(f->faltbutton->isHidden());
    // A decimal point is read too, although the window writes a comma.
    f->Edit4->setText(QStringLiteral("110.5"));
    EXPECT_EQ(f->optie().K, ext(110.5L));
}

// Every number field with letters, nothing, a decimal comma and point, 0,
// a negative and a huge value: taken, or refused with a message.
TEST_F(Optievenster, EveryNumberFieldTakesOrRefusesEachKindOfText)
{
    auto f = open();
    // waarde points to the member the field sets, so one loop can serve all fields. prijs marks
    // the stock and strike price, which refuse negative numbers; the rates accept them.
    struct veld {
        QLineEdit* edit;
        ext toption::*waarde;
        bool prijs;
    };
    const veld velden[] = {{f->Edit1, &toption::u, false}, {f->Edit2, &toption::d, false},
                           {f->Edit3, &toption::r, false}, {f->Edit5, &toption::S0, true},
                           {f->Edit4, &toption::K, true}};
    for (const veld& v : velden) {
        const std::string begin = v.edit->text().toStdString();
        const ext waarde = f->optie().*v.waarde;
        struct geval {
            const char* tekst;
            bool leest;
            long double is;
        };
        // leest tells whether the text must be taken, and is holds the value expected then. A
        // taken value can still give no tree: a stock price of 0 reads well, but p cannot be
        // computed.
        const geval gevallen[] = {{"abc", false, 0}, {"", false, 0},      {"0,05", true, 0.05L},
                                  {"0.05", true, 0.05L}, {"0", true, 0}, {"-0,05", !v.prijs, -0.05L},
                                  {"1e300", true, 1e300L}};
        for (const geval& g : gevallen) {
            SCOPED_TRACE(begin + " <- " + g.tekst);
            // Cleared for each text, so that the count below belongs to this one alone.
            meldingen.teksten.clear();
            v.edit->setText(QString::fromUtf8(g.tekst));
            // setText does not emit editingFinished, so leaving the field is imitated by hand.
            emit v.edit->editingFinished();
            if (g.leest) {
                EXPECT_EQ(f->optie().*v.waarde, ext(g.is));
                EXPECT_TRUE(meldingen.teksten.empty());
                // Either drawn, or the reason on the message button.
                EXPECT_NE(f->PaintBox1->isHidden(), f->faltbutton->isHidden());
            } else {
                // Refused text leaves the value in force, and leaving the field gives exactly one
                // message.
                EXPECT_EQ(f->optie().*v.waarde, waarde);
                ASSERT_EQ(meldingen.teksten.size(), 1u);
                EXPECT_EQ(f->optie().*v.waarde, waarde);
            }
            // Goes back to the starting text, so the next text and the next field are tried
            // against the default tree.
            v.edit->setText(QString::fromStdString(begin));
            EXPECT_EQ(f->optie().*v.waarde, waarde);
        }
    }
    EXPECT_TRUE(f->faltbutton->isHidden());
    EXPECT_FALSE(f->PaintBox1->isHidden());
}

TEST_F(Optievenster, RefusalsShowOnTheMessageButtonAndComeBack)
{
    auto f = open();
    // zet brings the window into a refused state and terug leads it out again, both through the
    // controls as a user would.
    struct geval {
        const char* wat;
        std::function<void(Toptieform&)> zet, terug;
        const char* melding;
    };
    // The rows run in this order on one window and build on each other: after the second row the
    // tree stays recombining with 198 layers, so the last two rows are refused and recover at that
    // size.
    const geval gevallen[] = {
        {"full tree of 14 layers",
         [](Toptieform& v) {
             // The kind is switched while there are still 3 layers, so that only the step to 14 is
             // refused.
             v.RadioGroup2->button(0)->click();
             v.LMDSpinEdit1->setValue(14);
         },
         [](Toptieform& v) { v.LMDSpinEdit1->setValue(13); }, "Te veel stappen of takken"},
        {"199 recombining layers",
         [](Toptieform& v) {
             // The row before left a full tree of 13 layers; without this switch the 198 layers of
             // terug would be refused as well.
             v.RadioGroup2->button(1)->click();
             v.LMDSpinEdit1->setValue(199);
         },
         [](Toptieform& v) { v.LMDSpinEdit1->setValue(198); }, "Te veel stappen of takken"},
        {"u equal to d", [](Toptieform& v) { v.Edit1->setText(QStringLiteral("-0,1")); },
         [](Toptieform& v) { v.Edit1->setText(QStringLiteral("0,2")); },
         "Bij gelijke u en d is de kans p niet te berekenen"},
        {"stock price 0", [](Toptieform& v) { v.Edit5->setText(QStringLiteral("0")); },
         [](Toptieform& v) { v.Edit5->setText(QStringLiteral("100")); },
         "Bij een aandelenkoers van 0 is de kans p niet te berekenen"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        g.zet(*f);
        EXPECT_FALSE(f->faltbutton->isHidden());
        EXPECT_TRUE(f->PaintBox1->isHidden());
        EXPECT_EQ(f->faltbutton->text().toStdString(), g.melding);
        g.terug(*f);
        EXPECT_TRUE(f->faltbutton->isHidden());
        EXPECT_FALSE(f->PaintBox1->isHidden());
    }
}

TEST_F(Optievenster, ALargeTreeScrollsAndTheDrawingFollows)
{
    auto f = open();
    f->LMDSpinEdit1->setValue(198);
    QScrollBar* v = f->ScrollBox1->verticalScrollBar();
    ASSERT_GT(f->PaintBox1->height(), f->ScrollBox1->viewport()->height());
    // A scroll bar clamps to its maximum, so the shift of exactly 300 below needs at least that
    // much room.
    ASSERT_GT(v->maximum(), 300);
    const int y0 = f->optie().knopen()[0].y;
    v->setValue(300);
    // Moving the bar lays the tree out again: node positions are relative to the visible part, not
    // to the whole drawing.
    EXPECT_EQ(f->optie().knopen()[0].y, y0 - 300);
}

TEST_F(Optievenster, CoxRossRubinsteinDialogSetsLayersAndSteps)
{
    auto f = open();
    struct geval {
        int deel, looptijd;
        int lagen;
        double u, d, r;  // python: exp(s sqrt(dt) + m dt) - 1, exp(m dt - s sqrt(dt)) - 1, 1.04 ** dt - 1
    };
    // Only deel and looptijd are typed in; the expected values rest on the dialog's own starting
    // values for m, s and the interest, 0.10, 0.03 and 0.04. With 4 subintervals over 2 the tree
    // gets 8 layers.
    const geval gevallen[] = {
        {10, 10, 100, 0.019677940652943926, 0.0005132987122156152, 0.003929772702200518},
        {4, 2, 8, 0.04081077419238821, 0.010050167084167949, 0.009853406548968824},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.deel);
        // Registered before the click, because Button1Click does not return until the dialog is
        // closed.
        bijdialoog([&](QDialog* d) {
            auto* c = dynamic_cast<Tcoxform*>(d);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->windowTitle().toStdString(), "Cox, Ross and Rubenstein");
            c->LMDSpinEdit1->setValue(g.deel);
            c->LMDSpinEdit2->setValue(g.looptijd);
            c->ok->click();
        });
        f->Button1Click();
        // The layers must arrive both in the spin box and in the option, or the next edit would
        // start from an old number.
        EXPECT_EQ(f->LMDSpinEdit1->value(), g.lagen);
        EXPECT_EQ(f->optie().lagen, g.lagen);
        EXPECT_NEAR(double(f->optie().u), g.u, 1e-15);
        EXPECT_NEAR(double(f->optie().d), g.d, 1e-15);
        EXPECT_NEAR(double(f->optie().r), g.r, 1e-15);
        EXPECT_NEAR(f->Edit1->text().replace(',', '.').toDouble(), g.u, 1e-14);
    }
    // The dialog keeps its values; cancelling or a bad m changes nothing.
    bijdialoog([&](QDialog* d) {
        auto* c = dynamic_cast<Tcoxform*>(d);
        ASSERT_NE(c, nullptr);
        // The 4 comes from the last accepted round, although this is a new opening of the dialog.
        EXPECT_EQ(c->LMDSpinEdit1->value(), 4);
        c->Edit6->setText(QStringLiteral("x"));
        c->ok->click();
    });
    f->Button1Click();
    // Still the 4 * 2 = 8 layers of the last accepted round, so the unreadable m stopped the other
    // values as well.
    EXPECT_EQ(f->optie().lagen, 8);
    bijdialoog([](QDialog* d) { d->reject(); });
    f->Button1Click();
    EXPECT_EQ(f->optie().lagen, 8);
}
