// The snack-bar window on a hand-moved timer: "Snel" on activation, a run
// with its settings locked, the worked first customer in the labels and
// bars, the walk-on tables edited in place and the clock picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSpinBox>

#include <cmath>
#include <deque>

#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/toeval.h"
#include "modules/simulations/ui/snackbarform.h"
#include "platform/canvas.h"
#include "platform/drawgrid.h"
#include "tests/core/testloper.h"

class Snackbarvenster : public ::testing::Test {
protected:
    const tvastzaad vast{99};
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    std::unique_ptr<Tshowsnackform> f;

    void SetUp() override
    {
        f = std::make_unique<Tshowsnackform>(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->prepareform();
        f->show();
        QApplication::processEvents();
    }
    void tik(int n)
    {
        for (int i = 0; i < n; ++i)
            timer->tik();
    }
};

TEST_F(Snackbarvenster, ActiverenGaatNaarSnelEnEenRunTeltMinuten)
{
    f->loper.SpeedButton0Click(0);
    EXPECT_FALSE(timer->aan());
    f->loper.FormActivate();  // back from another window: "Snel"
    EXPECT_EQ(f->loper.snelheid(), 2);
    EXPECT_EQ(timer->ms, 10);

    f->startsimuleren();  // the first minute at once
    EXPECT_EQ(f->Label14->text(), "1 minuten");
    for (QWidget* w : std::initializer_list<QWidget*>{f->LMDSpinEdit1, f->LMDSpinEdit2, f->LMDSpinEdit3,
                                                       f->DrawGrid1, f->DrawGrid2})
        EXPECT_FALSE(w->isEnabled());
    tik(9);
    EXPECT_EQ(f->model.tijd(), 10);
    // Interrupted: the ticks wait.
    f->loper.onderbrbuttonClick();
    tik(5);
    EXPECT_EQ(f->model.tijd(), 10);
    f->loper.onderbrbuttonClick();
    tik(1);
    EXPECT_EQ(f->model.tijd(), 11);
    f->loper.FormDeactivate();
    EXPECT_FALSE(timer->aan());

    f->stopsimuleren();
    EXPECT_TRUE(f->DrawGrid2->isEnabled());
    EXPECT_TRUE(f->LMDSpinEdit3->isEnabled());
    f->loper.FormActivate();
    tik(3);  // the timer runs again, its ticks do nothing outside a run
    EXPECT_EQ(f->model.tijd(), 11);
    EXPECT_EQ(f->Label14->text(), "11 minuten");
}

TEST_F(Snackbarvenster, EersteKlantInLabelsEnBalken)
{
    // Every gap 11.5 minutes (U = 0.999 at 0.6 a minute), the first arrival
    // put at 2.7 after the first minute.
    f->model.uniform = [] { return 0.999L; };
    f->startsimuleren();
    f->model.zetaankomst(2.7L);
    tik(2);  // minute 3
    EXPECT_EQ(f->Label8->text(), "1");
    EXPECT_EQ(f->Label16->text(), "1");
    EXPECT_EQ(f->Label7->text(), "0");
    const int w = QFontMetrics(f->font()).horizontalAdvance(QLatin1Char('W'));
    EXPECT_EQ(f->balkbreedte[0], 0);
    EXPECT_EQ(f->balkbreedte[1], w);
    EXPECT_EQ(f->balkbreedte[2], w);
    // Busy 3 - 2.7 = 0.3 minutes; idle 2.7 closed and 3 of the free one.
    EXPECT_EQ(f->Label11->text().toStdString(), vastetekst(0, 0.3L) + " minuten");
    EXPECT_EQ(f->Label12->text().toStdString(), vastetekst(0, 5.7L) + " minuten");
    EXPECT_EQ(f->Label18->text().toStdString(), vastetekst(2, 0) + " minuten");
    EXPECT_EQ(f->Label9->text(), "0");
    tik(5);  // minute 8: the service 2.7..7.7 is done
    EXPECT_EQ(f->Label9->text(), "1");
    EXPECT_EQ(f->Label8->text(), "0");
    EXPECT_EQ(f->balkbreedte[2], 2 * w);
    f->stopsimuleren();
}

TEST_F(Snackbarvenster, DoorloopkansenInDeTabellen)
{
    // Each grid edits its own half of the table; a text that is no whole
    // number changes nothing.
    f->DrawGrid1->SetEditText(1, 3, QStringLiteral("42"));
    f->DrawGrid2->SetEditText(1, 1, QStringLiteral("7"));
    f->DrawGrid2->SetEditText(1, 10, QString());
    EXPECT_EQ(f->model.doorloopkans[3], 42);
    EXPECT_EQ(f->model.doorloopkans[11], 7);
    EXPECT_EQ(f->model.doorloopkans[20], 100);
    EXPECT_EQ(f->DrawGrid1->GetEditText(1, 3), "42");
    EXPECT_EQ(f->DrawGrid2->GetEditText(1, 10), "100");

    // Only digits reach the editor, and Backspace to correct them.
    for (const auto& [toets, door] : std::initializer_list<std::pair<char, bool>>{
             {'5', true}, {'0', true}, {'\b', true}, {'a', false}, {'-', false}, {',', false}, {' ', false}}) {
        QChar c = QLatin1Char(toets);
        f->DrawGrid1->KeyPress(c);
        EXPECT_EQ(!c.isNull(), door) << toets;
    }
    // Staff are kept to the table of 20.
    f->LMDSpinEdit3->setValue(50);
    EXPECT_EQ(f->model.personeel(), 20);
    EXPECT_EQ(f->Label16->text(), "20");
}

TEST_F(Snackbarvenster, KlokOpHetBeeld)
{
    ASSERT_EQ(f->kladbitmap.size(), f->PaintBox1->size());
    const QColor vlak = kleurvanbgr(clBtnFace);
    EXPECT_EQ(QColor(f->kladbitmap.pixel(0, 0)), vlak);
    // The 12 o'clock dot in teal at 2/5 of the width above the centre.
    const int m = f->PaintBox1->width() / 2;
    const int R = 2 * f->PaintBox1->width() / 5;
    EXPECT_EQ(QColor(f->kladbitmap.pixel(m, f->PaintBox1->height() / 2 - R)), QColor(0x00, 0x80, 0x80));
    // A minute later the minute hand points elsewhere.
    const QImage voor = f->kladbitmap;
    f->startsimuleren();
    EXPECT_NE(f->kladbitmap, voor);
    f->stopsimuleren();
}

TEST_F(Snackbarvenster, HetVensterIsZoHoogAlsZijnBediening)
{
    // The grids and the clock have a fixed size: a taller window is empty below them.
    EXPECT_LE(f->height(), f->sizeHint().height());
    const int onder = f->DrawGrid1->mapTo(f.get(), QPoint(0, f->DrawGrid1->height())).y();
    EXPECT_LE(onder, f->height());
    EXPECT_GE(onder, f->height() - 60) << "the tables reach down to the bottom";
}
