// The exponential page: bound to probability and back against scipy, the
// axis, the areas, and the page's fields, which write each other without
// starting a second computation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <memory>

#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/exponentieel.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "platform/rvspinedit.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/invoerhulp.h"
#include "tests/modules/distributions/paginavenster.h"
#include "tests/schermmaat.h"
#include "tests/veldenproef.h"

TEST(Exponentieel, TailAndBoundAgainstScipy)
{
    // scipy.stats.expon(scale=1/lambda).sf(x) and .isf(q).
    struct staart {
        ext lambda, x;
        double q;
    };
    for (const staart& s : {staart{1, 1, 0.3678794411714424}, staart{2.5L, 0.3L, 0.47236655274101474},
                            staart{0.01L, 100, 0.3678794411714424}, staart{4, 2, 0.0003354626279025118}})
        EXPECT_NEAR(double(exponentstaart(s.lambda, s.x)), s.q, s.q * 1e-15) << double(s.lambda);
    struct grens {
        ext lambda, q;
        double x;
    };
    for (const grens& g : {grens{2, 0.5L, 0.34657359027997264}, grens{0.5L, 0.05L, 5.991464547107982},
                           grens{10, 0.99L, 0.001005033585350145}, grens{1, 0.00001L, 11.512925464970229}})
        EXPECT_NEAR(double(exponentgrens(g.lambda, g.q)), g.x, g.x * 1e-12) << double(g.lambda);
    EXPECT_EQ(exponentstaart(3, 0), 1);
    EXPECT_EQ(exponentstaart(3, -1), 1);
}

TEST(Exponentieel, AxisAndAreas)
{
    // ln(300)/0.01 = 570.38: past it; lambda 10: at least 5, plus 1.
    EXPECT_GT(exponentas(0.01L).maximum, 571);
    EXPECT_GE(exponentas(10).maximum, 6);
    EXPECT_EQ(exponentas(10).maximum, nearbyintl(exponentas(10).maximum));

    TBitmap b(900, 500);
    t_assen assen;
    const auto teken = [&](ext lambda, ext grens) {
        b.Canvas().Brush = {clWhite, bsSolid};
        b.Canvas().FillRect({0, 0, 900, 500});
        return tekenexponentgrafiek(b.Canvas(), 900, 500, assen, lambda, grens, 14);
    };
    texponentuitslag u = teken(1, 1);
    EXPECT_TRUE(u.blauw);
    EXPECT_TRUE(u.geel);
    const int x1 = u.x1 + (u.grenspixel - u.x1) / 2, x2 = u.grenspixel + 10;
    EXPECT_EQ(bgrvankleur(b.Image().pixelColor(x1, u.onder - 3)), TColor(0xFF0000));
    EXPECT_EQ(bgrvankleur(b.Image().pixelColor(x2, u.onder - 3)), clYellow);
    // Bound 0: no blue; below 0: no line, no areas.
    u = teken(1, 0);
    EXPECT_FALSE(u.blauw);
    EXPECT_TRUE(u.geel);
    u = teken(1, -1);
    EXPECT_EQ(u.grenspixel, -1);
    EXPECT_FALSE(u.blauw || u.geel);
}

using Exponentvenster = tverdelingpaginatest<exponentielepagina>;

TEST_F(Exponentvenster, FieldsWriteEachOther)
{
    v->RVSpinEdit3->setValue(2);
    v->RVSpinEdit3->setValue(1);
    EXPECT_EQ(v->RVSpinEdit6->text(), "0.36788");
    EXPECT_EQ(v->Label53->text(), "1.0000");
    EXPECT_EQ(v->Label44->text(), "1.0000");
    // lambda 2, probability 0.5: the bound 0.34657, and one computation only.
    v->RVSpinEdit2->setValue(2);
    const int voor = v->exponentberekeningen();
    v->RVSpinEdit6->setValue(0.5L);
    EXPECT_EQ(v->exponentberekeningen(), voor + 1);
    EXPECT_EQ(v->RVSpinEdit3->text(), "0.34657");
    EXPECT_EQ(v->RVSpinEdit3->Value(), 0.34657L);
    // Bound 0: the probability is 1, and shows so.
    v->RVSpinEdit3->setValue(0);
    EXPECT_EQ(v->RVSpinEdit6->Value(), 1);
    EXPECT_EQ(v->RVSpinEdit6->text(), "1.00000");
    EXPECT_FALSE(v->exponentuitslag().blauw);
    // A typed probability of 0 has no bound.
    verdelingtyp(v->RVSpinEdit6, QStringLiteral("0"));
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "Deze situatie is niet mogelijk");
    EXPECT_EQ(v->RVSpinEdit3->Value(), 0);
    v->RVSpinEdit3->setValue(1);
    EXPECT_FALSE(v->faltbutton->isVisible());
    v->RVSpinEdit2->setValue(0);
    EXPECT_EQ(v->faltbutton->melding(), "Kies lambda >0 en <1000");
}

