// The simulation page in its window: the runner over the run and speed
// buttons on the test clock, the model edits, the x values under the mouse,
// a page change during a run, and "Presentatie" with the chart windows and
// the data sheet, after which the earlier data set is current again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <cstdint>

#include "charts/ui/besstaform.h"
#include "charts/ui/frekstatkoppeling.h"
#include "charts/ui/grafiekkoppeling.h"
#include "charts/ui/grafiekvlak.h"
#include "charts/ui/histogramvenster.h"
#include "charts/ui/showfrekform.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/regression/regressielijnen.h"
#include "modules/regression/ui/regresptform.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/testloper.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

namespace {

// What a chart window was asked, and what was current while it was open.
struct tgevraagd {
    std::string klasse, caption, naam;
    int32_t tag = -1;
    int helpcontext = 0;
    bool vastekeuze = false;
    std::string variabele;
    size_t variabelen = 0;
    int klassen = 0;
    int records = -1;
    bool huidigisvraag = false;
};

class Regresptsimulatie : public ::testing::Test {
protected:
    const tvastzaad vast{2718};
    bouwer::Punt punt;
    ttestklok klok;
    ttesttikbron* timer = nullptr;
    std::unique_ptr<TregresptForm> v;
    tsetup eigen;
    tsetup* oud = nullptr;
    std::vector<tgevraagd> gevraagd;
    bool gooien = false;

    void SetUp() override
    {
        oud = huidigesetup;
        huidigesetup = &eigen;
        v = std::make_unique<TregresptForm>();
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        auto t = std::make_unique<ttesttikbron>();
        timer = t.get();
        v->maakloper(std::move(t), klok);
        v->setWindowState(Qt::WindowNoState);
        v->resize(1000, 700);
        v->prepareform();
        v->show();
        v->zetpagina(paginasimulatie);
        QApplication::processEvents();
        for (const char* k : {venster::histogram, venster::frequentietabel, venster::kentallen})
            registreervenster(k, [this, k](tvenstervraag& vraag) {
                tgevraagd g;
                g.klasse = k;
                g.caption = vraag.caption;
                g.naam = vraag.naam;
                g.tag = vraag.tag;
                g.helpcontext = vraag.helpcontext;
                g.vastekeuze = vraag.vastekeuze;
                g.variabele = vraag.variabele ? vraag.variabele->naam : "";
                g.variabelen = vraag.variabelen.size();
                g.klassen = vraag.indeling ? vraag.indeling->vast->klassen : 0;
                g.records = huidigesetup ? huidigesetup->personen->Count() : -1;
                g.huidigisvraag = huidigesetup == vraag.setup;
                gevraagd.push_back(g);
                if (gooien)
                    throw std::runtime_error("kapot");
                return 0;
            });
    }
    void TearDown() override
    {
        v.reset();
        for (const char* k : {venster::histogram, venster::frequentietabel, venster::kentallen})
            registreervenster(k, nullptr);
        huidigesetup = oud;
    }

    tloper& loper() { return *v->loper; }
    int monsters() const { return static_cast<int>(v->simulatie.lijnen.size()); }
    void tik(int ms)
    {
        klok.tijd += ms;
        timer->tik();
    }
    void muis(QEvent::Type soort, int x, Qt::MouseButton knop, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        const QPointF p(x, v->PaintBox2->height() / 2);
        const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop);
        QMouseEvent e(soort, p, v->PaintBox2->mapToGlobal(p), soort == QEvent::MouseMove ? Qt::NoButton : knop,
                      knoppen, mod);
        QApplication::sendEvent(v->PaintBox2, &e);
    }
    int kolomvan(size_t i) const { return v->simulatie.vlak.pixelx(v->simulatie.xwaarden[i]); }
};

