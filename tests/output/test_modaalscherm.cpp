// On a real X display with a window manager (the CTest entry
// test_output_xvfb runs these under Xvfb with openbox): "Word-uitvoer" and
// the rich-text window stay on the screen whichever window they belonged
// to goes first and however it goes, a "Word" button always brings its
// window back, and a modal window never opens where nobody sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>

#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "platform/vensterplaats.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

xcb_connection_t* xverbinding()
{
    auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

// Whether a window manager runs on the display.
bool heeftvensterbeheerder()
{
    xcb_connection_t* c = xverbinding();
    if (!c)
        return false;
    const char naam[] = "_NET_SUPPORTING_WM_CHECK";
    auto* atoom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof naam - 1, naam), nullptr);
    if (!atoom)
        return false;
    const xcb_window_t wortel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* w = xcb_get_property_reply(c, xcb_get_property(c, 0, wortel, atoom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool er = w && xcb_get_property_value_length(w) > 0;
    free(w);
    free(atoom);
    return er;
}

// Mapped and viewable: on the screen as the X server has it.
bool opscherm(QWidget* w)
{
    xcb_connection_t* c = xverbinding();
    if (!c || !w->windowHandle())
        return false;
    auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(w->winId())), nullptr);
    const bool ja = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return ja;
}

// Lets the window manager act, at most `ms` (a loaded machine can take
// seconds), until `klaar`.
bool wachttot(const std::function<bool()>& klaar, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (klaar())
            return true;
        QThread::msleep(10);
    } while (t.elapsed() < ms);
    return klaar();
}

void rust(int ms)
{
    wachttot([] { return false; }, ms);
}

QPushButton* knopmet(QWidget& w, const QString& tekst)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == tekst)
            return b;
    return nullptr;
}

// A modal window, as the data sheet, an analysis or a module window runs.
void modaal(const char* titel, QWidget* ouder, const std::function<void(QDialog&)>& binnen)
{
    QDialog d(ouder);
    d.setWindowTitle(QString::fromUtf8(titel));
    d.resize(500, 360);
    QTimer::singleShot(0, &d, [&] {
        wachttot([&] { return opscherm(&d); });
        binnen(d);
        if (d.isVisible())
            d.accept();
    });
    d.exec();
}

} // namespace

class Modaalscherm : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!xverbinding() || !heeftvensterbeheerder())
            GTEST_SKIP() << "needs an X display with a window manager (test_output_xvfb)";
        houdvenstersopscherm();
    }
    void TearDown() override
    {
        woordform().hide();
        richviewform().hide();
        rust(100);
    }
    tuitvoeromgeving omgeving;
    tmeldingvanger vanger;
};

