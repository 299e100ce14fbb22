// The hypothesis-test window as a pupil uses it: the tiles and the hand-over
// that open it, each page's results and refusals, dragging the observed
// value, and the picture output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/hypotheseform.h"
#include "modules/distributions/ui/hypothesestart.h"
#include "modules/distributions/ui/niveaukeuze.h"
#include "modules/distributions/ui/rtfform.h"
#include "output/ui/printbmp.h"
#include "platform/openurl.h"
#include "platform/rvspinedit.h"
#include "shell/base/overdracht.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/invoerhulp.h"
#include "tests/modules/distributions/profielproef.h"
#include "tests/vensterteksten.h"

namespace {

// Drives the test window through its widgets and reads back what a pupil would see: sentence,
// verdict, banner, chart pixels and the dialogs it opens. The fixture builds a fresh window for
// each open call, picks a page and draws it, and most tests then change a field and compare.
// Widgets are reached by page number through small arrays in the order binomial, z, t, Poisson.
// Drag tests convert values to pixel columns with the scale of the last drawn chart, so a column
// has to be computed after the drawing it belongs to. Handlers for dialogs must be set before the
// click that opens one, because such a click returns only when the dialog has closed.
std::string hftekst(const QLabel* l) { return l->text().toStdString(); }
std::string hftekst(const QLineEdit* e) { return e->text().toStdString(); }

} // namespace

// A window on the default profile with a point as the decimal sign.
class Hypotheseform : public tprofielproef {
protected:
    std::unique_ptr<Thypotheseform1> v;

    void SetUp() override
    {
        // The base prepares the profile first; the two settings below would otherwise be lost when
        // it does so.
        tprofielproef::SetUp();
        actiefprofiel->selbol_conclusiehypothese = true;
        actiefprofiel->selbol_twosidedcolors = true;
    }
    // The URL handlers set by the tests capture a local string by reference, and both
    // registrations are global. Clearing them here keeps a later test from calling into a stack
    // frame that is gone. The window is destroyed before the base class takes its profile away.
    void TearDown() override
    {
        v.reset();
        tprofielproef::TearDown();
        zetopenurlafhandelaar(nullptr);
        registreeroverdracht(overdracht::ttoets, nullptr);
    }
    // Replaces a window opened earlier in the same test. The vooraf callback runs after the page
    // is chosen but before the window is shown, which lets a test set a level or a window size
    // that must already hold at the first drawing.
    void open(int pagina, const std::function<void()>& vooraf = {})
    {
        v = std::make_unique<Thypotheseform1>();
        // The unique_ptr owns the window; if Qt deleted it on close as well, it would be freed
        // twice.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->prepareform();
        v->zetpagina(pagina);
        if (vooraf)
            vooraf();
        v->show();
        QApplication::processEvents();
        v->tekenhuidig();
    }
    // The array order must match the page numbers, since huidigepagina is the index.
    tgrafiekvlak* grafiek() const
    {
        tgrafiekvlak* g[] = {v->PaintBox0, v->PaintBox1, v->PaintBox2, v->PaintBox3};
        return g[v->huidigepagina()];
    }
    // The column of a value on the last chart.
    int kolom(ext waarde) const { return int(std::lround(double((waarde - v->waardebijnul()) / v->waardeperpixel()))); }
    // A hidden banner may still hold its last message, so visibility is tested first. An empty
    // string therefore means that the page refuses nothing.
    std::string banner() const { return v->faltbutton->isVisible() ? v->faltbutton->melding() : std::string(); }
};

TEST_F(Hypotheseform, TilesOpenTheirPageWithTitleAndHelp)
{
    std::string adres;
    // Records the address instead of opening a browser, and returns true to say that it was
    // handled.
    zetopenurlafhandelaar([&adres](const std::string& url) {
        adres = url;
        return true;
    });
    struct geval {
        int32_t code, pagina;
        const char* titel;
        const char* help;
    };
    const geval gevallen[] = {
        {3001, 0, "Binomiale toets", "binomialetoets.htm"},
        {3002, 1, "z-toets: normale verdeling, SD bekend", "ztoets.htm"},
        {3005, 2, "t-toets: normale verdeling, SD onbekend", "ttoets.htm"},
        {3006, 3, "Poisson toets", "poissontoets.htm"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.code);
        QPointer<Thypotheseform1> gezien;
        bijdialoog([&](QDialog* d) {
            auto* w = dynamic_cast<Thypotheseform1*>(d);
            ASSERT_NE(w, nullptr);
            gezien = w;
            EXPECT_EQ(w->windowTitle(), "Hypothese toetsen");
            EXPECT_EQ(hftekst(w->titellabel), g.titel);
            EXPECT_EQ(w->huidigepagina(), g.pagina);
            EXPECT_FALSE(w->grafiekbeeld(g.pagina).isNull());  // drawn at once
            w->HelpBtn->click();
            EXPECT_NE(adres.find(g.help), std::string::npos) << adres;
            // Closes the dialog, which lets starthypothese below return; the QPointer then shows
            // that the window was really deleted.
            w->BitBtn1->click();
        });
        starthypothese({g.code, "", "", g.pagina});
        EXPECT_TRUE(gezien.isNull());
    }
}

