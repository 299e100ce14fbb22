// Test entry: a QApplication on the offscreen platform, so widget tests can
// build, show and press dialogs without a screen.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/fonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installeerlettertypen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
