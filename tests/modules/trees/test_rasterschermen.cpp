// Screenshots of the window "Frequentie-raster" for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Rasterschermen*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QThread>

#include "charts/ui/grafiekvlak.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/ui/frekboomform.h"
#include "modules/trees/ui/rasterform.h"
#include "modules/trees/ui/rasterkruisform.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

namespace {

void rass_muis(QWidget* w, QEvent::Type soort, QPoint p)
{
    QMouseEvent e(soort, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(Rasterschermen, ExampleAndDragging)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    huidigraster.reset();
    auto* f = new TRasterform;
    schermmaatopen(*f);
    ASSERT_TRUE(f->grab().save(QString::fromStdString(schermmap() + "/raster-hengelen.png")));
    const trasterindeling& d = f->indeling();
    rass_muis(f->PaintBox1, QEvent::MouseButtonPress, QPoint(d.links + 10, d.boven + 10));
    rass_muis(f->PaintBox1, QEvent::MouseMove, QPoint(d.links + 4 * d.celbreedte, d.boven + 5 * d.celhoogte));
    schermwacht();
    ASSERT_TRUE(f->grab().save(QString::fromStdString(schermmap() + "/raster-slepen.png")));
    rass_muis(f->PaintBox1, QEvent::MouseButtonRelease, QPoint(d.links + 4 * d.celbreedte, d.boven + 5 * d.celhoogte));
    bijdialoog([](QDialog* d) {
        auto* b = dynamic_cast<Tfrekboomform*>(d);
        ASSERT_NE(b, nullptr);
        b->SpeedButton5->click();
        schermwacht();
        ASSERT_TRUE(d->grab().save(QString::fromStdString(schermmap() + "/frekboom-percentages.png")));
        d->close();
    });
    f->BitBtn6Click();
    // The cross table beside the grid: circle and cross nested on the rows.
    f->Button4Click();
    ASSERT_TRUE(f->kruistabel);
    Trasterkruisform& k = *f->kruistabel;
    k.lijstklik(0, 1);
    k.lijstklik(0, 1);
    k.RadioGroup1->button(rktotaalprocenten)->click();
    k.resize(700, 420);
    k.move(200, 150);
    schermwacht();
    ASSERT_TRUE(k.grab().save(QString::fromStdString(schermmap() + "/rasterkruistabel-genest.png")));
    f->close();
}
