#include "shell/startup/voorlading.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// Whether Qt will pick its X11 platform plugin, as it decides without a
// platform named on the command line.
bool voorlading_opx11()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::strncmp(platform, "xcb", 3) == 0;
    const char* display = std::getenv("DISPLAY");
    const char* sessie = std::getenv("XDG_SESSION_TYPE");
    return display && *display && !(sessie && std::strcmp(sessie, "wayland") == 0);
}

// The X11 plugin's library with its twenty-odd X libraries: loading and
// relocating them is a large part of making the QApplication, and the main
// thread only gets to it after reading the plugin folder. Qt's own load of the
// plugin then finds them in place.
void* voorlading_x11()
{
    return voorlading_opx11() ? dlopen("libQt6XcbQpa.so.6", RTLD_LAZY) : nullptr;
}

// Fontconfig reads its configuration and font caches on first use, which the
// menu's first text measurement would otherwise wait for. Qt has already
// loaded the library; when it has not (another font backend), nothing is done.
// Fontconfig is thread-safe, and Qt's own FcInit later finds it ready.
void voorlading_fontconfig()
{
    using tfcinit = int (*)();
    if (auto fcinit = reinterpret_cast<tfcinit>(dlsym(RTLD_DEFAULT, "FcInit")))
        fcinit();
}

} // namespace

tvoorlading::tvoorlading()
    : draad([this] {
          x11 = voorlading_x11();
          voorlading_fontconfig();
      })
{
}

void tvoorlading::wacht()
{
    if (draad.joinable())
        draad.join();
    // Qt holds its own reference when it uses the library.
    if (x11) {
        dlclose(x11);
        x11 = nullptr;
    }
}