TEST_F(Hypotheseform, BinomialDefaultsRejectFiveAndACommaLevelEqualsAPoint)
{
    open(binomiaaltoetspagina);
    EXPECT_EQ(hftekst(v->Label40), "\u03C0 >=");
    EXPECT_EQ(hftekst(v->Label34), "De overschrijdingskans is  P(X <= 5) = 0.0207");  // binom.cdf(5, 20, .5)
    EXPECT_EQ(hftekst(v->Label25), "De nulhypothese wordt verworpen.");
    EXPECT_EQ(hftekst(v->Label36), "Significant");
    EXPECT_TRUE(v->Button0->isEnabled());
    // The default test is left-sided with n = 20. cdf(5) = 0.0207 is within 0.05 and cdf(6) =
    // 0.0577 is not, so the region ends at 5. The right bound 21 is n + 1, a count that cannot
    // occur, and so means no right part.
    EXPECT_EQ(v->binomiaalkritieken(), (tbinomiaalkritiek{5, 21}));

    v->RadioGroup2->button(zijdetwee)->setChecked(true);
    v->ComboBox2->setEditText("0,025");
    // Read while the box still holds the comma; the same text with a point must then give the
    // identical value, not just a close one.
    const ext komma = v->alfa();
    const tbinomiaalkritiek k = v->binomiaalkritieken();
    v->ComboBox2->setEditText("0.025");
    EXPECT_EQ(v->alfa(), komma);
    EXPECT_EQ(v->binomiaalkritieken(), k);
    EXPECT_EQ(k, (tbinomiaalkritiek{4, 16}));  // binom(20, .5): cdf(4) = 0.0059, cdf(5) = 0.0207 > 0.0125

    // The approximation labels follow the box.
    v->CheckBox1->setChecked(true);
    // Mean 20 * 0.5 = 10 and variance 20 * 0.5 * 0.5 = 5.
    EXPECT_EQ(hftekst(v->Label4), "Gemiddelde 10.00");
    EXPECT_EQ(hftekst(v->Label21), "Standaarddeviatie  2.24");  // sqrt(5)
    EXPECT_TRUE(v->Label21->isVisible());
}

TEST_F(Hypotheseform, BinomialLevelOutOfRangeDecidesNothingAlsoBeforeAnyValidLevel)
{
    // The invalid level is set before the window is first shown, so no earlier valid drawing can
    // have left critical values behind.
    open(binomiaaltoetspagina, [this] { v->ComboBox2->setEditText("0.95"); });
    EXPECT_EQ(banner(), "Kies alfa tussen 0 en 0.9");
    EXPECT_FALSE(v->Label36->isVisible());
    EXPECT_FALSE(v->Label25->isVisible());
    EXPECT_FALSE(v->Button0->isEnabled());
    EXPECT_EQ(v->binomiaalkritieken(), (tbinomiaalkritiek{-1, 21}));  // no region, not the first 0, 0
    EXPECT_FALSE(v->grafiekbeeld(binomiaaltoetspagina).isNull());     // the bars are still drawn

    v->ComboBox2->setEditText("0.05");
    EXPECT_EQ(banner(), "");
    EXPECT_TRUE(v->Label36->isVisible());
    EXPECT_TRUE(v->Button0->isEnabled());
    v->ComboBox2->setEditText("0");
    EXPECT_EQ(banner(), "Kies alfa tussen 0 en 0.9");
    // Coming from a valid level, the verdict that was visible a moment ago has to disappear again.
    EXPECT_FALSE(v->Label36->isVisible());
}

