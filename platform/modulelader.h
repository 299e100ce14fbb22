#pragma once
// Loads the program's own modules (libquibex_*.so beside the program) on
// first use and finds their entry points. Parts that need large libraries
// (network, sound) live in modules, so starting the program does not load
// those libraries.
#include <string>

// The entry point `symbool` of module `naam` ("quibex_netwerk"), or null when
// the module or the entry point is not there. `fout` gets the loader's reason.
void* modulefunctie(const char* naam, const char* symbool, std::string* fout = nullptr);

template <class F>
F modulefunctievan(const char* naam, const char* symbool, std::string* fout = nullptr)
{
    return reinterpret_cast<F>(modulefunctie(naam, symbool, fout));
}