TEST_F(Regresptsimulatie, RunnerStatesOverTheButtons)
{
    tloperbalk& b = *v->loperbalk;
    struct tstap {
        const char* wat;
        std::function<void()> doe;
        int monsters;
        bool start, onderbr, doorgaan, stop;
        int ingedrukt;
        bool timer;
        int interval; // -1: not looked at
        bool edits;
    };
    const tstap stappen[] = {
        // "Stap" at opening: a press draws one sample without a run.
        {"open", [] {}, 0, true, false, false, false, 0, false, -1, true},
        {"Stap outside a run", [&] { b.SpeedButton0->click(); }, 1, true, false, false, false, 0, false, -1, true},
        {"Start", [&] { b.Startbutton->click(); }, 1, false, false, true, true, 0, false, -1, false},
        {"Volgende", [&] { b.doorgaanbutton->click(); }, 2, false, false, true, true, 0, false, -1, false},
        {"Stap again", [&] { b.SpeedButton0->click(); }, 3, false, false, true, true, 0, false, -1, false},
        {"a tick in Stap", [&] { tik(1000); }, 3, false, false, true, true, 0, false, -1, false},
        // "Normaal" in a run: one sample at once, then one a second.
        {"Normaal", [&] { b.SpeedButton1->click(); }, 4, false, true, false, true, 1, true, 1000, false},
        {"a tick", [&] { tik(1000); }, 5, false, true, false, true, 1, true, 1000, false},
        {"Onderbreken", [&] { b.onderbrbutton->click(); }, 5, false, false, true, true, 1, true, 1000, false},
        {"a tick while paused", [&] { tik(1000); }, 5, false, false, true, true, 1, true, 1000, false},
        {"Normaal resumes", [&] { b.SpeedButton1->click(); }, 5, false, true, false, true, 1, true, 1000, false},
        {"Snel", [&] { b.SpeedButton2->click(); }, 6, false, true, false, true, 2, true, 10, false},
        {"ticks at Snel", [&] { tik(10), tik(10), tik(10); }, 9, false, true, false, true, 2, true, 10, false},
        // Laying out again (activation, resize) resumes a paused run.
        {"Onderbreken again", [&] { b.onderbrbutton->click(); }, 9, false, false, true, true, 2, true, 10, false},
        {"layout", [&] { v->preparerenform(); }, 9, false, true, false, true, 2, true, 10, false},
        {"Stop", [&] { b.Stopbutton->click(); }, 9, true, false, false, false, 2, false, -1, true},
        {"a tick after Stop", [&] { tik(10); }, 9, true, false, false, false, 2, false, -1, true},
        // Without a run a speed is only remembered.
        {"Normaal outside a run", [&] { b.SpeedButton1->click(); }, 9, true, false, false, false, 1, false, -1, true},
        // Start clears the samples and makes the first at once.
        {"Start at Normaal", [&] { b.Startbutton->click(); }, 1, false, true, false, true, 1, true, 1000, false},
    };
    for (const tstap& s : stappen) {
        s.doe();
        SCOPED_TRACE(s.wat);
        EXPECT_EQ(monsters(), s.monsters);
        EXPECT_EQ(b.Startbutton->isEnabled(), s.start);
        EXPECT_EQ(b.onderbrbutton->isEnabled(), s.onderbr);
        EXPECT_EQ(b.doorgaanbutton->isEnabled(), s.doorgaan);
        EXPECT_EQ(b.Stopbutton->isEnabled(), s.stop);
        const QToolButton* snelheden[] = {b.SpeedButton0, b.SpeedButton1, b.SpeedButton2};
        EXPECT_TRUE(snelheden[s.ingedrukt]->isChecked());
        EXPECT_EQ(timer->aan(), s.timer);
        if (s.interval >= 0) {
            EXPECT_EQ(timer->interval(), s.interval);
        }
        EXPECT_EQ(v->RVSpinEdit5->isEnabled(), s.edits);
        EXPECT_EQ(v->RVSpinEdit7->isEnabled(), s.edits);
    }
    EXPECT_EQ(b.doorgaanbutton->toolTip(), QStringLiteral("Doorgaan"));
    EXPECT_FALSE(v->Label42->isHidden());
}