TEST_F(Hypotheseform, EachPageRefusesWithItsMessage)
{
    struct geval {
        int pagina;
        std::function<void(Thypotheseform1&)> zet;
        const char* melding;
        // Typing 20000 passes through 2, 20, 200 and 2000, which are valid and each redraw the
        // chart. The final refusal then leaves a different picture from the one at opening, so the
        // picture comparison is skipped for these cases.
        bool tussendoor = false;  // typed key by key, the first keys drawing
    };
    // A decimal comma is turned into a point before the text is read, which is why "0,5x" comes
    // back in the message as "0.5x".
    const geval gevallen[] = {
        {binomiaaltoetspagina, [](Thypotheseform1& w) { w.Edit1->setText(""); }, "Vul een getal in bij \u03C0"},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { w.Edit1->setText("0,5x"); }, "0.5x is geen correct getal"},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { w.Edit1->setText("1.5"); }, "Kies kans tussen 0 en 1"},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { w.LMDSpinEdit2->setValue(25); },
         "Meer successen dan omvang steekproef"},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit1, ""); }, "Waarschuwing"},
        {ztoetspagina, [](Thypotheseform1& w) { w.Edit3->setText("0"); }, "Kies sigma>0"},
        {ztoetspagina, [](Thypotheseform1& w) { w.Edit4->setText(""); }, "Vul een getal in bij X\u0304"},
        {ztoetspagina, [](Thypotheseform1& w) { w.ComboBox7->setEditText(""); }, "Vul een getal in bij alfa"},
        {ttoetspagina, [](Thypotheseform1& w) { w.Edit7->setText("0"); }, "Kies s>0"},
        {ttoetspagina, [](Thypotheseform1& w) { w.Edit7->setText("-2"); }, "Kies s>0"},
        {ttoetspagina, [](Thypotheseform1& w) { w.ComboBox3->setEditText("1,5"); }, "Kies alfa tussen 0 en 1"},
        {ttoetspagina, [](Thypotheseform1& w) { w.Edit8->setText(""); }, "Vul een getal in bij X\u0304"},
        {poissontoetspagina, [](Thypotheseform1& w) { w.Edit5->setText("0"); }, "Kies gemiddelde>0"},
        {poissontoetspagina, [](Thypotheseform1& w) { w.Edit5->setText("x"); }, "x is geen correct getal"},
        {poissontoetspagina, [](Thypotheseform1& w) { w.Edit5->setText("20000"); }, "Kies gemiddelde hoogstens 10000"},
        {poissontoetspagina, [](Thypotheseform1& w) { w.ComboBox4->setEditText("0"); }, "Kies alfa tussen 0 en 1"},
        // A count is tested as typed, before the field clamps it on leaving.
        {ttoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit3, "1"); }, "Kies een geheel getal van 2 tot en met 10000"},
        {ttoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit3, "abc"); }, "Kies een geheel getal van 2 tot en met 10000"},
        {ztoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit4, "0"); }, "Kies een geheel getal van 1 tot en met 10000"},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit1, "20000"); }, "Kies een geheel getal van 0 tot en met 10000", true},
        {binomiaaltoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit2, "-3"); }, "Kies een geheel getal van 0 tot en met 10000"},
        {poissontoetspagina, [](Thypotheseform1& w) { verdelingtyp(w.LMDSpinEdit5, "99999"); }, "Kies een geheel getal van 0 tot en met 20000", true},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.melding);
        open(g.pagina);
        // Proves that the page starts without a refusal, so the banner read after the change is
        // due to that change.
        ASSERT_EQ(banner(), "");
        const QImage voor = v->grafiekbeeld(g.pagina);
        g.zet(*v);
        EXPECT_EQ(banner(), g.melding);
        // The banner lies over this page's chart, and no verdict stands.
        const QPoint hoek = grafiek()->mapTo(v.get(), QPoint(288, 48));
        EXPECT_EQ(v->faltbutton->pos(), hoek);
        const QPushButton* knop[] = {v->Button0, v->Button1, v->Button2, v->Button3};
        const QLabel* woord[] = {v->Label36, v->Label12, v->Label24, v->Label38};
        EXPECT_FALSE(knop[g.pagina]->isEnabled());
        EXPECT_FALSE(woord[g.pagina]->isVisible());
        // The binomial page is left out because it draws its bars even when it refuses, so its
        // picture may change.
        if (g.pagina != binomiaaltoetspagina && !g.tussendoor) {
            EXPECT_EQ(v->grafiekbeeld(g.pagina), voor);  // the chart keeps its picture
        }
    }
}

TEST_F(Hypotheseform, BinomialDragTakesTheMarkerNinePixelsBesideItAndStopsAtTheLastBar)
{
    open(binomiaaltoetspagina);
    tgrafiekvlak* g = grafiek();
    const int y = g->height() / 2;
    for (const int afstand : {9, -9, 10, -10}) {
        SCOPED_TRACE(afstand);
        // The drag in the previous round may have moved the value to 12, so each distance starts
        // again from 5. The marker's column is read after this, because it moves with the value.
        v->LMDSpinEdit2->setValue(5);
        const QPoint begin(v->sleeppositie() + afstand, y);
        verdelingmuis(g, QEvent::MouseMove, begin);
        // The hand cursor follows the same limit as the drag: it shows at 9 pixels on either side
        // and not at 10.
        EXPECT_EQ(g->cursor().shape() == Qt::PointingHandCursor, std::abs(afstand) < 10);
        // Two moves within one drag, first to 9 and then to 12. The end value 12 shows that the
        // field follows the pointer and does not stop at the first move.
        verdelingsleep(g, begin, {QPoint(kolom(9), y), QPoint(kolom(12), y)});
        EXPECT_EQ(v->LMDSpinEdit2->Value(), std::abs(afstand) < 10 ? 12 : 5);
    }
    // Beyond the last bar the value is refused; the marker stays on 20.
    v->LMDSpinEdit2->setValue(19);
    verdelingsleep(g, QPoint(v->sleeppositie(), y), {QPoint(kolom(20), y), QPoint(kolom(21.2L), y)});
    // With n = 20 there is no bar at 21, so the second move is ignored and the value of the first
    // one stays.
    EXPECT_EQ(v->LMDSpinEdit2->Value(), 20);
    // The right button, or Ctrl, drags nothing.
    verdelingmuis(g, QEvent::MouseButtonPress, QPoint(v->sleeppositie(), y), Qt::RightButton);
    verdelingmuis(g, QEvent::MouseMove, QPoint(kolom(10), y), Qt::RightButton);
    verdelingmuis(g, QEvent::MouseButtonRelease, QPoint(kolom(10), y), Qt::RightButton);
    EXPECT_EQ(v->LMDSpinEdit2->Value(), 20);
}

TEST_F(Hypotheseform, APressOnAPanelBesideTheMarkerDragsIt)
{
    open(binomiaaltoetspagina);
    // Reached through the label's grandparent, so this test depends on how the bottom panel is
    // nested in the window.
    QWidget* paneel = v->Label34->parentWidget()->parentWidget();  // the bottom panel
    const QPoint begin(v->sleeppositie() + 5, 10);
    // Converts the column of value 8 from the chart into the panel's coordinates by way of the
    // screen. While dragging, the mouse events still come to the panel, yet the value has to be
    // read on the chart's axis.
    const QPoint doel = paneel->mapFromGlobal(grafiek()->mapToGlobal(QPoint(kolom(8), grafiek()->height() / 2)));
    verdelingsleep(paneel, begin, {doel});
    EXPECT_EQ(v->LMDSpinEdit2->Value(), 8);
    // Twenty pixels off, by the panel's own x, nothing moves.
    verdelingsleep(paneel, QPoint(v->sleeppositie() + 20, 10), {doel + QPoint(100, 0)});
    EXPECT_EQ(v->LMDSpinEdit2->Value(), 8);
}

