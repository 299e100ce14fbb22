// The chart windows as a user meets them: the histogram window's controls
// follow the data, the mouse picks a point and repaints only its highlight,
// the normal plot beside it follows the rebuilt statistics, the box-plot
// window lays its picture out for its scroll box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "charts/ui/boxplotvenster.h"
#include "charts/ui/diagramvlak.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/normaalplotvenster.h"
#include "core/indeling.h"
#include "tests/charts/test_diagramgegevens.h"
#include "tests/charts/test_diagramhulp.h"

using namespace diagramtest;

namespace {

// Builds and shows a histogram window in the order the tests rely on: the division is copied from
// v and pointed at it, the class rules are applied, the arrangement is set, and only then do
// maakuitvoer and prepareform run. The window works on its own copy of the division.
Tshowhistform* openhistogram(tsetup& d, tvariabele* v, bool staaf, uint8_t schikking)
{
    auto* w = new Tshowhistform(d, staaf);
    w->model.indeling = tindeling::Createkopie(*v->indeling);
    w->model.indeling->variabele = v;
    pasklassenregeltoe(*w->model.indeling, *v);
    w->model.gesplitst = schikking;
    w->maakuitvoer();
    w->prepareform();
    w->resize(900, 640);
    w->show();
    // Handles the pending show and resize events, so that the visibility and sizes the tests read
    // are those of a laid-out window.
    QApplication::processEvents();
    return w;
}

void bewaarvenster(QWidget& w, const std::string& naam)
{
    // Lets repaints still queued by an earlier click finish before the window is grabbed.
    QApplication::processEvents();
    bewaarplaatje(w.grab().toImage(), naam);
}

} // namespace

class HistogramVenster : public ::testing::Test {
protected:
    // gtest makes a new fixture object for every test, so each test starts with its own Profiel.
    Profiel profiel;
};