TEST_F(Regresptsimulatie, AStepShowsItsSampleAndListsIt)
{
    EXPECT_EQ(v->Label17->text(), QStringLiteral("y = b0+b1x"));
    EXPECT_TRUE(v->Label42->isHidden());
    loper().StartbuttonClick();
    ASSERT_EQ(monsters(), 1);
    const tlijn& l = v->simulatie.lijnen[0];
    EXPECT_EQ(v->Label17->text().toStdString(), tlijnensimulatie::label17(l));
    EXPECT_EQ(v->Label19->text().toStdString(), tlijnensimulatie::label19(l));
    EXPECT_EQ(v->Label42->text().toStdString(), tlijnensimulatie::label42(l));
    EXPECT_EQ(v->DrawGrid1->Row(), 1);
    // The sample's line in red on the screen and in grey in the picture,
    // looked at where it is well away from the model line.
    const tsimulatievlak& vlak = v->simulatie.vlak;
    int x = -1, y = 0;
    for (int k = 20; k < vlak.w - 20 && x < 0; ++k) {
        const ext wx = vlak.wereldx(k);
        const int ly = vlak.pixely(l.b0 + l.b1 * wx), my = vlak.pixely(0.6L + 0.6L * wx);
        if (std::abs(ly - my) >= 6 && ly > 10 && ly < vlak.h - 10 && std::abs(k - kolomvan(0)) > 8 &&
            std::abs(k - kolomvan(5)) > 8)
            x = k, y = ly;
    }
    ASSERT_GE(x, 0);
    EXPECT_EQ(v->PaintBox2->grab().toImage().pixelColor(x, y), QColor(255, 0, 0));
    // The 1-pixel grey line runs between rounded end points: within a pixel
    // of the row the line gives at this column.
    const QImage plaatje = v->simulatiebitmap.Image();
    bool grijs = false;
    for (int d = -1; d <= 1; ++d)
        grijs = grijs || plaatje.pixelColor(x, y + d) == QColor(128, 128, 128);
    EXPECT_TRUE(grijs);
    // "Schoon" during a run: picture and table cleared, the run goes on.
    v->wisbutton->click();
    EXPECT_EQ(monsters(), 0);
    EXPECT_EQ(v->Label17->text(), QStringLiteral("y = a x + b"));
    EXPECT_TRUE(v->Label42->text().isEmpty());
    EXPECT_TRUE(loper().bezig());
    loper().onderbrbuttonClick();
    EXPECT_EQ(monsters(), 1);
}

// The model line goes back on top once per paint, not once per sample: the
// picture after many samples without a paint between them is the one that
// putting it on top after every grey line gives.
TEST_F(Regresptsimulatie, ModelLineOnTopAfterSamplesWithoutAPaint)
{
    loper().StartbuttonClick();
    for (int i = 0; i < 40; ++i)
        v->volgendestap();
    ASSERT_EQ(monsters(), 41);
    tlijnensimulatie leeg;
    leeg.vlak = v->simulatie.vlak;
    TBitmap verwacht(v->simulatiebitmap.Width(), v->simulatiebitmap.Height());
    tekensimulatie(verwacht.Canvas(), leeg);
    for (const tlijn& l : v->simulatie.lijnen) {
        tekengrijzelijn(verwacht.Canvas(), leeg, l);
        tekenmodellijn(verwacht.Canvas(), leeg);
    }
    EXPECT_TRUE(v->simulatiebeeld() == verwacht.Image());
    loper().StopbuttonClick();
}