TEST_F(Hypotheseform, ZDragWritesTheMeanAndWidensTheAxisBeyondItsEnd)
{
    open(ztoetspagina);
    tgrafiekvlak* g = grafiek();
    const int y = g->height() / 2;
    for (const int afstand : {9, 10}) {
        // Puts the mean back before each distance, as the drag from 9 pixels changes it.
        v->Edit4->setText("5.7");
        verdelingsleep(g, QPoint(v->sleeppositie() + afstand, y), {QPoint(kolom(6.2L), y)});
        if (afstand == 9) {
            // A pixel column stands for a small range of means, so the result can only be near
            // 6.2.
            EXPECT_NEAR(std::stod(hftekst(v->Edit4)), 6.2, 0.02);
        } else {
            EXPECT_EQ(hftekst(v->Edit4), "5.7");
        }
    }
    // Dragged past the right end: each move writes a mean beyond the axis,
    // which the next drawing widens to hold.
    v->Edit4->setText("7");
    // Read after the mean has become 7, so that only the drag can account for the wider scale
    // compared below.
    const ext voor = v->waardeperpixel();
    // One press and several moves, instead of a new drag each time. The pointer stays on the same
    // pixel, but since every redraw widens the axis that pixel stands for an ever larger mean.
    verdelingmuis(g, QEvent::MouseButtonPress, QPoint(v->sleeppositie(), y));
    for (int i = 0; i < 3; ++i)
        verdelingmuis(g, QEvent::MouseMove, QPoint(g->width() - 5, y));
    verdelingmuis(g, QEvent::MouseButtonRelease, QPoint(g->width() - 5, y));
    EXPECT_GT(std::stod(hftekst(v->Edit4)), 8.0);
    EXPECT_GT(v->waardeperpixel(), voor);
    EXPECT_EQ(banner(), "");
    EXPECT_TRUE(v->Label12->isVisible());
    EXPECT_EQ(hftekst(v->Label12), "Significant");
}

TEST_F(Hypotheseform, ZDefaultsAndAFarMean)
{
    open(ztoetspagina);
    EXPECT_EQ(hftekst(v->Label37), "=");
    EXPECT_EQ(hftekst(v->Label12), "Niet significant");
    EXPECT_NEAR(double(v->standaardfout()), 0.27386127875258304, 1e-15);  // 1.5 / sqrt(30)
    // The defaults are mu0 = 6 and a sample mean of 5.7. The other bound is the mirror image 2 * 6
    // - 5.7 = 6.3, and z = -0.3 / 0.27386 = -1.095 gives 0.2733 for both tails together.
    EXPECT_EQ(v->zzin(), "De overschrijdingskans is  P( {\\bar X} < 5.70) + P( {\\bar X} > 6.30) = 0.2733");
    v->Edit4->setText("1e9");
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(hftekst(v->Label12), "Significant");
    // The mirrored bound is 12 - 1000000000 = -999999988. Such a far mean must still give a result
    // and not a refusal.
    EXPECT_EQ(v->zzin(), "De overschrijdingskans is  P( {\\bar X} < -999999988.00) + P( {\\bar X} > 1000000000.00) = 0.0000");
}

TEST_F(Hypotheseform, TDefaultsDragAndRangeBeyondDefault)
{
    open(ttoetspagina);
    // With mean 20, mu0 = 0, s = 7 and n = 5 the statistic is 20 / (7 / sqrt(5)) = 6.3888.
    EXPECT_EQ(hftekst(v->Label11), "P( abs(t) > 6.3888)  = 0.0031");  // 2 t.sf(6.3888, 4) = 0.00308
    EXPECT_EQ(hftekst(v->Label24), "Significant");
    EXPECT_NEAR(double(v->tkritiek().rechts), 2.7764451051977996, 1e-9);  // t.isf(0.025, 4)

    // Dragging along the t axis moves the mean: t = 1 gives 0 + 1 * 7 / sqrt(5).
    // From a t inside -5 .. 4 the axis keeps its range while the marker moves.
    v->Edit8->setText("5");
    tgrafiekvlak* g = grafiek();
    const int y = g->height() / 2;
    // A mean of 5 is t = 1.60. The press is 9 pixels left of the marker and still takes it;
    // releasing at t = 1 gives a mean of 3.13, and 1 is below the critical 2.776, so the verdict
    // turns around.
    verdelingsleep(g, QPoint(v->sleeppositie() - 9, y), {QPoint(kolom(1), y)});
    EXPECT_NEAR(std::stod(hftekst(v->Edit8)), 7 / std::sqrt(5.0), 0.05);
    EXPECT_EQ(hftekst(v->Label24), "Niet significant");
    // The text is kept, and not a rounded number, because a press ten pixels off must leave the
    // field exactly as it was.
    const std::string nu = hftekst(v->Edit8);
    verdelingsleep(g, QPoint(v->sleeppositie() + 10, y), {QPoint(kolom(-1), y)});
    EXPECT_EQ(hftekst(v->Edit8), nu);
    // Beyond the left end of the axis.
    verdelingsleep(g, QPoint(v->sleeppositie(), y), {QPoint(2, y), QPoint(2, y)});
    // The same pixel is given twice: after the first move the axis is redrawn, so the second one
    // reads a different t there.
    EXPECT_LT(v->toetsgrootheid(), -5);
    EXPECT_EQ(banner(), "");
}

