// The regression-lines window: opening on its page, help, the mouse on the
// points page, the layout routine and the assignment button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "charts/ui/grafiekvlak.h"
#include "core/toeval.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptstart.h"
#include "platform/openurl.h"
#include "platform/rvspinedit.h"
#include "shell/base/opdrachtkoppeling.h"
#include "tests/dialooghulp.h"
#include "tests/modules/regression/regresptvensterhulp.h"

namespace {

// An assignment that is there but whose window is never made.
class Stilleopdracht : public topdrachtkoppeling {
public:
    // The flag is the one thing this assignment remembers, and the tests read it to see what a
    // click on the button asked for.
    bool zichtbaar_ = false;
    bool zichtbaar() const override { return zichtbaar_; }
    void zetzichtbaar(bool z) override { zichtbaar_ = z; }
    topdrachtplaats plaats() const override { return {}; }
    int scrollpositie() const override { return 0; }
    bool heeftles() const override { return false; }
    Teditorvenster* maakvenster(QWidget*, QAbstractButton*) override { return nullptr; }
};

} // namespace

// Each test gets its own window of 900 by 640 pixels with a fixed seed, so the exercises drawn in
// it repeat from run to run.
class Regresptvenster : public ::testing::Test {
protected:
    // The seed is a member declared before the window: it is in force before SetUp makes the
    // window and lasts until after the window is gone.
    const tvastzaad vast{4711};
    std::unique_ptr<TregresptForm> v;

    void SetUp() override { v = openregresptvenster(900, 640); }
    void TearDown() override
    {
        v.reset();
        // An assignment in a test is a local of the test body. Clearing the global link keeps the
        // next test from meeting an object that no longer exists.
        zetopdrachtkoppeling(nullptr);
    }

    // Builds the event as Qt does: a move names no button as its cause but lists the one held
    // down, and a release names its button but lists none as held. sendEvent handles it at once,
    // so the effect can be checked on the next line.
    void muis(QEvent::Type soort, QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop);
        QMouseEvent e(soort, QPointF(p), v->PaintBox1->mapToGlobal(QPointF(p)), soort == QEvent::MouseMove ? Qt::NoButton : knop,
                      knoppen, mod);
        QApplication::sendEvent(v->PaintBox1, &e);
    }
    void klik(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        muis(QEvent::MouseButtonPress, p, knop, mod);
        muis(QEvent::MouseButtonRelease, p, knop, mod);
    }
    // grab() renders the box at the moment of the call, so the colour is right without waiting for
    // a pending repaint.
    QColor kleurop(QPoint p) { return v->PaintBox1->grab().toImage().pixelColor(p); }
    QPoint pixelvan(int i) { return {v->punten.punten[i].pixelx, v->punten.punten[i].pixely}; }
    // A place of the paint box far from every point.
    QPoint leeg()
    {
        // Walks a grid with steps of 17 pixels, 40 away from the edges. A place counts when it and
        // the spots 10 pixels off on both sides of one diagonal find no point, which leaves room
        // for a press slightly beside it.
        for (int y = 40; y < v->PaintBox1->height() - 40; y += 17)
            for (int x = 40; x < v->PaintBox1->width() - 40; x += 17)
                if (v->punten.zoekpunt(x, y) < 0 && v->punten.zoekpunt(x - 10, y - 10) < 0 &&
                    v->punten.zoekpunt(x + 10, y + 10) < 0)
                    return {x, y};
        // Without such a place the result is the point (0, 0).
        return {};
    }
};

TEST(Regresptstart, Code5010OpensOnThePointsPage)
{
    const tvastzaad vast(1);
    bool gezien = false;
    // The script is registered before startregrespt opens the window, and gezien shows afterwards
    // that it ran.
    bijvenster<TregresptForm>(gezien, [&](TregresptForm* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral(" Regressielijnen"));
        EXPECT_TRUE(v->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v->huidigepagina(), paginapunten);
        ASSERT_EQ(v->PageControl1->count(), 5);
        EXPECT_EQ(v->PageControl1->tabText(0), QStringLiteral("Punten"));
        EXPECT_EQ(v->PageControl1->tabText(1), QStringLiteral("Zoeken beste lijn"));
        EXPECT_EQ(v->PageControl1->tabText(2), QStringLiteral("Simulatie"));
        EXPECT_EQ(v->PageControl1->tabText(3), QStringLiteral("Plot residuen"));
        EXPECT_EQ(v->PageControl1->tabText(4), QStringLiteral("Regressie naar het gemiddelde"));
        EXPECT_EQ(v->punten.punten.size(), 6u);
        EXPECT_TRUE(v->Check2->isChecked());
        EXPECT_FALSE(v->Label2->text().isEmpty());
        EXPECT_TRUE(v->Label3->isHidden());
        // Without an assignment there are no assignment buttons.
        EXPECT_TRUE(v->editorbutton->isHidden());
        EXPECT_TRUE(v->editorbutton2->isHidden());
        v->BitBtn6Click();
    });
    startregrespt(tmodulestart{5010, "Regressielijnen", "", 0});
    EXPECT_TRUE(gezien);
}