namespace {

// A seeded run of spread `sigma` on a w by h plane, and two pictures of the
// empty plane on which to draw the same run two ways.
struct tbeeldpaar {
    tlijnensimulatie sim;
    TBitmap een, twee;
    tbeeldpaar(uint32_t zaad, ext sigma, int w, int h) : een(w, h), twee(w, h)
    {
        randseed = zaad;
        sim.sigma = sigma;
        sim.vlak.zetafmeting(w, h, 96, 96);
        tekensimulatie(een.Canvas(), sim);
        tekensimulatie(twee.Canvas(), sim);
    }
};

} // namespace

// A grey line between the ends of one already in the picture is left out:
// with the model line on top the picture is the one every line drawn gives,
// over a run where most lines repeat.
TEST(Regressiesimulatiebeeld, RepeatedGreyLinesLeftOutSamePicture)
{
    tbeeldpaar p(2718, 0.05L, 300, 200);
    tlijnensimulatie& sim = p.sim;
    TBitmap &alle = p.een, &zonderherhaling = p.twee;
    tgrijzelijnen getekend, uniek;
    int herhaald = 0;
    for (int i = 0; i < 2000; ++i) {
        const tlijn& l = sim.trekmonster();
        tekengrijzelijn(alle.Canvas(), sim, l);
        tekenmodellijn(alle.Canvas(), sim);
        tekengrijzelijn(zonderherhaling.Canvas(), sim, l, getekend);
        const ext x1 = sim.vlak.xmin, x2 = sim.vlak.xmax;
        int32_t e[4];
        if (afgesnedeneinden(x1 * sim.vlak.sx + sim.vlak.ox, (l.b0 + l.b1 * x1) * sim.vlak.sy + sim.vlak.oy,
                             x2 * sim.vlak.sx + sim.vlak.ox, (l.b0 + l.b1 * x2) * sim.vlak.sy + sim.vlak.oy, 0,
                             sim.vlak.h, e) &&
            !uniek.nieuw(e))
            ++herhaald;
    }
    EXPECT_GT(herhaald, 1000);
    tekenmodellijn(zonderherhaling.Canvas(), sim);
    EXPECT_TRUE(zonderherhaling.Image() == alle.Image());
}

// Kept grey lines drawn together give the picture of each drawn as its
// sample came, here with a wide spread so that many are cut at the top and
// bottom, and kept over two showings of the picture.
TEST(Regressiesimulatiebeeld, KeptGreyLinesSamePicture)
{
    tbeeldpaar p(1618, 1.5L, 400, 150);
    tlijnensimulatie& sim = p.sim;
    TBitmap &elk = p.een, &bewaard = p.twee;
    tgrijzelijnen getekend;
    for (int i = 0; i < 1500; ++i) {
        const tlijn& l = sim.trekmonster();
        tekengrijzelijn(elk.Canvas(), sim, l);
        tekenmodellijn(elk.Canvas(), sim);
        getekend.bewaar(sim, l);
        if (i == 700 || i == 1499) {
            getekend.tekenbewaarde(bewaard.Canvas(), sim);
            tekenmodellijn(bewaard.Canvas(), sim);
            EXPECT_TRUE(bewaard.Image() == elk.Image()) << i;
        }
    }
}