TEST_F(Hypotheseform, PoissonDefaultsAndDrag)
{
    open(poissontoetspagina);
    EXPECT_EQ(hftekst(v->Label43), "=");
    EXPECT_TRUE(v->RadioGroup13->button(kleuroverschrijding)->isChecked());
    // Two-sided at 0.05 leaves 0.025 for each side, and 0 alone already exceeds that, so there is
    // no lower part.
    EXPECT_EQ(v->poissonkritieken().onder, poissongeenonder);  // P(X = 0) = 0.368 > 0.025
    EXPECT_EQ(hftekst(v->Label29), "De overschrijdingskans is  2*P(X >= 10) = 0.0000");

    tgrafiekvlak* g = grafiek();
    const int y = g->height() / 2;
    verdelingsleep(g, QPoint(v->sleeppositie() + 9, y), {QPoint(kolom(3), y)});
    // Pressed 9 pixels beside the marker, and the value becomes that of the pointer's column, 3,
    // without the 9 pixels being carried along.
    EXPECT_EQ(v->LMDSpinEdit5->Value(), 3);
    EXPECT_EQ(hftekst(v->Label29), "De overschrijdingskans is  2*P(X >= 3) = 0.1606");  // 2 poisson.sf(2, 1) = 0.16060
    verdelingsleep(g, QPoint(v->sleeppositie() + 10, y), {QPoint(kolom(6), y)});
    EXPECT_EQ(v->LMDSpinEdit5->Value(), 3);
    // Past the last bar the field takes the value; the chart grows with it.
    verdelingsleep(g, QPoint(v->sleeppositie(), y), {QPoint(g->width() - 3, y)});
    // Unlike the binomial page, where n is the largest count, the Poisson page has no last
    // possible value, so a drag past the end is accepted.
    EXPECT_GT(v->LMDSpinEdit5->Value(), 12);

    v->CheckBox4->setChecked(true);
    v->Edit5->setText("9.9");
    // The normal approximation asks for a mean of at least 10. At 9.9 the page gives the reason in
    // place of the approximation, and Label41 disappears.
    EXPECT_EQ(hftekst(v->Label23), "Kan niet: Gemiddelde > =  10");
    EXPECT_FALSE(v->Label41->isVisible());
}

// Counts beyond 1000 matter for a mean of 1000 and more: lambda0 1200 and a
// count of 1250 give 2 P(X >= 1250) = 0.1544 (Poisson terms summed in
// Python from 1250 on), not a tail at a capped count.
TEST_F(Hypotheseform, PoissonCountsAsFarAsTheMeanMakesThemMatter)
{
    open(poissontoetspagina);
    v->Edit5->setText("1200");
    // Typed key by key, so the field passes through 1, 12 and 125 before it holds 1250. Only the
    // state after the last key is checked.
    verdelingtyp(v->LMDSpinEdit5, "1250");
    EXPECT_EQ(banner(), "");
    EXPECT_EQ(hftekst(v->Label29), "De overschrijdingskans is  2*P(X >= 1250) = 0.1544");
    EXPECT_EQ(hftekst(v->Label38), "Niet significant");
    // lambda0 10000, count 10400 right-sided: P(X >= 10400) = 0.0000359.
    v->RadioGroup4->button(zijderechts)->setChecked(true);
    v->Edit5->setText("10000");
    verdelingtyp(v->LMDSpinEdit5, "10400");
    EXPECT_EQ(hftekst(v->Label29), "De overschrijdingskans is P(X >= 10400) = 0.0000");
    // The sentence rounds 0.0000359 to 0.0000, and the verdict must still come out as significant.
    // The right-sided sentence also lacks the factor 2 of the two-sided one.
    EXPECT_EQ(hftekst(v->Label38), "Significant");
}

TEST_F(Hypotheseform, VerdictHiddenWithoutTheSetting)
{
    // Set before the window is opened, after SetUp has switched the setting on. The probability
    // itself stays visible; only the verdict, Label5 and the button for the worked conclusion go.
    actiefprofiel->selbol_conclusiehypothese = false;
    open(ttoetspagina);
    EXPECT_FALSE(v->Label24->isVisible());
    EXPECT_FALSE(v->Label5->isVisible());
    EXPECT_FALSE(v->Button2->isVisible());
    EXPECT_FALSE(hftekst(v->Label11).empty());
}

