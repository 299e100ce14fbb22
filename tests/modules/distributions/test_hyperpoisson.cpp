// The hypergeometric and Poisson pages: cells, moments and extents against
// scipy, refusals, the Poisson table's keys, and both pages in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/hyperpoisson.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/verdelingstart.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/invoerhulp.h"
#include "tests/modules/distributions/paginavenster.h"
#include "tests/tekenopname.h"

namespace {

// Compares the probability functions behind two table pages with reference numbers, then drives
// the same pages in a real window. The first tests call the cell, refusal, extent and key
// functions directly, so a wrong number shows up there before a window is involved. The window
// tests go through a fixture that saves the shared profile, opens one page and puts the profile
// back. They set a field, let the page redraw, and read labels, row counts, banner text and
// pixels. The decimal sign is a global that the cell texts depend on, so a small guard object
// holds it at a point for as long as a test lives.
class tpunttekens {
public:
    tpunttekens() { systeemdecimaalteken = '.'; }
    ~tpunttekens() { systeemdecimaalteken = teken_; }

private:
    // Member initialisers run before the constructor body, so this reads the old sign before the
    // body overwrites it. Moving the read into the body after the assignment would save the point
    // itself and restore nothing.
    char teken_ = systeemdecimaalteken;
};

TEST(Hypergeometrisch, CellsAndMomentsAgainstScipy)
{
    // The expected texts carry a decimal point, so the sign must be fixed before the first cell is
    // formatted.
    tpunttekens punt;
    // scipy.stats.hypergeom(M=N, n=D, N=n): cdf(k), pmf(k), sf(k - 1), mean(), std().
    struct geval {
        thyper h;
        int32_t k;
        const char *onder, *punt, *boven;
        double gem, sd;
    };
    // The order inside thyper is N, D, n. For 30, 10, 15 the mean is 15 * 10 / 30 = 5 and the
    // variance 15 * 1/3 * 2/3 * 15/29 = 1.7241, whose root is the 1.3131 expected here.
    const geval gevallen[] = {
        {{30, 10, 15}, 1, "0.0026", "0.0025", "0.9999", 5.0, 1.3130643285972254},
        {{30, 10, 15}, 4, "0.3499", "0.2274", "0.8775", 5.0, 1.3130643285972254},
        {{30, 4, 15}, 2, "0.7011", "0.4023", "0.7011", 2.0, 0.9468641529479986},
        {{50, 20, 10}, 3, "0.3650", "0.2259", "0.8610", 4.0, 1.3997084244475304},
        {{1000, 999, 1}, 0, "0.0010", "0.0010", "1.0000", 0.999, 0.03160696125855822},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.h.N) + " " + std::to_string(g.h.D) + " " + std::to_string(g.h.n));
        // The second argument is the table column: 1 is P(X <= k), 2 is P(X = k), 3 is P(X >= k),
        // and column 0, tested below, is k itself.
        EXPECT_EQ(hypercel(g.h, 1, g.k), g.onder);
        EXPECT_EQ(hypercel(g.h, 2, g.k), g.punt);
        EXPECT_EQ(hypercel(g.h, 3, g.k), g.boven);
        EXPECT_NEAR(double(g.h.verwachting()), g.gem, 1e-12);
        EXPECT_NEAR(double(g.h.standaardafwijking()), g.sd, 1e-12);
    }
    // Values beyond D: "-"; the extent is the smaller of D and n.
    const thyper vier{30, 4, 15};
    EXPECT_EQ(hypercel(vier, 2, 5), "-");
    EXPECT_EQ(hypercel(vier, 0, 5), "5");
    EXPECT_EQ(vier.kmax(), 4);
    // Two different values: the table has 17 rows here, while the largest possible count of this
    // case is 10.
    EXPECT_EQ(hyperrijen({30, 10, 15}), 17);
    EXPECT_STREQ(hyperkop(2), "P( X = k )");

    // The axis's reference height: 1 / sqrt(2 pi var), 1 when that is above 0.6.
    EXPECT_NEAR(double(thyper({30, 10, 15}).referentiehoogte(false)), 1 / std::sqrt(2 * M_PI * 1.7241379310344827),
                1e-12);
    // The variance is 0.999 * 0.001, about 0.001, so the formula would give roughly 12.6. That is
    // above 0.6, so the height becomes 1, the most a probability can be.
    EXPECT_EQ(thyper({1000, 999, 1}).referentiehoogte(false), 1);
    EXPECT_EQ(thyper({30, 10, 15}).referentiehoogte(true), 0.84L);
}

