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

namespace {

std::string gamesscherm_map() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

void gamesscherm_wacht()
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

template <class T>
void gamesscherm_bewaar(T& w, const std::string& naam)
{
    w.raise();
    gamesscherm_wacht();
    ASSERT_TRUE(w.grab().save(QString::fromStdString(gamesscherm_map() + "/" + naam)));
}

template <class T>
std::unique_ptr<T> gamesscherm_open()
{
    auto f = std::make_unique<T>();
    f->setWindowState(Qt::WindowNoState);
    f->resize(QApplication::primaryScreen()->availableGeometry().size());
    f->prepareform();
    f->show();
    gamesscherm_wacht();
    return f;
}

} // namespace

TEST(Gamesschermen, MixedEnCournot)
{
    if (gamesscherm_map().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    auto oud = std::move(mixedspel);
    {
        auto f = gamesscherm_open<Tmixedform>();
        gamesscherm_bewaar(*f, "mixed-evenwicht.png");
        f->SpeedButton2->setChecked(false);
        gamesscherm_bewaar(*f, "mixed-zonder-evenwicht.png");
    }
    mixedspel = std::move(oud);
    auto c = gamesscherm_open<TcournotForm>();
    gamesscherm_bewaar(*c, "cournot-evenwicht.png");
    c->SpeedButton2->setChecked(false);
    c->model.x = 12;
    c->tekenen();
    gamesscherm_bewaar(*c, "cournot-te-groot.png");
}