TEST_F(Hypotheseform, HandOverOpensTheTTestWithTheCallersValues)
{
    // Registers the opener that openoverdracht looks up by name; TearDown removes it again.
    koppelhypotheseoverdracht();
    QWidget ouder;
    toverdracht w;
    w.ouder = &ouder;
    w.teksten = {{"mu0", "7"}, {"gemiddelde", "8.25"}, {"sd", "1.9"}};
    w.getallen["n"] = 12;
    bool gezien = false;
    // The checks run inside the callback while the window is open, and the close at the end lets
    // openoverdracht return.
    bijvenster<Thypotheseform1>(gezien, [&](Thypotheseform1* f) {
        EXPECT_EQ(f->huidigepagina(), ttoetspagina);
        EXPECT_EQ(hftekst(f->titellabel), "t-toets: normale verdeling, SD onbekend");
        EXPECT_EQ(hftekst(f->Edit6), "7");
        EXPECT_EQ(f->LMDSpinEdit3->Value(), 12);
        EXPECT_EQ(hftekst(f->Edit8), "8.25");
        EXPECT_EQ(hftekst(f->Edit7), "1.9");
        // By hand: (8.25 - 7) / (1.9 / sqrt(12)) = 1.25 / 0.5485 = 2.28, so all four handed-over
        // values take part in the result.
        EXPECT_NEAR(double(f->toetsgrootheid()), 1.25 / (1.9 / std::sqrt(12.0)), 1e-12);
        f->close();
    });
    EXPECT_TRUE(openoverdracht(overdracht::ttoets, w, "t-toets"));
    // If no window had appeared, the checks in the callback would not have run and could not have
    // failed; this flag catches that.
    EXPECT_TRUE(gezien);
}

TEST_F(Hypotheseform, OutputIsTheClientAreaWithoutTheToolBar)
{
    open(binomiaaltoetspagina);
    QImage plaatje;
    bijdialoog([&](QDialog* d) {
        if (auto* f = dynamic_cast<Tprintbmpform*>(d))
            plaatje = f->plaatje;
        // Closes whatever dialog appears, also one of another type, so the click below cannot keep
        // waiting.
        d->done(0);
    });
    v->BitBtn4->click();
    ASSERT_EQ(plaatje.size(), v->size());
    const QRect balk(v->ToolBar1->mapTo(v.get(), QPoint(0, 0)), v->ToolBar1->size());
    // One corner pixel serves as the reference. If each pixel of the bar's rectangle has the same
    // colour, no button is left in the picture. The bar has to be visible in the window again
    // afterwards.
    const QColor achtergrond = plaatje.pixelColor(balk.topLeft());
    bool effen = true;
    for (int x = balk.left(); x <= balk.right(); ++x)
        for (int y = balk.top(); y <= balk.bottom(); ++y)
            effen = effen && plaatje.pixelColor(x, y) == achtergrond;
    EXPECT_TRUE(effen);
    EXPECT_TRUE(v->ToolBar1->isVisible());
    // The chart is in the picture.
    const QPoint midden = grafiek()->mapTo(v.get(), QPoint(v->sleeppositie(), grafiek()->height() / 2));
    // The middle of the marker line, which is black, so this fails if the chart is left blank in
    // the output.
    EXPECT_EQ(plaatje.pixelColor(midden), QColor(Qt::black));
}

TEST_F(Hypotheseform, WorkedConclusionOpensWithThePageTextsAndHelp)
{
    std::string adres;
    zetopenurlafhandelaar([&adres](const std::string& url) {
        adres = url;
        return true;
    });
    open(poissontoetspagina);
    // The braces and the backslash would be markup in RTF and the euro sign lies outside ASCII.
    // The conclusion must show all of it literally, as the pupil typed it.
    v->Edit10->setText(QString::fromUtf8("{\\b ongevallen} \xe2\x82\xac"));
    QString tekst;
    bijdialoog(
        [&](QDialog* d) {
            auto* c = dynamic_cast<Trtfform*>(d);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->windowTitle(), "Conclusie");
            tekst = c->RichEdit1->toPlainText();
            // Help first, then close: the second click ends the dialog, and the recorded address
            // is compared after Button3's click returns.
            c->BitBtn2->click();
            c->BitBtn1->click();
        },
        true);
    v->Button3->click();
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Onderwerp:   {\\b ongevallen} \xe2\x82\xac"))) << tekst.toStdString();
    // lambda0 = 1 two-sided at 0.05 (scipy poisson): sf(3) = 0.0190 <= 0.025 < sf(2) = 0.0803,
    // and P(X = 0) = 0.368: only the right part X >= 4.
    EXPECT_TRUE(tekst.trimmed().endsWith(QString::fromUtf8("Het kritieke gebied is  [4,\u2192 )"))) << tekst.toStdString();
    EXPECT_NE(adres.find("poissontoets.htm"), std::string::npos) << adres;
}

// A typed level shows whole in its box, on the smallest screen.
TEST_F(Hypotheseform, ATypedLevelShowsWhole)
{
    if (opanderscherm(QSize(1024, 768)))
        return;
    open(binomiaaltoetspagina);
    v->showMaximized();
    QApplication::processEvents();
    QLineEdit* regel = v->ComboBox2->lineEdit();
    regel->setText(QStringLiteral("0.015625"));
    // Compares the width of the field with the measured width of the text plus 4 pixels, so the
    // result follows whichever font the machine uses.
    EXPECT_GE(regel->width(), regel->fontMetrics().horizontalAdvance(regel->text()) + 4);
}

