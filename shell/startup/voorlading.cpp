#include "shell/startup/voorlading.h"

#include <dlfcn.h>

namespace {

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

tvoorlading::tvoorlading() : draad(voorlading_fontconfig) {}

void tvoorlading::wacht()
{
    if (draad.joinable())
        draad.join();
}
