// The counties window: its opening by state, sorting clicks on the header,
// a new simulation that keeps the column, k held to half the table and the
// three balloons that close together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QMouseEvent>
#include <QLineEdit>

#include <algorithm>

#include "core/toeval.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/simulations/ui/countiesform.h"
#include "platform/drawgrid.h"
#include "tests/meldingvanger.h"

namespace {

// Sends the press and the release directly to the widget, so both handlers have run by the time
// this returns. The release carries Qt::NoButton as its button state, because the left button is
// already up at that moment.
void countiesklik(QWidget* w, const QPoint& p)
{
    QMouseEvent in(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &in);
    QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &uit);
}

} // namespace

class Countiesvenster : public ::testing::Test {
protected:
    // Declared before the form, so it is constructed before SetUp makes the window and destroyed
    // after it.
    const tvastzaad vast{4321};
    std::unique_ptr<Tcountiesform> f;

    void SetUp() override
    {
        f = std::make_unique<Tcountiesform>();
        // The unique_ptr owns the form. With delete-on-close set, Qt would delete it as well once
        // it closed.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // Clears a maximized or full-screen state first, so that the fixed size below is the one
        // that counts.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
        f->prepareform();
        f->show();
        QApplication::processEvents();
    }
    // Row 0 is the header. An empty rectangle means there is no cell to click; the ASSERT then
    // leaves only this helper, and the calling test runs on with the failure recorded.
    void klikkop(int kolom)
    {
        const QRect r = f->DrawGrid1->CellRect(kolom, 0);
        ASSERT_FALSE(r.isEmpty());
        countiesklik(f->DrawGrid1->viewport(), r.center());
    }
};

TEST_F(Countiesvenster, OpensByStateAndSortsOnHeaderClicks)
{
    EXPECT_DOUBLE_EQ(f->RVSpinEdit3->value(), 0.014);
    EXPECT_EQ(f->SpinEdit1->value(), 100);
    EXPECT_EQ(f->model.celtekst(0, 1), "Alabama");
    // The first click on another column keeps the ascending direction, so the smallest population
    // comes first; the second click on the same column turns it round.
    klikkop(2);
    EXPECT_EQ(f->model.sortkolom, 2);
    EXPECT_EQ(f->model.celtekst(1, 1), "Loving County");
    klikkop(2);
    EXPECT_FALSE(f->model.oplopend);
    EXPECT_EQ(f->model.celtekst(1, 1), "Los Angeles County");
    EXPECT_EQ(f->model.celtekst(2, 1), "9 848 011");
    // A data row sorts as well; the direction carries over to the new column.
    const QRect r = f->DrawGrid1->CellRect(0, 3);
    // Still descending from the population column, so the states start at Wyoming and not at
    // Alabama.
    countiesklik(f->DrawGrid1->viewport(), r.center());
    EXPECT_EQ(f->model.sortkolom, 0);
    EXPECT_EQ(f->model.celtekst(0, 1), "Wyoming");
}

TEST_F(Countiesvenster, SimulerenKeepsTheColumnAscending)
{
    klikkop(3);
    klikkop(3);
    // Without a descending table here, the ascending check after the simulation would prove
    // nothing.
    ASSERT_FALSE(f->model.oplopend);
    f->RVSpinEdit3->setValue(1);
    f->Button2Click();
    const auto& t = f->model.tabel();
    for (size_t i = 1; i < t.size(); ++i)
        ASSERT_LE(t[i - 1].cases, t[i].cases);
    // About 98 480 cases are expected from 9 848 011 inhabitants, so 50 000 leaves a wide margin
    // for chance.
    EXPECT_GT(t.back().cases, 50000);  // Los Angeles at one per cent
}

// With 3143 counties, k = 1571 gives two outer groups of 1571 and leaves one county in the middle.
TEST_F(Countiesvenster, KStaysWithinHalfTheTable)
{
    f->SpinEdit1->setValue(3000);
    EXPECT_EQ(f->SpinEdit1->value(), 1571);
    f->SpinEdit1->setValue(0);
    EXPECT_EQ(f->SpinEdit1->value(), 1);
}

TEST_F(Countiesvenster, InfoShowsThreeBalloonsThatCloseWithTheTableOne)
{
    f->BitBtn12Click();
    QApplication::processEvents();
    ASSERT_TRUE(f->shintalgemeen->getoond());
    ASSERT_TRUE(f->shintinhoud->getoond());
    ASSERT_TRUE(f->shinttabel->getoond());
    EXPECT_EQ(f->shintinhoud->tekst(), "Klikken op de bovenste rij, sorteert de tabel.");
    EXPECT_NE(f->shintalgemeen->tekst().find("De wet van de kleine aantallen\n"), std::string::npos);
    countiesklik(f->shinttabel, QPoint(5, 5));
    EXPECT_FALSE(f->shinttabel->getoond());
    EXPECT_FALSE(f->shintalgemeen->getoond());
    EXPECT_FALSE(f->shintinhoud->getoond());
}

TEST_F(Countiesvenster, PercentageDatNietLeestSimuleertNiet)
{
    tmeldingvanger meldingen;
    // The text goes into the inner line edit, since setValue takes only a number and could not
    // enter "abc" or an empty field.
    QLineEdit* veld = f->RVSpinEdit3->findChild<QLineEdit*>();
    ASSERT_NE(veld, nullptr);
    const struct {
        const char* tekst;
        const char* melding;
    } gevallen[] = {{"abc", "abc is geen correct getal"},
                    {"", "Vul het percentage nierkanker in"},
                    {"150", "Het percentage nierkanker ligt tussen 0 en 100"},
                    {"-1", "Het percentage nierkanker ligt tussen 0 en 100"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        meldingen.teksten.clear();
        // A copy, not a reference: it has to keep the old cases if the click refills the table.
        const auto voor = f->model.tabel();
        veld->setText(QString::fromUtf8(g.tekst));
        f->Button2Click();
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
        const auto& na = f->model.tabel();
        ASSERT_EQ(na.size(), voor.size());
        bool zelfde = true;
        for (size_t i = 0; i < na.size(); ++i)
            zelfde = zelfde && na[i].cases == voor[i].cases;
        EXPECT_TRUE(zelfde);
    }
    // A decimal comma reads; 1 per cent makes Los Angeles' cases run into the tens of thousands.
    meldingen.teksten.clear();
    veld->setText(QStringLiteral("1,0"));
    f->Button2Click();
    EXPECT_TRUE(meldingen.teksten.empty());
    // The maximum is searched for, so this check does not depend on the sort order.
    int32_t meeste = 0;
    for (const auto& c : f->model.tabel())
        meeste = std::max(meeste, c.cases);
    EXPECT_GT(meeste, 50000);
}