// On a 1366 pixel screen the worked conclusion lies beside the chart it
// explains, for the binomial bars and for the z-test's curve and tails: the
// window makes room, and takes it back when the conclusion closes.
TEST_F(Hypotheseform, WorkedConclusionLeavesTheChartInSight)
{
    if (opanderscherm(QSize(1366, 768)))
        return;
    for (const int pagina : {binomiaaltoetspagina, ztoetspagina}) {
        SCOPED_TRACE(pagina);
        // Sets a normal, not maximised, window as large as the free screen area before it is
        // shown. That leaves no spare room beside it, so the window itself has to give way to the
        // conclusion.
        open(pagina, [this] {
            v->setWindowState(Qt::WindowNoState);
            v->resize(QApplication::primaryScreen()->availableGeometry().size());
        });
        const QSize voor = grafiek()->size();
        QRect gr, venster;
        bijdialoog(
            [&](QDialog* d) {
                // Measured while the conclusion is open, since the chart gets its old size back as
                // soon as it closes.
                gr = QRect(grafiek()->mapToGlobal(QPoint(0, 0)), grafiek()->size());
                venster = d->frameGeometry();
                d->reject();
            },
            true);
        QPushButton* knop[] = {v->Button0, v->Button1};
        knop[pagina]->click();
        EXPECT_FALSE(gr.intersects(venster)) << gr.right() << " / " << venster.left();
        // Not overlapping would also be met by a chart squeezed to a sliver; this sets the least
        // width that still counts as in sight.
        EXPECT_GE(gr.width(), 400);
        // Lets the layout settle after the dialog has closed before the restored size is compared.
        QApplication::processEvents();
        EXPECT_EQ(grafiek()->size(), voor);
    }
}

// On a 1024 pixel screen there is no room beside the chart: the window
// keeps its width on the screen, and the conclusion lies over the side away
// from the tail the test marks, which stays in sight, drawn.
TEST_F(Hypotheseform, WorkedConclusionOnASmallScreenLeavesTheTailInSight)
{
    if (opanderscherm(QSize(1024, 768)))
        return;
    for (const int zijde : {0, 1}) {
        SCOPED_TRACE(zijde == 0 ? "left-sided" : "right-sided");
        open(binomiaaltoetspagina, [this] {
            v->setWindowState(Qt::WindowNoState);
            v->resize(QApplication::primaryScreen()->availableGeometry().size());
        });
        v->RadioGroup2->button(zijde)->click();
        QApplication::processEvents();
        // The tail's column: the first (or last) bar that the red marks.
        const ext staart = zijde == 0 ? 5 : 15;
        QRect gr, venster, eigen;
        int roodinzicht = 0;
        bijdialoog(
            [&](QDialog* d) {
                QApplication::processEvents();
                gr = QRect(grafiek()->mapToGlobal(QPoint(0, 0)), grafiek()->size());
                venster = d->frameGeometry();
                eigen = v->frameGeometry();
                // Grabbing renders the chart widget by itself, without the dialog lying over it.
                // The loop therefore leaves out the pixels under the dialog's frame and counts
                // only the red that can really be seen.
                const QImage beeld = grafiek()->grab().toImage();
                for (int y = 0; y < beeld.height(); ++y)
                    for (int x = 0; x < beeld.width(); ++x)
                        if (!venster.contains(grafiek()->mapToGlobal(QPoint(x, y))) &&
                            beeld.pixelColor(x, y) == QColor(255, 0, 0))
                            ++roodinzicht;
                d->reject();
            },
            true);
        v->Button0->click();
        const QRect scherm = QApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(scherm.contains(eigen)) << eigen.width();
        EXPECT_TRUE(scherm.contains(venster));
        // Tests the tail's column halfway up the chart; the count below then shows that red is
        // really drawn in the uncovered part, since an uncovered but blank chart would pass here.
        EXPECT_FALSE(venster.contains(grafiek()->mapToGlobal(QPoint(kolom(staart), gr.height() / 2))));
        EXPECT_GT(roodinzicht, 100);
    }
}

TEST_F(Hypotheseform, WorkedConclusionOfAnUnreadableMeanShowsTheBanner)
{
    open(ztoetspagina);
    v->Edit4->setText("x");
    tmeldingvanger vanger;
    v->Button1->click();  // a window would block here
    EXPECT_FALSE(banner().empty());
    // The refusal belongs on the banner alone; a separate message box would have been caught here.
    EXPECT_TRUE(vanger.teksten.empty());
}