TEST_F(HistogramVenster, ControlsFollowTheData)
{
    irisset iris;
    Tshowhistform* w = openhistogram(iris.d, iris.lengte, true, diagramenkel);
    // Data without a split offer the normal curve and the normal plot, while the arrangement
    // buttons stay hidden.
    EXPECT_TRUE(w->checknormaal->isVisible() && w->checknormaal->isEnabled());
    EXPECT_TRUE(w->knopnormpapier->isVisible());
    EXPECT_FALSE(w->schikkingknoppen[0]->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Staafdiagram | Bestand : <Nieuw>"));
    // click() toggles the box and emits its signals as a user's click would, so the model can only
    // change through the window's own handlers.
    w->checknormaal->click();
    w->checkgemiddelde->click();
    EXPECT_TRUE(w->model.normaal && w->model.gemiddelde);
    // Percentages switch knopzorovuze off; the second click takes them away again and must bring
    // the button back.
    w->checkprocent->click();
    EXPECT_FALSE(w->knopzorovuze->isEnabled());
    w->checkprocent->click();
    EXPECT_TRUE(w->knopzorovuze->isEnabled());
    bewaarvenster(*w, "diagram-venster-histogram.png");
    // Output receives the picture at the paint box's size.
    QImage ontvangen;
    // The callback holds a reference to the local image, so it may only run while this test body
    // is active.
    w->bijuitvoer = [&](const QImage& b) { ontvangen = b; };
    // The button is found by its place among the child tool buttons, so adding or reordering tool
    // buttons shifts this index.
    w->findChildren<QToolButton*>()[3]->click();
    EXPECT_EQ(ontvangen.size(), w->vlak->size());
    w->close();
}

TEST_F(HistogramVenster, MousePicksAPointOfALineDiagram)
{
    irisset iris;
    Tshowhistform* w = openhistogram(iris.d, iris.lengte, false, diagramenkel);
    const QImage voor = w->vlak->plaatje();
    // The layout is computed a second time outside the window, from the same model and the same
    // size, to learn where the points lie in pixels. With another size the positions would not
    // match those on screen.
    TBitmap bitmap(w->vlak->width(), w->vlak->height());
    tcanvasmaat maat(bitmap.Canvas());
    const tdiagrambeeld b = maakdiagrambeeld(w->model, maat, w->vlak->width(), w->vlak->height(), clWhite);
    // Stops the test before posities[2] is read from a list that is too short.
    ASSERT_GT(b.posities.size(), 3u);
    // Three pixels right of the point and two above it: the mouse need not hit the point exactly
    // to pick it.
    const QPoint p(b.posities[2].x + 3, b.posities[2].y - 2);
    // A move with no button pressed, so hovering alone must pick the point.
    QMouseEvent beweging(QEvent::MouseMove, p, w->vlak->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->vlak, &beweging);
    EXPECT_EQ(w->gekozenpositie(), 2);
    // The kept picture is not drawn again for a highlight.
    EXPECT_EQ(w->vlak->plaatje().cacheKey(), voor.cacheKey());
    bewaarvenster(*w, "diagram-venster-lijn.png");
    const QPoint ver(5, 5);
    // Moving to the corner at (5, 5), away from the points, must clear the choice, which reads as
    // -1.
    QMouseEvent weg(QEvent::MouseMove, ver, w->vlak->mapToGlobal(ver), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->vlak, &weg);
    EXPECT_EQ(w->gekozenpositie(), -1);
    w->close();
}

// The normal plot reads the histogram's statistics, which prepareform
// rebuilds; it must follow them rather than keep the old ones.
TEST_F(HistogramVenster, NormalPlotFollowsRebuiltStatistics)
{
    irisset iris;
    Tshowhistform* w = openhistogram(iris.d, iris.lengte, true, diagramenkel);
    w->knopnormpapier->click();
    // The plot window exists only after the click; the assertion ends the test before a null
    // pointer could be used.
    ASSERT_TRUE(w->normaalform);
    TNormaalform* n = w->normaalform;
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Normaliteitsplot voor variabele  kelkbladlengte"));
    n->resize(652, 467);
    // Two controls stand for the same setting: clicking bestelijn1 must also check bestelijn2 and
    // set the flag in the plot.
    n->bestelijn1->click();
    EXPECT_TRUE(n->bestelijn2->isChecked() && n->plot.bestelijn);
    w->checkcumul->click();  // prepareform: new statistics blocks
    // Compares addresses, not contents: a plot still holding the earlier block would fail here
    // even if its numbers were equal.
    EXPECT_EQ(n->plot.statistiek, w->model.groepstatistieken.front().blok.get());
    EXPECT_FALSE(n->plaatje().isNull());
    bewaarvenster(*n, "diagram-venster-normaalplot.png");
    n->zetgedokt(true);
    // isVisibleTo asks whether the control would show if n itself were shown, so the result does
    // not depend on the state of n.
    EXPECT_TRUE(n->bestelijn2->isVisibleTo(n));
    w->close();
    QApplication::processEvents();
}

TEST_F(HistogramVenster, SplitDataShowTheArrangementButtons)
{
    tandset tand;
    // Splitting by two variables is what makes the arrangement choices meaningful and takes away
    // the normal curve and plot.
    bouwer::splits(tand.d, tand.supplement, tand.dosis);
    Tshowhistform* w = openhistogram(tand.d, tand.lengte, true, diagramrooster);
    EXPECT_FALSE(w->checknormaal->isVisible());
    EXPECT_FALSE(w->knopnormpapier->isVisible());
    // Of the six buttons checked, 0 to 2 are shown and 3 to 5 stay hidden.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w->schikkingknoppen[i]->isVisible());
        EXPECT_FALSE(w->schikkingknoppen[i + 3]->isVisible());
    }
    EXPECT_TRUE(w->schikkingknoppen[2]->isChecked());  // SpeedButton3: the grid
    bewaarvenster(*w, "diagram-venster-rooster.png");
    w->schikkingknoppen[0]->click();  // SpeedButton1: side by side
    EXPECT_EQ(w->model.gesplitst, diagramnaastelkaar);
    // knopzorovuze follows the arrangement: available side by side, switched off again once the
    // groups are stacked.
    EXPECT_TRUE(w->knopzorovuze->isEnabled());
    w->schikkingknoppen[1]->click();  // SpeedButton2: stacked
    EXPECT_EQ(w->model.gesplitst, diagramgestapeld);
    EXPECT_FALSE(w->knopzorovuze->isEnabled());
    bewaarvenster(*w, "diagram-venster-gestapeld.png");
    w->close();
}

TEST_F(HistogramVenster, BoxPlotWindow)
{
    irisset iris;
    bouwer::splits(iris.d, iris.soort);
    auto* w = new Tboxplotform(iris.d);
    w->model.variabele = iris.lengte;
    w->model.varlijst = {iris.lengte};
    w->model.titel = "Kelkbladlengte";
    w->maakuitvoer();
    w->resize(900, 600);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->knopvariabele->text(), QStringLiteral("Variabele"));
    w->uitschieters->click();
    EXPECT_TRUE(w->model.uitschieters);
    bewaarvenster(*w, "diagram-venster-boxplot.png");
    // Kept from the horizontal layout, to show that turning the boxes gives the paint area another
    // size.
    const QSize liggend = w->vlak->size();
    w->verticaal->click();
    EXPECT_FALSE(w->model.horizontaal);
    EXPECT_NE(w->vlak->size(), liggend);
    EXPECT_FALSE(w->plaatje().isNull());
    bewaarvenster(*w, "diagram-venster-boxplot-verticaal.png");
    w->close();
    QApplication::processEvents();

    // A profile without vertical boxes and outliers hides their controls.
    actiefprofiel->selbol_verticaal = false;
    actiefprofiel->selbol_boxplot_uitschieters = false;
    // The second window is built after the profile has changed, so its controls are set up from
    // the new values.
    auto* v = new Tboxplotform(iris.d);
    v->model.variabele = iris.lengte;
    v->maakuitvoer();
    v->show();
    QApplication::processEvents();
    EXPECT_FALSE(v->groep->isVisible());
    // With the choice hidden, the window must still settle on horizontal boxes without outliers.
    EXPECT_TRUE(v->horizontaal->isChecked());
    EXPECT_FALSE(v->model.uitschieters);
    v->close();
    QApplication::processEvents();
}