TEST(Hypergeometrisch, RefusalsInOrder)
{
    EXPECT_EQ(hyperweigering(30, 10, 30), "Steekproef groter of gelijk aan populatie");
    // Sample and subgroup both equal the population here, and the sample's message wins. Swapping
    // the two checks in hyperweigering would change what the pupil reads.
    EXPECT_EQ(hyperweigering(30, 30, 30), "Steekproef groter of gelijk aan populatie");
    EXPECT_EQ(hyperweigering(30, 30, 15), "Deelgroep groter of gelijk aan populatie");
    EXPECT_EQ(hyperweigering(30, 0, 15), "Omvang deelgroep is 0");
    EXPECT_EQ(hyperweigering(30, 10, 15), "");
}

TEST(Poisson, CellsAgainstScipy)
{
    tpunttekens punt;
    // scipy.stats.poisson(lambda): cdf(k), pmf(k), sf(k - 1).
    struct geval {
        ext lambda;
        int32_t k;
        const char *onder, *punt, *boven;
    };
    // The three columns overlap in P(X = k), so below plus above minus the point is 1: for lambda
    // 1 and k = 3, 0.9810 + 0.0803 - 0.0613 = 1. At k = 0 the upper tail is certain and is written
    // as a bare "1", unlike the hypergeometric table's "1.0000".
    const geval gevallen[] = {
        {1, 0, "0.3679", "0.3679", "1"},
        {1, 3, "0.9810", "0.0613", "0.0803"},
        {0.5L, 1, "0.9098", "0.3033", "0.3935"},
        {4.5L, 3, "0.3423", "0.1687", "0.8264"},
        {4.5L, 10, "0.9933", "0.0104", "0.0171"},
        {1000, 1000, "0.5084", "0.0126", "0.5042"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(double(g.lambda));
        EXPECT_EQ(poissoncel(g.lambda, 1, g.k), g.onder);
        EXPECT_EQ(poissoncel(g.lambda, 2, g.k), g.punt);
        EXPECT_EQ(poissoncel(g.lambda, 3, g.k), g.boven);
    }
    // A lambda of 0 gives an empty text rather than a number, which is how the page can blank its
    // table after a refusal.
    EXPECT_EQ(poissoncel(0, 1, 3), "");
    EXPECT_EQ(poissoncel(2, 0, 7), "7");

    EXPECT_EQ(lambdaweigering(1000), "");
    EXPECT_EQ(lambdaweigering(0.001L), "");
    // NaN compares false with everything, so a check written as "l <= 0 or l > 1000" would let it
    // pass. It has to be refused just like 0.
    for (const ext l : {ext(0), ext(-1), ext(1000.5L), ext(NAN)})
        EXPECT_EQ(lambdaweigering(l), "Kies lambda >0 en <1000") << double(l);
}

TEST(Poisson, Extents)
{
    // The rule computed in Python with scipy's pmf: H = 1.2 P(X = floor(l))
    // (1.01 cumulative); from k = m + floor(sqrt m) add floor(sqrt k) while
    // P(X = k) > 0.001 H; below lambda 1.1 the extent is 10.
    struct geval {
        ext lambda;
        bool cumulatief;
        double hoogte;
        int32_t k, rijen;
    };
    // Lambda 1.1 by the rule: H = 1.2 * 0.36616 = 0.43939, so the limit is 0.00044. k starts at 1
    // + 1 = 2 and goes 3, 4, 6, 8; P(X = 6) = 0.0008 is still above the limit, P(X = 8) = 0.00002
    // is not, hence 8. From lambda 4.5 up the table has ten rows more than this extent, as 16
    // gives 26; the three smaller lambdas get 15.
    const geval gevallen[] = {
        {0.5L, false, 0.727837, 10, 15}, {1, false, 0.441455, 10, 15},  {1.1L, false, 0.43939, 8, 15},
        {4.5L, false, 0.227769, 16, 26}, {4.5L, true, 1.01, 13, 23},    {37.2L, false, 0.078484, 63, 73},
        {37.2L, true, 1.01, 56, 66},     {1000, false, 0.015138, 1128, 1138},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(double(g.lambda));
        const tpoissonbereik b = poissonbereik(g.lambda, g.cumulatief);
        EXPECT_NEAR(double(b.hoogte), g.hoogte, 1e-6);
        EXPECT_EQ(b.tabelrijen, g.rijen);
        // Out to the next tick, never short of the rule's value.
        EXPECT_GE(b.kmax, g.k);
        // Rounding out to a tick may add bars, but this bound keeps the axis from running far past
        // the rule: for an extent of 8 it has to end below 26.
        EXPECT_LT(b.kmax, 2 * g.k + 10);
    }
    // Up to the next tick after 10.
    EXPECT_GE(poissonbereik(1, false).kmax, 10);
    // scipy.stats.poisson(1000).sf(k - 1) where the incomplete gamma runs out of steps.
    EXPECT_NEAR(double(poissonboven(1000, 1000)), 0.5042052441802155, 1e-12);
    // The count comes first and lambda second. The call above uses 1000 twice and cannot show a
    // swap; here P(X >= 950) must be near 1 and the next tail, from 1100 on, near 0.
    EXPECT_NEAR(double(poissonboven(950, 1000)), 0.9457933261109813, 1e-10);
    EXPECT_NEAR(double(poissonboven(1100, 1000)), 0.0009626304058665587, 1e-14);
}

TEST(Poisson, TableKeys)
{
    struct geval {
        int32_t eerste;
        int rij, toets;
        int32_t nu;
        bool verbruikt, verschoven;
    };
    // An arrow key scrolls only from the edge row, 1 or 11, and is then consumed so that the grid
    // does not move its own cell as well. On an inner row the grid handles it. The page keys shift
    // by ten without being consumed, and going up stops at 0: 25 becomes 15, but 4 becomes 0.
    const geval gevallen[] = {
        {3, 1, Qt::Key_Up, 2, true, true},         {0, 1, Qt::Key_Up, 0, false, false},
        {3, 2, Qt::Key_Up, 3, false, false},       {3, 11, Qt::Key_Down, 4, true, true},
        {3, 10, Qt::Key_Down, 3, false, false},    {25, 4, Qt::Key_PageUp, 15, false, true},
        {4, 4, Qt::Key_PageUp, 0, false, true},    {4, 4, Qt::Key_PageDown, 14, false, true},
        {4, 4, Qt::Key_Left, 4, false, false},
    };
    for (const geval& g : gevallen) {
        const tpoissontoets t = poissontoets(g.eerste, g.rij, g.toets);
        EXPECT_EQ(t.eerste, g.nu) << g.eerste << " " << g.rij << " " << g.toets;
        EXPECT_EQ(t.verbruikt, g.verbruikt);
        EXPECT_EQ(t.verschoven, g.verschoven);
    }
}

class Hyperpoissonvenster : public ::testing::Test {
protected:
    // Copied before a test changes a setting; TearDown writes the copy back, because the profile
    // is shared with the tests that follow.
    tinstelobject bewaard = *actiefprofiel;
    tpunttekens punt;
    std::unique_ptr<Tverdelingsform> v;
    void open(int pagina)
    {
        actiefprofiel->selbol_balken = true;
        v = verdelingvenster(pagina);
    }
    void TearDown() override
    {
        // The window goes first, so it never lives on with a profile that changes beneath it.
        v.reset();
        *actiefprofiel = bewaard;
    }
};

TEST_F(Hyperpoissonvenster, TilesOpenTheirPagesWithTheirTitles)
{
    struct geval {
        tmodulestart module;
        const char* tab;
    };
    const geval gevallen[] = {
        {{2005, "Hypergeometrische verdeling", "Hypergeometrische verdeling", 1}, "Hypergeometrische verdeling"},
        {{2006, "Poissonverdeling", "Poissonverdeling", 2}, "Poisson verdeling"},
        {{2007, "Centrale Limietstelling", "Centrale Limietstelling", 6}, "Centrale limiet stelling"},
    };
    for (const geval& g : gevallen) {
        // A QPointer turns null when its object is deleted, so the check after startverdeling
        // proves that the window was destroyed and not merely hidden.
        QPointer<Tverdelingsform> gezien;
        // The handler has to be in place before startverdeling, which returns only after the
        // window is gone. The OK click at its end is what lets it return.
        bijdialoog([&](QDialog* d) {
            auto* w = dynamic_cast<Tverdelingsform*>(d);
            ASSERT_NE(w, nullptr);
            gezien = w;
            EXPECT_EQ(w->titellabel->text().toStdString(), g.module.titel);
            EXPECT_EQ(w->huidigepagina(), g.module.pagina);
            EXPECT_FALSE(w->Veegbutton->isVisible());
            EXPECT_FALSE(w->SpeedButton1->isVisible());
            // Away and back: the tab's caption.
            w->PageControl1->setCurrentIndex(0);
            w->PageControl1->setCurrentIndex(w->tabvan(g.module.pagina));
            // The tile's own title holds until the pupil changes tabs; from then on the caption of
            // the tab applies. For Poisson the two differ by a space: "Poissonverdeling" and
            // "Poisson verdeling".
            EXPECT_EQ(w->titellabel->text(), g.tab);
            w->OKBtn->click();
        });
        startverdeling(g.module);
        EXPECT_TRUE(gezien.isNull());
    }
}

TEST_F(Hyperpoissonvenster, HypergeometricPage)
{
    open(hypergeometrischepagina);
    ASSERT_TRUE(v->tekenhyper(clWhite, 1, 1));
    EXPECT_EQ(v->Label30->text(), "5.00");
    EXPECT_EQ(v->Label38->text(), "1.31");
    EXPECT_EQ(v->DrawGrid2->RowCount(), 17);
    EXPECT_EQ(v->hyperuitslag().hi, 10);
    v->spinedit3->setValue(4);
    EXPECT_EQ(v->hyperuitslag().hi, 4);
    // The chart now ends at 4 instead of 10, yet the table keeps its 17 rows, so the row count
    // does not follow D.
    EXPECT_EQ(v->DrawGrid2->RowCount(), 17);
    // n = N, then D = N: refused, no chart and no key figures of the values
    // drawn before.
    v->spinedit4->setValue(30);
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "Steekproef groter of gelijk aan populatie");
    EXPECT_EQ(v->Label38->text(), "");
    v->spinedit4->setValue(15);
    EXPECT_FALSE(v->faltbutton->isVisible());
    v->spinedit3->setValue(30);
    EXPECT_EQ(v->faltbutton->melding(), "Deelgroep groter of gelijk aan populatie");
    v->spinedit3->setValue(10);
    EXPECT_FALSE(v->faltbutton->isVisible());
    // The selected cell colours its bars: P(X <= 3) makes 0..3 red.
    ASSERT_TRUE(v->tekenhyper(clWhite, 1, 4));
    const tbinomiaaluitslag& u = v->hyperuitslag();
    const QImage b = v->plaatje();
    // Low in the picture, three text lines and two pixels above its bottom, so the sample falls
    // inside the bars and not in the white above them.
    const int y = u.as.x1 > 0 ? b.height() - 3 * v->regelhoogte() - 2 : 0;
    EXPECT_EQ(bgrvankleur(b.pixelColor(u.as.midden(3), y)), clRed);
    EXPECT_EQ(bgrvankleur(b.pixelColor(u.as.midden(5), y)), clYellow);
}