TEST_F(Regresptsimulatie, ModelEditsAndSigmaAboveZero)
{
    EXPECT_EQ(v->RVSpinEdit5->Value(), 0.6L);
    EXPECT_EQ(v->RVSpinEdit6->Value(), 0.6L);
    EXPECT_EQ(v->RVSpinEdit7->Value(), 0.2L);
    v->RVSpinEdit6->setValue(2);
    EXPECT_EQ(v->simulatie.beta1, 2);
    v->RVSpinEdit7->setValue(0);
    EXPECT_EQ(v->simulatie.sigma, 0.2L);
    // A typed text that is no number holds the value in force, and leaving
    // the field with it says so; the field then shows that value again.
    tmeldingvanger meldingen;
    v->RVSpinEdit7->setValue(0.2L);
    struct geval {
        TRVSpinEdit* veld;
        QString tekst;
        const char* melding;
    };
    for (const geval& g : {geval{v->RVSpinEdit5, QString(),
                                 "Er is geen getal ingevuld. Geef een getal van 0 tot en met 1000 met hoogstens 2 "
                                 "decimalen."},
                           geval{v->RVSpinEdit7, QStringLiteral("-"),
                                 "\"-\" past hier niet. Geef een getal van 0 tot en met 1000 met hoogstens 2 decimalen."}}) {
        meldingen.teksten.clear();
        g.veld->setFocus();
        g.veld->invoerveld()->selectAll();
        QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(g.veld->invoerveld(), &wis);
        for (const QChar c : g.tekst) {
            QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(g.veld->invoerveld(), &k);
        }
        EXPECT_EQ(v->simulatie.beta0, 0.6L);
        EXPECT_EQ(v->simulatie.sigma, 0.2L);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(g.veld, &enter);
        ASSERT_EQ(meldingen.teksten.size(), 1u);
        EXPECT_EQ(meldingen.teksten[0], g.melding);
        EXPECT_EQ(g.veld->invoerveld()->text(), g.veld->tekstvan(g.veld->Value()));
    }
    v->RVSpinEdit7->invoerveld()->setText(QStringLiteral("1,5"));
    EXPECT_EQ(v->simulatie.sigma, 1.5L);
}

// A popup menu or another window that takes the focus from a field is not
// the pupil leaving it: a message then would close the popup before its
// loop runs, and that loop would wait for ever. The message comes when the
// field is left.
TEST_F(Regresptsimulatie, AFieldTellsItsRefusalWhenLeftNotWhenAPopupTakesTheFocus)
{
    QApplication::setActiveWindow(v.get());
    tmeldingvanger meldingen;
    struct geval {
        TRVSpinEdit* veld;
        QString tekst;
        const char* melding;
    };
    for (const geval& g : {geval{v->RVSpinEdit5, QStringLiteral("-"),
                                 "\"-\" past hier niet. Geef een getal van 0 tot en met 1000 met hoogstens 2 decimalen."},
                           geval{v->RVSpinEdit7, QStringLiteral("0"), "Kies sigma>0"}}) {
        SCOPED_TRACE(g.melding);
        meldingen.teksten.clear();
        g.veld->setFocus();
        ASSERT_TRUE(g.veld->hasFocus());
        g.veld->invoerveld()->selectAll();
        for (const QChar c : g.tekst) {
            QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(g.veld->invoerveld(), &k);
        }
        QMenu menu;
        menu.addAction(QStringLiteral("Kopieer"));
        menu.popup(g.veld->mapToGlobal(QPoint(2, 2)));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), &menu);
        EXPECT_TRUE(meldingen.teksten.empty()) << meldingen.teksten[0];
        EXPECT_TRUE(menu.isVisible());
        menu.close();
        QApplication::processEvents();
        // Back in the field, and left: now it is said.
        g.veld->setFocus();
        v->RVSpinEdit6->setFocus();
        ASSERT_EQ(meldingen.teksten.size(), 1u);
        EXPECT_EQ(meldingen.teksten[0], g.melding);
    }
    EXPECT_EQ(v->simulatie.sigma, 0.2L);
    EXPECT_EQ(v->simulatie.beta0, 0.6L);
}