TEST_F(Regresptvenster, HelpOpensTopic340FromEveryPage)
{
    std::vector<std::string> geopend;
    // The handler takes the address and answers true, so the test can compare it.
    zetopenurlafhandelaar([&](const std::string& u) {
        geopend.push_back(u);
        return true;
    });
    v->infobutton->click();
    v->zetpagina(paginazoeken);
    v->BitBtn9->click();
    // The handler holds a reference to the local list, so it is removed before an assertion can
    // leave the test.
    zetopenurlafhandelaar(nullptr);
    ASSERT_EQ(geopend.size(), 2u);
    for (const std::string& u : geopend)
        EXPECT_TRUE(u.ends_with("?demoregressie.htm")) << u;
}

TEST_F(Regresptvenster, RightButtonOrCtrlAddsAndDeletes)
{
    const size_t n = v->punten.punten.size();
    const QPoint p = leeg();
    // The number of points goes n, n + 1, n, n + 1, n: a press on empty space adds one, and the
    // same press on or just beside a point deletes it.
    klik(p, Qt::RightButton);
    ASSERT_EQ(v->punten.punten.size(), n + 1);
    // A new point goes to the end of the list, so its index is the old size.
    EXPECT_EQ(pixelvan(static_cast<int>(n)), p);
    EXPECT_EQ(kleurop(p), QColor(0, 0, 0));
    klik(p + QPoint(1, -1), Qt::RightButton);
    EXPECT_EQ(v->punten.punten.size(), n);
    klik(p, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(v->punten.punten.size(), n + 1);
    // The text is kept from before the deletion, because the line through one point fewer must
    // give another equation.
    const std::string label = v->Label2->text().toStdString();
    klik(p, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(v->punten.punten.size(), n);
    EXPECT_NE(v->Label2->text().toStdString(), label);
    // A plain left click on empty space changes nothing.
    klik(p, Qt::LeftButton);
    EXPECT_EQ(v->punten.punten.size(), n);
}

TEST_F(Regresptvenster, DraggingShowsLimeAndStopsAtTheInnerBand)
{
    const QPoint begin = pixelvan(0);
    muis(QEvent::MouseButtonPress, begin, Qt::LeftButton);
    ASSERT_TRUE(v->slepen);
    // Lime marks the point that is being dragged; after the release it is black again.
    EXPECT_EQ(kleurop(begin), QColor(0, 255, 0));
    const QPoint midden(v->PaintBox1->width() / 2 + 37, v->PaintBox1->height() / 2 - 23);
    muis(QEvent::MouseMove, midden, Qt::LeftButton);
    EXPECT_EQ(pixelvan(0), midden);
    EXPECT_EQ(kleurop(midden), QColor(0, 255, 0));
    // Towards the edge the point stays where it was inside the band.
    const int band = 2 * v->punten.straal;
    muis(QEvent::MouseMove, QPoint(band, midden.y()), Qt::LeftButton);
    EXPECT_EQ(pixelvan(0), midden);
    muis(QEvent::MouseMove, QPoint(band + 1, midden.y()), Qt::LeftButton);
    EXPECT_EQ(pixelvan(0), QPoint(band + 1, midden.y()));
    // At the bottom the limit is the height minus the band. A refused move leaves the point at the
    // last accepted place.
    muis(QEvent::MouseMove, QPoint(band + 1, v->PaintBox1->height() - band), Qt::LeftButton);
    EXPECT_EQ(pixelvan(0), QPoint(band + 1, midden.y()));
    muis(QEvent::MouseButtonRelease, QPoint(band + 1, midden.y()), Qt::LeftButton);
    EXPECT_FALSE(v->slepen);
    EXPECT_EQ(kleurop(QPoint(band + 1, midden.y())), QColor(0, 0, 0));
    // The stored x is the world value of the pixel where the drag ended, so the tolerance needs to
    // cover rounding alone.
    EXPECT_NEAR(double(v->punten.punten[0].x), double(v->punten.vlak.wereldx(band + 1)), 1e-15);
}

TEST_F(Regresptvenster, SquaresAndLabelsFollowTheCheckBoxes)
{
    v->Check3->click();
    EXPECT_FALSE(v->Label3->isHidden());
    EXPECT_TRUE(v->Label3->text().startsWith(QStringLiteral("x = ")));
    // Check2 is on when the window opens, so this click takes the line of y on x and its label
    // away.
    v->Check2->click();
    EXPECT_TRUE(v->Label2->isHidden());
    v->CheckBox2->click();
    // Looks at every second pixel in both directions and stops at the first one that is pure aqua.
    auto aqua = [&] {
        const QImage beeld = v->PaintBox1->grab().toImage();
        for (int y = 0; y < beeld.height(); y += 2)
            for (int x = 0; x < beeld.width(); x += 2)
                if (beeld.pixelColor(x, y) == QColor(0, 255, 255))
                    return true;
        return false;
    };
    EXPECT_FALSE(aqua()); // squares only with the line of y on x
    v->Check2->click();
    EXPECT_TRUE(aqua());
}

TEST_F(Regresptvenster, AResizeMakesANewExerciseOnTheSearchPage)
{
    v->zetpagina(paginazoeken);
    ASSERT_TRUE(v->zoekbitmap);
    ASSERT_TRUE(v->zoek.zoeklijnok());
    // The y of the first point serves as the mark of an exercise: if it differs later, new points
    // were drawn.
    const ext eerste = v->zoek.zoekpunten[0].y;
    EXPECT_EQ(v->zoekbitmap->Width(), v->PaintBox3->width());
    v->resize(960, 680);
    QApplication::processEvents();
    ASSERT_TRUE(v->zoekbitmap);
    EXPECT_NE(v->zoek.zoekpunten[0].y, eerste);
    EXPECT_EQ(v->zoekbitmap->Width(), v->PaintBox3->width());
    EXPECT_EQ(v->ScrollBar1->value() != 0 || v->ScrollBar2->value() != 0, true);
    // With the pupil's bars at the hidden positions the line is the best one.
    v->ScrollBar1->setValue(v->zoek.hellingpositie);
    v->ScrollBar2->setValue(v->zoek.constantepositie);
    // The positions of the bars must give the best line exactly, so there is no tolerance. The
    // slope belongs to beste.b and the constant to beste.a.
    EXPECT_EQ(v->zoek.helling, v->zoek.beste.b);
    EXPECT_EQ(v->zoek.constante, v->zoek.beste.a);

    // While the points page shows, the exercise goes and comes back when
    // the search page is shown again.
    v->zetpagina(paginapunten);
    v->resize(900, 640);
    QApplication::processEvents();
    EXPECT_FALSE(v->zoekbitmap);
    // The picture is gone but the old points can still be read, which gives the value that the
    // next exercise must differ from.
    const ext tweede = v->zoek.zoekpunten[0].y;
    v->zetpagina(paginazoeken);
    ASSERT_TRUE(v->zoekbitmap);
    EXPECT_NE(v->zoek.zoekpunten[0].y, tweede);
    EXPECT_EQ(v->zoekbitmap->Width(), v->PaintBox3->width());
    EXPECT_EQ(v->zoekbitmap->Height(), v->PaintBox3->height());
}

TEST_F(Regresptvenster, APaintBoxWithoutHeightWaitsForRoom)
{
    v->zetpagina(paginazoeken);
    v->PaintBox3->resize(v->PaintBox3->width(), 0); // as when the window is made very low
    // The box was resized by itself, so the routine is called by hand. Without height it makes no
    // picture and puts dots in the labels.
    v->preparezoek();
    EXPECT_FALSE(v->zoekbitmap);
    EXPECT_EQ(v->Label14->text(), QStringLiteral("...."));
    EXPECT_EQ(v->Label16->text(), QStringLiteral("..."));
    // Resizing the window gives the box its height back through the layout, and the exercise then
    // comes without another call.
    v->resize(920, 660);
    QApplication::processEvents();
    EXPECT_TRUE(v->zoekbitmap);
    EXPECT_TRUE(v->zoek.zoeklijnok());
}

TEST_F(Regresptvenster, ReturningFromOneOfOurWindowsLaysOutAgain)
{
    v->zetpagina(paginazoeken);
    v->activateWindow();
    QApplication::processEvents();
    const ext eerste = v->zoek.zoekpunten[0].y;
    // Coming back from another application: no other window of ours was active.
    QEvent weg(QEvent::WindowDeactivate), terug(QEvent::WindowActivate);
    QApplication::sendEvent(v.get(), &weg);
    QApplication::sendEvent(v.get(), &terug);
    EXPECT_EQ(v->zoek.zoekpunten[0].y, eerste);
    QDialog ander(v.get());
    // The handler is registered before exec(), which does not return until the dialog is ended.
    bijdialoog([](QDialog* d) { d->done(0); });
    ander.exec();
    v->activateWindow();
    QApplication::processEvents();
    // This time the activation follows one of the program's own dialogs, so the page is laid out
    // again and draws new points.
    EXPECT_NE(v->zoek.zoekpunten[0].y, eerste);
}

TEST_F(Regresptvenster, TheAssignmentButtonKeepsItsStateAcrossPages)
{
    Stilleopdracht opdracht;
    zetopdrachtkoppeling(&opdracht);
    // The fixture opened the window before there was an assignment, so its buttons are still
    // hidden; preparing the form again shows them.
    v->prepareform();
    EXPECT_FALSE(v->editorbutton->isHidden());
    EXPECT_FALSE(v->editorbutton2->isHidden());
    v->editorbutton->click();
    EXPECT_TRUE(v->editorbutton->isChecked());
    v->zetpagina(paginazoeken);
    // editorknop1 points to the button of the page in front, and that button takes over the
    // checked state of the other one.
    EXPECT_EQ(v->editorknop1, v->editorbutton2);
    EXPECT_TRUE(v->editorbutton2->isChecked());
    EXPECT_TRUE(opdracht.zichtbaar_);
    v->editorbutton2->click();
    EXPECT_FALSE(v->editorbutton2->isChecked());
    v->zetpagina(paginapunten);
    EXPECT_FALSE(v->editorbutton->isChecked());
    // One click, one toggle: the button is bound once however often the page changes.
    v->zetpagina(paginazoeken);
    v->zetpagina(paginapunten);
    // If the page changes had bound the button a second time, one click would switch the
    // assignment on and off again and leave the flag false.
    v->editorbutton->click();
    EXPECT_TRUE(v->editorbutton->isChecked());
    EXPECT_TRUE(opdracht.zichtbaar_);
}

TEST_F(Regresptvenster, TheInfoBalloonOfTheSearchPage)
{
    v->zetpagina(paginazoeken);
    v->BitBtn8->click();
    ASSERT_TRUE(v->shintalgemeen->getoond());
    EXPECT_EQ(v->shintalgemeen->tekst(),
              "De beste lijn is de lijn waarbij de kwadratensom zo klein mogelijk is.\r"
              "Het verschuiven van de lijn gaat met de scroollbars.");
    // The balloon stands 6 pixels right of and below the point (200, 100) of the window. With the
    // window's own area at (0, 0) on the screen that is (206, 106).
    EXPECT_EQ(v->shintalgemeen->pos(), v->mapToGlobal(QPoint(200, 100)) + QPoint(6, 6));
}

// Freed while shown with a typed value beyond a model field's range still
// pending: leaving the field during the destruction must not redraw a page
// whose pictures are gone.
TEST_F(Regresptvenster, FreedWhileAFieldHoldsATypedValueOutOfRange)
{
    for (const int pagina : {paginasimulatie, paginaresiduen, paginagemiddelde}) {
        SCOPED_TRACE(pagina);
        // Each pass ends by destroying the window, so the second and third passes have to make a
        // new one; the first uses the one from the fixture.
        if (!v) {
            SetUp();
        }
        v->zetpagina(pagina);
        QApplication::processEvents();
        TRVSpinEdit* veld = pagina == paginasimulatie ? v->RVSpinEdit6
                            : pagina == paginaresiduen ? v->RVSpinEdit10
                                                       : v->RVSpinEdit3;
        // A widget gets the keyboard focus only when its window is active, so the window is
        // activated before setFocus().
        QApplication::setActiveWindow(v.get());
        veld->setFocus();
        QApplication::processEvents();
        // With the old value selected, the first digit replaces it and the field holds 99999
        // alone.
        veld->invoerveld()->selectAll();
        for (const QChar c : QStringLiteral("99999")) {
            // For a digit the character code equals Qt's key code, so one value serves for both.
            QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(veld->invoerveld(), &k);
        }
        // No Enter has been sent, so the value is still pending at the moment the window is
        // destroyed.
        ASSERT_TRUE(veld->wordtgetypt());
        v.reset();  // under the sanitizer a draw into a freed picture aborts here
    }
}