TEST_F(Hyperpoissonvenster, PoissonPageAndItsKeys)
{
    open(poissonpagina);
    ASSERT_TRUE(v->tekenpoisson(clWhite));
    EXPECT_EQ(v->Label64->text(), "1.00");
    EXPECT_EQ(v->Label66->text(), "1.0000");
    EXPECT_EQ(v->DrawGrid3->RowCount(), 15);
    // Takes the end from the same function as the Extents test, so chart and rule cannot drift
    // apart unnoticed.
    EXPECT_EQ(v->poissonuitslag().hi, poissonbereik(1, false).kmax);
    v->RVSpinEdit1->setValue(0);
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "Kies lambda >0 en <1000");
    v->RVSpinEdit1->setValue(1000);
    EXPECT_FALSE(v->faltbutton->isVisible());
    EXPECT_GE(v->poissonuitslag().hi, 1128);
    v->RVSpinEdit1->setValue(4.5L);

    // Down on row 11 shows the next values there and colours the shown one.
    v->DrawGrid3->setFocus();
    // Column 2 is P(X = k), so one bar is coloured and not a tail. Row r shows the first value
    // plus r - 1: row 11 is 10 before the key and 11 after it, which is why bar 11 must turn red
    // and bar 10 yellow again.
    v->DrawGrid3->FocusCell(2, 11);
    QApplication::processEvents();
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(v->DrawGrid3, &neer);
    EXPECT_EQ(v->poissoneerste(), 1);
    EXPECT_EQ(v->DrawGrid3->Row(), 11);
    const tbinomiaaluitslag& u = v->poissonuitslag();
    const QImage b = v->plaatje();
    const int y = b.height() - 3 * v->regelhoogte() - 2;
    EXPECT_EQ(bgrvankleur(b.pixelColor(u.as.midden(11), y)), clRed);
    EXPECT_EQ(bgrvankleur(b.pixelColor(u.as.midden(10), y)), clYellow);
    QKeyEvent op(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(v->DrawGrid3, &op);
    // A page up from 1 would pass zero, so the first value stops at 0.
    EXPECT_EQ(v->poissoneerste(), 0);
}

