// The preloading thread at start-up: it loads the X11 plugin's libraries only
// when Qt will use them, and waiting for it is safe more than once.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QByteArray>

#include "shell/startup/voorlading.h"

namespace {
bool voorlading_geladen(const char* naam)
{
    void* h = dlopen(naam, RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}
} // namespace

TEST(Voorlading, LoadsNoX11LibrariesForAnotherPlatformAndWaitsTwice)
{
    const QByteArray oud = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (voorlading_geladen("libQt6XcbQpa.so.6")) {
        qputenv("QT_QPA_PLATFORM", oud);
        GTEST_SKIP() << "the X11 platform library is already loaded";
    }
    {
        tvoorlading v;
        v.wacht();
        v.wacht();
        EXPECT_FALSE(voorlading_geladen("libQt6XcbQpa.so.6"));
    }
    if (oud.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", oud);
}
