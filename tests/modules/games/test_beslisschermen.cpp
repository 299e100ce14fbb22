// Screenshots of "Beslisbomen" for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_games --gtest_filter='Beslisschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/ui/decisiontree/beslisform.h"
#include "tests/schermhulp.h"

class Beslisschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        oud_ = std::move(beslis::huidigeboom);
        f = std::make_unique<TbeslisForm>();
        schermmaatopen(*f);
    }
    void TearDown() override
    {
        f.reset();
        beslis::huidigeboom = std::move(oud_);
    }
    std::unique_ptr<TbeslisForm> f;

private:
    std::unique_ptr<tbeslisboom> oud_;
};

TEST_F(Beslisschermen, Voorbeeld) { schermvoorbewaar(*f, "beslisbomen-voorbeeld.png"); }

TEST_F(Beslisschermen, StapHalverwege)
{
    f->BitBtn2->click();
    for (int i = 0; i < 6; ++i)
        f->BitBtn5->click();
    f->knipperaan = true;
    f->Timer1.stop();  // the frame stays on for the picture
    f->tekenen();
    schermvoorbewaar(*f, "beslisbomen-stap.png");
}

TEST_F(Beslisschermen, AlleenPayoff)
{
    f->CheckBox1->setChecked(true);
    tbeslisboom& b = *beslis::huidigeboom;
    b.zetwaarde(*b.wortel->takken[2], "40000");
    f->tekenen();
    schermvoorbewaar(*f, "beslisbomen-payoff.png");
}

TEST_F(Beslisschermen, OngeldigeTak)
{
    tbeslisboom& b = *beslis::huidigeboom;
    b.zetkans(*b.wortel->takken[1]->takken[2], "0.4");
    f->tekenen();
    schermvoorbewaar(*f, "beslisbomen-ongeldig.png");
}
