// Screenshots of "Spelbomen" and its strategic form for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X
// server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_games --gtest_filter='Spelschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>

#include "modules/games/ui/gametree/normaalform.h"
#include "modules/games/ui/gametree/spelform.h"
#include "tests/modules/games/spelboomtest.h"
#include "tests/schermhulp.h"

namespace {

// A simultaneous subgame with two equilibria beside a move with a tie.
std::unique_ptr<tgamesboom> spelscherm_boom()
{
    // Both moves get the same set name "s", so player 1 chooses without knowing whether player 2
    // took O or F.
    auto p1 = [](std::vector<std::string> a, std::vector<std::string> b) {
        return sbt_zet(1, {"o", "f"}, {sbt_blad(std::move(a)), sbt_blad(std::move(b))}, "s");
    };
    // Payoffs are listed player 1 first: O with o gives (2, 1) and F with f gives (1, 2), the two
    // equilibria.
    auto links = sbt_zet(2, {"O", "F"}, {p1({"2", "1"}, {"0", "0"}), p1({"0", "0"}, {"1", "2"})});
    // The tie: player 2 gets 2 from x and from y alike, while player 1 gets 1 or 3.
    auto rechts = sbt_zet(2, {"x", "y"}, {sbt_blad({"1", "2"}), sbt_blad({"3", "2"})});
    auto b = sbt_boom(sbt_zet(1, {"L", "R"}, {links, rechts}), 2);
    b->naam = "Games 1";
    return b;
}

} // namespace

class Spelschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        oud_ = std::move(spelboom::spelen);
        spelboom::huidigeboom = nullptr;
    }
    void open(std::unique_ptr<tgamesboom> b)
    {
        // Without a tree the global set stays empty after SetUp, and the form has to come up with
        // its own.
        if (b) {
            spelboom::spelen = std::make_unique<tgamesarray>();
            spelboom::spelen->bomen.push_back(std::move(b));
        }
        f = std::make_unique<TgamesForm>();
        schermmaatopen(*f);
    }
    void TearDown() override
    {
        // The form goes first, while the trees it shows still exist; the next assignment destroys
        // the test's set, so the current-tree pointer is cleared as well.
        f.reset();
        spelboom::spelen = std::move(oud_);
        spelboom::huidigeboom = nullptr;
    }
    std::unique_ptr<TgamesForm> f;

private:
    std::unique_ptr<tgamesarray> oud_;
};

TEST_F(Spelschermen, TerugwaartsHalverwege)
{
    open(spelscherm_boom());
    f->BitBtn2->click();
    // Solving leaves the display at its last step, so go back to step 0 before moving on with
    // BitBtn4.
    f->BitBtn11->click();
    f->BitBtn4->click();
    schermvoorbewaar(*f, "spelbomen-terugwaarts.png");
}

TEST_F(Spelschermen, EvenwichtenGetoond)
{
    open(nullptr);
    f->Button2->click();
    f->normaalvenster->close();
    f->CheckBox1->setChecked(true);
    f->Button2->click();
    f->normaalvenster->hide();
    // BitBtn7 shows the first equilibrium on the tree, BitBtn8 moves on to the next.
    f->BitBtn7->click();
    f->BitBtn8->click();
    schermvoorbewaar(*f, "spelbomen-evenwichten.png");
}

TEST_F(Spelschermen, NormaalvormPerModus)
{
    open(nullptr);
    f->Button2->click();
    TNormalForm& n = *f->normaalvenster;
    n.BitBtn3Click();
    // Same order as the form's items, since index i picks both the mode and the file name.
    const char* namen[] = {"normaalvorm-alles.png", "normaalvorm-gelijken.png", "normaalvorm-grijs.png",
                           "normaalvorm-dominated.png"};
    for (int i = 0; i < 4; ++i) {
        n.items[i]->click();
        // Choosing a cell thickens its strategies' branches in the tree, which the picture of the
        // main window after the loop is meant to show.
        if (i == 0)
            n.celgekozen(2, 3);
        schermvoorbewaar(n, namen[i]);
    }
    schermvoorbewaar(*f, "spelbomen-normaalvorm-cel.png");
}
