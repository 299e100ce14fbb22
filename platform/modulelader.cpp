/*
 * Resolves a function in a shared library that is loaded on first request and never closed.
 * modulefunctie looks the module up in a static map under a mutex, lets laadmodule fill a missing
 * entry, then asks dlsym for the symbol.
 */
#include "platform/modulelader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace {

struct tgeladen {
    void* handvat = nullptr;
    std::string fout;
};

// Beside the program first, then where the dynamic loader looks.
tgeladen laadmodule(const std::string& naam)
{
    const std::string bestand = "lib" + naam + ".so";
    std::string fout;
    if (QCoreApplication::instance()) {
        const std::string pad = (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString() + bestand;
        // A file that exists here but fails to load ends the search, so its own error is reported.
        if (QFileInfo::exists(QString::fromStdString(pad))) {
            if (void* h = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL))
                return {h, {}};
            const char* e = dlerror();
            return {nullptr, e ? e : pad};
        }
    }
    if (void* h = dlopen(bestand.c_str(), RTLD_NOW | RTLD_LOCAL))
        return {h, {}};
    const char* e = dlerror();
    return {nullptr, e ? e : bestand};
}

} // namespace

void* modulefunctie(const char* naam, const char* symbool, std::string* fout)
{
    static std::mutex slot;
    static std::map<std::string, tgeladen> geladen;
    std::lock_guard<std::mutex> l(slot);
    auto it = geladen.find(naam);
    // A failed load is kept with a null handle and tried again on the next call.
    if (it == geladen.end() || !it->second.handvat)
        it = geladen.insert_or_assign(naam, laadmodule(naam)).first;
    if (!it->second.handvat) {
        if (fout)
            *fout = it->second.fout;
        return nullptr;
    }
    void* f = dlsym(it->second.handvat, symbool);
    if (!f && fout)
        *fout = std::string(symbool) + " ontbreekt in " + naam;
    return f;
}