// The data sheet, an analysis with its output in the rich-text window, that
// window's "Naar Word", and then the windows closed in every order: the
// rich-text window by its frame before or after its analysis, shown on its
// own or modally, minimized first or not. "Word-uitvoer" is on the screen
// after every step.
TEST_F(Modaalscherm, WordUitvoerBlijftOpHetSchermWelkeEigenaarOokGaat)
{
    TwoordForm& w = woordform();
    Trichviewform& r = richviewform();
    struct tgeval {
        const char* wat;
        bool rmodaal;       // the rich-text window shown modally (r.exec())
        bool rnaanalyse;    // closed after its analysis
        bool eerstmin;      // its owner minimized before it goes
    };
    const tgeval gevallen[] = {
        {"rich-text first", false, false, false},
        {"rich-text after the analysis", false, true, false},
        {"rich-text minimized, then closed", false, false, true},
        {"modal rich-text", true, false, false},
        {"modal rich-text minimized, then closed", true, false, true},
    };
    for (const tgeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        w.sluitdocument(false);
        modaal("Data analyse", nullptr, [&](QDialog& blad) {
            modaal("Variantie-analyse", g.rmodaal ? nullptr : &blad, [&](QDialog& analyse) {
                const auto stap = [&] {
                    r.zendlijst({"Variantie-analyse"});
                    ASSERT_TRUE(wachttot([&] { return opscherm(&r); }));
                    knopmet(r, QStringLiteral("Naar Word"))->click();
                    ASSERT_TRUE(wachttot([&] { return opscherm(&w); })) << "shown by Naar Word";
                    if (g.eerstmin) {
                        r.showMinimized();
                        rust(300);
                    }
                    r.close();
                    EXPECT_TRUE(wachttot([&] { return opscherm(&w) && !w.isMinimized(); }))
                        << "after the rich-text window closed";
                };
                if (g.rmodaal) {
                    QTimer::singleShot(0, &r, stap);
                    r.exec();
                } else {
                    r.show();
                    stap();
                    if (g.rnaanalyse) {
                        r.show();
                        ASSERT_TRUE(wachttot([&] { return opscherm(&r); }));
                    }
                }
                analyse.accept();
            });
            EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "after the analysis closed";
            if (g.rnaanalyse) {
                r.close();
                EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "after the rich-text window closed";
            }
            // The Word window closed by its frame (its document not kept): the
            // next output brings it back.
            vanger.antwoorden = {mrNo};
            w.close();
            ASSERT_TRUE(wachttot([&] { return !opscherm(&w); }));
            w.lijstnaarword({"Mediaan\t11"});
            EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "brought back by the next output";
        });
        EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "after the data sheet closed";
    }
}

// Minimized by the user, or with the window it belonged to: a "Word" button
// brings it back; and when its owner goes while minimized, it comes back
// by itself, as nothing else could bring it back then.
TEST_F(Modaalscherm, EenWordKnopHaaltHetVensterAltijdTerug)
{
    TwoordForm& w = woordform();
    modaal("Data analyse", nullptr, [&](QDialog& blad) {
        w.lijstnaarword({"Gemiddelde\t12,5"});
        ASSERT_TRUE(wachttot([&] { return opscherm(&w); }));
        w.showMinimized();
        ASSERT_TRUE(wachttot([&] { return !opscherm(&w); }));
        w.lijstnaarword({"Mediaan\t11"});
        EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "minimized by the user";

        modaal("Variantie-analyse", &blad, [&](QDialog& analyse) {
            w.lijstnaarword({"F\t3,2"});
            ASSERT_TRUE(wachttot([&] { return opscherm(&w); }));
            // Its owner minimized: whether the window manager took it along
            // or not, the next output shows it.
            analyse.showMinimized();
            rust(300);
            w.lijstnaarword({"p\t0,04"});
            EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "its owner minimized";
            analyse.showNormal();
            ASSERT_TRUE(wachttot([&] { return opscherm(&analyse); }));
            w.showMinimized();
            analyse.showMinimized();
            rust(300);
        });
        EXPECT_TRUE(wachttot([&] { return opscherm(&w); })) << "its minimized owner went";
    });
}

// A modal window whose owner is minimized would be minimized with it: the
// owner comes back, and the window is on the screen.
TEST_F(Modaalscherm, EenModaalVensterOpentNooitOnzichtbaar)
{
    QDialog blad;
    blad.setWindowTitle(QStringLiteral("Data analyse"));
    blad.resize(600, 400);
    blad.show();
    ASSERT_TRUE(wachttot([&] { return opscherm(&blad); }));
    blad.showMinimized();
    ASSERT_TRUE(wachttot([&] { return !opscherm(&blad); }));
    QDialog kiezer(&blad);
    kiezer.setWindowTitle(QStringLiteral("Kies een variabele"));
    kiezer.resize(300, 200);
    bool gezien = false;
    QTimer::singleShot(0, &kiezer, [&] {
        gezien = wachttot([&] { return opscherm(&kiezer); });
        kiezer.reject();
    });
    kiezer.exec();
    EXPECT_TRUE(gezien);
}