TEST_F(Regresptsimulatie, XValuesUnderTheMouse)
{
    const int k2 = kolomvan(2);
    muis(QEvent::MouseButtonPress, k2 + 3, Qt::LeftButton);
    ASSERT_TRUE(v->slepen);
    EXPECT_EQ(v->xsleepindex, 2);
    muis(QEvent::MouseMove, k2 + 41, Qt::LeftButton);
    EXPECT_EQ(kolomvan(2), k2 + 41);
    muis(QEvent::MouseButtonRelease, k2 + 41, Qt::LeftButton);
    EXPECT_FALSE(v->slepen);
    // Right button: deletes the x value there, else adds one.
    muis(QEvent::MouseButtonPress, k2 + 40, Qt::RightButton);
    EXPECT_EQ(v->simulatie.xwaarden.size(), 5u);
    muis(QEvent::MouseButtonPress, k2 + 40, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(v->simulatie.xwaarden.size(), 6u);
    // Not during a run.
    loper().StartbuttonClick();
    muis(QEvent::MouseButtonPress, kolomvan(0), Qt::RightButton);
    EXPECT_EQ(v->simulatie.xwaarden.size(), 6u);
    muis(QEvent::MouseButtonPress, kolomvan(0), Qt::LeftButton);
    EXPECT_FALSE(v->slepen);
    // Laying out again puts the x values back at -2 .. 3.
    loper().StopbuttonClick();
    v->preparerenform();
    EXPECT_EQ(v->simulatie.xwaarden, (std::vector<ext>{-2, -1, 0, 1, 2, 3}));
}

TEST_F(Regresptsimulatie, APageChangeStopsARun)
{
    loper().SpeedButton0Click(2);
    loper().StartbuttonClick();
    ASSERT_TRUE(loper().bezig());
    ASSERT_TRUE(timer->aan());
    v->zetpagina(paginaresiduen);
    EXPECT_FALSE(loper().bezig());
    EXPECT_FALSE(timer->aan());
    EXPECT_TRUE(v->loperbalk->Startbutton->isEnabled());
    EXPECT_TRUE(v->RVSpinEdit5->isEnabled());
    const int n = monsters();
    tik(10);
    EXPECT_EQ(monsters(), n);
}

TEST_F(Regresptsimulatie, PresentatieNeedsTenSamples)
{
    tmeldingvanger meldingen;
    loper().StartbuttonClick();
    for (int i = 0; i < 8; ++i)
        loper().onderbrbuttonClick();
    ASSERT_EQ(monsters(), 9);
    for (QPushButton* k : {v->SpeedButton7, v->SpeedButton8, v->BitBtn15, v->BitBtn16})
        k->click();
    ASSERT_EQ(meldingen.meldingen.size(), 4u);
    EXPECT_EQ(meldingen.teksten[0], "Te weinig waarnemingen, minimaal 10");
    EXPECT_EQ(meldingen.meldingen[0].type, mtWarning);
    EXPECT_TRUE(gevraagd.empty());
    EXPECT_EQ(huidigesetup, &eigen);
}

TEST_F(Regresptsimulatie, PresentatieOpensTheChartsOnTheSamples)
{
    loper().StartbuttonClick();
    for (int i = 0; i < 11; ++i)
        loper().onderbrbuttonClick();
    ASSERT_EQ(monsters(), 12);
    v->SpeedButton7->click();
    v->SpeedButton8->click();
    v->BitBtn15->click();
    ASSERT_EQ(gevraagd.size(), 3u);
    for (const tgevraagd& g : gevraagd) {
        SCOPED_TRACE(g.klasse);
        EXPECT_TRUE(g.vastekeuze);
        EXPECT_TRUE(g.huidigisvraag);
        EXPECT_EQ(g.records, 12);
    }
    EXPECT_EQ(gevraagd[0].caption, "Bar chart 12 experimenten");
    EXPECT_EQ(gevraagd[0].tag, 1);
    EXPECT_EQ(gevraagd[0].helpcontext, 1550);
    EXPECT_EQ(gevraagd[0].variabele, "b0");
    EXPECT_EQ(gevraagd[0].klassen, 25);
    EXPECT_EQ(gevraagd[1].caption, "Frequentie-tabel 12 experimenten");
    EXPECT_EQ(gevraagd[1].variabele, "b0");
    EXPECT_EQ(gevraagd[1].klassen, 25);
    EXPECT_EQ(gevraagd[2].variabelen, 2u);
    EXPECT_EQ(gevraagd[2].variabele, "b1");
    EXPECT_EQ(huidigesetup, &eigen);
    // A window that throws: no message, the earlier data set current again.
    tmeldingvanger meldingen;
    gooien = true;
    for (QPushButton* k : {v->SpeedButton7, v->SpeedButton8, v->BitBtn15}) {
        k->click();
        EXPECT_EQ(huidigesetup, &eigen);
    }
    EXPECT_EQ(gevraagd.size(), 6u);
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST_F(Regresptsimulatie, DataAnalyseLendsTheSamplesToTheSheet)
{
    loper().StartbuttonClick();
    for (int i = 0; i < 9; ++i)
        loper().onderbrbuttonClick();
    int records = -1, variabelen = -1;
    std::string eerste, sluit;
    bijdialoog([&](QDialog* d) {
        auto* blad = dynamic_cast<Tppnform*>(d);
        ASSERT_NE(blad, nullptr);
        records = huidigesetup->personen->Count();
        variabelen = huidigesetup->variabelen->Count();
        eerste = huidigesetup->variabelen->Items(0)->naam;
        sluit = blad->menuitem("Hoofdmenu2")->text().toStdString();
        d->done(0);
    });
    v->BitBtn16->click();
    EXPECT_EQ(records, 10);
    EXPECT_EQ(variabelen, 7);
    EXPECT_EQ(eerste, "b0");
    EXPECT_EQ(sluit, "Sluit");
    EXPECT_EQ(huidigesetup, &eigen);
}

// The real chart windows through the window table: their captions, and no
// other variable or split to choose, in the panel or the menu.
TEST_F(Regresptsimulatie, TheChartWindowsShowTheirCaptionsWithoutVariableOrSplit)
{
    koppelgrafiekvensters();
    koppelfrekstatvensters();
    loper().StartbuttonClick();
    for (int i = 0; i < 11; ++i)
        loper().onderbrbuttonClick();
    const auto menuverborgen = [](QWidget* w, const QString& tekst) {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == tekst && a->isVisible())
                return false;
        return true;
    };
    std::vector<std::string> titels;
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<Tshowhistform*>(d);
        ASSERT_NE(f, nullptr);
        titels.push_back(f->windowTitle().toStdString());
        EXPECT_TRUE(f->model.staaf);
        for (QPushButton* k : {f->knopvariabele, f->knopsplitsen, f->knopzorovuze})
            EXPECT_TRUE(k->isHidden()) << k->text().toStdString();
        EXPECT_TRUE(menuverborgen(f, QStringLiteral("&Splitsen")));
        EXPECT_TRUE(menuverborgen(f, QStringLiteral("Variabele")));
        d->reject();
    });
    v->SpeedButton7->click();
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<Tshowfrekform*>(d);
        ASSERT_NE(f, nullptr);
        titels.push_back(f->windowTitle().toStdString());
        for (QPushButton* k : {f->Button2, f->Button3, f->Button5})
            EXPECT_TRUE(k->isHidden()) << k->text().toStdString();
        EXPECT_FALSE(f->Variabele1->isVisible());
        EXPECT_FALSE(f->Splitsen1->isVisible());
        d->reject();
    });
    v->SpeedButton8->click();
    bijdialoog([&](QDialog* d) {
        auto* f = dynamic_cast<Tbesstaform*>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rooster.varlijst.size(), 2u);
        for (QPushButton* k : {f->Button1, f->Button2})
            EXPECT_TRUE(k->isHidden()) << k->text().toStdString();
        EXPECT_FALSE(f->Variabele1->isVisible());
        EXPECT_FALSE(f->Splitsen1->isVisible());
        d->reject();
    });
    v->BitBtn15->click();
    EXPECT_EQ(titels, (std::vector<std::string>{"Bar chart 12 experimenten", "Frequentie-tabel 12 experimenten"}));
    EXPECT_EQ(huidigesetup, &eigen);
}

} // namespace
