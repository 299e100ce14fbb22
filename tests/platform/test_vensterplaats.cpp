// Windows open with their title bar on the screen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "platform/vensterplaats.h"

TEST(Vensterplaats, AWindowIsMovedOntoTheScreenAsLittleAsNeeded)
{
    const QRect scherm(0, 0, 1024, 520);
    struct tgeval {
        const char* wat;
        QRect venster;
        QPoint plek;
    };
    const tgeval gevallen[] = {
        {"on screen: stays", {100, 50, 400, 300}, {100, 50}},
        {"title bar above the top", {100, -80, 400, 300}, {100, 0}},
        {"past the bottom right", {900, 400, 400, 300}, {624, 220}},
        {"left of the screen", {-500, 10, 400, 300}, {0, 10}},
        {"higher than the screen: its top on it", {200, -300, 400, 700}, {200, 0}},
        {"wider and higher than the screen", {-50, 100, 1200, 600}, {0, 0}},
    };
    for (const tgeval& g : gevallen)
        EXPECT_EQ(plaatsopscherm(g.venster, scherm), g.plek) << g.wat;
    // A screen that does not start at the origin, as a second one beside.
    EXPECT_EQ(plaatsopscherm({1000, -20, 300, 200}, {1024, 0, 800, 600}), QPoint(1024, 0));
}

TEST(Vensterplaats, AShownDialogPlacedOffTheScreenComesOnIt)
{
    houdvenstersopscherm();
    houdvenstersopscherm();  // once is enough
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog d;
    d.resize(300, 200);
    d.move(scherm.left() + 40, scherm.top() - 150);
    d.show();
    EXPECT_GE(d.frameGeometry().top(), scherm.top());
    EXPECT_LE(d.frameGeometry().top(), scherm.top() + 40) << "moved no further than needed";
    EXPECT_NEAR(d.frameGeometry().left(), scherm.left() + 40, 4) << "only down, not sideways";
    d.hide();
    // A window that stands on the screen is left where it is.
    d.move(scherm.left() + 10, scherm.top() + 20);
    d.show();
    EXPECT_EQ(d.pos(), QPoint(scherm.left() + 10, scherm.top() + 20));
}