// Every number field of every page, with letters, an empty field, a decimal
// comma and point, 0, a negative and a huge value: each either works or is
// refused with a message on the banner, and what the page shows depends only
// on what its fields hold now: a window that first held another value shows
// the same as one that never did.
TEST_F(Hypotheseform, EveryNumberFieldWorksOrSaysWhy)
{
    using tzetter = std::function<void(Thypotheseform1&, const QString&)>;
    // Pointers to members instead of pointers to widgets: the table is built once, while open
    // replaces the window many times, so the field has to be looked up in the window of that
    // moment. The three helpers differ in how text gets in: set in a line edit, set in a combo
    // box, or typed key by key.
    const auto regel = [](QLineEdit* Thypotheseform1::*veld) {
        return tzetter([veld](Thypotheseform1& w, const QString& t) { (w.*veld)->setText(t); });
    };
    const auto niveau = [](tniveaukeuze* Thypotheseform1::*veld) {
        return tzetter([veld](Thypotheseform1& w, const QString& t) { (w.*veld)->setEditText(t); });
    };
    const auto spin = [](TRVSpinEdit* Thypotheseform1::*veld) {
        return tzetter([veld](Thypotheseform1& w, const QString& t) { verdelingtyp(w.*veld, t); });
    };
    struct tveld {
        int pagina;
        const char* naam;
        tzetter zet;
        const char* anders;  // another value that works, with results of its own
        const char* komma;   // a decimal value in this field, with a comma
    };
    // The other value must change what the page shows. For a level, only the verdict can do that,
    // so it lies on the other side of the probability: 0.4 above the z-test's 0.2733, 0.001 below
    // the t-test's 0.0031, and 0.00000001 below the Poisson test's 0.0000002.
    const tveld velden[] = {
        {binomiaaltoetspagina, "p0", regel(&Thypotheseform1::Edit1), "0.4", "0,3"},
        {binomiaaltoetspagina, "alfa", niveau(&Thypotheseform1::ComboBox2), "0.01", "0,1"},
        {binomiaaltoetspagina, "n", spin(&Thypotheseform1::LMDSpinEdit1), "30", nullptr},
        {binomiaaltoetspagina, "k", spin(&Thypotheseform1::LMDSpinEdit2), "8", nullptr},
        {ztoetspagina, "mu0", regel(&Thypotheseform1::Edit2), "1", "0,5"},
        {ztoetspagina, "sigma", regel(&Thypotheseform1::Edit3), "3", "2,5"},
        {ztoetspagina, "xgem", regel(&Thypotheseform1::Edit4), "2", "1,5"},
        {ztoetspagina, "alfa", niveau(&Thypotheseform1::ComboBox7), "0.4", "0,1"},
        {ztoetspagina, "n", spin(&Thypotheseform1::LMDSpinEdit4), "3", nullptr},
        {ttoetspagina, "mu0", regel(&Thypotheseform1::Edit6), "1", "0,5"},
        {ttoetspagina, "xgem", regel(&Thypotheseform1::Edit8), "2", "1,5"},
        {ttoetspagina, "s", regel(&Thypotheseform1::Edit7), "30", "2,5"},
        {ttoetspagina, "alfa", niveau(&Thypotheseform1::ComboBox3), "0.001", "0,1"},
        {ttoetspagina, "n", spin(&Thypotheseform1::LMDSpinEdit3), "3", nullptr},
        {poissontoetspagina, "lambda0", regel(&Thypotheseform1::Edit5), "12", "2,5"},
        {poissontoetspagina, "alfa", niveau(&Thypotheseform1::ComboBox4), "0.00000001", "0,1"},
        {poissontoetspagina, "k", spin(&Thypotheseform1::LMDSpinEdit5), "3", nullptr},
    };
    // What the page shows as its result.
    const auto uitslag = [this](int pagina) {
        const QLabel* woord[] = {v->Label36, v->Label12, v->Label24, v->Label38};
        // The z page has no label for its sentence, so the null entry makes the code below take
        // the text from zzin instead.
        const QLabel* kans[] = {v->Label34, nullptr, v->Label11, v->Label29};
        std::string s = kans[pagina] ? hftekst(kans[pagina]) : v->zzin();
        if (woord[pagina]->isVisible())
            s += "|" + hftekst(woord[pagina]);
        // Joins sentence, visible verdict and banner into one text, so a single comparison covers
        // a result as well as a refusal.
        return s + "|" + banner();
    };
    for (const tveld& f : velden) {
        open(f.pagina);
        const std::string vooraf = uitslag(f.pagina);
        f.zet(*v, QString::fromLatin1(f.anders));
        ASSERT_EQ(banner(), "") << f.naam;
        // If the other value showed the same as the defaults, a page that kept stale results would
        // go unnoticed below.
        ASSERT_NE(uitslag(f.pagina), vooraf) << f.naam;  // the other value has results of its own
        std::string metkomma;
        const QString komma = QString::fromLatin1(f.komma ? f.komma : "");
        // The comma form comes before the point form, because its result is stored and then
        // compared with the point's.
        for (const QString& invoer : {QStringLiteral("abc"), QString(), QStringLiteral("0"), QStringLiteral("-3"),
                                     QStringLiteral("99999999999"), komma, QString(komma).replace(',', '.')}) {
            if (invoer.isEmpty() && !metkomma.empty())
                continue;
            SCOPED_TRACE(testing::Message() << f.pagina << " " << f.naam << " '" << invoer.toStdString() << "'");
            // The first window gets the input straight after opening; the second one, opened
            // below, first holds the other value. Both must end up the same.
            open(f.pagina);
            f.zet(*v, invoer);
            const std::string direct = uitslag(f.pagina);
            const auto directteksten = vensterteksten(*v);
            open(f.pagina);
            f.zet(*v, QString::fromLatin1(f.anders));
            f.zet(*v, invoer);
            const std::string nadien = uitslag(f.pagina);
            EXPECT_EQ(nadien, direct);
            // Wider than the result: the texts of the whole window are compared, so a stale key
            // figure or label elsewhere is found too.
            const auto nadienteksten = vensterteksten(*v);
            EXPECT_TRUE(nadienteksten == directteksten) << tekstverschil(directteksten, nadienteksten);
            const QLabel* woord[] = {v->Label36, v->Label12, v->Label24, v->Label38};
            if (!banner().empty())
                EXPECT_FALSE(woord[f.pagina]->isVisible());  // refused: no verdict stands
            else
                EXPECT_FALSE(invoer.isEmpty() || invoer == "abc") << "no number, yet no refusal: " << direct;
            if (f.komma && invoer == komma)
                metkomma = direct;
            else if (f.komma && invoer.contains('.')) {
                EXPECT_EQ(direct, metkomma);  // a comma reads as a point
            }
        }
    }
}
