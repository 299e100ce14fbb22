// The Banken window on a hand-moved timer: the seed and faces at creation,
// the three phases in "Stap", whole games in "Normaal" and "Snel", keys
// while no game runs, and the table with shared fields and three dice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include "core/toeval.h"
#include "modules/simulations/ui/bankenform.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/simulations/simvenster.h"

using Bankenvenster = tsimvenstertest<Tbankform, 5013, 1200, 700>;

TEST_F(Bankenvenster, BijHetMakenZaadVeldenEnStenen)
{
    const auto velden = f->model.velden;
    for (const QImage& s : f->stenen)
        EXPECT_EQ(s.size(), QSize(32, 32));
    EXPECT_EQ(f->model.stenen, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(f->Label4->text(), "Dobbelsteen");
    // The timer runs from the start; "Stap" gives it an interval that never comes.
    EXPECT_TRUE(timer->loopt);
    EXPECT_EQ(timer->ms, nooitinterval);
    randseed = 3;  // the window seeds itself
    maak();
    EXPECT_EQ(f->model.velden, velden);
}

TEST_F(Bankenvenster, StapSpeeltDeDrieFasen)
{
    f->BitBtn2Click();
    f->startsimuleren();  // phase 1 at once
    EXPECT_EQ(f->model.fase, 1);
    EXPECT_EQ(f->ListBox1->currentRow(), 0);
    EXPECT_EQ(f->Label4->text(), "Spel 1   Worp");
    EXPECT_EQ(f->loper.onderbroken(), 1);
    EXPECT_EQ(f->loper.knoppen().doorgaanhint, "Volgende");
    EXPECT_EQ(timer->ms, nooitinterval);
    f->loper.onderbrbuttonClick();
    EXPECT_EQ(f->model.fase, 2);
    EXPECT_EQ(f->ListBox1->currentRow(), 1);
    EXPECT_EQ(f->model.resultaattekst(1, 7), "");
    EXPECT_TRUE(f->loper.FormKeyPress(' '));  // Space plays the next phase
    EXPECT_EQ(f->model.fase, 0);
    EXPECT_EQ(f->model.spellen, 1);
    EXPECT_EQ(f->ListBox1->currentRow(), 2);
    const auto& s = f->model.stenen;
    EXPECT_EQ(f->Label4->text().toStdString(), "Spel 1   Worp:" + std::to_string(s[0] + 1) + "-" +
                                                   std::to_string(s[1] + 1) + "-" + std::to_string(s[2] + 1));
    // With A-1 ... F-6 every die pays one player.
    EXPECT_EQ(f->model.bankuitbetaling, 3);
    f->loper.SpeedButton0Click(0);  // the pressed "Stap" is a next-phase button
    EXPECT_EQ(f->model.fase, 1);
    EXPECT_EQ(f->Label4->text(), "Spel 2   Worp");

    f->StopbuttonClick();
    EXPECT_FALSE(f->loper.knoppen().onderbr);
    EXPECT_FALSE(f->loper.knoppen().doorgaan);
    EXPECT_TRUE(timer->loopt);  // the timer stays on
    // No game runs: every key is swallowed and no phase is played.
    for (int toets : {int{' '}, int{'1'}, int{'3'}, int{'.'}, 27, int{'a'}})
        EXPECT_TRUE(f->loper.FormKeyPress(toets)) << toets;
    f->loper.SpeedButton0Click(0);
    timer->tik();
    EXPECT_EQ(f->model.fase, 1);
    EXPECT_EQ(f->model.spellen, 1);
    EXPECT_EQ(f->loper.snelheid(), 0);
}

TEST_F(Bankenvenster, NormaalEnSnelSpelenEenSpelPerTik)
{
    f->ListBox1->setCurrentRow(1);
    f->loper.SpeedButton0Click(2);
    EXPECT_EQ(timer->ms, 100);
    EXPECT_TRUE(f->ListBox1->selectedItems().isEmpty());
    f->startsimuleren();  // a whole first game
    EXPECT_EQ(f->model.spellen, 1);
    EXPECT_EQ(f->model.fase, 0);
    for (int i = 0; i < 9; ++i)
        timer->tik();
    EXPECT_EQ(f->model.spellen, 10);
    EXPECT_EQ(f->model.kop.substr(0, 14), "Spel 10   Worp");
    // What the players won the bank lost.
    int32_t spelers = 0;
    for (int32_t s : f->model.score)
        spelers += s;
    EXPECT_EQ(f->model.bank, -spelers);
    f->loper.onderbrbuttonClick();  // interrupted: ticks wait
    timer->tik();
    EXPECT_EQ(f->model.spellen, 10);
    f->loper.SpeedButton0Click(1);
    EXPECT_EQ(timer->ms, 1000);
    timer->tik();
    EXPECT_EQ(f->model.spellen, 11);
    // A new start clears the totals, the fields stay.
    const auto velden = f->model.velden;
    f->StopbuttonClick();
    timer->tik();
    EXPECT_EQ(f->model.spellen, 11);
    f->startsimuleren();
    EXPECT_EQ(f->model.spellen, 1);
    EXPECT_EQ(f->model.velden, velden);
    f->OKBtnClick();
    EXPECT_FALSE(timer->loopt);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Bankenvenster, TafelMetGedeeldeVeldenEnDrieStenen)
{
    f->model.velden = {0, 0, 0, 0, 0, 0};
    f->model.stenen = {0, 0, 0};
    f->tekenautos();
    TBitmap& b = f->tafel;
    const tbankentafel t(b.Width(), b.Height(), b.Canvas().TextWidth("6") / 2, b.Canvas().TextHeight("6") / 2);
    const QImage beeld = b.Image();
    // Six yellow markers on field 1, each sampled left of its letter.
    for (int32_t k = 1; k <= 6; ++k)
        EXPECT_EQ(beeld.pixelColor(t.markerx(0, k) + t.tw / 2 + 1, t.markery(0, k) + t.markerhoogte() / 2),
                  QColor(Qt::yellow))
            << k;
    // The three dice of face 1 at their three places: the pip in the middle
    // is the face picture's own.
    const QColor pip = f->stenen[0].pixelColor(16, 16);
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(beeld.pixelColor(t.steenx(0, k) + 16, t.steeny(0) + 16), pip) << k;
    // Field 6 stays white with no player and no die.
    EXPECT_EQ(beeld.pixelColor(t.veldlinks(5) + 6, t.veldboven(5) + 6), QColor(Qt::white));
}
