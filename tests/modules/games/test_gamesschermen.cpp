// Screenshots of "Mixed games" and "Cournot-duopolie" for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server,
// from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_games --gtest_filter='Gamesschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QToolButton>

#include "modules/games/mixed/mixedspel.h"
#include "modules/games/ui/cournotform.h"
#include "modules/games/ui/mixedform.h"
#include "tests/schermhulp.h"

namespace {

template <class T>
std::unique_ptr<T> gamesscherm_open()
{
    auto f = std::make_unique<T>();
    schermmaatopen(*f);
    return f;
}

} // namespace

TEST(Gamesschermen, MixedEnCournot)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    auto oud = std::move(mixedspel);
    {
        auto f = gamesscherm_open<Tmixedform>();
        schermvoorbewaar(*f, "mixed-evenwicht.png");
        f->SpeedButton2->setChecked(false);
        schermvoorbewaar(*f, "mixed-zonder-evenwicht.png");
    }
    mixedspel = std::move(oud);
    auto c = gamesscherm_open<TcournotForm>();
    schermvoorbewaar(*c, "cournot-evenwicht.png");
    c->SpeedButton2->setChecked(false);
    c->model.x = 12;
    c->tekenen();
    schermvoorbewaar(*c, "cournot-te-groot.png");
}