// A lambda past 1000 typed in: refused on the banner with the chart and the
// table emptied, and leaving the field keeps it as typed, still refused,
// rather than make it 1000 without a word. A small lambda shows in full.
TEST_F(Hyperpoissonvenster, RefusedLambdaEmptiesTheTableAndStaysAsTyped)
{
    open(poissonpagina);
    // Calls the grid's own draw handler for each cell below the header and collects the texts it
    // paints. An emptied table therefore means that nothing is written, whatever the row count is.
    const auto cellen = [this] {
        topnamedoek d(100, 30);
        for (int rij = 1; rij < v->DrawGrid3->RowCount(); ++rij)
            for (int kolom = 0; kolom < 4; ++kolom)
                v->DrawGrid3->OnDrawCell(kolom, rij, QRect(0, 0, 70, 20), 0, d.painter());
        return d.teksten();
    };
    verdelingtyp(v->RVSpinEdit1, "200");
    ASSERT_FALSE(v->faltbutton->isVisible());
    // Without this the later comparisons with an empty list would also succeed if the recorder
    // caught no text at all.
    ASSERT_FALSE(cellen().empty());
    verdelingtyp(v->RVSpinEdit1, "2000");
    EXPECT_EQ(v->faltbutton->melding(), "Kies lambda >0 en <1000");
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(cellen(), std::vector<std::string>{});
    EXPECT_EQ(v->Label64->text(), "");
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(v->RVSpinEdit1, &weg);
    EXPECT_EQ(v->RVSpinEdit1->text(), "2000");
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(cellen(), std::vector<std::string>{});

    verdelingtyp(v->RVSpinEdit1, "0.0015");
    QApplication::sendEvent(v->RVSpinEdit1, &weg);
    EXPECT_EQ(v->RVSpinEdit1->text(), "0.0015");
    EXPECT_FALSE(v->faltbutton->isVisible());
    EXPECT_EQ(v->Label66->text(), "0.0387");  // sqrt(0.0015)
    // Text put back over one that was no number: the field says so and the
    // page is drawn with what it shows.
    verdelingtyp(v->RVSpinEdit1, "");
    EXPECT_TRUE(v->faltbutton->isVisible());
    // Has to exist before the focus leaves, since that is when the field reports the missing
    // number; the catcher records the message instead of letting it wait for a click.
    tmeldingvanger m;
    QApplication::sendEvent(v->RVSpinEdit1, &weg);
    ASSERT_EQ(m.teksten.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(m.teksten[0].rfind("Er is geen getal ingevuld.", 0), 0u) << m.teksten[0];
    EXPECT_EQ(v->RVSpinEdit1->text(), "0.0015");
    EXPECT_FALSE(v->faltbutton->isVisible());
    EXPECT_EQ(v->Label66->text(), "0.0387");
}

} // namespace