// On a 1366 pixel screen, what a pupil types into the page's fields never
// widens the window past the screen: a key figure as long as 1/1e-300 takes
// the short form, and the banner wraps within its chart.
TEST_F(Exponentvenster, TypingNeverWidensTheWindowPastTheScreen)
{
    if (opanderscherm(QSize(1366, 768)))
        return;
    const int scherm = QApplication::primaryScreen()->availableGeometry().width();
    for (TRVSpinEdit* e : {v->RVSpinEdit2, v->RVSpinEdit3, v->RVSpinEdit6})
        for (const char* t : {"1e-300", "1,5e-3", ".", "1x5", "abc", "99999999999999999999"}) {
            SCOPED_TRACE(e->objectName().toStdString() + " <- " + t);
            tmeldingvanger m;
            veldtyp(e, QString::fromUtf8(t));
            QApplication::processEvents();
            EXPECT_LE(v->width(), scherm);
            EXPECT_LE(v->minimumSizeHint().width(), scherm);
            if (v->faltbutton->isVisible()) {
                const QRect grafiek(v->PaintBox6->mapTo(v.get(), QPoint(0, 0)), v->PaintBox6->size());
                EXPECT_TRUE(grafiek.contains(v->faltbutton->geometry()));
            }
        }
    verdelingtyp(v->RVSpinEdit2, "1e-300");
    EXPECT_LE(v->Label53->text().size(), 20);
    // A small lambda shows all of it once the field is left, and the page
    // draws what it shows.
    veldtyp(v->RVSpinEdit2, "0,0015");
    EXPECT_EQ(v->RVSpinEdit2->text(), "0.0015");
    EXPECT_EQ(v->Label53->text(), "666.6667");
}

// After a refused lambda the field kept beside it keeps its value when the
// pupil passes through it or the emptied field: only the value at fault
// and what followed from it are gone.
TEST_F(Exponentvenster, LeavingAFieldAfterARefusedLambdaKeepsIt)
{
    for (const char* lambda : {"0", "5000", "-1"}) {
        SCOPED_TRACE(std::string("lambda <- \"") + lambda + "\"");
        veldtyp(v->RVSpinEdit2, QStringLiteral("1"));
        v->RVSpinEdit3->setValue(1);
        veldtyp(v->RVSpinEdit2, QString::fromUtf8(lambda));
        ASSERT_TRUE(v->faltbutton->isVisible());
        const std::string melding = v->faltbutton->melding();
        EXPECT_EQ(v->RVSpinEdit3->text(), "1.00000");
        EXPECT_EQ(v->RVSpinEdit6->text(), "");
        for (TRVSpinEdit* e : {v->RVSpinEdit3, v->RVSpinEdit6, v->RVSpinEdit3}) {
            SCOPED_TRACE(e->objectName().toStdString());
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(e, &in);
            QFocusEvent uit(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &uit);
            EXPECT_EQ(v->RVSpinEdit3->text(), "1.00000");
            EXPECT_EQ(v->RVSpinEdit6->text(), "");
            EXPECT_TRUE(v->faltbutton->isVisible());
            EXPECT_EQ(v->faltbutton->melding(), melding);
        }
        // The refusal lasts until lambda is mended; then both fields follow.
        veldtyp(v->RVSpinEdit2, QStringLiteral("1"));
        EXPECT_FALSE(v->faltbutton->isVisible());
        EXPECT_EQ(v->RVSpinEdit3->text(), "1.00000");
        EXPECT_EQ(v->RVSpinEdit6->text(), "0.36788");
    }
}
